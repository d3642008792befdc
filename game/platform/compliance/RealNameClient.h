#pragma once
// The network side of the real-name check: the requests to the identity-card service and the
// compliance service, the reading of their answers, and the play-time polling. What an answer
// leads to goes back to the owner of the routines (the compliance component) through
// RealNameOwner: lines for its on-screen log, the verdict it stores, its polling state, and
// the kit events for the real-name panel, sent in its name.
//
// Nothing here logs an address, a header or a body: they carry the player's identity and the
// service's key. Only outcomes (a status, the kind of failure) and the fields the rules read
// reach the log.
#include <any>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/platform/HttpClient.h"

struct KitSettings;

namespace Quillmere {

// What the network step reads and writes of the component whose routines it runs in.
class RealNameOwner {
public:
    // The verdicts a verified player is stored with.
    static constexpr int kUnderage = 1;
    static constexpr int kAdult = 2;

    virtual ~RealNameOwner() = default;
    // A line for the owner's on-screen log.
    virtual void AddText(const std::string& line) = 0;
    // A verified player: the number and the verdict stored together.
    virtual void StoreVerified(const std::string& number, int state) = 0;
    // Starts the play-time polling (a verified minor).
    virtual void StartUpdateOnlineTime() = 0;
    // The verified player's identity number, which the polling asks about.
    virtual const std::string& VerifiedNumber() const = 0;
    // The polling's state: whether the first answer (the one with the tips) came, and the
    // minutes the player may play today.
    virtual bool& FirstAnswerSeen() = 0;
    virtual int& PlayMinutes() = 0;
    // The sender the kit events name.
    virtual std::any EventSender() = 0;
};

class RealNameClient {
public:
    static constexpr float kPollSeconds = 20.0f;

    explicit RealNameClient(RealNameOwner& owner) : owner_(owner) {}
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
    static eng::Task Verify(RealNameOwner& owner, std::string name, std::string number);
    static eng::Task Poll(RealNameOwner& owner);

    void RaiseFailed();

private:
    std::shared_ptr<eng::HttpCall> SendRecord(const KitSettings& kit, const std::string& name, const std::string& number);
    void FinishRecord(const eng::HttpResponse& answer);
    void ReadPlayTime(const eng::HttpResponse& answer);
    // The closing notice: the allowance used up, or (false) the curfew.
    void RaiseQuit(bool onlineTimeUp);
    template <class E>
    void Raise(std::unique_ptr<E> e);

    RealNameOwner& owner_;
};

}  // namespace Quillmere
