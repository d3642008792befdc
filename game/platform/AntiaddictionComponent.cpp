/*
 * CheckVerifiedState picks the path from the stored state: 2 leads to LoadScene, 1 to the loading
 * panel and 0 to neither. With m_Enable off, Awake goes to LoadScene by itself and Start returns
 * at once. The timed calls set up in Start hide the splash and step the loading text; they hold a
 * Ref to the component and do nothing once it is gone.
 */
#include "game/platform/AntiaddictionComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/RepeatingCall.h"
#include "engine/storage/PlayerPrefs.h"

namespace Quillmere {

namespace {
// The first count characters (code points) of a UTF-8 text.
std::string Prefix(const std::string& s, int count) {
    // Bytes of the form 10xxxxxx continue a character, so the cut never falls inside one: for
    // "加载中......" a count of 3 gives 9 bytes and 4 gives 10. A count past the end gives the whole
    // text.
    size_t at = 0;
    for (int n = 0; n < count && at < s.size(); ++n) {
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    }
    return s.substr(0, at);
}
}  // namespace

void AntiaddictionComponent::Awake() {
    // Switched off, the hub is asked for as the kit root wakes, so the start scene is never
    // drawn: the first frame the player sees is the hub's.
    if (m_Enable) return;
    SplashTime = 0;
    if (CanvasSplash) CanvasSplash->SetActive(false);
    LoadScene();
    CanvasLogEnable(false);
}

void AntiaddictionComponent::Start() {
    if (!m_Enable) return;
    // The keys have to go before CheckVerifiedState reads them, so that a cleared run starts in
    // state 0.
    if (m_ClearDataRuntime) DeleteKey();
    if (m_TestMode) {
        // Must be set before the timed call below takes SplashTime as its delay.
        SplashTime = 1.0f;
        CanvasLogEnable(true);
    }
    if (CanvasSplash) CanvasSplash->SetActive(true);
    CheckVerifiedState();
    if (text) text->gameObject()->SetActive(m_TestMode);
    eng::Ref<AntiaddictionComponent> self(this);
    eng::RepeatingCall::Start(this, SplashTime, 0, [self] {
        if (!self) return;
        if (self->CanvasSplash) self->CanvasSplash->SetActive(false);
        eng::Log::Info("隐藏Splash");
    });
    eng::RepeatingCall::Start(this, kLoadingTextSeconds, kLoadingTextSeconds, [self] {
        if (self) self->StepLoadingText();
    });
}

void AntiaddictionComponent::StepLoadingText() {
    if (!Panel_Loading || !Panel_Loading->activeInHierarchy()) return;
    // From 3 the index runs 4, 5, 6, 7, 8 and back to 3, so the three characters stay and zero to
    // five dots follow.
    if (++m_LoadingStrIndex > 8) m_LoadingStrIndex = 3;
    if (m_TextLoading) m_TextLoading->SetText(Prefix(m_LoadingString, m_LoadingStrIndex));
}

void AntiaddictionComponent::ShowLoadingPanel(bool show) {
    if (Panel_Loading) Panel_Loading->SetActive(show);
}

eng::GameObject* AntiaddictionComponent::LogCanvas() const {
    if (!text) return nullptr;
    eng::Transform* parent = text->transform()->parent();
    eng::Transform* canvas = parent ? parent->parent() : nullptr;
    return canvas ? canvas->gameObject() : nullptr;
}

void AntiaddictionComponent::CanvasLogEnable(bool show) {
    if (eng::GameObject* canvas = LogCanvas()) canvas->SetActive(show);
}

void AntiaddictionComponent::LoadScene() {
    ShowLoadingPanel(m_Enable);
    // Scene indices start at 0, so loading scene 1 needs at least two scenes in the list.
    if (eng::SceneManager::sceneCountInBuildSettings() <= 1) {
        eng::Log::Warning("请确保游戏正式场景在BuildSetting中的索引为1.\r\n错误信息：{0}",
                          "build scene 1 is not in the build list");
        return;
    }
    eng::SceneManager::LoadScene(1);
}

void AntiaddictionComponent::AddText(const std::string& line) {
    if (!text) return;
    const std::string& now = text->text();
    // A text of at most one byte counts as empty and is replaced instead of extended.
    if (now.size() <= 1) text->SetText(line);
    else text->SetText(now + "\r\n" + line);
}

void AntiaddictionComponent::DeleteKey() {
    // Only the stored values go; verifiededNum keeps its value until the next CheckVerifiedState.
    eng::PlayerPrefs::DeleteKey(kVerifiedKey);
    eng::PlayerPrefs::DeleteKey(kIdentityKey);
    eng::PlayerPrefs::DeleteKey(kUserNameKey);
    eng::Log::Info("清空实名认证数据成功");
    AddText("清空实名认证数据成功");
}

int AntiaddictionComponent::ReadVerifiedState() {
    const int stored = eng::PlayerPrefs::GetInt(kVerifiedKey, 0);
    return stored >= 0 && stored <= 2 ? stored : 0;
}

void AntiaddictionComponent::CheckVerifiedState() {
    eng::Log::Info("检查认证状态.");
    verifiededNum = ReadVerifiedState();
    std::string meaning;
    // ReadVerifiedState yields only 0, 1 or 2, so one case runs and meaning is set.
    switch (verifiededNum) {
        case 0:
            meaning = "未认证";
            eng::Log::Info("The real-name panel is not part of this build; the start scene stays");
            break;
        case 1:
            meaning = "未成年";
            m_IdentityNum = eng::PlayerPrefs::GetString(kIdentityKey, "");
            ShowLoadingPanel(true);
            break;
        case 2:
            meaning = "成年";
            LoadScene();
            break;
    }
    eng::Log::Info("verifieded is:{0}", meaning);
    AddText("verifieded is:" + meaning);
}

}  // namespace Quillmere
