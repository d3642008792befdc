#pragma once
// The network side of the real-name check: the requests to the identity-card service and the
// compliance service, the reading of their answers, and the play-time polling. What an answer
// leads to goes back to the compliance component that owns the routines: lines for its
// on-screen log, the verdict it stores, and the kit events for the real-name panel.
//
// Nothing here logs an address, a header or a body: they carry the player's identity and the
// service's key. Only outcomes (a status, the kind of failure) and the fields the rules read
// reach the log.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/platform/HttpClient.h"

struct KitSettings;

namespace Quillmere {

class AntiaddictionComponent;

class RealNameClient {
public:
    explicit RealNameClient(AntiaddictionComponent& owner) : owner_(owner) {}
    RealNameClient(const RealNameClient&) = delete;
    RealNameClient& operator=(const RealNameClient&) = delete;

    // The services' addresses; every value is URL-escaped.
    static std::string VerifyAddress(const std::string& serviceUrl, const std::string& name, const std::string& number);
    static std::string RecordAddress(const std::string& serviceUrl);
    static std::string PlayTimeAddress(const std::string& serviceUrl, const std::string& gameId, const std::string& cardId);
    // The compliance service's stored verification state of a player; the game does not ask it.
    static std::string AuthStatusAddress(const std::string& serviceUrl, const std::string& gameId, const std::string& cardId);

    // The routines, to be started on the owner so that they end with it. Verify asks the
    // identity-card service, records a match with the compliance service, and raises the
    // verdict. Poll asks for today's play time now and every kPollSeconds, until stopped.
    static eng::Task Verify(AntiaddictionComponent& owner, std::string name, std::string number);
    static eng::Task Poll(AntiaddictionComponent& owner);

    void RaiseFailed();

private:
    std::shared_ptr<eng::HttpCall> SendRecord(const KitSettings& kit, const std::string& name, const std::string& number);
    void FinishRecord(const eng::HttpResponse& answer);
    void ReadPlayTime(const eng::HttpResponse& answer);
    // The closing notice: the allowance used up, or (false) the curfew.
    void RaiseQuit(bool onlineTimeUp);
    template <class E>
    void Raise(std::unique_ptr<E> e);

    AntiaddictionComponent& owner_;
};

}  // namespace Quillmere
