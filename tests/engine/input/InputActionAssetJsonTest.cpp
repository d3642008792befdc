#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"

namespace {

using eng::InputActionAsset;
using eng::InputActionType;

// Two maps, a control scheme, a binding with groups and one naming its action by id.
const char* kGood = R"({
  "name": "Controls",
  "maps": [
    {"name": "Player", "id": "0a000000-0000-0000-0000-000000000001",
     "actions": [
       {"name": "Jump", "type": "Button", "id": "0a000000-0000-0000-0000-000000000002",
        "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
       {"name": "Steer", "type": "Value", "id": "0a000000-0000-0000-0000-000000000003",
        "expectedControlType": "Axis", "initialStateCheck": true}
     ],
     "bindings": [
       {"name": "", "id": "0a000000-0000-0000-0000-000000000004", "path": "<Keyboard>/space", "interactions": "",
        "processors": "", "groups": "Keys;Pad", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
       {"id": "0a000000-0000-0000-0000-000000000005", "path": "<Keyboard>/w",
        "action": "0a000000-0000-0000-0000-000000000002"},
       {"id": "0a000000-0000-0000-0000-000000000006", "path": "<Gamepad>/leftStick/x", "action": "Steer"}
     ]},
    {"name": "Menu", "id": "0a000000-0000-0000-0000-000000000007",
     "actions": [{"name": "Jump", "type": "PassThrough", "id": "0a000000-0000-0000-0000-000000000008"}],
     "bindings": []}
  ],
  "controlSchemes": [
    {"name": "Keys", "bindingGroup": "Keys", "devices": [{"devicePath": "<Keyboard>", "isOptional": false, "isOR": false}]}
  ]
})";

TEST(InputActionAssetJson, ReadsEveryPartOfAGoodAsset) {
    auto asset = InputActionAsset::FromJson(kGood);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->name(), "Controls");
    ASSERT_EQ(asset->actionMaps().size(), 2u);
    auto* player = asset->actionMaps()[0];
    EXPECT_EQ(player->name(), "Player");
    EXPECT_EQ(player->id(), "0a000000-0000-0000-0000-000000000001");
    EXPECT_EQ(player->asset(), asset.get());
    ASSERT_EQ(player->actions().size(), 2u);

    auto* jump = player->actions()[0];
    EXPECT_EQ(jump->name(), "Jump");
    EXPECT_EQ(jump->type(), InputActionType::Button);
    EXPECT_EQ(jump->expectedControlType(), "Button");
    EXPECT_FALSE(jump->initialStateCheck());
    EXPECT_EQ(jump->actionMap(), player);
    ASSERT_EQ(jump->bindings().size(), 2u);  // by name and by id
    EXPECT_EQ(jump->bindings()[0].path, "<Keyboard>/space");
    EXPECT_EQ(jump->bindings()[0].groups, "Keys;Pad");
    EXPECT_EQ(jump->bindings()[1].path, "<Keyboard>/w");

    auto* steer = player->actions()[1];
    EXPECT_EQ(steer->type(), InputActionType::Value);
    EXPECT_TRUE(steer->initialStateCheck());
    EXPECT_EQ(asset->actionMaps()[1]->actions()[0]->type(), InputActionType::PassThrough);

    EXPECT_EQ(asset->bindings().size(), 3u);
    EXPECT_EQ(asset->actions().size(), 3u);
    ASSERT_EQ(asset->controlSchemes().size(), 1u);
    EXPECT_EQ(asset->controlSchemes()[0].bindingGroup, "Keys");
    ASSERT_EQ(asset->controlSchemes()[0].devices.size(), 1u);
    EXPECT_EQ(asset->controlSchemes()[0].devices[0].devicePath, "<Keyboard>");
    EXPECT_FALSE(asset->enabled());
}

TEST(InputActionAssetJson, FindsMapsActionsAndBindings) {
    auto asset = InputActionAsset::FromJson(kGood);
    ASSERT_TRUE(asset);
    auto* player = asset->FindActionMap("player");
    ASSERT_TRUE(player);
    auto* playerJump = player->FindAction("Jump");
    auto* menuJump = asset->FindAction("Menu/Jump");
    ASSERT_TRUE(playerJump && menuJump);
    EXPECT_NE(playerJump, menuJump);
    EXPECT_EQ(asset->FindAction("Jump"), playerJump);  // the first map that has it
    EXPECT_EQ(asset->FindAction("{0A000000-0000-0000-0000-000000000008}"), menuJump);
    EXPECT_EQ(asset->FindActionMap("0a000000-0000-0000-0000-000000000007"), asset->actionMaps()[1]);
    EXPECT_TRUE(asset->Contains(menuJump));
    EXPECT_FALSE(asset->Contains(nullptr));

    eng::LogCapture log;
    EXPECT_EQ(asset->FindAction("Nope"), nullptr);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "Nope"));
    EXPECT_EQ(asset->FindAction("Player/Nope", true), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Player/Nope"));

    eng::InputAction* found = nullptr;
    eng::InputBinding byPath;
    byPath.path = "<keyboard>/W";
    EXPECT_EQ(asset->FindBinding(byPath, found), 1);
    EXPECT_EQ(found, playerJump);
    eng::InputBinding byGroup;
    byGroup.groups = "Pad";
    EXPECT_EQ(asset->FindBinding(byGroup, found), 0);
    eng::InputBinding none;
    none.path = "<Keyboard>/q";
    EXPECT_EQ(asset->FindBinding(none, found), -1);
    EXPECT_EQ(found, nullptr);
}

TEST(InputActionAssetJson, BindingToAnUnknownActionIsKeptAndWarned) {
    eng::LogCapture log;
    auto asset = InputActionAsset::FromJson(R"({"name": "A", "maps": [{"name": "M", "id": "1",
        "actions": [{"name": "Go", "type": "Button", "id": "2"}],
        "bindings": [{"id": "3", "path": "<Keyboard>/g", "action": "Gone"}]}]})");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->bindings().size(), 1u);
    EXPECT_TRUE(asset->FindAction("Go")->bindings().empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Gone"));
}

// Every broken text yields no asset and one error naming the asset.
TEST(InputActionAssetJson, RejectsMalformedText) {
    const std::string map = R"("name": "M", "id": "m1", )";
    const std::string okAction = R"({"name": "Go", "type": "Button", "id": "a1"})";
    const std::string okBinding = R"({"id": "b1", "path": "<Keyboard>/g", "action": "Go"})";
    auto wrap = [&](const std::string& actions, const std::string& bindings, const std::string& tail = "") {
        return R"({"name": "Pad", "maps": [{)" + map + R"("actions": [)" + actions + R"(], "bindings": [)" +
               bindings + "]}]" + tail + "}";
    };
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty text", ""},
        {"not JSON", "{name: Pad"},
        {"cut short", wrap(okAction, okBinding).substr(0, 60)},
        {"top level is a list", "[]"},
        {"asset name missing", R"({"maps": []})"},
        {"asset name not text", R"({"name": 3, "maps": []})"},
        {"maps missing", R"({"name": "Pad"})"},
        {"maps not a list", R"({"name": "Pad", "maps": {}})"},
        {"map not an object", R"({"name": "Pad", "maps": [7]})"},
        {"map id missing", R"({"name": "Pad", "maps": [{"name": "M", "actions": [], "bindings": []}]})"},
        {"map actions missing", R"({"name": "Pad", "maps": [{"name": "M", "id": "m1", "bindings": []}]})"},
        {"map bindings missing", R"({"name": "Pad", "maps": [{"name": "M", "id": "m1", "actions": []}]})"},
        {"action name missing", wrap(R"({"type": "Button", "id": "a1"})", "")},
        {"action name empty", wrap(R"({"name": "", "type": "Button", "id": "a1"})", "")},
        {"action type missing", wrap(R"({"name": "Go", "id": "a1"})", "")},
        {"action type unknown", wrap(R"({"name": "Go", "type": "Trigger", "id": "a1"})", "")},
        {"action id missing", wrap(R"({"name": "Go", "type": "Button"})", "")},
        {"processors not text", wrap(R"({"name": "Go", "type": "Button", "id": "a1", "processors": 1})", "")},
        {"initialStateCheck not bool",
         wrap(R"({"name": "Go", "type": "Button", "id": "a1", "initialStateCheck": "no"})", "")},
        {"two actions with one name", wrap(okAction + R"(, {"name": "go", "type": "Button", "id": "a2"})", "")},
        {"binding path missing", wrap(okAction, R"({"id": "b1", "action": "Go"})")},
        {"binding path not text", wrap(okAction, R"({"id": "b1", "path": 5, "action": "Go"})")},
        {"binding action missing", wrap(okAction, R"({"id": "b1", "path": "<Keyboard>/g"})")},
        {"binding id missing", wrap(okAction, R"({"path": "<Keyboard>/g", "action": "Go"})")},
        {"isComposite not bool",
         wrap(okAction, R"({"id": "b1", "path": "<Keyboard>/g", "action": "Go", "isComposite": 0})")},
        {"id used twice", wrap(okAction, R"({"id": "A1", "path": "<Keyboard>/g", "action": "Go"})")},
        {"two maps with one name",
         R"({"name": "Pad", "maps": [{"name": "M", "id": "1", "actions": [], "bindings": []},
                                      {"name": "M", "id": "2", "actions": [], "bindings": []}]})"},
        {"controlSchemes not a list", wrap(okAction, okBinding, R"(, "controlSchemes": "")")},
        {"scheme name missing", wrap(okAction, okBinding, R"(, "controlSchemes": [{"bindingGroup": "K"}])")},
        {"scheme device path missing",
         wrap(okAction, okBinding, R"(, "controlSchemes": [{"name": "K", "devices": [{"isOR": true}]}])")},
    };
    ASSERT_TRUE(InputActionAsset::FromJson(wrap(okAction, okBinding), "Pad"));  // the base of the table is good
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::LogCapture log;
        EXPECT_EQ(InputActionAsset::FromJson(c.text, "Pad"), nullptr);
        EXPECT_EQ(log.Count("Pad"), 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Input actions \"Pad\""));
    }
}

TEST(InputActionAssetJson, NamesTheAssetFromItsTextWhenNotGiven) {
    eng::LogCapture log;
    EXPECT_EQ(InputActionAsset::FromJson(R"({"name": "Boat", "maps": 1})"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"Boat\""));
}

}  // namespace
