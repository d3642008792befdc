// Every kind of data asset, as Resources reads it: the first byte picks the kind ('a' the
// first), the rest is the file. Assets it names are looked up among the shipped ones.
#include <functional>
#include <string>

#include "FuzzSupport.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/resources/Resources.h"
#include "game/content/StateObjects.h"
#include "game/core/FishItem.h"
#include "game/core/HookItem.h"
#include "game/core/Knife.h"
#include "game/core/RodItem.h"
#include "game/progression/FishHandBook.h"
#include "game/progression/HandBookBox.h"
#include "game/progression/ShipSo.h"
#include "game/progression/ShopManager.h"
#include "game/progression/SkinSO.h"
#include "game/scaling/Customer.h"
#include "game/ui/UISetting.h"
#include "game/world/MapSO.h"

namespace {

using Loader = std::function<void(const nlohmann::json&)>;

template <class T>
Loader Kind() {
    return [](const nlohmann::json& json) { T::FromJson(json, "fuzz"); };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    static eng::Engine& engine = *new eng::Engine;  // kept to the end: the registry it uses goes first at exit
    static ShopManager* shop = eng::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    // In the order of the seeds' first letters: a fish, b hook, ...
    static const Loader kinds[] = {
        Kind<FishItem>(),
        Kind<HookItem>(),
        Kind<RodItem>(),
        Kind<Knife>(),
        Kind<ShipSo>(),
        Kind<SkinSO>(),
        Kind<MapSO>(),
        Kind<FishHandBook>(),
        Kind<HandBookBox>(),
        Kind<Ostrelle::UI::UISetting>(),
        Kind<Customer>(),
        Kind<eng::AnimatorController>(),
        [](const nlohmann::json& json) { StateObjects::FillShopTables(*shop, json, "fuzz"); },
    };
    (void)quiet, (void)engine;
    if (size == 0) return 0;
    const size_t kind = static_cast<unsigned char>(data[0] - 'a') % std::size(kinds);
    if (auto json = eng::ParseJsonLimited(fuzz::Text(data + 1, size - 1))) kinds[kind](*json);
    eng::Resources::ClearCache();  // names read from the input are not kept from one run to the next
    return 0;
}
