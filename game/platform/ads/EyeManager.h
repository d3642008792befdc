#pragma once
// The eye panel: while the host has switched it on (command "EyePanel"), every check on game
// time shows the panel and an interstitial. Holds one layout child per orientation.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace APK {

class EyeManager : public eng::Component {
public:
    float firstTime = 180.0f;
    float repeatTime = 120.0f;
    eng::Ref<eng::GameObject> eyePanel;

    static EyeManager* Instance() { return s_Instance.Get(); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    void RepeatEye();
    void ShowEye();
    void HideEye();
    void SetOrientation();

    static void Reset() { s_Instance.Reset(); }

private:
    static inline eng::Ref<EyeManager> s_Instance;
    bool enabled_ = false;
    bool warned_ = false;
    int token_ = 0;
};

}  // namespace APK
