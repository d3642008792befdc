/*
 * Decides at start-up what the player meets first: the hub scene, the real-name panel or the
 * play-time polling. Awake does the work when m_Enable is off and Start when it is on. Start leads
 * to CheckVerifiedState, which branches on the stored state. A name and number given to
 * VerifiedIdentity start a routine that comes back through StoreVerified and, for a minor,
 * StartUpdateOnlineTime. Both routines run on this component, and pollRoutine_ keeps a second poll
 * from starting beside the first.
 */
#include "game/platform/compliance/AntiaddictionComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/async/RepeatingCall.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "game/platform/RootComponents.h"

namespace Quillmere {

namespace {
// The first count characters (code points) of a UTF-8 text.
std::string Prefix(const std::string& s, int count) {
    // Moves on by whole characters: bytes of the form 10xxxxxx continue the one before. Four
    // characters of m_LoadingString are three of 3 bytes and one dot, so 10 bytes; a cut inside a
    // character would leave invalid UTF-8.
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
    // Done before CheckVerifiedState, so that it finds no stored state and takes the player as not
    // verified.
    if (m_ClearDataRuntime) DeleteKey();
    if (m_TestMode) {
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
    // The index cycles through 3 to 8: the three characters without a dot, then with one to five
    // dots.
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
    // Index 1 exists only with two or more scenes in the build list; with fewer the current scene
    // stays.
    if (eng::SceneManager::sceneCountInBuildSettings() <= 1) {
        eng::Log::Warning("请确保游戏正式场景在BuildSetting中的索引为1.\r\n错误信息：{0}",
                          "build scene 1 is not in the build list");
        return;
    }
    eng::SceneManager::LoadScene(1);
}

void AntiaddictionComponent::AddText(const std::string& line) {
    // The on-screen log is a test-mode aid: outside it nothing is kept on screen.
    if (!text || !m_TestMode) return;
    const std::string& now = text->text();
    // A text of at most one byte counts as empty, so the first line replaces it.
    std::string next = now.size() <= 1 ? line : now + "\r\n" + line;
    // Only the last lines stay: the log shows what is happening, not a record of the run.
    size_t lines = 1, at = next.size();
    // Walks back over the line breaks; starting at - 1 keeps a break from being found twice. The
    // 30th break from the end brings lines to 31, and erasing through it leaves 30 lines.
    while (at > 0 && (at = next.rfind("\r\n", at - 1)) != std::string::npos) {
        if (++lines > static_cast<size_t>(kLogLines)) {
            next.erase(0, at + 2);
            break;
        }
        if (at == 0) break;
    }
    text->SetText(next);
}

void AntiaddictionComponent::DeleteKey() {
    eng::PlayerPrefs::DeleteKey(kVerifiedKey);
    eng::PlayerPrefs::DeleteKey(kIdentityKey);
    eng::PlayerPrefs::DeleteKey(kUserNameKey);
    eng::Log::Info("清空实名认证数据成功");
    AddText("清空实名认证数据成功");
}

int AntiaddictionComponent::ReadVerifiedState() {
    const int stored = eng::PlayerPrefs::GetInt(kVerifiedKey, 0);
    // A stored 3 or -1 reads as 0, so CheckVerifiedState gets one of its three cases.
    return stored >= 0 && stored <= 2 ? stored : 0;
}

void AntiaddictionComponent::CheckVerifiedState() {
    eng::Log::Info("检查认证状态.");
    verifiededNum = ReadVerifiedState();
    std::string meaning;
    switch (verifiededNum) {
        case 0:
            meaning = "未认证";
            StartVerifide(true);
            break;
        case 1:
            meaning = "未成年";
            // Read before the polling starts, because each poll sends this number to the service.
            m_IdentityNum = eng::PlayerPrefs::GetString(kIdentityKey, "");
            StartVerifide(false);
            StartUpdateOnlineTime();
            ShowLoadingPanel(true);
            break;
        case 2:
            meaning = "成年";
            StartVerifide(false);
            LoadScene();
            break;
    }
    eng::Log::Info("verifieded is:{0}", meaning);
    AddText("verifieded is:" + meaning);
}

namespace {

constexpr const char* kPanelName = "CanvasVerified";
constexpr const char* kPanelTemplate = "Ui/CanvasVerified";
constexpr const char* kEventSystemName = "EventSystem";
constexpr const char* kEventSystemTemplate = "Ui/EventSystem";
}  // namespace

void AntiaddictionComponent::StartVerifide(bool show) {
    eng::GameObject* root = RootComponents::root.Get();
    // Found by name, so a panel made earlier is reused; this is why a new one is renamed to
    // kPanelName.
    eng::GameObject* panel = eng::GameObject::Find(kPanelName);
    if (!panel) {
        eng::GameObject* original = eng::Resources::LoadTemplate(kPanelTemplate);
        if (!original) return;  // logged by the resources
        panel = eng::Instantiate(original, root ? root->transform() : nullptr, false);
        panel->SetName(kPanelName);
        panel->transform()->SetSiblingIndex(0);
        panel->transform()->SetLocalPosition({0, 0, 0});
        panel->transform()->SetLocalScale({1, 1, 1});
    }
    // The first child is the part shown or hidden; the panel object itself is not switched.
    if (panel->transform()->childCount() > 0) panel->transform()->GetChild(0)->gameObject()->SetActive(show);
    eng::ui::EventSystem* system = eng::FindObjectOfType<eng::ui::EventSystem>();
    eng::GameObject* systemObject = system ? system->gameObject() : nullptr;
    if (!systemObject) {
        if (eng::GameObject* original = eng::Resources::LoadTemplate(kEventSystemTemplate)) {
            systemObject = eng::Instantiate(original, nullptr, false);
            systemObject->SetName(kEventSystemName);
        }
    }
    if (systemObject && root) systemObject->transform()->SetParent(root->transform(), false);
}

void AntiaddictionComponent::VerifiedIdentity(const std::string& name, const std::string& number) {
    // Ends an earlier verification and the polling, so two attempts cannot both store a result.
    // The handle is cleared with them, so a minor verified now gets a new poll.
    eng::Routines::StopAll(this);
    pollRoutine_ = {};
    if (!eng::Routines::Start(this, RealNameClient::Verify(*this, name, number))) {
        AddText("start error: the verification could not start");
        // The verdict normally comes from the routine; as it did not start, the failure is raised
        // here so that listeners still get an answer.
        RealNameClient(*this).RaiseFailed();
    }
}

void AntiaddictionComponent::StoreVerified(const std::string& number, int state) {
    // Set here as well as stored, because a poll started right after reads the member, not the
    // preferences.
    m_IdentityNum = number;
    // Both or neither: a stored minor without a number could never be polled.
    eng::PlayerPrefs::Batch batch;
    eng::PlayerPrefs::SetString(kIdentityKey, number);
    eng::PlayerPrefs::SetInt(kVerifiedKey, state);
}

void AntiaddictionComponent::StartUpdateOnlineTime() {
    // Reached both for a stored minor and after a fresh verification; a call while the poll runs
    // changes nothing.
    if (eng::Routines::IsRunning(pollRoutine_)) return;
    pollRoutine_ = eng::Routines::Start(this, RealNameClient::Poll(*this));
}

}  // namespace Quillmere
