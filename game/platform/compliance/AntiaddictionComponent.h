#pragma once
// The compliance component. Switched off, it loads the hub as it wakes and hides the splash
// and the log canvas. Switched on, it shows the splash, reads the stored verification
// state and, for a stored adult, loads the hub; a player not yet verified gets the real-name
// panel, a verified minor the play-time polling. The requests and answers are RealNameClient's.
#include <any>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/async/Routines.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/platform/ComponentBase.h"
#include "game/platform/compliance/RealNameClient.h"

namespace Quillmere {

class AntiaddictionComponent : public ComponentBase, public RealNameOwner {
public:
    static constexpr const char* kVerifiedKey = "IsVerified5";
    static constexpr const char* kIdentityKey = "IdentityNum5";
    static constexpr const char* kUserNameKey = "UserName5";
    static constexpr const char* m_LoadingString = "加载中......";
    static constexpr float kLoadingTextSeconds = 0.6f;
    // The stored verification states ("IsVerified5").
    static constexpr int kNotVerified = 0;
    static constexpr int kUnderage = RealNameOwner::kUnderage;
    static constexpr int kAdult = RealNameOwner::kAdult;

    bool m_Enable = true;
    bool m_TestMode = false;
    bool m_ClearDataRuntime = false;
    float SplashTime = 6.0f;
    eng::Ref<eng::GameObject> CanvasSplash;
    eng::Ref<eng::GameObject> Panel_Loading;
    eng::Ref<eng::ui::Text> m_TextLoading;
    int m_LoadingStrIndex = 3;
    eng::Ref<eng::ui::Text> text;  // the on-screen log; its parent's parent is the log canvas
    std::string m_IdentityNum;
    int verifiededNum = 0;
    bool isFirstGet = false;
    int canPlayTime = 0;

    void Awake() override;
    void Start() override;

    void ShowLoadingPanel(bool show);
    void CanvasLogEnable(bool show);
    void LoadScene();
    // A line on the on-screen log, in test mode only; the log keeps its last kLogLines lines.
    void AddText(const std::string& line) override;
    void DeleteKey();
    void CheckVerifiedState();
    // One step of the loading text: the next number of characters of m_LoadingString.
    void StepLoadingText();

    // The stored state as the kit reads it: anything outside 0..2 is not verified.
    static int ReadVerifiedState();

    // The real-name panel under the kit root ("CanvasVerified"), with its entry panel shown or
    // hidden, and an event system for it.
    void StartVerifide(bool show);
    // Checks a name and identity number with the identity-card service, records them with the
    // compliance service, and raises the verdict (failed, underage, adult) as a kit event.
    void VerifiedIdentity(const std::string& name, const std::string& number);
    // Asks the compliance service for today's play time now and every 20 s for the rest of
    // the run, one request at a time.
    void StartUpdateOnlineTime() override;
    // A verified player: m_IdentityNum, and the number and the state stored together.
    void StoreVerified(const std::string& number, int state) override;
    const std::string& VerifiedNumber() const override { return m_IdentityNum; }
    bool& FirstAnswerSeen() override { return isFirstGet; }
    int& PlayMinutes() override { return canPlayTime; }
    std::any EventSender() override { return eng::Ref<AntiaddictionComponent>(this); }

    static constexpr float kPollSeconds = RealNameClient::kPollSeconds;
    static constexpr int kLogLines = 30;  // the on-screen log keeps its last lines

private:
    eng::GameObject* LogCanvas() const;
    eng::RoutineHandle pollRoutine_;
};

}  // namespace Quillmere
