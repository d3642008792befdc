#pragma once
// Shows the map of the current map id when the game starts, and travels between the two sea
// maps behind the circular wipe. One instance for the whole run, kept across scene loads; a
// copy in a reloaded hub removes itself.
#include "engine/arch/Architecture.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/platform/tools/SingletonMonoBase.h"
#include "game/world/CircularTransitionController.h"

class MapManager : public AD::Runtime::Tools::Tools::SingletonMonoBase<MapManager> {
public:
    // The wipe's speeds (progress per second): the travel's, and ChangeMap's.
    static constexpr float kTravelWipeSpeed = 2.5f;
    static constexpr float kChangeMapWipeSpeed = 1.0f;
    static constexpr float kCoveredSeconds = 1.0f;

    eng::Ref<CircularTransitionController> m_FadeCircularTransitionController;
    CircularTransitionController* FadeCircularTransitionController() const {
        return m_FadeCircularTransitionController.Get();
    }

    bool WantsUpdates() const override { return false; }
    void Start() override;
    // The game's architecture, through which the map model and the map events are reached.
    virtual eng::arch::IArchitecture* GetArchitecture() const;

    // Sends OnMapLoadEvent with the current map id.
    void InitMap();
    // Travels to the other map: 102 from 101, 101 from any other. Returns at once; the
    // sequence runs on by itself.
    void AutoChangeMap();
    // Travels to mapID, with the wipe at speed 1.
    void ChangeMap(int mapID);

    // The travel's map for the current one.
    static int TravelTarget(int currentMapId);

private:
    eng::Task AutoChangeMapAsync();
};
