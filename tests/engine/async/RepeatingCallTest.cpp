// Calls repeated on game time: first delay, then interval; stopped while time stands still
// and when their owner goes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/async/RepeatingCall.h"
#include "engine/core/TextFormat.h"

namespace {

// Asks for no updates, so the calls below repeat without relying on the owner's own Update.
class Owner : public eng::Component {
public:
    bool WantsUpdates() const override { return false; }
};

TEST(RepeatingCall, FirstDelayThenIntervalOnGameTimeWaitingAtTimeScaleZero) {
    eng::Engine engine;
    Owner* owner = eng::GameObject::Create("Owner")->AddComponent<Owner>();
    std::vector<int> at;
    int seconds = 0;
    // Due at 3, 5, 7 and 9 seconds. The counter is raised before each step, so a call made within
    // a step records the second at which that frame ends; the loop stops at 8, one second short of
    // the fourth call.
    eng::RepeatingCall::Start(owner, 3, 2, [&] { at.push_back(seconds); });
    while (seconds < 8) {
        ++seconds;
        engine.Step(1.0f);  // the frame that ends at this second
    }
    EXPECT_EQ(at, (std::vector<int>{3, 5, 7}));

    eng::Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) engine.Step(1.0f);
    EXPECT_EQ(at.size(), 3u) << "game time stood still";
    // The normal scale must be back before the owner goes, or the last check would pass merely
    // because time stood still.
    eng::Time::SetTimeScale(1);

    eng::Destroy(owner->gameObject());
    // A zero-length step lets the destruction happen without bringing the call due at 9 any
    // closer.
    engine.Step(0.0f);  // it goes at the end of this frame
    engine.Step(5.0f);
    engine.Step(5.0f);
    EXPECT_EQ(at.size(), 3u) << "gone with its owner";
}

TEST(RepeatingCall, OnceWithoutIntervalAndCancelled) {
    eng::Engine engine;
    Owner* owner = eng::GameObject::Create("Owner")->AddComponent<Owner>();
    int once = 0, cancelled = 0;
    eng::RepeatingCall::Start(owner, 1, 0, [&] { ++once; });
    eng::RepeatingCall::Start(owner, 1, 1, [&] { ++cancelled; });
    EXPECT_EQ(eng::RepeatingCall::Count(owner), 2);
    for (int i = 0; i < 5; ++i) engine.Step(1.0f);
    eng::RepeatingCall::CancelAll(owner);
    for (int i = 0; i < 5; ++i) engine.Step(1.0f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 5);
    EXPECT_EQ(eng::RepeatingCall::Count(owner), 0);

    // Frames longer than the interval: the calls keep its rate, several in one frame if need be.
    int kept = 0;
    eng::RepeatingCall::Start(owner, 2, 2, [&] { ++kept; });
    for (int i = 0; i < 4; ++i) engine.Step(3.0f);
    // Frames end 3, 6, 9 and 12 seconds after the start; the calls due at 2, 4, 6, 8, 10 and 12
    // fall 1, 2, 1 and 2 to a frame.
    EXPECT_EQ(kept, 6);
}

TEST(TextFormat, PositionalPlaceholdersTakeArgumentsAsPlainText) {
    // Inserted text is not scanned again, so an argument of {1}{0} comes out as it is. Doubled
    // braces give single ones, surplus arguments are ignored, and a missing argument, an unclosed
    // or lone brace or an index that is no usable number is an error.
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* out;  // nullptr: an error
    } cases[] = {
        {"<size={0}>{1}</size>", {"30", "hi"}, "<size=30>hi</size>"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0}", {"{1}{0}"}, "{1}{0}"},
        {"{{0}} }}", {}, "{0} }"},
        {"no placeholders", {"x"}, "no placeholders"},
        {"{1}", {"only one"}, nullptr},
        {"{0", {"x"}, nullptr},
        {"{x}", {"x"}, nullptr},
        {"{}", {"x"}, nullptr},
        {"a } b", {}, nullptr},
        {"{99999999999}", {"x"}, nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        auto got = eng::TextFormat::Positional(c.pattern, c.args, &error);
        if (c.out) {
            ASSERT_TRUE(got) << c.pattern << ": " << error;
            EXPECT_EQ(*got, c.out) << c.pattern;
        } else {
            EXPECT_FALSE(got) << c.pattern;
            EXPECT_FALSE(error.empty()) << c.pattern;
        }
    }
}

}  // namespace
