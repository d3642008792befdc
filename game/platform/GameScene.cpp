#include "game/platform/GameScene.h"

void GameScene::Start() {
    // The overlay and the log canvas belong to the kit root's compliance component, which the
    // start scene does not build yet: until it does there is nothing to hide. With the root in
    // place this becomes
    //     GameEntry::Antiaddiction()->ShowLoadingPanel(false);
    //     GameEntry::Antiaddiction()->CanvasLogEnable(false);
}
