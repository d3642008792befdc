/*
 * Drives one architecture container, reached through TestArch::Interface(), and checks its
 * start-up order, events, bindable values and commands. Init registers two models and a system,
 * whose OnInit hooks append a name to g_order for the tests to compare with the expected order.
 * The container and g_order outlive a single test, so the fixture empties the list and resets the
 * instance before each test, and resets it again afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/arch/Architecture.h"
#include "engine/core/Engine.h"

using namespace eng;
using namespace eng::arch;

namespace {
struct Ping {};
struct DerivedPing : Ping {};
struct Note {
    std::string text;
};

std::vector<std::string> g_order;

class CounterModel : public AbstractModel {
public:
    BindableProperty<int> count;
    int inits = 0;

protected:
    // Defined below TestArch, because its body calls TestArch::Interface() and needs that class
    // complete, while TestArch::Init in turn needs CounterModel complete.
    void OnInit() override;
};

class OtherModel : public AbstractModel {
protected:
    void OnInit() override { g_order.push_back("other"); }
};

class LateModel : public AbstractModel {
protected:
    void OnInit() override { g_order.push_back("late"); }
};

class StoreSystem : public AbstractSystem {
protected:
    void OnInit() override { g_order.push_back("system"); }
};

class TestArch : public Architecture<TestArch> {
protected:
    void Init() override {
        RegisterModel(std::make_unique<CounterModel>());
        RegisterSystem(std::make_unique<StoreSystem>());  // initialised after every model
        RegisterModel(std::make_unique<OtherModel>());
    }
};

void CounterModel::OnInit() {
    ++inits;
    g_order.push_back("counter");
    // Reaching the access point from a model's initialisation finds the container being built.
    EXPECT_EQ(TestArch::Interface()->GetModel<CounterModel>(), this);
}

class AddCommand : public AbstractCommand {
public:
    int amount = 0;

protected:
    void OnExecute() override { GetModel<CounterModel>()->count.SetValue(GetModel<CounterModel>()->count.Value() + amount); }
};

class ArchitectureTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_order.clear();
        TestArch::ResetInstance();
    }
    void TearDown() override { TestArch::ResetInstance(); }
    Engine engine;
};
}  // namespace

TEST_F(ArchitectureTest, StartsOnceAndInitialisesModelsInRegistrationOrder) {
    auto* arch = TestArch::Interface();
    EXPECT_EQ(TestArch::Interface(), arch);
    EXPECT_EQ(g_order, (std::vector<std::string>{"counter", "other", "system"}));
    EXPECT_EQ(arch->GetModel<CounterModel>()->inits, 1);
    arch->RegisterModel(std::make_unique<LateModel>());  // after start-up: initialised at once
    EXPECT_EQ(g_order.back(), "late");
}

TEST_F(ArchitectureTest, EventsGoToListenersOfTheExactTypeInOrderFromASnapshot) {
    auto* arch = TestArch::Interface();
    std::vector<std::string> got;
    // Declared empty first, since the listener below captures it by reference and the handle it
    // needs comes from a registration made after it.
    UnRegisterHandle second;
    arch->RegisterEvent<Ping>([&](const Ping&) {
        got.push_back("first");
        second.UnRegister();  // removing a later listener mid-send: it still hears this one
        arch->RegisterEvent<Ping>([&](const Ping&) { got.push_back("late"); });
    });
    second = arch->RegisterEvent<Ping>([&](const Ping&) { got.push_back("second"); });
    arch->RegisterEvent<Note>([&](const Note& n) { got.push_back(n.text); });
    // DerivedPing converts to Ping, yet the Ping listeners stay silent: matching goes by the type
    // sent, not by its bases.
    arch->SendEvent<DerivedPing>();  // nobody listens to exactly this type
    EXPECT_TRUE(got.empty());
    arch->SendEvent<Ping>();
    // The listener added during the send is missing and the one removed during it is present, as
    // both changes miss the round under way.
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
    arch->SendEvent(Note{"hello"});
    EXPECT_EQ(got.back(), "hello");
}

TEST_F(ArchitectureTest, ListenersTiedToAnObjectEndWithIt) {
    auto* arch = TestArch::Interface();
    int heard = 0, bound = 0;
    GameObject* go = GameObject::Create("listener");
    arch->RegisterEvent<Ping>([&](const Ping&) { ++heard; }).UnRegisterWhenGameObjectDestroyed(go);
    arch->GetModel<CounterModel>()->count.Register([&](int) { ++bound; }).UnRegisterWhenGameObjectDestroyed(go);
    arch->SendEvent<Ping>();
    Destroy(go);
    // Destroy takes effect at the end of a frame, so one step must pass before the second send;
    // heard then stays at 1.
    engine.Step();
    arch->SendEvent<Ping>();
    arch->GetModel<CounterModel>()->count.SetValue(5);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(bound, 0);
}

TEST_F(ArchitectureTest, BindableCallsOnRealChangesAndOptionallyAtOnce) {
    BindableProperty<int> value(3);
    std::vector<int> seen;
    value.Register([&](int v) {
        EXPECT_EQ(value.Value(), v);  // stored before the listeners hear of it
        seen.push_back(v);
    });
    value.SetValue(3);
    value.SetValue(4);
    value.RegisterWithInitValue([&](int v) { seen.push_back(v * 100); });
    value.SetValue(4);
    value.SetValue(5);
    // Setting 3 on 3 is silent; 4 gives 4; registering with the initial value gives 400 at once; 4
    // again is silent; 5 reaches both listeners in registration order, giving 5 and 500.
    EXPECT_EQ(seen, (std::vector<int>{4, 400, 5, 500}));
}

TEST_F(ArchitectureTest, CommandsRunAtOnceWithTheContainer) {
    AddCommand add;
    add.amount = 2;
    TestArch::Interface()->SendCommand(add);
    // The same object may be sent again: count starts at 0 and goes to 2, then 4.
    TestArch::Interface()->SendCommand(add);
    EXPECT_EQ(TestArch::Interface()->GetModel<CounterModel>()->count.Value(), 4);
    EXPECT_EQ(add.GetArchitecture(), TestArch::Interface());
}
