#pragma once
// The native command channel: the host sends command lines to the object "AutoAdSettings"
// (host message "Receiver"); each line runs through the command registry and every batch
// ends with the refresh notification, on which the kit re-initialises the advertisement
// component and the badges and orientation panels redraw.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SceneSingleton.h"
#include "game/platform/settings/KitEnums.h"

enum class Ori { Landscape = 0, Portrait = 1 };

class AutoAdSettings : public eng::Component {
public:
    static constexpr const char* kObjectName = "AutoAdSettings";
    static constexpr const char* kReceiverMethod = "Receiver";  // the host message a batch comes in

    Quillmere::GamePlatform platform = Quillmere::GamePlatform::Hw;
    Ori orientation = Ori::Portrait;
    bool 模拟激励 = true;

    static AutoAdSettings* Instance() { return s_Instance.Get(); }

    Quillmere::GamePlatform Platform() const { return platform; }
    Ori Orientation() const { return orientation; }
    // The eye-panel manager's switch (kept with the manager, in EyeManager.cpp).
    bool EyePanelActive() const;
    void SetEyePanelActive(bool value);
    static Ori InitOrientation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    // Runs a batch of command lines, then raises the refresh notification.
    void Receiver(const std::string& text);
    // Copies the platform into the advertisement component and initialises it again.
    void RefreshOther();

    // The refresh notification: subscribers run in the order they subscribed, each on its own.
    // A subscriber goes with its owner, also when the owner forgets to unsubscribe.
    static int SubscribeRefresh(eng::Component* owner, std::function<void()> subscriber);
    static void UnsubscribeRefresh(int token);
    static void RaiseRefresh();
    static size_t refreshSubscribers() { return s_OnRefresh.size(); }

    static void Reset();

private:
    static inline SceneSingleton<AutoAdSettings> s_Instance;
    struct Subscriber {
        int token;
        eng::Ref<eng::Component> owner;
        std::function<void()> fn;
    };
    static inline std::vector<Subscriber> s_OnRefresh;
    static inline int s_NextToken = 1;
    int refreshToken_ = 0;
};
