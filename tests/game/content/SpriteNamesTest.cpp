// Every sprite the game names is in the catalogue, so nothing a player meets draws as the
// checker placeholder: the interact button faces, every sprite a data asset names, and every
// sprite the scenes and templates draw with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/content/FishTemplates.h"
#include "game/content/HookTemplates.h"
#include "game/content/ScalingContent.h"
#include "game/content/Scenes.h"
#include "game/content/UIContent.h"
#include "game/core/StateTestFixture.h"

namespace {

// Sprite name -> where it was seen first.
using NameUses = std::map<std::string, std::string>;

// The fields of the data assets that hold a sprite name.
const std::set<std::string> kSpriteFields = {"sprite",         "Sprite", "UIDisplay",    "uiDisplay",
                                             "uiDisplayShadow", "icon",   "icon_Outline", "DisplayImage"};

void CollectFromJson(const nlohmann::json& j, const std::string& where, NameUses& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (kSpriteFields.count(key) && value.is_string() && !value.get<std::string>().empty())
                out.emplace(value.get<std::string>(), where + ": " + key);
            CollectFromJson(value, where, out);
        }
    } else if (j.is_array()) {
        for (const auto& value : j) CollectFromJson(value, where, out);
    }
}

void CollectFromObject(const eng::GameObject* go, const std::string& where, NameUses& out) {
    for (auto* r : go->GetComponentsInChildren<eng::SpriteRenderer>(true))
        if (!r->sprite.empty()) out.emplace(r->sprite, where + " / " + r->gameObject()->name());
    for (auto* image : go->GetComponentsInChildren<eng::ui::Image>(true))
        if (!image->sprite.empty()) out.emplace(image->sprite, where + " / " + image->gameObject()->name());
}

void ExpectAllCatalogued(const NameUses& uses) {
    for (const auto& [name, where] : uses)
        EXPECT_TRUE(eng::SpriteCatalogue::Has(name)) << "\"" << name << "\" (" << where << ") is not in assets/sprites";
}

}  // namespace

TEST(SpriteNames, TheInteractButtonFacesAndEveryNameInTheDataAssetsExist) {
    for (const char* face : {"钓鱼按钮", "刮鳞按钮", "投喂按钮"}) {
        EXPECT_TRUE(eng::SpriteCatalogue::Has(face)) << face;
        EXPECT_FALSE(eng::SpriteCatalogue::Get(face)->isPlaceholder()) << face;
    }

    const std::filesystem::path data = std::filesystem::path(FB_DEFAULT_ASSETS_DIR) / "data";
    NameUses uses;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::ifstream in(entry.path());
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
        ASSERT_FALSE(j.is_discarded()) << entry.path();
        CollectFromJson(j, std::filesystem::relative(entry.path(), data).string(), uses);
    }
    EXPECT_GT(files, 0);
    // The fish, item, ship and skin assets all carry pictures; finding none means the walk is broken.
    ASSERT_GE(uses.size(), 20u);
    ExpectAllCatalogued(uses);
}

class SpriteNamesTest : public StateTest {};

TEST_F(SpriteNamesTest, EverySceneAndTemplateDrawsWithCataloguedSprites) {
    NameUses uses;
    Scenes::RegisterBuildList();
    const int scenes = eng::SceneManager::sceneCountInBuildSettings();
    ASSERT_GE(scenes, 3);
    for (int i = 0; i < scenes; ++i) {
        eng::SceneManager::LoadScene(i);
        engine.LoadPendingScene();
        engine.RunFrames(5);  // spawners stock the sea on their first frames
        const std::string where = "scene " + eng::SceneManager::GetActiveScene().name();
        for (eng::GameObject* go : eng::AllGameObjects(true))
            if (!go->transform()->parent()) CollectFromObject(go, where, uses);
    }

    // Templates the scenes did not happen to copy yet (every hook, fish, knife, panel, ...).
    RegisterFishTemplates();
    RegisterHookTemplates();
    RegisterScalingTemplates();
    UIContent::RegisterWidgetTemplates();
    const std::vector<std::string> templates = eng::Resources::TemplateNames();
    EXPECT_GE(templates.size(), 10u);
    for (const std::string& name : templates)
        if (const eng::GameObject* root = eng::Resources::LoadTemplate(name)) CollectFromObject(root, "template " + name, uses);

    for (const char* drawn : {"skin_fisher", "hook"}) EXPECT_TRUE(uses.count(drawn)) << drawn << " was never seen";
    ExpectAllCatalogued(uses);
}
