// One hub frame with a sea full of fish, against the same per-fish work done directly on
// Box2D (move, one ray cast, the world step) with no engine layer in between: once in its
// simplest form, and once like for like, with the real fish's pieces, bodies, headings and
// fixed steps.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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
#include "game/wiring/GameSession.h"
#include "game/fishing/FishMovement.h"
#include "game/fishing/ObjectSpawner.h"
#include "game/world/MainMenu.h"

namespace {
// The baseline's sea: the hub's, between its walls, floor and lid.
constexpr float kHalfWidth = 16, kHalfHeight = 6.5f;
constexpr float kSeaCentreY = -15.5f;

// Frames are kept out of line so that a profile (valgrind --tool=callgrind) gives the cost
// of one frame as the function's inclusive cost over its calls.
[[gnu::noinline]] void EngineFrame(eng::Engine& engine) { engine.Step(); }

// The real "Hub World", booted as the game boots it and started from the title, with its
// spawners stopped and the sea stocked with exactly fishCount free swimmers.
void EngineHubFrame(benchmark::State& state) {
    const int fishCount = static_cast<int>(state.range(0));
    eng::PlayerPrefs::Open(":memory:");
    GameSession::Reset();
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
        for (auto _ : state) EngineFrame(engine);
        state.counters["fish"] = static_cast<double>(eng::FindObjectsOfType<FishMovement>().size());

    }
    GameSession::Reset();
    eng::Resources::ClearCache();
}

// The sea's solid edges: floor, lid and the two walls.
void AddSeaWalls(b2World& world) {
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
}

// The nearest solid fixture along a ray, as a hand-written Box2D game would ask for it.
struct ClosestSolid : b2RayCastCallback {
    float fraction = 1;
    b2Vec2 normal{0, 0};
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2& n, float fr) override {
        if (f->IsSensor()) return -1;
        fraction = fr;
        normal = n;
        return fr;
    }
};

struct SimpleFish {
    b2Body* body;
    b2Vec2 dir;
};

[[gnu::noinline]] void SimpleFrame(b2World& world, std::vector<SimpleFish>& fish) {
    const float dt = 1.0f / 60.0f;
    for (SimpleFish& f : fish) {
        b2Vec2 p = f.body->GetPosition();
        ClosestSolid ray;
        world.RayCast(&ray, p, p + 2.0f * f.dir);
        if (ray.fraction < 1) f.dir = -f.dir;
        f.body->SetTransform(p + 5.0f * dt * f.dir, 0);
    }
    world.Step(0.02f, 8, 3);
}

// The first baseline: each fish a kinematic body with one sensor circle, moved and ray cast
// by hand, and a world step every frame.
void RawBox2DFrame(benchmark::State& state) {
    const int fishCount = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0, -9.81f));
    AddSeaWalls(world);
    std::vector<SimpleFish> fish;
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
    for (auto _ : state) {
        SimpleFrame(world, fish);
        benchmark::DoNotOptimize(world.GetBodyCount());
    }
}

// The free swimmers as the fish templates build them: a trigger capsule (two circles and the
// box between them) along the fish's up axis, or a trigger circle for the round one; each on a
// static body of its own that follows the fish.
struct SwimmerKind {
    bool round;
    float across, along;  // the capsule's size
    float speed;
    float interval;  // seconds between random headings
};
constexpr SwimmerKind kSwimmerKinds[] = {
    {false, 0.42f, 0.85f, 1.8f, 2.5f},
    {false, 0.55f, 1.15f, 2.0f, 3.0f},
    {false, 0.55f, 1.55f, 3.5f, 2.5f},
    {true, 0.8f, 0.8f, 1.2f, 4.0f},
};
constexpr float kObstacleRay = 1.5f;

void AddSwimmerPieces(b2Body* body, const SwimmerKind& kind) {
    b2FixtureDef fd;
    fd.isSensor = true;
    fd.density = 1;
    fd.friction = 0.4f;
    const float radius = kind.across * 0.5f;
    b2CircleShape end;
    end.m_radius = radius;
    fd.shape = &end;
    if (kind.round) {
        body->CreateFixture(&fd);
        return;
    }
    const float half = kind.along * 0.5f - radius;
    end.m_p.Set(0, half);
    body->CreateFixture(&fd);
    end.m_p.Set(0, -half);
    body->CreateFixture(&fd);
    b2PolygonShape middle;
    middle.SetAsBox(radius, half);
    fd.shape = &middle;
    body->CreateFixture(&fd);
}

struct Swimmer {
    b2Body* body;
    const SwimmerKind* kind;
    b2Vec2 position, dir;
    float angle = 0;  // radians; the fish's up axis points along dir
    float timer = 0;
};

b2Vec2 RandomHeading() {
    const float a = eng::Random::Range(0.0f, 360.0f) * eng::Mathf::Deg2Rad;
    return {std::cos(a), std::sin(a)};
}

struct SwimmerSea {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<Swimmer> fish;
    float accumulator = 0;
};

// The engine's frame in its parts: each fish picks a heading now and then, looks ahead
// for a solid obstacle, turns back at one and moves; the fixed steps of the frame carry the
// moves to the bodies and step the world.
[[gnu::noinline]] void LikeForLikeFrame(SwimmerSea& sea) {
    const float dt = 1.0f / 60.0f, fixedStep = 0.02f;
    for (Swimmer& f : sea.fish) {
        f.timer += dt;
        if (f.timer >= f.kind->interval) {
            f.dir = RandomHeading();
            f.timer = 0;
        }
        ClosestSolid ray;
        sea.world.RayCast(&ray, f.body->GetPosition(), f.body->GetPosition() + kObstacleRay * f.dir);
        if (ray.fraction < 1) f.dir = -f.dir;
        f.position += f.kind->speed * dt * f.dir;
        f.angle = std::atan2(f.dir.y, f.dir.x) - 0.5f * b2_pi;
    }
    sea.accumulator += dt;
    while (sea.accumulator >= fixedStep - 1e-5f) {
        sea.accumulator -= fixedStep;
        for (Swimmer& f : sea.fish) f.body->SetTransform(f.position, f.angle);
        sea.world.Step(fixedStep, 8, 3);
    }
}

void LikeForLikeBox2DFrame(benchmark::State& state) {
    const int fishCount = static_cast<int>(state.range(0));
    SwimmerSea sea;
    AddSeaWalls(sea.world);
    eng::Random::InitState(7);
    for (int i = 0; i < fishCount; ++i) {
        Swimmer f;
        f.kind = &kSwimmerKinds[i % 4];
        f.position.Set(eng::Random::Range(-kHalfWidth + 1, kHalfWidth - 1),
                       kSeaCentreY + eng::Random::Range(-kHalfHeight + 1, kHalfHeight - 1));
        f.dir = RandomHeading();
        b2BodyDef def;
        def.position = f.position;
        f.body = sea.world.CreateBody(&def);
        AddSwimmerPieces(f.body, *f.kind);
        sea.fish.push_back(f);
    }
    for (int i = 0; i < 30; ++i) LikeForLikeFrame(sea);
    for (auto _ : state) {
        LikeForLikeFrame(sea);
        benchmark::DoNotOptimize(sea.world.GetBodyCount());
    }
}

BENCHMARK(EngineHubFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawBox2DFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(LikeForLikeBox2DFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// Collects the timings so main can print engine/baseline ratios: the median of the
// repetitions (--benchmark_repetitions) in processor time, which other work on a shared
// machine disturbs less than wall time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> perIteration;  // microseconds, one per repetition
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                perIteration[r.benchmark_name()].push_back(r.GetAdjustedCPUTime());
        ConsoleReporter::ReportRuns(runs);
    }
    // Zero when the benchmark did not run.
    double Median(const std::string& name) {
        std::vector<double>& times = perIteration[name];
        if (times.empty()) return 0;
        std::sort(times.begin(), times.end());
        const size_t n = times.size();
        return n % 2 ? times[n / 2] : 0.5 * (times[n / 2 - 1] + times[n / 2]);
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
        const std::string fish = "/" + std::to_string(n);
        const double engine = reporter.Median("EngineHubFrame" + fish);
        const double simple = reporter.Median("RawBox2DFrame" + fish);
        const double like = reporter.Median("LikeForLikeBox2DFrame" + fish);
        if (engine <= 0) continue;
        std::printf("%3d fish: engine %.1f us", n, engine);
        if (simple > 0) std::printf(", first baseline %.1f us (%.2fx)", simple, engine / simple);
        if (like > 0) std::printf(", like-for-like baseline %.1f us (%.2fx)", like, engine / like);
        std::printf("\n");
    }
    long rss = ProgramPeakRssKiB(argv[0]);
    if (rss >= 0) std::printf("fishing-boat --headless --frames 600: peak resident memory %.1f MiB\n", rss / 1024.0);
    benchmark::Shutdown();
    return 0;
}
