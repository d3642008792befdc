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

// PlayerStats asks for the item of the saved tier of one upgrade track: the shop answers by
// equipping it on `stats`. Left unanswered, there is no shop and the player keeps what they have.
class PlayerStats;
enum class EquipTrack { Knife, Hook, Rod };
struct EquipTierRequest {
    EquipTierRequest(PlayerStats* who, EquipTrack which) : stats(who), track(which) {}
    PlayerStats* stats;
    EquipTrack track;
    mutable bool answered = false;
};

// A fish was caught, whether or not the store has room for it: the handbook counts its kind.
struct FishCaughtEvent {
    explicit FishCaughtEvent(int kind) : fishId(kind) {}
    int fishId;
};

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
