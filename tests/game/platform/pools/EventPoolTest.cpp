// The kit's event queue: handlers by id, events handed out at Update, objects reused.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/platform/pools/EventPool.h"
#include "game/platform/pools/GlobalEventArgs.h"
#include "game/platform/pools/ReferencePool.h"
#include "support/GameTest.h"

namespace {

using Quillmere::GlobalEventArgs;
using Quillmere::ReferencePool;
using Pool = Quillmere::EventPool<GlobalEventArgs>;
using Handler = Pool::Handler;

// Clear leaves number as it was, so an event lent again still carries its last value. The reuse
// test below counts on that, and whoever acquires one has to fill it.
struct NumberEvent : GlobalEventArgs {
    static int EventId() {
        // The id is drawn on the first call and kept in the static, so later calls and Id() all
        // give the same number. Without the static each call would draw a new id, and a fired
        // event would not match its subscription.
        static const int id = NewEventId();
        return id;
    }
    int Id() const override { return EventId(); }
    void Clear() override {}
    int number = 0;
};

// A second event class with its own static id, used where two kinds must be told apart in one
// queue.
struct WordEvent : GlobalEventArgs {
    static int EventId() {
        static const int id = NewEventId();
        return id;
    }
    int Id() const override { return EventId(); }
    void Clear() override {}
    std::string word;
};

// Acquire may lend a used object with an old number in it, so the number is written every time
// before the event is passed on.
std::unique_ptr<NumberEvent> Number(int n) {
    auto e = ReferencePool::Acquire<NumberEvent>();
    e->number = n;
    return e;
}

// A receiver that writes down what reached it.
struct Journal {
    void OnNumber(const std::any& sender, const GlobalEventArgs& e) {
        // The cast is unchecked, so this method may only be subscribed under
        // NumberEvent::EventId(). Under another id it would read a different class as a
        // NumberEvent.
        const int n = static_cast<const NumberEvent&>(e).number;
        // A sender that holds a value must hold a std::string, or any_cast throws; an empty one is
        // written as "?". Sender "panel" with number 1 gives "panel:1".
        seen.push_back((sender.has_value() ? std::any_cast<std::string>(sender) : "?") + ":" + std::to_string(n));
    }
    std::vector<std::string> seen;
};

// The test framework builds a new fixture for each test, so handlers, queue, journal and captured
// log start empty. The log capture lives as long as the fixture, which lets a test check at its
// end that nothing was logged.
class EventPoolTest : public GameTest {
protected:
    Pool pool;
    Journal journal;
    // Bound to the fixture's own journal. Tests also build a second Handler from the same object
    // and method to show that the two are equal.
    Handler onNumber{&journal, &Journal::OnNumber};
    eng::LogCapture log;
};

TEST(EventIdTest, EachEventClassHasItsOwnFixedId) {
    EXPECT_NE(NumberEvent::EventId(), WordEvent::EventId());
    EXPECT_EQ(NumberEvent().Id(), NumberEvent::EventId());
}

TEST_F(EventPoolTest, FiredEventsWaitForUpdateAndReachHandlersInSubscriptionOrder) {
    std::vector<std::string> order;
    pool.Subscribe(NumberEvent::EventId(), onNumber);
    pool.Subscribe(NumberEvent::EventId(), Handler([&](const std::any&, const GlobalEventArgs&) { order.push_back("second"); }));

    pool.Fire(std::string("panel"), Number(1));
    pool.Fire(std::string("panel"), Number(2));
    EXPECT_TRUE(journal.seen.empty()) << "queued, not handed out";

    pool.Update(0.016f, 0.016f);
    EXPECT_EQ(journal.seen, (std::vector<std::string>{"panel:1", "panel:2"}));
    // Two events with one call each to the second handler make two entries.
    EXPECT_EQ(order.size(), 2u);
    pool.Update(0.016f, 0.016f);
    EXPECT_EQ(journal.seen.size(), 2u) << "each event once";

    // FireNow skips the queue: the journal has the event before any further Update.
    pool.FireNow(std::string("now"), Number(3));
    EXPECT_EQ(journal.seen.back(), "now:3");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(EventPoolTest, AHandlerIsSubscribedOnceAndComparedByObjectAndMethod) {
    const int id = NumberEvent::EventId();
    pool.Subscribe(id, onNumber);
    pool.Subscribe(id, Handler(&journal, &Journal::OnNumber));  // made again: the same handler
    // The repeated subscription is refused with one log line. Had it been added, the single event
    // fired below would appear twice in the journal.
    EXPECT_EQ(log.Count("要订阅事件的处理方法已存在"), 1);

    Journal other;
    // Same method, different object: both parts must match for two handlers to be equal.
    EXPECT_FALSE(pool.Check(id, Handler(&other, &Journal::OnNumber)));
    EXPECT_TRUE(pool.Check(id, Handler(&journal, &Journal::OnNumber)));

    auto fn = [](const std::any&, const GlobalEventArgs&) {};
    Handler plain(fn);
    pool.Subscribe(id, plain);
    EXPECT_TRUE(pool.Check(id, plain));
    // Two handlers wrapped around the same lambda are still different. Code that wants to
    // unsubscribe a function handler later must keep the Handler it subscribed, or a copy of it.
    EXPECT_FALSE(pool.Check(id, Handler(fn))) << "a function handler equals only its own copies";

    pool.Fire(std::string("s"), Number(5));
    pool.Update(0, 0);
    EXPECT_EQ(journal.seen, std::vector<std::string>{"s:5"});

    pool.Unsubscribe(id, Handler(&journal, &Journal::OnNumber));
    // The other journal was not subscribed, so this must leave the list alone; plain is still
    // found afterwards.
    pool.Unsubscribe(id, Handler(&other, &Journal::OnNumber));  // not there: nothing changes
    EXPECT_FALSE(pool.Check(id, onNumber));
    EXPECT_TRUE(pool.Check(id, plain));
}

TEST_F(EventPoolTest, MissingHandlersAreRefusedWithTheirErrors) {
    const int id = NumberEvent::EventId();
    pool.Subscribe(id, Handler());
    pool.Unsubscribe(id, Handler());
    EXPECT_FALSE(pool.Check(id, Handler()));
    for (const char* text : {"事件处理方法为空，无法订阅", "事件处理方法为空，无法取消订阅", "事件处理方法为空"})
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, text)) << text;
    // An id with no entry is fired in silence, while an entry whose handlers are all gone logs an
    // error. The missing error therefore shows that the refused Subscribe did not leave an empty
    // entry behind.
    pool.Fire(std::string("s"), Number(1));
    pool.Update(0, 0);
    EXPECT_FALSE(log.Contains("事件没有对应处理方法")) << "the refused handler made no entry";
}

TEST_F(EventPoolTest, HandedOutEventsGoBackToThePoolWithOrWithoutHandlers) {
    const int id = NumberEvent::EventId();
    // Sends one event through the queue and returns its address. Ownership moves into Fire, so the
    // pointer serves only for comparing with what the reference pool lends next.
    auto handOut = [&](int n) {
        std::unique_ptr<NumberEvent> e = Number(n);
        NumberEvent* raw = e.get();
        pool.Fire(std::string("s"), std::move(e));
        pool.Update(0, 0);
        return raw;
    };

    // Never subscribed: nothing logged, object back all the same.
    NumberEvent* raw = handOut(1);
    EXPECT_TRUE(log.lines().empty());
    std::unique_ptr<NumberEvent> again = ReferencePool::Acquire<NumberEvent>();
    // Free objects are lent oldest first, so the address can match only if no other NumberEvent
    // was waiting.
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->number, 1) << "its values stay until it is filled again";
    // This deletes the object instead of giving it back. The pool has no free NumberEvent again,
    // and the next handOut works with a new one.
    again.reset();

    // Its last handler gone: the entry stays, and firing is logged with the id.
    pool.Subscribe(id, onNumber);
    pool.Unsubscribe(id, onNumber);
    raw = handOut(2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "事件没有对应处理方法：" + std::to_string(id)));
    EXPECT_EQ(ReferencePool::Acquire<NumberEvent>().get(), raw);
}

TEST_F(EventPoolTest, EventsFiredByHandlersAreHandedOutInTheSameUpdateAfterThoseBefore) {
    std::vector<std::string> order;
    pool.Subscribe(WordEvent::EventId(), Handler([&](const std::any&, const GlobalEventArgs& e) {
                       order.push_back(static_cast<const WordEvent&>(e).word);
                   }));
    pool.Subscribe(NumberEvent::EventId(), Handler([&](const std::any&, const GlobalEventArgs& e) {
                       const int n = static_cast<const NumberEvent&>(e).number;
                       order.push_back(std::to_string(n));
                       auto reply = ReferencePool::Acquire<WordEvent>();
                       // The word is set on each reply because a recycled WordEvent keeps its old
                       // one.
                       reply->word = "reply" + std::to_string(n);
                       pool.Fire(std::string("handler"), std::move(reply));
                   }));
    pool.Fire(std::string("s"), Number(1));
    auto word = ReferencePool::Acquire<WordEvent>();
    word->word = "queued";
    pool.Fire(std::string("s"), std::move(word));

    pool.Update(0, 0);
    // The queue starts as 1, "queued". Handling 1 adds "reply1" behind "queued", and the same
    // Update goes on until that is handed out too.
    EXPECT_EQ(order, (std::vector<std::string>{"1", "queued", "reply1"}));
}

TEST_F(EventPoolTest, AHandlerMayUnsubscribeItselfAndOthersWhileTheEventGoesRound) {
    const int id = NumberEvent::EventId();
    int calls = 0;
    // Declared before it is assigned so that the lambda can name it by reference. By the time the
    // lambda runs, self equals the subscribed handler, and Unsubscribe can find it.
    Handler self;
    self = Handler([&](const std::any&, const GlobalEventArgs&) {
        ++calls;
        pool.Unsubscribe(id, self);
        pool.Unsubscribe(id, onNumber);
    });
    pool.Subscribe(id, self);
    pool.Subscribe(id, onNumber);
    pool.Fire(std::string("s"), Number(1));
    pool.Fire(std::string("s"), Number(2));
    pool.Update(0, 0);
    // During event 1 self removes both handlers, yet onNumber still receives that event because
    // the round under way is finished. Event 2 then finds nobody, so both counts stay at one.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(journal.seen, std::vector<std::string>{"s:1"}) << "taken out for the next event";
}

TEST_F(EventPoolTest, ClearDropsTheQueueAndShutdownForgetsTheHandlers) {
    const int id = NumberEvent::EventId();
    pool.Subscribe(id, onNumber);
    pool.Fire(std::string("s"), Number(1));
    pool.Clear();
    pool.Update(0, 0);
    EXPECT_TRUE(journal.seen.empty());

    pool.Fire(std::string("s"), Number(2));
    // Event 2 is still queued here and must go with the queue. Event 3 comes after Shutdown and
    // must find no handler; either one getting through would show in the journal.
    pool.Shutdown();
    pool.Fire(std::string("s"), Number(3));
    pool.Update(0, 0);
    EXPECT_TRUE(journal.seen.empty());
    EXPECT_FALSE(pool.Check(id, onNumber));
    EXPECT_FALSE(log.Contains("事件没有对应处理方法")) << "no entry is left after Shutdown";
}

TEST_F(EventPoolTest, AMissingEventObjectIsRefused) {
    pool.Subscribe(NumberEvent::EventId(), onNumber);
    // A null event is dropped with an error on both paths, queued and immediate, which makes the
    // two log lines counted below.
    pool.Fire(std::string("s"), nullptr);
    pool.FireNow(std::string("s"), nullptr);
    pool.Update(0, 0);
    EXPECT_TRUE(journal.seen.empty());
    EXPECT_EQ(log.Count("A missing event object was fired"), 2);
}

TEST_F(EventPoolTest, FiringFromOtherThreadsLosesNothing) {
    // A plain int is enough: the senders only queue, and the handler runs in Update on this
    // thread.
    int received = 0;
    pool.Subscribe(NumberEvent::EventId(), Handler([&](const std::any&, const GlobalEventArgs&) { ++received; }));
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t)
        senders.emplace_back([&] {
            // Each sender both acquires and fires, so the reference pool and the event queue are
            // used from four threads at once.
            for (int i = 0; i < 250; ++i) pool.Fire(std::string("thread"), Number(i));
        });
    // All senders must be finished before Update, so that the one call sees the full 4 x 250 =
    // 1000 events.
    for (std::thread& t : senders) t.join();
    pool.Update(0, 0);
    EXPECT_EQ(received, 1000);
}

// A receiver that is a component of the scene.
class Listener : public eng::Component {
public:
    void OnNumber(const std::any&, const GlobalEventArgs&) { ++calls; }
    int calls = 0;
    bool WantsUpdates() const override { return false; }
};

TEST_F(EventPoolTest, AComponentHandlerIsSkippedOnceItsComponentIsDestroyed) {
    eng::Engine engine;
    Listener* listener = eng::GameObject::Create("Listener")->AddComponent<Listener>();
    pool.Subscribe(NumberEvent::EventId(), Handler(listener, &Listener::OnNumber));
    pool.FireNow(std::string("s"), Number(1));
    EXPECT_EQ(listener->calls, 1);
    // Destroy takes effect during the following Step. After that listener points to a freed
    // object, so its count can no longer be read and the test passes by getting through the second
    // FireNow.
    eng::Destroy(listener->gameObject());
    engine.Step();
    pool.FireNow(std::string("s"), Number(2));  // must not reach the freed component
    SUCCEED();
}

}  // namespace
