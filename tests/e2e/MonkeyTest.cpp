// The real game played by a monkey: for a few fixed seeds, thousands of frames of random
// fingers (taps and drags anywhere, but mostly on the buttons shown), random presses and
// holds of the game's keys, walks to the stations, and now and then a new window size. The
// game must not crash, write an error line, take money below zero or fill a store past its
// capacity. FB_MONKEY_FRAMES sets the frames per seed, FB_MONKEY_SEEDS adds a run over that
// many more seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touchscreen.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/content/Scenes.h"
#include "game/core/GameArchitecture.h"
#include "game/wiring/GameSession.h"
#include "game/core/MoneyModel.h"
#include "game/core/PlayerInventory.h"
#include "game/fishing/HookLauncher.h"
#include "game/progression/UIHandBookPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/InterationsHandler.h"
#include "game/world/PlayerMovement.h"
#include "support/BootToHub.h"
#include "support/GameTest.h"
#include "support/HandMoves.h"

namespace {

constexpr int kDefaultFrames = 1500;
constexpr std::array<const char*, 6> kKeys{"a", "d", "w", "s", "r", "space"};
constexpr std::array<std::array<int, 2>, 3> kSizes{{{540, 960}, {1280, 720}, {360, 640}}};

// The handbook's card routine writes this when it wakes to find the handbook's objects gone.
// That can happen only when the scene under a showing handbook is unloaded while the cards are
// still being added (the routine then ends at its next step); Step checks that it came so.
constexpr const char* kCardRoutineGone = "the handbook's objects are gone";

// Error lines that random play may legitimately bring; each names why.
constexpr std::array<const char*, 1> kAllowedErrors{
    kCardRoutineGone,  // only after its scene went under a showing handbook (checked in Step)
};

int EnvInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return (*end == '\0' && n > 0 && n < 10'000'000) ? static_cast<int>(n) : fallback;
}

class MonkeyTest : public GameTest {
protected:
    void TearDown() override {
        ShutDown();
        GameTest::TearDown();
    }

    // Even seeds start rich, so the shop, skin and rod panels sell as the monkey taps.
    void Boot(unsigned seed) {
        GameSession::Reset();
        eng::Random::InitState(seed);
        ASSERT_TRUE(eng::PlayerPrefs::Open(":memory:"));
        if (seed % 2 == 0) eng::PlayerPrefs::SetInt("Money", 1'000'000);
        engine.emplace();
        eng::Audio::ClearPlayed();
        eng::Screen::SetSize(540, 960);
        ASSERT_TRUE(BootToHub(*engine));
    }
    void ShutDown() {
        if (!engine) return;
        eng::Keyboard::current()->ReleaseAll();
        eng::Pointer::current().SetPressed(false);
        eng::Touchscreen::current().ReleaseAll();
        engine.reset();
        eng::PlayerPrefs::Close();
        GameSession::Reset();
    }

    // One frame, timed: a frame that takes seconds is a hang.
    void Step() {
        const std::weak_ptr<Ostrelle::UI::UIBase> book = ShowingHandBook();
        const auto start = std::chrono::steady_clock::now();
        engine->Step();
        const auto took = std::chrono::steady_clock::now() - start;
        if (auto shown = book.lock(); shown && !shown->gameObject) handBookLeftWithItsScene = true;
        CheckCardRoutineLines();
        ASSERT_LT(took, std::chrono::seconds(3)) << "a frame took seconds at frame " << frame;
        ++frame;
        const std::string scene = eng::SceneManager::GetActiveScene().name();
        if (scene != lastScene) {
            ++sceneChanges;
            lastScene = scene;
        }
        CheckState();
    }
    // The handbook panel while it shows, if it does.
    static std::shared_ptr<Ostrelle::UI::UIBase> ShowingHandBook() {
        for (const auto& panel : Ostrelle::UI::UIManager::Instance().VisibleWindows())
            if (panel->gameObject && panel->Name == Ostrelle::UI::UIManager::PanelName<UIHandBookPanel>()) return panel;
        return nullptr;
    }
    void CheckCardRoutineLines() {
        const std::vector<eng::LogLine>& lines = log.lines();
        for (; checkedLines < lines.size(); ++checkedLines) {
            if (lines[checkedLines].text.find(kCardRoutineGone) == std::string::npos) continue;
            EXPECT_TRUE(handBookLeftWithItsScene)
                << "the card routine's failure line without its scene going under a showing handbook, at frame "
                << frame;
        }
    }
    void CheckState() {
        if (auto* arch = GameArchitecture::Interface()) {
            if (auto* money = arch->GetModel<MoneyModel>()) {
                ASSERT_GE(money->Money.Value(), 0) << "at frame " << frame;
            }
        }
        if (PlayerInventory* stores = PlayerInventory::Instance.Get()) {
            const size_t capacity = static_cast<size_t>(std::max(0, stores->maxFishInInventory()));
            ASSERT_LE(stores->unscaledFish.size(), capacity) << "at frame " << frame;
            ASSERT_LE(stores->scaledFish.size(), capacity) << "at frame " << frame;
        }
    }

    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }
    // Anywhere in the frame, now and then a little past its edge.
    eng::Vec2 AnyPoint() {
        const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
        return {std::uniform_real_distribution<float>(-0.05f * w, 1.05f * w)(rng),
                std::uniform_real_distribution<float>(-0.05f * h, 1.05f * h)(rng)};
    }

    void Finger(eng::Vec2 at, bool down) {
        eng::Pointer::current().SetPosition(at);
        eng::Pointer::current().SetPressed(down);
        eng::Touchscreen::current().SetTouch(1, down);
    }
    // The centre of a random shown, working widget, if any.
    std::optional<eng::Vec2> AnyWidget() {
        std::vector<eng::ui::Selectable*> live;
        for (eng::ui::Selectable* s : eng::FindObjectsOfType<eng::ui::Selectable>())
            if (s->gameObject()->activeInHierarchy() && s->IsInteractable()) live.push_back(s);
        if (live.empty()) return std::nullopt;
        eng::ui::Selectable* s = live[static_cast<size_t>(Pick(static_cast<int>(live.size())))];
        if (auto* canvas = s->GetComponentInParent<eng::ui::Canvas>()) canvas->UpdateLayout();
        auto* rect = dynamic_cast<eng::ui::RectTransform*>(s->transform());
        if (!rect) return std::nullopt;
        eng::Vec2 corners[4];
        rect->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }

    void Tap(eng::Vec2 at) {
        Finger(at, true);
        Step();
        for (int i = Pick(4); i > 0 && !HasFatalFailure(); --i) Step();
        Finger(at, false);
        Step();
    }
    void Drag(eng::Vec2 from, eng::Vec2 to) {
        const int steps = 2 + Pick(30);
        for (int i = 0; i <= steps && !HasFatalFailure(); ++i) {
            Finger(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), true);
            Step();
        }
        Finger(to, false);
        Step();
    }
    void PressKey() {
        const char* key = kKeys[static_cast<size_t>(Pick(static_cast<int>(kKeys.size())))];
        eng::Keyboard::current()->SetKey(key, true);
        keyUpAt[key] = frame + 1 + (Chance(0.5) ? 0 : Pick(120));
    }
    void ReleaseDueKeys() {
        for (auto& [key, due] : keyUpAt)
            if (due >= 0 && frame >= due) {
                eng::Keyboard::current()->SetKey(key.c_str(), false);
                due = -1;
            }
    }
    // Walks towards a random station and presses the interact key there, as a player on the
    // way to the next scene does.
    void GoToStation() {
        auto* player = eng::FindObjectOfType<PlayerMovement>();
        if (!player || !player->interactionsHandler) return;
        const std::string* stations[] = {&InterationsHandler::kFishingTrigger, &InterationsHandler::kScalingTrigger,
                                         &InterationsHandler::kFeedingTrigger};
        const std::string wanted = *stations[Pick(3)];
        const bool leftFirst = Chance(0.5);
        eng::Ref<InterationsHandler> handler = player->interactionsHandler;
        for (int i = 0; i < 450 && handler && handler->lastInteraction != wanted && !HasFatalFailure(); ++i) {
            const bool left = (i < 150) == leftFirst;
            eng::Keyboard::current()->SetKey("a", left);
            eng::Keyboard::current()->SetKey("d", !left);
            Step();
        }
        eng::Keyboard::current()->SetKey("a", false);
        eng::Keyboard::current()->SetKey("d", false);
        keyUpAt["a"] = keyUpAt["d"] = -1;
        if (HasFatalFailure()) return;
        Step();
        eng::Keyboard::current()->SetKey("space", true);
        Step();
        eng::Keyboard::current()->SetKey("space", false);
        keyUpAt["space"] = -1;
        Step();
        if (wanted == InterationsHandler::kFishingTrigger && !HasFatalFailure()) FishAWhile(player);
    }
    // A cast hook steered at the nearest fish for a few seconds, as a player who means to
    // catch one does, so the stores fill and the scaling scene has fish to show.
    void FishAWhile(eng::Ref<PlayerMovement> player) {
        for (int i = 0; i < 400 && !HasFatalFailure(); ++i) {
            HookLauncher* launcher = player ? player->HookLauncher.Get() : nullptr;
            eng::GameObject* hook = launcher ? launcher->currnetHook.Get() : nullptr;
            if (!hook || launcher->launcherState() != HookLauncher::HookLauncherState::Firing) break;
            const std::optional<eng::Vec2> fish = HandMoves::NearestFish(hook->transform()->position().xy());
            const int turn = fish ? HandMoves::TurnTowards(*hook->transform(), *fish, 0.03f) : 0;
            eng::Keyboard::current()->SetKey("d", turn > 0);
            eng::Keyboard::current()->SetKey("a", turn < 0);
            Step();
        }
        eng::Keyboard::current()->SetKey("a", false);
        eng::Keyboard::current()->SetKey("d", false);
        keyUpAt["a"] = keyUpAt["d"] = -1;
    }

    void Play(unsigned seed, int frames) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_NO_FATAL_FAILURE(Boot(seed));
        rng.seed(seed);
        frame = 0;
        sceneChanges = 0;
        lastScene.clear();
        keyUpAt.clear();
        checkedLines = 0;
        handBookLeftWithItsScene = false;
        while (frame < frames && !HasFatalFailure()) {
            ReleaseDueKeys();
            const int roll = Pick(1000);
            if (roll < 80) {
                if (std::optional<eng::Vec2> at = AnyWidget()) Tap(*at);
                else Tap(AnyPoint());
            } else if (roll < 110) {
                Tap(AnyPoint());
            } else if (roll < 130) {
                Drag(AnyPoint(), AnyPoint());
            } else if (roll < 200) {
                PressKey();
                Step();
            } else if (roll < 206) {
                GoToStation();
            } else if (roll < 208) {
                const auto& size = kSizes[static_cast<size_t>(Pick(static_cast<int>(kSizes.size())))];
                eng::Screen::SetSize(size[0], size[1]);
                Step();
            } else if (roll < 215) {
                eng::Touchscreen::current().SetTouch(2, Chance(0.5));  // a second finger
                Step();
            } else {
                Step();
            }
        }
        if (HasFatalFailure()) return;
        if (std::getenv("FB_MONKEY_SEEDS")) {
            std::printf("monkey seed %u: %d frames, %d scene changes\n", seed, frame, sceneChanges);
            std::fflush(stdout);
        }
        for (const eng::LogLine& line : log.lines()) {
            if (line.level != eng::LogLevel::Error) continue;
            const bool allowed = std::any_of(kAllowedErrors.begin(), kAllowedErrors.end(), [&](const char* known) {
                return line.text.find(known) != std::string::npos;
            });
            EXPECT_TRUE(allowed) << "error line: " << line.text;
        }
        ShutDown();
        log.Clear();
    }

    eng::LogCapture log;
    std::optional<eng::Engine> engine;
    std::mt19937 rng;
    int frame = 0;
    int sceneChanges = 0;
    std::string lastScene;
    std::map<std::string, int> keyUpAt;  // the frame each held key is let go (-1: up)
    size_t checkedLines = 0;              // log lines already looked at by CheckCardRoutineLines
    bool handBookLeftWithItsScene = false;  // a showing handbook's objects went with a scene
};

using monkey = MonkeyTest;

TEST_F(monkey, Seed1) { Play(1, EnvInt("FB_MONKEY_FRAMES", kDefaultFrames)); }
TEST_F(monkey, Seed2) { Play(2, EnvInt("FB_MONKEY_FRAMES", kDefaultFrames)); }
TEST_F(monkey, Seed3) { Play(3, EnvInt("FB_MONKEY_FRAMES", kDefaultFrames)); }
TEST_F(monkey, Seed4) { Play(4, EnvInt("FB_MONKEY_FRAMES", kDefaultFrames)); }

// Many more seeds, only when asked for: FB_MONKEY_SEEDS=N plays seeds 100 .. 100+N-1.
TEST_F(monkey, ManySeeds) {
    const int seeds = EnvInt("FB_MONKEY_SEEDS", 0);
    if (seeds == 0) GTEST_SKIP() << "set FB_MONKEY_SEEDS to play more seeds";
    const int first = EnvInt("FB_MONKEY_FIRST_SEED", 100);
    for (int i = 0; i < seeds && !HasFatalFailure(); ++i)
        Play(static_cast<unsigned>(first + i), EnvInt("FB_MONKEY_FRAMES", kDefaultFrames));
}

}  // namespace
