/*
 * Turns host messages into command batches and runs the refresh subscribers after each batch.
 * Awake claims the single instance and registers Receiver; Start then sends the object's own
 * platform down the same path, so the advertisement component is set up without waiting for the
 * host. The subscriber list is static and open to other components, and this object is itself one
 * subscriber, through RefreshOther.
 */
#include "game/platform/commands/AutoAdSettings.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/HostMessages.h"
#include "engine/render/Camera.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/commands/CmdManager.h"
#include "game/platform/GameEntry.h"

namespace {
const char* OriName(Ori o) { return o == Ori::Landscape ? "Landscape" : "Portrait"; }
}  // namespace

Ori AutoAdSettings::InitOrientation() {
    // A square screen, such as 800 by 800, counts as Portrait here and in Awake.
    return eng::Screen::height() >= eng::Screen::width() ? Ori::Portrait : Ori::Landscape;
}

void AutoAdSettings::Awake() {
    if (!s_Instance.Claim(this, {.keepAcrossLoads = true, .copyAlone = true})) return;
    gameObject()->SetName(kObjectName);
    orientation = eng::Screen::width() <= eng::Screen::height() ? Ori::Portrait : Ori::Landscape;
    eng::Log::Info("{}", OriName(orientation));
    eng::HostMessages::Register(this, kReceiverMethod, [this](const std::string& text) { Receiver(text); });
}

void AutoAdSettings::OnEnable() {
    // Tokens start at 1, so 0 means not subscribed; an object that does not hold the instance
    // stays out of the list.
    if (s_Instance.Get() != this || refreshToken_) return;
    refreshToken_ = SubscribeRefresh(this, [this] { RefreshOther(); });
}

void AutoAdSettings::OnDisable() {
    UnsubscribeRefresh(refreshToken_);
    refreshToken_ = 0;
}

void AutoAdSettings::OnDestroy() {
    eng::HostMessages::UnregisterAll(this);
    // A destroyed duplicate must not empty the slot that the live instance holds.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

void AutoAdSettings::Start() {
    if (s_Instance.Get() != this) return;
    Receiver(std::string("SetPlatform ") + Quillmere::ToString(platform));
}

void AutoAdSettings::Receiver(const std::string& text) {
    AdEvent::CmdManager::ExecuteBatch(text);
    RaiseRefresh();
}

void AutoAdSettings::RefreshOther() {
    Quillmere::AdComponent* ad = Quillmere::GameEntry::Ad();
    if (!ad) return;  // nothing to initialise: the hub started alone
    ad->SetCurrentGamePlatformType(platform);
    ad->Init();
}

int AutoAdSettings::SubscribeRefresh(eng::Component* owner, std::function<void()> subscriber) {
    s_OnRefresh.push_back({s_NextToken, eng::Ref<eng::Component>(owner), std::move(subscriber)});
    return s_NextToken++;
}

void AutoAdSettings::UnsubscribeRefresh(int token) {
    std::erase_if(s_OnRefresh, [token](const Subscriber& entry) { return entry.token == token; });
}

void AutoAdSettings::RaiseRefresh() {
    std::erase_if(s_OnRefresh, [](const Subscriber& entry) { return !entry.owner; });
    // The loop runs over a copy, so a subscriber may subscribe or unsubscribe without breaking it:
    // one added now first runs at the next refresh, and one removed now still runs this time if
    // its owner lives.
    const auto subscribers = s_OnRefresh;
    for (const Subscriber& s : subscribers) {
        if (!s.owner) continue;  // gone while the others ran
        // One subscriber that fails does not keep the others from redrawing.
        try {
            s.fn();
        } catch (const std::exception& e) {
            eng::Log::Error("A refresh subscriber failed: {}", e.what());
        } catch (...) {
            eng::Log::Error("A refresh subscriber failed");
        }
    }
}

void AutoAdSettings::Reset() {
    s_Instance.Reset();
    // s_NextToken keeps counting, so a token from before the reset cannot remove a later
    // subscriber.
    s_OnRefresh.clear();
}
