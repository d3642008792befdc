/*
 * Shows or hides its own object by whether the advertisement component enables reward icons.
 */
#include "game/platform/ads/VideoIcon.h"

#include "engine/core/GameObject.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/GameEntry.h"

void VideoIcon::Awake() {
    token_ = AutoAdSettings::SubscribeRefresh(this, [this] { Refresh(); });
    Refresh();
}

// Unsubscribing waits for destruction, not disabling: a hidden icon must still receive refreshes
// to reappear.
void VideoIcon::OnDestroy() { AutoAdSettings::UnsubscribeRefresh(token_); }

void VideoIcon::Refresh() {
    const Quillmere::AdComponent* ad = Quillmere::GameEntry::Ad();
    gameObject()->SetActive(ad && ad->RewardIconEnable());
}
