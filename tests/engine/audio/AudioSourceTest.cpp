// An audio source plays for its clip's length in real time; what played is logged per engine.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

// Checks how a source starts, ends and is silenced, by comparing three views of the same play: the
// source's own isPlaying, the engine's log of played sounds, and the calls that reach a recording
// device. The fixture installs that device before each test and takes it out afterwards. Tests
// drive time by running whole frames, so a clip's end is found by counting frames and not by
// waiting. The device only writes strings and never ends a sound, so the end of a clip has to come
// from the engine's side.
class FakeDevice : public AudioDevice {
public:
    std::vector<std::string> calls;
    void Play(AudioSource&, const AudioClip& clip, bool loop) override {
        calls.push_back("play " + clip.name + (loop ? " loop" : ""));
    }
    void Stop(AudioSource&) override { calls.push_back("stop"); }
};

std::shared_ptr<AudioClip> MakeClip(std::string name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->length = length;
    return c;
}

// Flattens the engine's log to strings in the same form the device uses, without the leading
// "play", so a whole history can be compared at once.
std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const PlayedSound& p : Audio::played()) out.push_back(p.clip + (p.loop ? " loop" : ""));
    return out;
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto d = std::make_unique<FakeDevice>();
        // The raw pointer is taken before the move hands the device over; it is good only until
        // the next SetDevice.
        device = d.get();
        Audio::SetDevice(std::move(d));
        source = MakeSource("Speaker");
    }
    void TearDown() override { Audio::SetDevice(nullptr); }

    AudioSource* MakeSource(const std::string& name) {
        AudioSource* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->clip = coin;
        return s;
    }
    // Frames of the default 1/60 s step.
    void Frames(int n) { engine->RunFrames(n); }

    // Optional so that a test can end the engine and build a new one. Declared first, so it exists
    // before SetUp creates objects and outlives the other members.
    std::optional<Engine> engine{std::in_place};
    std::shared_ptr<AudioClip> coin = MakeClip("coin", 0.25f);  // 15 frames
    FakeDevice* device = nullptr;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForTheClipLengthInRealTime) {
    // Game time may be paused or fast: a sound still lasts as long as it sounds.
    for (float scale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        // The clip lasts 0.25 s * 60 = 15 frames. Checking after 14 and after 16 leaves a frame of
        // slack on each side for float rounding in the summed steps.
        Frames(14);
        EXPECT_TRUE(source->isPlaying());
        Frames(2);
        EXPECT_FALSE(source->isPlaying());
    }
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    source->loop = true;
    source->Play();
    Frames(120);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->Stop();  // stopping twice tells the device once
    EXPECT_EQ(device->calls, (std::vector<std::string>{"play coin loop", "stop"}));
    EXPECT_EQ(Played(), (std::vector<std::string>{"coin loop"}));
}

TEST_F(AudioSourceTest, PlayAgainStartsOverAndCutsOffTheCurrentClip) {
    source->Play();
    Frames(12);
    source->clip = MakeClip("step", 0.25f);
    source->Play();
    // The second clip is 9 frames in here, and 9 + 7 = 16 frames in at the last check, past its
    // own 15.
    Frames(9);  // 21 frames after the first play: the first clip would have ended
    EXPECT_TRUE(source->isPlaying());
    Frames(7);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Played(), (std::vector<std::string>{"coin", "step"}));
}

TEST_F(AudioSourceTest, NoClipNoSound) {
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(device->calls.empty());
}

TEST_F(AudioSourceTest, SilencedByStopDisableDeactivateAndDestroy) {
    struct Case {
        const char* how;
        std::function<void(AudioSource*)> silence;
    };
    const Case cases[] = {
        {"Stop", [](AudioSource* s) { s->Stop(); }},
        {"disable", [](AudioSource* s) { s->SetEnabled(false); }},
        {"deactivate", [](AudioSource* s) { s->gameObject()->SetActive(false); }},
        {"destroy", [this](AudioSource* s) {
             // Destroy takes effect at the end of a frame, so a step has to run before the stop
             // can be seen.
             Destroy(s->gameObject());
             engine->Step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        AudioSource* s = MakeSource(c.how);
        // Looping rules out the clip ending by itself, so the one "stop" must come from the case's
        // action.
        s->loop = true;
        Ref<AudioSource> ref(s);
        s->Play();
        device->calls.clear();
        c.silence(s);
        EXPECT_EQ(device->calls, (std::vector<std::string>{"stop"}));
        // The reference turns null once the source is destroyed; only the other three cases still
        // have an object to ask.
        if (ref) {
            EXPECT_FALSE(ref->isPlaying());
        }
    }
}

TEST_F(AudioSourceTest, DisabledOrInactiveSourceDoesNotPlay) {
    source->SetEnabled(false);
    LogCapture log;
    source->Play();
    // Enabled again, so that the second refusal can come only from the inactive object.
    source->SetEnabled(true);
    source->gameObject()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(device->calls.empty());
    EXPECT_EQ(log.Count("cannot play"), 2);
}

TEST_F(AudioSourceTest, CopyOfAPlayingSourceStartsSilent) {
    source->loop = true;
    source->Play();
    auto* copy = Instantiate(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip, coin);
    EXPECT_TRUE(copy->loop);
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayedLogBelongsToTheEngineContext) {
    source->Play();
    source->Play();
    EXPECT_EQ(Played(), (std::vector<std::string>{"coin", "coin"}));
    Audio::ClearPlayed();
    EXPECT_TRUE(Played().empty());
    source->Play();
    engine.reset();
    engine.emplace();
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioSourceTest, NullDeviceIsBackAfterSetDeviceNull) {
    Audio::SetDevice(nullptr);
    // device() returns a reference even now, so the failed cast shows that another device stands
    // in for the fake.
    EXPECT_EQ(dynamic_cast<FakeDevice*>(&Audio::device()), nullptr);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Played(), (std::vector<std::string>{"coin"}));
}
