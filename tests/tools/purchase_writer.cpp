// Plays a short shopping session on the store at argv[1]: ship and knife levels, a skin and a
// catch for the handbook, twice over. It kills itself just before its Nth write to the
// store's files (N = argv[2]; 0 never), so that a test can stop it at every step of every commit; with
// N past its last write it finishes and exits 0.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameArchitecture.h"
#include "game/progression/BuySkinCommand.h"
#include "game/progression/HandBookModel.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopPanelModel.h"
#include "game/progression/ShopUpgradCommand.h"
#include "game/progression/SkinPanelModel.h"
#include "tests/tools/KillCountdown.h"

namespace {

std::shared_ptr<ShipSo> Ship(int cost) {
    auto ship = std::make_shared<ShipSo>();
    ship->cost = cost;
    return ship;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: purchase_writer <database path> <write to die before>\n");
        return 2;
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    kill_countdown::Install(std::atoll(argv[2]), false);
    if (!eng::PlayerPrefs::Open(argv[1])) return 1;

    eng::Engine engine;
    engine.SuspendWakes();
    auto* shop = eng::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    shop->ShipUpgrades = {Ship(100), Ship(300)};
    shop->KnifeUpgrades = {{std::make_shared<Knife>(), 99.9f}};
    shop->RodUpgrades = {{std::make_shared<RodItem>(), 60}};
    shop->HookUpgrades = {{std::make_shared<HookItem>(), 50}};
    engine.ResumeWakes();

    GameArchitecture* game = GameArchitecture::Interface();
    auto* skins = game->GetModel<SkinPanelModel>();
    for (int round = 0; round < 2; ++round) {
        game->GetModel<ShopPanelModel>()->currentIndex = 0;
        game->SendCommand<ShopUpgradCommand>();
        game->GetModel<ShopPanelModel>()->currentIndex = 1;
        game->SendCommand<ShopUpgradCommand>();
        const std::string skin = "skin_" + std::to_string(round);
        skins->skinDataDic[skin] = SkinUnitModel{skin, skin, "", "", 50, "", false};
        skins->currentSelectedSkinID = skin;
        game->SendCommand<BuySkinCommand>();
        game->GetModel<HandBookModel>()->AddFishKilledCount(round);
    }
    if (eng::PlayerPrefs::failedWrites() > 0) return 1;
    std::printf("done\n");
    return 0;
}
