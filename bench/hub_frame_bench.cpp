// One hub frame with a sea full of fish, against the same per-fish work done directly on
// Box2D (move, one ray cast, the world step) with no engine layer in between.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/FishTemplates.h"
#include "game/content/HubScene.h"
#include "game/content/Scenes.h"
#include "game/core/GameArchitecture.h"
#include "game/fishing/FishMovement.h"
#include "game/fishing/ObjectSpawner.h"
#include "game/world/MainMenu.h"

namespace {
// The baseline's sea: the hub's, between its walls, floor and lid.
constexpr float kHalfWidth = 16, kHalfHeight = 6.5f;
constexpr float kSeaCentreY = -15.5f;

// The real "Hub World", booted as the game boots it and started from the title, with its
// spawners stopped and the sea stocked with exactly fishCount free swimmers.
void EngineHubFrame(benchmark::State& state) {
    const int fishCount = static_cast<int>(state.range(0));
    eng::PlayerPrefs::Open(":memory:");
    GameArchitecture::ResetForTests();
    eng::Random::InitState(7);
    {
        eng::Engine engine;
        eng::Resources::ClearCache();
        Scenes::RegisterBuildList();
        eng::SceneManager::LoadScene(Scenes::kHub);
        engine.LoadPendingScene();
        engine.Step();
        MainMenu::Instance->StartGameBtn->Click();
        for (ObjectSpawner* spawner : eng::FindObjectsOfType<ObjectSpawner>()) spawner->maximumInstance = 0;

        const char* kinds[] = {FishTemplates::kCrucian, FishTemplates::kCarp, FishTemplates::kTuna,
                               FishTemplates::kPuffer};
        const eng::Bounds water = HubScene::FishWater();
        eng::Transform* sea = eng::GameObject::Find(HubScene::kSeaName)->transform();
        for (int i = 0; i < fishCount; ++i) {
            eng::GameObject* tpl = eng::Resources::LoadTemplate(kinds[i % 4]);
            eng::Vec3 at{eng::Random::Range(water.min().x, water.max().x), eng::Random::Range(water.min().y, water.max().y),
                         0};
            eng::Instantiate(tpl, at, 0.0f, sea);
        }
        engine.RunFrames(30);
        for (auto _ : state) engine.Step();
        state.counters["fish"] = static_cast<double>(eng::FindObjectsOfType<FishMovement>().size());

    }
    GameArchitecture::ResetForTests();
    eng::Resources::ClearCache();
}

// The same fish, each a kinematic body with a sensor circle, moved and ray cast by hand.
void RawBox2DFrame(benchmark::State& state) {
    const int fishCount = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0, -9.81f));
    auto wall = [&](float x, float y, float w, float h) {
        b2BodyDef def;
        def.position.Set(x, y);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(w / 2, h / 2);
        body->CreateFixture(&box, 0);
    };
    wall(0, kSeaCentreY - kHalfHeight - 1, kHalfWidth * 2 + 4, 2);
    wall(0, kSeaCentreY + kHalfHeight + 1, kHalfWidth * 2 + 4, 2);
    wall(-kHalfWidth - 1, kSeaCentreY, 2, kHalfHeight * 2);
    wall(kHalfWidth + 1, kSeaCentreY, 2, kHalfHeight * 2);
    struct Fish {
        b2Body* body;
        b2Vec2 dir;
    };
    std::vector<Fish> fish;
    eng::Random::InitState(7);
    for (int i = 0; i < fishCount; ++i) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position.Set(eng::Random::Range(-kHalfWidth + 1, kHalfWidth - 1),
                         kSeaCentreY + eng::Random::Range(-kHalfHeight + 1, kHalfHeight - 1));
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        body->CreateFixture(&fd);
        fish.push_back({body, b2Vec2(1, 0)});
    }
    struct Closest : b2RayCastCallback {
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fr) override {
            if (f->IsSensor()) return -1;
            fraction = fr;
            return fr;
        }
    };
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        for (Fish& f : fish) {
            b2Vec2 p = f.body->GetPosition();
            Closest ray;
            world.RayCast(&ray, p, p + 2.0f * f.dir);
            if (ray.fraction < 1) f.dir = -f.dir;
            f.body->SetTransform(p + 5.0f * dt * f.dir, 0);
        }
        world.Step(0.02f, 8, 3);
        benchmark::DoNotOptimize(world.GetBodyCount());
    }
}

BENCHMARK(EngineHubFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawBox2DFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// Collects the timings so main can print engine/baseline ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perIteration;  // microseconds
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                perIteration[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

// Peak resident memory of the real program over a 600-frame headless hub run.
long ProgramPeakRssKiB(const char* self) {
    std::string program = std::string(self);
    program = program.substr(0, program.rfind('/')) + "/../fishing-boat";
    char dir[] = "/tmp/fb-bench-XXXXXX";
    if (!mkdtemp(dir)) return -1;
    std::fflush(stdout);  // or the child's freopen writes our buffered lines a second time
    pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(program.c_str(), program.c_str(), "--headless", "--frames", "600", "--data-dir", dir,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    std::string cleanup = std::string("rm -rf ") + dir;
    if (std::system(cleanup.c_str()) != 0) return -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int n : {20, 200}) {
        std::string e = "EngineHubFrame/" + std::to_string(n), b = "RawBox2DFrame/" + std::to_string(n);
        if (reporter.perIteration.count(e) && reporter.perIteration.count(b))
            std::printf("%3d fish: engine %.1f us, baseline %.1f us, ratio %.2fx\n", n, reporter.perIteration[e],
                        reporter.perIteration[b], reporter.perIteration[e] / reporter.perIteration[b]);
    }
    long rss = ProgramPeakRssKiB(argv[0]);
    if (rss >= 0) std::printf("fishing-boat --headless --frames 600: peak resident memory %.1f MiB\n", rss / 1024.0);
    benchmark::Shutdown();
    return 0;
}
