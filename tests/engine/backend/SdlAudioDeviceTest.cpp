// SDL_mixer as the audio device (dummy audio driver in CI): each source has its own channel,
// a clip sounds until it ends or is stopped, and without a device the game stays silent.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace eng;

namespace {

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL's dummy driver mixes and consumes sound like a real card, silently, so these run
        // everywhere (CI has no sound card). A driver chosen in the environment is kept.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        device = SdlAudioDevice::Open();
        if (!device) GTEST_SKIP() << "no audio device here";
        coin = Resources::LoadAudioClip("coin");
        hit = Resources::LoadAudioClip("hit");
        ASSERT_TRUE(coin && hit);
    }
    AudioSource* Source(const char* name) { return GameObject::Create(name)->AddComponent<AudioSource>(); }

    Engine engine;
    std::unique_ptr<SdlAudioDevice> device;
    std::shared_ptr<AudioClip> coin, hit;
};

}  // namespace

TEST_F(SdlAudioDeviceTest, EachSourcePlaysOnItsOwnChannelUntilStopped) {
    AudioSource* a = Source("A");
    AudioSource* b = Source("B");
    device->Play(*a, *coin, false);
    device->Play(*b, *hit, true);
    EXPECT_TRUE(device->IsSounding(*a));
    EXPECT_TRUE(device->IsSounding(*b));
    const int channelA = device->ChannelOf(*a);
    EXPECT_GE(channelA, 0);
    EXPECT_NE(channelA, device->ChannelOf(*b));

    device->Play(*a, *hit, false);  // replaces its own sound, on its own channel
    EXPECT_EQ(device->ChannelOf(*a), channelA);
    EXPECT_TRUE(device->IsSounding(*b));

    device->Stop(*b);
    EXPECT_FALSE(device->IsSounding(*b));
    EXPECT_TRUE(device->IsSounding(*a));
    device->Stop(*b);  // stopping again is harmless
}

TEST_F(SdlAudioDeviceTest, AClipEndsOnItsOwnAndMoreSourcesThanChannelsStillPlay) {
    AudioSource* a = Source("A");
    device->Play(*a, *hit, false);  // 0.14 s
    ASSERT_TRUE(device->IsSounding(*a));
    for (int i = 0; i < 300 && device->IsSounding(*a); ++i) SDL_Delay(10);  // generous for a loaded CI
    EXPECT_FALSE(device->IsSounding(*a));

    std::vector<AudioSource*> many;
    for (int i = 0; i < 40; ++i) {
        many.push_back(Source("Crowd"));
        device->Play(*many.back(), *coin, true);
    }
    for (AudioSource* s : many) EXPECT_TRUE(device->IsSounding(*s));
}

TEST_F(SdlAudioDeviceTest, ABrokenClipIsReportedOnceAndStaysSilent) {
    AudioClip junk;
    junk.name = "junk";
    junk.wav = {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'};
    AudioSource* a = Source("A");
    LogCapture log;
    device->Play(*a, junk, false);
    device->Play(*a, junk, false);
    EXPECT_FALSE(device->IsSounding(*a));
    EXPECT_EQ(log.Count("\"junk\""), 1);
}

TEST(SdlAudioDevice, WithoutAnAudioDeviceOpenGivesNothingAndOneWarning) {
    const char* before = SDL_getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    SDL_setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    LogCapture log;
    EXPECT_EQ(SdlAudioDevice::Open(), nullptr);
    EXPECT_EQ(log.Count("runs silent"), 1);
    if (before)
        SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}
