#pragma once
// The game's typed events. The type is the channel; a fresh instance goes out with every send.
#include <string>

// Stations: the player entered (and, for the station's trigger, stays in) or left one.
struct EnterFishingEvent {};
struct EnterScalingEvent {};
struct EnterFeedingEvent {};
struct ExitFishingEvent {};
struct ExitScalingEvent {};
struct ExitFeedingEvent {};

// The launcher went into its firing state / left it (also once when it starts).
struct OnHookEnter {};
struct OnHookExit {};

// Scaling scene progress.
struct OnSingleScale {};
struct OnSingleScaleDone {};
struct OnFishHeadCut {};

// A fish was taken out of one of the fish stores.
struct OnGetNextFishEvent {};

// Shop: any level bought (sent first), then the ship or knife specifics.
struct OnShopUpgradEvent {};
struct ChangeShipEvent {};
struct RefreshEquipKnifeEvent {};

// Skins: equipped (sent first), then bought or re-equipped.
struct EquipSkinEvent {};
struct BuySkinEvent {};

// Full-screen panels hide the HUD while they are open.
struct HideMainUIEvent {};
struct ShowMainUIEvent {};

// The map with this id shows itself, the others hide.
struct OnMapLoadEvent {
    explicit OnMapLoadEvent(int id) : mapID(id) {}
    int mapID;
};

// A toast for the player.
struct ShowNotificationEvent {
    explicit ShowNotificationEvent(std::string text) : content(std::move(text)) {}
    std::string content;
};
