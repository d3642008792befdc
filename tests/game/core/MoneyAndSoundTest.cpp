/*
 * Drives the money balance, the stored ship capacity and the audio manager through the shared
 * state fixture. A change of balance has two effects that are checked side by side: a coin or cost
 * sound on the effect channel, and a write to PlayerPrefs. Since that channel can drop a sound
 * while another plays, tests that expect one must first let it fall silent. The balance tests
 * press on the ends of the int range, where sums must stop and not wrap. The audio tests then
 * cover the channel rules, the clip cache and the single instance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>
#include <functional>
#include <limits>

#include "game/core/AudioManager.h"
#include "game/core/InventoryModel.h"
#include "game/core/MoneyModel.h"
#include "game/core/PlayerStats.h"
#include "game/core/SaveSystem.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/MoneyBag.h"
#include "game/progression/BtnAddMoney.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Also serves the audio tests further down under a second name, so both groups share this helper.
class MoneyTest : public StateTest {
protected:
    // Lets the effect channel fall silent again (every clip is shorter than a second).
    void LetSoundsEnd() {
        for (int i = 0; i < 70; ++i) engine.Step();
    }
};

TEST_F(MoneyTest, EveryRealChangeSoundsAndIsSavedAtOnce) {
    MakeAudioManager();
    struct Case {
        int before;
        int after;
        const char* sound;  // nullptr: no change, nothing played or written
    };
    // The rows between kMin and kMax have a difference that does not fit an int, so the sound must
    // come from comparing the two values, not from the sign of a subtraction.
    const Case cases[] = {
        {100, 101, "coin"},   {100, 99, "cost"},   {100, 100, nullptr},   {0, kMax, "coin"},
        {kMax, 0, "cost"},    {kMax, kMin, "cost"}, {kMin, kMax, "coin"}, {5, -5, "cost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
        // The order matters: the old model is dropped, the starting balance is stored, and only
        // then is a new model fetched, which takes its start from the prefs. That sets the balance
        // without a change that would itself sound and save.
        GameArchitecture::ResetInstance();
        eng::PlayerPrefs::DeleteAll();
        eng::PlayerPrefs::SetInt("Money", c.before);
        auto& money = Model<MoneyModel>()->Money;
        // A sound left from the previous row would make the channel drop this row's sound. The
        // list of played clips is cleared afterwards, so it holds this row's only.
        LetSoundsEnd();
        eng::Audio::ClearPlayed();
        if (c.before == c.after) eng::PlayerPrefs::DeleteKey("Money");  // a write would bring it back

        money.SetValue(c.after);

        if (c.sound) {
            EXPECT_EQ(Played(), std::vector<std::string>{c.sound});
            EXPECT_EQ(eng::PlayerPrefs::GetInt("Money", -1), c.after);
        } else {
            EXPECT_TRUE(Played().empty());
            EXPECT_FALSE(eng::PlayerPrefs::HasKey("Money"));
        }
    }
}

// The save must not depend on the sound: a coin that is dropped still leaves 150 in the prefs.
TEST_F(MoneyTest, AChangeWhileAnEffectSoundsIsSilentButSaved) {
    AudioManager* audio = MakeAudioManager();
    auto& money = Model<MoneyModel>()->Money;
    engine.Step();
    audio->PlayEffect("step", true, false);
    money.SetValue(150);  // the coin waits for no one: dropped, the step goes on
    EXPECT_EQ(Played(), std::vector<std::string>{"step"});
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Money", -1), 150);
}

TEST_F(MoneyTest, CapabilityIsSavedOnChangeAndSurvivesARestart) {
    const std::string path = (TempDir() / "prefs.sqlite3").string();
    eng::PlayerPrefs::Open(path);
    auto& capability = Model<InventoryModel>()->capability;
    capability.SetValue(10);  // the value it has: nothing written
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("capability"));
    capability.SetValue(11);
    // The new session opens the same database file, so the 11 read next must have come from disk
    // and not from the old model.
    Relaunch(path);
    EXPECT_EQ(Model<InventoryModel>()->capability.Value(), 11);
    EXPECT_TRUE(Played().empty());
}

// No manager is made here, so the sound has nowhere to go; that costs a warning, and the write
// still happens.
TEST_F(MoneyTest, WithoutAnAudioManagerTheChangeIsStillSaved) {
    Model<MoneyModel>()->Money.SetValue(130);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "AudioManager"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Money", -1), 130);
}

TEST_F(MoneyTest, AddAndRemoveFundsStayWithinZeroAndIntMax) {
    MakeAudioManager();
    engine.SuspendWakes();
    auto* stats = eng::GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
    engine.ResumeWakes();
    struct Case {
        int start;
        int add;     // AddFunds when remove is false
        bool remove;
        int expected;
    };
    // The sums pass the int range on purpose: kMax - 5 plus 10 would land 5 above the top and must
    // stop at kMax. 16777217 is 2^24 + 1, the first whole number a float cannot hold, so any step
    // through float would show as 16777216.
    const Case cases[] = {
        {100, 50, false, 150},
        {100, 0, false, 100},
        {100, -300, false, 0},
        {kMax - 5, 10, false, kMax},
        {kMax, kMax, false, kMax},
        {16777217, 0, false, 16777217},  // exact above the float mantissa
        {16777217, 2, false, 16777219},
        {100, 30, true, 70},
        {100, 500, true, 0},
        {0, kMin, true, kMax},  // removing the most negative amount adds without wrapping
        {5, kMax, true, 0},
        {-20, 0, false, 0},  // a stored negative balance is lifted to 0 by the next call
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.remove ? " - " : " + ") << c.add);
        Model<MoneyModel>()->Money.SetValue(c.start);
        if (c.remove)
            stats->RemoveFunds(c.add);
        else
            stats->AddFunds(c.add);
        EXPECT_EQ(stats->Money(), c.expected);
        // Adding 0 changes nothing and so writes nothing; in the second row the saved 100 comes
        // from the SetValue above, which moved the balance down from 150.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("Money", -1), c.expected);
    }
}

// Every way coins come in: a fed customer's pay, a coin bag the hook touches, the rewarded
// coin button. (The handbook's chests are checked with their panel.) Near the top each one
// stops at INT32_MAX, and that is what is saved.
TEST_F(MoneyTest, EveryWayCoinsComeInStopsAtTheTop) {
    engine.SuspendWakes();
    auto* stats = eng::GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
    auto* bag = eng::GameObject::Create("Bag")->AddComponent<MoneyBag>();
    auto* coinButton = eng::GameObject::Create("BtnAddMoney")->AddComponent<BtnAddMoney>();
    engine.ResumeWakes();
    struct Path {
        const char* name;
        int amount;
        std::function<void()> pay;
    };
    const Path paths[] = {
        {"customer", 300, [stats] { stats->AddFunds(300); }},
        {"coin bag", 200,
         [bag] {
             // The same bag pays three times, once for each start, so its value and its active
             // state are set afresh before every touch.
             bag->value = 200;
             bag->gameObject()->SetActive(true);
             bag->GetMoney();
         }},
        {"coin button", BtnAddMoney::kReward, [coinButton] { coinButton->AddMoney(); }},
    };
    for (const Path& path : paths) {
        // The starts leave plenty of room, room for a single coin, and none. From 100 the
        // customer's 300 gives 400; from kMax - 1 the same pay adds only 1.
        for (const int start : {100, kMax - 1, kMax}) {
            SCOPED_TRACE(testing::Message() << path.name << " from " << start);
            Model<MoneyModel>()->Money.SetValue(start);
            path.pay();
            const int expected = start == 100 ? 100 + path.amount : kMax;
            EXPECT_EQ(Model<MoneyModel>()->Money.Value(), expected);
            EXPECT_EQ(eng::PlayerPrefs::GetInt("Money", -1), expected);
        }
    }
}

// A price equal to the balance is covered, and a refused price leaves the balance as it was. A
// negative price counts as spent and pays in.
TEST_F(MoneyTest, TrySpendTakesOnlyWhatTheBalanceCoversAndNeverWraps) {
    struct Case {
        int money;
        int64_t price;
        bool spent;
        int after;
    };
    // 5 spending -10 gives 15. For INT64_MIN the plain difference does not even fit an int64_t, so
    // the result has to be held at kMax without forming it.
    const Case cases[] = {
        {100, 100, true, 0},       {99, 100, false, 99},   {0, 0, true, 0},
        {kMax, kMax, true, 0},     {0, kMax, false, 0},    {5, -10, true, 15},
        {kMax, -1, true, kMax},    {10, INT64_MIN, true, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.money << " spending " << c.price);
        eng::PlayerPrefs::DeleteAll();
        // Sets the start without the change event, so nothing is saved yet and any stored Money
        // found below was written by TrySpend.
        Model<MoneyModel>()->Money.SetValueWithoutEvent(c.money);
        {
            // The batch closes with this scope, before the prefs are read, so whatever it holds
            // back until its end has been written by then.
            SaveSystem::Batch purchase;
            EXPECT_EQ(Model<MoneyModel>()->TrySpend(c.price), c.spent);
        }
        EXPECT_EQ(Model<MoneyModel>()->Money.Value(), c.after);
        // Spent is not the same as changed: a price of 0, or -1 at kMax, succeeds but leaves the
        // balance alone, so no key is written and the default -1 comes back.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("Money", -1), c.after == c.money ? -1 : c.after) << "saved when changed";
    }
}

// The request is for 1000, but the balance stops at 0; the sound follows the change that really
// took place, and it plays once.
TEST_F(MoneyTest, AddFundsZeroPlaysNothingAndRemovingTooMuchCosts) {
    MakeAudioManager();
    engine.SuspendWakes();
    auto* stats = eng::GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
    engine.ResumeWakes();
    stats->AddFunds(0);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("Money"));
    stats->RemoveFunds(1000);
    EXPECT_EQ(stats->GetMoney(), 0);
    EXPECT_EQ(Played(), std::vector<std::string>{"cost"});
}

using AudioManagerTest = MoneyTest;

// The first flag of PlayEffect lets an effect cut the one that sounds, the second makes it loop.
// Without the first, a busy channel drops the new effect; it is not queued.
TEST_F(AudioManagerTest, NonInterruptingEffectsWaitInterruptingOnesCut) {
    AudioManager* audio = MakeAudioManager();
    engine.Step();
    audio->PlayEffect("coin", false, false);
    audio->PlayEffect("cost", false, false);  // coin still sounds: dropped
    engine.Step();
    audio->PlayEffect("step", true, false);  // cuts coin
    EXPECT_EQ(Played(), (std::vector<std::string>{"coin", "step"}));
    EXPECT_FALSE(audio->AudioClipDic().contains("cost"));  // a dropped effect is not even looked up

    LetSoundsEnd();
    audio->PlayEffect("cost", false, false);
    EXPECT_EQ(Played().back(), "cost");
    EXPECT_FALSE(audio->Sound2->loop);
    audio->PlayEffect("step", true, true);  // the channel takes the loop flag of each effect
    EXPECT_TRUE(audio->Sound2->loop);
}

// A failed lookup is remembered as a null entry in the clip table, and that entry answers every
// later request for the name.
TEST_F(AudioManagerTest, AMissingClipIsLookedForOnlyOnce) {
    // An asset folder in which the clip appears after the first look.
    const auto root = TempDir();
    std::filesystem::create_directories(root / "audio");
    eng::Resources::SetRoot(root.string());
    AudioManager* audio = MakeAudioManager();
    engine.Step();

    audio->PlayEffect("late", true, false);
    ASSERT_TRUE(audio->AudioClipDic().contains("late"));
    EXPECT_EQ(audio->AudioClipDic().at("late"), nullptr);

    // The file now exists under the name asked for, so a second look at the disk would find it;
    // the null below shows that none was made.
    std::filesystem::copy_file(std::filesystem::path(FB_DEFAULT_ASSETS_DIR) / "audio" / "coin.wav",
                               root / "audio" / "late.wav");
    audio->PlayEffect("late", true, false);
    EXPECT_EQ(audio->GetAudioClip("late"), nullptr);
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioManagerTest, ALaterCopyDestroysItselfAndTheFirstKeepsItsCache) {
    AudioManager* first = MakeAudioManager("AudioManager");
    engine.Step();
    // One clip that exists and one that does not each take an entry, which gives the size of 2
    // checked below.
    first->GetAudioClip("hit");
    first->GetAudioClip("nothing here");
    // Held through a Ref, not a raw pointer, so that it can still be asked about the object after
    // the object is destroyed.
    eng::Ref<eng::GameObject> copy = MakeAudioManager("AudioManager (scene copy)")->gameObject();
    engine.Step();

    EXPECT_FALSE(copy);
    ASSERT_TRUE(AudioManager::Instance());
    EXPECT_EQ(AudioManager::Instance().Get(), first);
    EXPECT_EQ(first->AudioClipDic().size(), 2u);
    EXPECT_EQ(AudioManager::clipPath, "Audio\\");
}

TEST_F(AudioManagerTest, StopLoopSoundStopsTheLoopChannelOnly) {
    AudioManager* audio = MakeAudioManager();
    engine.Step();
    // The channel is started by hand because PlayLoopSound starts nothing. With both channels
    // sounding, the test can tell which of them StopLoopSound silences.
    audio->LoopSound->clip = audio->GetAudioClip("wave");
    audio->LoopSound->loop = true;
    audio->LoopSound->Play();
    audio->PlayEffect("coin", false, false);
    audio->PlayLoopSound("wave", true);  // does nothing
    audio->StopLoopSound();
    EXPECT_FALSE(audio->LoopSound->isPlaying());
    EXPECT_TRUE(audio->Sound2->isPlaying());
}

}  // namespace
