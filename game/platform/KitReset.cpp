/*
 * Gathers the kit's resets into one call, for a run that starts over. A class whose static state
 * must be forgotten as well needs its own Reset called here.
 */
#include "game/platform/KitReset.h"

#include "game/platform/ads/AdEventManager.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/commands/CmdManager.h"
#include "game/platform/ads/EyeManager.h"
#include "game/platform/GameEntry.h"
#include "game/platform/settings/KitSettings.h"
#include "game/platform/ads/TreasureBox.h"

namespace KitReset {
void Reset() {
    Quillmere::GameEntry::Reset();
    AutoAdSettings::Reset();
    AdEvent::CmdManager::Reset();
    AdEvent::AdEventManager::Reset();
    APK::EyeManager::Reset();
    TreasureBox::Reset();
    KitSettings::ResetCurrent();
}
}  // namespace KitReset
