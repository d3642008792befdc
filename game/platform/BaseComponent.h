#pragma once
// The kit's base component: the kit version, the game speed (the engine's time scale) with
// pause and resume, and the run-in-background and never-sleep hints.
#include "game/platform/ComponentBase.h"
#include "game/platform/settings/KitEnums.h"

namespace Quillmere {

class BaseComponent : public ComponentBase {
public:
    static constexpr const char* kVersion = "v3.5.8";

    Language m_EditorLanguage = Language::Unspecified;
    float m_GameSpeed = 1.0f;
    float m_GameSpeedBeforePause = 1.0f;
    bool m_RunInBackground = true;
    bool m_NeverSleep = true;

    void Awake() override;
    void OnDestroy() override;

    float GameSpeed() const { return m_GameSpeed; }
    void SetGameSpeed(float value);  // negative values become 0
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();
    void Shutdown() override;

private:
    int lowMemoryToken_ = 0;
    int quitToken_ = 0;
};

}  // namespace Quillmere
