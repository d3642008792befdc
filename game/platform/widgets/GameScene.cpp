#include "game/platform/widgets/GameScene.h"

#include "game/platform/compliance/AntiaddictionComponent.h"
#include "game/platform/GameEntry.h"

void GameScene::Start() {
    Quillmere::AntiaddictionComponent* compliance = Quillmere::GameEntry::Antiaddiction();
    if (!compliance) return;  // the hub started without the kit root
    compliance->ShowLoadingPanel(false);
    compliance->CanvasLogEnable(false);
}
