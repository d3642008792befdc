#pragma once
// The compliance component. Switched off, it loads the hub as it wakes and hides the splash
// and the log canvas. Switched on, it shows the splash, reads the stored verification
// state and, for a stored adult, loads the hub; the real-name panel and the play-time polling
// that the other states start are not part of the kit yet.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/platform/ComponentBase.h"

namespace Quillmere {

class AntiaddictionComponent : public ComponentBase {
public:
    static constexpr const char* kVerifiedKey = "IsVerified5";
    static constexpr const char* kIdentityKey = "IdentityNum5";
    static constexpr const char* kUserNameKey = "UserName5";
    static constexpr const char* m_LoadingString = "加载中......";
    static constexpr float kLoadingTextSeconds = 0.6f;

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
    void AddText(const std::string& line);
    void DeleteKey();
    void CheckVerifiedState();
    // One step of the loading text: the next number of characters of m_LoadingString.
    void StepLoadingText();

    // The stored state as the kit reads it: anything outside 0..2 is not verified.
    static int ReadVerifiedState();

private:
    eng::GameObject* LogCanvas() const;
};

}  // namespace Quillmere
