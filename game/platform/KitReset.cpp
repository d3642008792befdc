#include "game/platform/KitReset.h"

#include "game/platform/AdEventManager.h"
#include "game/platform/AutoAdSettings.h"
#include "game/platform/CmdManager.h"
#include "game/platform/EyeManager.h"
#include "game/platform/GameEntry.h"
#include "game/platform/KitSettings.h"
#include "game/platform/TreasureBox.h"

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
