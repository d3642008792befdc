// The reference pool: objects given back are lent again, oldest first, per class.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/platform/pools/ReferencePool.h"
#include "support/GameTest.h"

namespace {

using Quillmere::IReference;
using Quillmere::ReferencePool;

// The made counter tells a new object from a recycled one, and clears shows how often the pool
// called Clear. Clear leaves value alone, so a value can mark which object came back.
struct Probe : IReference {
    static inline int made = 0;
    Probe() { ++made; }
    void Clear() override { ++clears; }
    int value = 0;
    int clears = 0;
};

// It adds nothing but a type of its own. Constructing one also raises Probe::made, since the base
// constructor runs.
struct OtherProbe : Probe {};

class ReferencePoolTest : public GameTest {
protected:
    // The counter is static and would otherwise carry over from the test before.
    void SetUp() override { Probe::made = 0; }

    static void GiveBack(int value) {
        // Made directly instead of acquired, so that each call adds one more free object and does
        // not take one out of the queue.
        auto p = std::make_unique<Probe>();
        p->value = value;
        ReferencePool::Release(std::move(p));
    }
};

TEST_F(ReferencePoolTest, AGivenBackObjectIsLentAgainClearedWithItsValues) {
    std::unique_ptr<Probe> first = ReferencePool::Acquire<Probe>();
    first->value = 7;
    Probe* raw = first.get();
    ReferencePool::Release(std::move(first));

    std::unique_ptr<Probe> again = ReferencePool::Acquire<Probe>();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->value, 7) << "Clear is all that runs on the way back";
    EXPECT_EQ(again->clears, 1);
    EXPECT_EQ(Probe::made, 1);
}

TEST_F(ReferencePoolTest, FreeObjectsAreLentOldestFirstAndKeptPerOwnClass) {
    GiveBack(1);
    GiveBack(2);
    // Given back through the base pointer, an object still waits for its own class.
    std::unique_ptr<IReference> other = std::make_unique<OtherProbe>();
    ReferencePool::Release(std::move(other));

    // The lent object is a temporary and is deleted at the end of the statement, not given back.
    // Each of these lines therefore takes one object out of the pool for good.
    EXPECT_EQ(ReferencePool::Acquire<Probe>()->value, 1);
    EXPECT_EQ(ReferencePool::Acquire<Probe>()->value, 2);
    const int made = Probe::made;
    EXPECT_EQ(ReferencePool::Acquire<Probe>()->value, 0);
    EXPECT_EQ(Probe::made, made + 1) << "none free: a new one";
    std::unique_ptr<OtherProbe> back = ReferencePool::Acquire<OtherProbe>();
    EXPECT_EQ(Probe::made, made + 1) << "the OtherProbe came from its own queue";
    // Count is the number of per-class collections, not of free objects: both queues are empty by
    // now and it is still 2.
    EXPECT_EQ(ReferencePool::Count(), 2);
}

TEST_F(ReferencePoolTest, AMissingObjectIsLoggedAndNothingIsKept) {
    eng::LogCapture log;
    ReferencePool::Release(nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "要归还的引用为空"));
    EXPECT_EQ(ReferencePool::Count(), 0);
}

TEST_F(ReferencePoolTest, AddMakesFreeObjectsAndRemoveDropsTheOldestWithinWhatIsFree) {
    ReferencePool::Add<Probe>(3);
    EXPECT_EQ(Probe::made, 3);
    for (int i = 0; i < 3; ++i) ReferencePool::Acquire<Probe>();
    EXPECT_EQ(Probe::made, 3) << "the three were lent";

    GiveBack(1);
    GiveBack(2);
    GiveBack(3);
    // A negative amount removes nothing. The next call drops the oldest two, 1 and 2, which leaves
    // 3.
    ReferencePool::Remove<Probe>(-1);
    ReferencePool::Remove<Probe>(2);
    EXPECT_EQ(ReferencePool::Acquire<Probe>()->value, 3);

    GiveBack(4);
    // Only one object is free, so the amount is cut to one. The 0 read next is that of a new
    // object, as the tests give back only values above zero.
    ReferencePool::Remove<Probe>(10);  // more than are free
    EXPECT_EQ(ReferencePool::Acquire<Probe>()->value, 0);

    GiveBack(5);
    GiveBack(6);
    ReferencePool::RemoveAll<Probe>();
    EXPECT_EQ(ReferencePool::Acquire<Probe>()->value, 0);
    EXPECT_EQ(ReferencePool::Count(), 1) << "the collection stays";

    GiveBack(7);
    // Unlike RemoveAll, this drops the collections as well, so Count falls to 0.
    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
    EXPECT_EQ(ReferencePool::Acquire<Probe>()->value, 0);
}

}  // namespace
