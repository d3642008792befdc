/*
 * Awake applies the configured settings to the engine and registers two listeners, which OnDestroy
 * removes by their tokens. Later speed changes go through SetGameSpeed, which sets m_GameSpeed and
 * the engine's time scale together; a speed of 0 is what counts as paused.
 */
#include "game/platform/BaseComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/async/RepeatingCall.h"

namespace Quillmere {

void BaseComponent::Awake() {
    eng::Log::Info("公共组件中间版本：{0}", kVersion);
    eng::Log::Info("当前编辑器游戏语言为：{0}", ToString(m_EditorLanguage));
    eng::Time::SetTimeScale(m_GameSpeed < 0 ? 0.0f : m_GameSpeed);
    eng::Log::Info("设置游戏速度为：{0}", eng::Time::timeScale());
    eng::Application::SetRunInBackground(m_RunInBackground);
    eng::Application::SetNeverSleep(m_NeverSleep);
    // Nothing to free on low memory yet; the handler goes, with the timed calls, at quit.
    lowMemoryToken_ = eng::Application::AddLowMemoryListener([] {});
    eng::Ref<BaseComponent> self(this);
    quitToken_ = eng::Application::AddQuittingListener([self, this] {
        if (!self) return;
        eng::Application::RemoveListener(lowMemoryToken_);
        eng::RepeatingCall::CancelAll(this);
    });
}

void BaseComponent::OnDestroy() {
    eng::Application::RemoveListener(lowMemoryToken_);
    eng::Application::RemoveListener(quitToken_);
}

void BaseComponent::SetGameSpeed(float value) {
    m_GameSpeed = value < 0 ? 0.0f : value;
    eng::Time::SetTimeScale(m_GameSpeed);
}

void BaseComponent::PauseGame() {
    // A second pause must not save 0 over the speed to return to: paused at 2, the saved value
    // stays 2 however often this is called.
    if (m_GameSpeed <= 0) return;
    m_GameSpeedBeforePause = m_GameSpeed;
    SetGameSpeed(0);
}

void BaseComponent::ResumeGame() {
    if (m_GameSpeed > 0) return;
    // If SetGameSpeed(0) stopped the game without a pause, this brings back the speed saved by the
    // last pause, or the field's initial value.
    SetGameSpeed(m_GameSpeedBeforePause);
}

void BaseComponent::ResetNormalGameSpeed() {
    if (m_GameSpeed != 1.0f) SetGameSpeed(1.0f);
}

void BaseComponent::Shutdown() {
    // Also reached while the root is already going (the root shuts every component down).
    if (!gameObject()->isDestroyPending()) eng::Destroy(gameObject());
}

}  // namespace Quillmere
