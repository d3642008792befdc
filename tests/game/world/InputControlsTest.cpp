/*
 * Checks the six player buttons from their JSON description through to the callbacks they raise.
 * The kSix table drives the comparisons: against the parsed asset file, the built-in description
 * and the wrapper shared through InputManager. A key set on the keyboard reaches the actions at
 * the next engine Step, so presses and releases are separated by frames. The file tests instead
 * point the resource root at a folder of their own and build new wrappers there, expecting the
 * built-in description to take over when the file is unusable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputSystemService.h"
#include "engine/input/Keyboard.h"
#include "engine/resources/Resources.h"
#include "game/core/InputControls.h"
#include "game/world/InputEx.h"
#include "game/core/InputManager.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

// The path is what a binding stores, while key is the bare name given to Keyboard::SetKey: the
// space bar is "<Keyboard>/space" in the one and "space" in the other.
struct Expected {
    const char* action;
    const char* path;
    const char* key;
};
// The order is part of the check. Row i is compared with action i and binding i of the map, and
// the binding search further down expects Interact at index 2, so a reordered asset needs the same
// reordering here.
const Expected kSix[] = {
    {"MoveLeft", "<Keyboard>/a", "a"},  {"MoveRight", "<Keyboard>/d", "d"},     {"Interact", "<Keyboard>/space", "space"},
    {"SpeedUp", "<Keyboard>/w", "w"},   {"SpeedDown", "<Keyboard>/s", "s"},     {"StopFishing", "<Keyboard>/r", "r"},
};

// Reads the file below the current resource root. If it cannot be opened the iterators meet at
// once and the result is an empty string, with no exception.
std::string ReadAssetFile() {
    std::ifstream in(fs::path(eng::Resources::root()) / "input" / "InputControls.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes either description, so the file and the built-in copy are held to the same table. The size
// assertions come before the indexing they protect; a failed ASSERT returns from this helper
// alone, and the calling test goes on.
void ExpectTheSixButtons(const eng::InputActionAsset& asset) {
    EXPECT_EQ(asset.name(), "InputControls");
    EXPECT_TRUE(asset.controlSchemes().empty());
    ASSERT_EQ(asset.actionMaps().size(), 1u);
    const eng::InputActionMap* map = asset.actionMaps()[0];
    EXPECT_EQ(map->name(), "Player");
    ASSERT_EQ(map->actions().size(), 6u);
    ASSERT_EQ(map->bindings().size(), 6u);
    // Collects the map's id first, then two ids per row. A set drops duplicates, so a repeated id
    // shows up as a smaller size at the end.
    std::set<std::string> ids{map->id()};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(kSix[i].action);
        const eng::InputAction* a = map->actions()[i];
        EXPECT_EQ(a->name(), kSix[i].action);
        EXPECT_EQ(a->type(), eng::InputActionType::Button);
        EXPECT_EQ(a->expectedControlType(), "Button");
        EXPECT_EQ(a->processors(), "");
        EXPECT_EQ(a->interactions(), "");
        EXPECT_FALSE(a->initialStateCheck());
        const eng::InputBinding& b = map->bindings()[i];
        EXPECT_EQ(b.path, kSix[i].path);
        EXPECT_EQ(b.action, kSix[i].action);
        // Joined, the four strings are empty only when each one is, so a single comparison covers
        // them.
        EXPECT_EQ(b.name + b.interactions + b.processors + b.groups, "");
        EXPECT_FALSE(b.isComposite || b.isPartOfComposite);
        // The action must also see its own binding, not just the map: one binding apiece, with the
        // same path as the row.
        ASSERT_EQ(a->bindings().size(), 1u);
        EXPECT_EQ(a->bindings()[0].path, kSix[i].path);
        EXPECT_EQ(a->id().size(), 36u);  // a GUID
        ids.insert(a->id());
        ids.insert(b.id);
    }
    // One map, six actions and six bindings make 1 + 6 + 6 = 13 different ids. An action sharing
    // its id with a binding would leave 12.
    EXPECT_EQ(ids.size(), 13u);
}

// The shared controls outlive engine contexts: each test makes its own contexts.
class InputControlsTest : public GameTest {};

TEST_F(InputControlsTest, AssetFileHoldsTheSixButtonsAndTheBuiltInCopyMatchesIt) {
    // Opened before the parsing so that a message from either FromJson call is caught; the last
    // line of the test expects none.
    eng::LogCapture log;
    auto fromFile = eng::InputActionAsset::FromJson(ReadAssetFile(), "InputControls");
    auto builtIn = eng::InputActionAsset::FromJson(InputControls::BuiltInDescription(), "InputControls");
    ASSERT_TRUE(fromFile && builtIn);
    ExpectTheSixButtons(*fromFile);
    ExpectTheSixButtons(*builtIn);
    // Ids are compared between the two copies because the table does not hold them: both could
    // match kSix and still differ here.
    EXPECT_EQ(fromFile->actionMaps()[0]->id(), builtIn->actionMaps()[0]->id());
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(fromFile->actions()[i]->id(), builtIn->actions()[i]->id());
        EXPECT_EQ(fromFile->bindings()[i].id, builtIn->bindings()[i].id);
    }
    EXPECT_TRUE(log.lines().empty());
}

// InputManager's accessor, its stored pointer and InputEx all have to lead to one object.
// Comparing addresses shows this, where comparing contents would also accept a second wrapper
// built from the same description.
TEST_F(InputControlsTest, SharedWrapperIsMadeOnceAndEnabledAtOnce) {
    eng::Engine engine;
    ::InputControls& first = InputManager::InputControls();
    EXPECT_EQ(&InputManager::InputControls(), &first);
    EXPECT_EQ(InputManager::inputControls.get(), &first);
    EXPECT_EQ(&InputEx::GetInput(engine), &first);
    ASSERT_TRUE(first.asset);
    EXPECT_EQ(first.Player().Get(), first.asset->FindActionMap("Player"));
    EXPECT_TRUE(first.Player().enabled());
    for (eng::InputAction* a : first) EXPECT_TRUE(a->enabled()) << a->name();
    ::InputControls::PlayerActions player = first.Player();
    // Listed in kSix order, so that index i names the same action in both arrays.
    const eng::InputAction* six[] = {player.MoveLeft(),  player.MoveRight(), player.Interact(),
                                     player.SpeedUp(),   player.SpeedDown(), player.StopFishing()};
    for (size_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(six[i]);
        EXPECT_EQ(six[i]->name(), kSix[i].action);
        EXPECT_TRUE(first.Contains(six[i]));
        // A path of map name, slash and action name, such as "Player/MoveLeft", must find the very
        // object the accessor returns.
        EXPECT_EQ(first.FindAction(std::string("Player/") + kSix[i].action), six[i]);
    }
    eng::InputAction* bound = nullptr;
    eng::InputBinding mask;
    mask.path = "<Keyboard>/space";
    // The mask sets nothing but a path. The result is the binding's index, 2 for the third row of
    // kSix, and the action it belongs to comes back through bound.
    EXPECT_EQ(first.FindBinding(mask, bound), 2);
    EXPECT_EQ(bound, player.Interact());
}

TEST_F(InputControlsTest, EachKeyPressesItsOwnActionOnly) {
    eng::Engine engine;
    ::InputControls& controls = InputManager::InputControls();
    eng::Keyboard& kb = eng::InputSystem::service().keyboard();
    for (const Expected& e : kSix) {
        SCOPED_TRACE(e.key);
        kb.SetKey(e.key, true);
        engine.Step();
        // Comparing the two truth values checks both directions at once: the action of the pressed
        // key must report a press and the other five must not.
        for (eng::InputAction* a : controls) EXPECT_EQ(a->WasPressedThisFrame(), a->name() == e.action) << a->name();
        // The release gets a frame of its own, so the next key starts with nothing held.
        kb.SetKey(e.key, false);
        engine.Step();
    }
    // E is read from the keyboard directly by the player; neither it nor other keys touch the map.
    for (const char* k : {"e", "q", "leftArrow", "enter"}) kb.SetKey(k, true);
    engine.Step();
    for (eng::InputAction* a : controls) EXPECT_FALSE(a->IsPressed()) << a->name();
}

// Subscribes at its first frame and takes the callback off when destroyed, as the readers do.
class InteractReader : public eng::Component {
public:
    // Must be set before the first press arrives, because the callback dereferences it unchecked.
    // The scene builder sets it right after AddComponent, ahead of the frame that runs Start.
    int* performedCount = nullptr;
    // The callback captures this, so it must not outlive the component. Tying the registration to
    // the game object removes it when a scene load destroys the reader; the shared action itself
    // lives on.
    void Start() override {
        InputManager::InputControls()
            .Player()
            .Interact()
            ->performed.Register([this](const eng::InputAction::CallbackContext&) { ++*performedCount; })
            .UnRegisterWhenGameObjectDestroyed(this);
    }
};

TEST_F(InputControlsTest, SceneReloadsAndNewContextsKeepTheSameActions) {
    // Declared outside the engine's block, since the scene builder and the readers it makes hold
    // its address.
    int performed = 0;
    eng::InputAction* interact = nullptr;
    {
        eng::Engine engine;
        interact = InputManager::InputControls().Player().Interact();
        // The builder runs again at each load of the scene, so every load brings a new reader
        // counting into the same variable.
        eng::SceneManager::AddToBuild("Hub World", [&] {
            eng::GameObject::Create("Player")->AddComponent<InteractReader>()->performedCount = &performed;
        });
        eng::SceneManager::LoadScene("Hub World");
        engine.Step();  // the scene is built at the end of this frame
        engine.Step();  // and its reader subscribes at its first frame, after the input phase
        // Taken once the first reader is subscribed, which makes it the number to come back to
        // after each reload.
        size_t listeners = interact->performed.count();
        for (int load = 0; load < 3; ++load) {
            eng::Keyboard::current()->SetKey("space", true);
            engine.Step();
            eng::Keyboard::current()->SetKey("space", false);
            engine.Step();
            // Two frames again, as above: one to swap the scene and one for the new reader to
            // subscribe. Counting listeners after the first alone would miss it.
            eng::SceneManager::LoadScene("Hub World");
            engine.Step();
            engine.Step();
            EXPECT_EQ(interact->performed.count(), listeners);  // the old reader took its callback away
        }
        // Three presses with one reader each give 3. If old callbacks stayed on and still ran, the
        // presses would count 1, 2 and 3, adding up to 6.
        EXPECT_EQ(performed, 3);
        EXPECT_EQ(InputManager::InputControls().Player().Interact(), interact);
    }
    // The next context (the next test, or a restart of the loop) gets the same, working actions.
    eng::Engine next;
    // The first engine is gone by now, yet the pointer taken under it must still be the action
    // handed out, enabled and free of any leftover press.
    EXPECT_EQ(InputManager::InputControls().Player().Interact(), interact);
    EXPECT_TRUE(interact->enabled());
    EXPECT_FALSE(interact->IsPressed());
    eng::Keyboard::current()->SetKey("space", true);
    next.Step();
    EXPECT_TRUE(interact->WasPressedThisFrame());
}

// Writes down what it hears as a letter for the action and one for the phase: s for started, p for
// performed, c for the rest. A tap of MoveLeft reads "Ls Lp Lc ", so one string shows the calls,
// their order and their number.
class Receiver : public ::InputControls::IPlayerActions {
public:
    std::string calls;
    void Note(const char* what, const eng::InputAction::CallbackContext& c) {
        calls += std::string(what) + (c.started() ? "s" : c.performed() ? "p" : "c") + " ";
    }
    void OnMoveLeft(const eng::InputAction::CallbackContext& c) override { Note("L", c); }
    void OnMoveRight(const eng::InputAction::CallbackContext& c) override { Note("R", c); }
    void OnInteract(const eng::InputAction::CallbackContext& c) override { Note("I", c); }
    void OnSpeedUp(const eng::InputAction::CallbackContext& c) override { Note("U", c); }
    void OnSpeedDown(const eng::InputAction::CallbackContext& c) override { Note("D", c); }
    void OnStopFishing(const eng::InputAction::CallbackContext& c) override { Note("X", c); }
};

TEST_F(InputControlsTest, CallbackReceiversAreAddedOnceRemovedAndReplaced) {
    eng::Engine engine;
    ::InputControls controls;  // a wrapper of its own, apart from the shared one
    controls.Enable();
    // Declared after controls and therefore destroyed before it. By then neither receiver may
    // still be in its list, which the replacement and the removals below see to.
    Receiver one, two;
    auto player = controls.Player();
    player.AddCallbacks(&one);
    // Adding the same receiver again, or a null one, must change nothing; a second entry would
    // note each phase of the tap twice.
    player.AddCallbacks(&one);
    player.AddCallbacks(nullptr);
    auto tap = [&](const char* key) {
        eng::Keyboard::current()->SetKey(key, true);
        engine.Step();
        eng::Keyboard::current()->SetKey(key, false);
        engine.Step();
    };
    tap("a");
    EXPECT_EQ(one.calls, "Ls Lp Lc ");
    // Replaces the whole list instead of adding to it: one stays at its earlier text while two
    // hears the next tap.
    player.SetCallbacks(&two);
    tap("r");
    EXPECT_EQ(one.calls, "Ls Lp Lc ");
    EXPECT_EQ(two.calls, "Xs Xp Xc ");
    player.RemoveCallbacks(&one);  // not in the list: nothing happens
    player.RemoveCallbacks(&two);
    player.RemoveCallbacks(&two);
    tap("space");
    EXPECT_EQ(two.calls, "Xs Xp Xc ");
    controls.Dispose();
    // After Dispose the accessors still answer, with null actions and no bindings, and the frame
    // that follows must cope with the disposed wrapper.
    EXPECT_EQ(controls.Player().MoveLeft(), nullptr);
    EXPECT_TRUE(controls.bindings().empty());
    engine.Step();
}

class InputControlsFileTest : public GameTest {
protected:
    void SetUp() override {
        // One folder per test and process: CTest runs the tests of this suite side by side, and
        // two runs of the whole program may share the build folder.
        dir = fs::path(FB_TEST_BINARY_DIR) /
              ("input-controls-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        // Clears what an earlier run that happened to have the same process id may have left
        // behind.
        fs::remove_all(dir);
        fs::create_directories(dir / "input");
        // Has to come before a test constructs its wrapper, as the constructor reads the file from
        // the current root.
        eng::Resources::SetRoot(dir.string());
    }
    void TearDown() override {
        GameTest::TearDown();  // back to the shipped assets
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // wrapper reads it. Earlier content is overwritten.
    void Write(const std::string& text) { std::ofstream(dir / "input" / "InputControls.json") << text; }

    fs::path dir;
};

TEST_F(InputControlsFileTest, MissingOrBrokenFileIsLoggedAndTheBuiltInControlsServe) {
    std::string withoutSpeedDown = InputControls::BuiltInDescription();
    // The 11 characters are the name's 9 and its two quotes. Just the first occurrence changes.
    withoutSpeedDown.replace(withoutSpeedDown.find("\"SpeedDown\""), 11, "\"SlowDown\"");
    auto rebound = [](const char* path) {
        std::string text = InputControls::BuiltInDescription();
        // The 14 characters include both quotes, so the replacement must bring its own. The
        // closing quote matters in the search as well: without it "<Keyboard>/s" would also match
        // the start of "<Keyboard>/space".
        return text.replace(text.find("\"<Keyboard>/s\""), 14, path);
    };
    // The brackets balance, so the text is refused for its depth and not for a missing end.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* what;
        std::optional<std::string> text;  // nullopt: no file
        const char* logged;               // what the error names
    };
    const Case cases[] = {
        {"no file", std::nullopt, "is missing"},
        {"not JSON", std::string("{\"name\": \"InputControls\", \"maps\": ["), "not valid JSON"},
        {"nested too deep", deep, "nested deeper"},
        {"an action missing", withoutSpeedDown, "six actions"},
        {"an unknown key", rebound("\"<Keyboard>/frobnicate\""), "\"<Keyboard>/frobnicate\" of the action \"SpeedDown\""},
        {"an empty path", rebound("\"\""), "binding \"\" of the action \"SpeedDown\""},
        {"a device there is none of", rebound("\"<Gamepad>/buttonSouth\""), "\"<Gamepad>/buttonSouth\""},
        {"a pointer control there is none of", rebound("\"<Mouse>/rightButton\""), "\"<Mouse>/rightButton\""},
        {"no device", rebound("\"s\""), "binding \"s\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir / "input" / "InputControls.json");
        if (c.text) Write(*c.text);
        // Stands before the wrapper, whose construction does the logging, and inside the loop, so
        // a case cannot pass on an earlier one's message.
        eng::LogCapture log;
        ::InputControls controls;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.logged));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "using the controls built into the program"));
        ASSERT_TRUE(controls.asset);
        ExpectTheSixButtons(*controls.asset);
        EXPECT_TRUE(controls.Player().SpeedDown());
    }
}

TEST_F(InputControlsFileTest, AnEditedFileIsUsedAsItStands) {
    std::string rebound = InputControls::BuiltInDescription();
    // No quotes here, so the lengths are those of the bare paths: 12 for "<Keyboard>/r" and 16 for
    // "<Keyboard>/space".
    rebound.replace(rebound.find("<Keyboard>/r"), 12, "<KEYBOARD>/Q");
    rebound.replace(rebound.find("<Keyboard>/space"), 16, "<Mouse>/leftButton");
    Write(rebound);
    eng::LogCapture log;
    ::InputControls controls;
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "InputControls"));
    // The odd capitals are accepted without an error and kept as written, not rewritten to the
    // usual form.
    EXPECT_EQ(controls.Player().StopFishing()->bindings()[0].path, "<KEYBOARD>/Q");
    EXPECT_EQ(controls.Player().Interact()->bindings()[0].path, "<Mouse>/leftButton");
}

}  // namespace
