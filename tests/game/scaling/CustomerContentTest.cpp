// The queue as the hub builds it: its kinds, its kept places across scene loads, what is drawn
// where, and the customers' animation.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/scaling/CustomerAnimationStateMaster.h"
#include "game/scaling/MeatChunkManager.h"
#include "tests/game/scaling/CustomerFixture.h"

namespace {

using State = CustomerMovement::CustomerState;

// Every sprite of the customer draws, and its hunger display shows.
bool Drawn(const CustomerMovement* customer) {
    // A missing renderer counts as not drawn, and so does a customer without renderers, which
    // would otherwise pass this loop.
    for (const auto& r : customer->spriteRenderers)
        if (!r || !r->enabled()) return false;
    auto* canvas = customer->GetComponentInChildren<eng::ui::Canvas>(true);
    return !customer->spriteRenderers.empty() && canvas && canvas->enabled();
}

// Not the negation of Drawn: a customer with only some sprites enabled is neither, so both checks
// catch a half-finished switch.
bool Hidden(const CustomerMovement* customer) {
    for (const auto& r : customer->spriteRenderers)
        if (r && r->enabled()) return false;
    return true;
}

TEST_F(CustomerTest, TheHubQueueServesTheShippedKindsAtTheFeedingStation) {
    LoadHub();
    // Loading only builds the queue; it starts and sends its first customer in this frame.
    engine.Step();
    CustomerManager& queue = *Queue();
    ASSERT_EQ(queue.customers.size(), 3u);
    EXPECT_EQ(queue.customers[0]->customer_name, "渔夫");
    EXPECT_EQ(queue.customers[1]->customer_name, "厨师");
    EXPECT_EQ(queue.customers[2]->customer_name, "船长");
    for (const auto& kind : queue.customers) {
        SCOPED_TRACE(kind->customer_name);
        EXPECT_TRUE(eng::Resources::HasTemplate(kind->customerPrefab));
        EXPECT_GT(kind->moneyToGive, 0);
    }
    std::vector<std::string> templates;
    for (const auto& kind : queue.customers) templates.push_back(kind->customerPrefab);
    // Meat and money bag templates join the customers' own, so the sprite check below covers what
    // the queue can put on screen, not only the people in it.
    templates.insert(templates.end(), std::begin(CustomerContent::kMeatTemplates), std::end(CustomerContent::kMeatTemplates));
    templates.insert(templates.end(), std::begin(CustomerContent::kBagTemplates), std::end(CustomerContent::kBagTemplates));
    for (const std::string& name : templates) {
        const eng::GameObject* original = eng::Resources::LoadTemplate(name);
        ASSERT_NE(original, nullptr) << name;
        // Reads the templates themselves, inactive children included, so a misspelt sprite is
        // found without spawning the object.
        for (const auto* r : original->GetComponentsInChildren<eng::SpriteRenderer>(true))
            EXPECT_TRUE(eng::SpriteCatalogue::Has(r->sprite)) << name << " draws \"" << r->sprite << "\"";
    }
    EXPECT_TRUE(eng::SpriteCatalogue::Has("pier"));
    // The queue outlives a scene change, while objects left outside it go with the old scene.
    // Places and managers therefore have to be its children.
    for (const auto& place : {queue.meatStartPos, queue.feedingPos, queue.customerStartPos, queue.customerEndPos})
        ASSERT_TRUE(place && place->parent() == queue.transform()) << "kept with the queue";
    ASSERT_TRUE(queue.meatChunkManager && queue.bagOfMoneyManager);
    EXPECT_EQ(queue.meatChunkManager->transform()->parent(), queue.transform());
    EXPECT_EQ(queue.bagOfMoneyManager->transform()->parent(), queue.transform());

    // The first customer walks in from the entrance and stands at the feeding place.
    ASSERT_NE(Served(), nullptr);
    EXPECT_NEAR(Served()->transform()->position().x, queue.customerStartPos->position().x, 0.1f);
    const eng::Vec3 from = Served()->transform()->position();
    // The walk must be longer than the 2 units covered in the half second below, or the customer
    // would stop early and the speed check would measure nothing.
    ASSERT_GT((queue.feedingPos->position() - from).magnitude(), 2.5f);
    Seconds(0.5f);
    EXPECT_NEAR((Served()->transform()->position() - from).magnitude(), 2.0f, 0.1f) << "4 units a second";
    LetTheCustomerArrive();
    EXPECT_EQ(Served()->currentState, State::Idle);
    EXPECT_LT((Served()->transform()->position() - queue.feedingPos->position()).magnitude(), 0.1f)
        << "it stops once it is near enough";
    EXPECT_TRUE(Drawn(Served()));
    EXPECT_EQ(queue.hungerText->text(), "渔夫: 150");

    // The meat flies from the thrower to the customer and is gone soon after landing.
    Feed(60);
    // 60 of the 150 hunger leaves the fisherman unfilled, so he keeps standing there while the
    // piece is followed. The Ref turns false once the meat is destroyed, which the last check
    // relies on.
    eng::Ref<eng::GameObject> meat = queue.meatChunkManager->currentMeatChunk;
    ASSERT_TRUE(meat);
    EXPECT_EQ(meat->name(), "MeatChunk_Small(Clone)");
    EXPECT_EQ(meat->transform()->position(), queue.meatStartPos->position());
    Seconds(0.5f);
    // Half-way along an arc lifted 2 over the straight line: 1 above its middle.
    const eng::Vec3 middle = (queue.meatStartPos->position() + queue.feedingPos->position()) * 0.5f;
    EXPECT_NEAR(meat->transform()->position().x, middle.x, 0.05f);
    EXPECT_NEAR(meat->transform()->position().y, middle.y + 1, 0.05f) << "over the rail";
    // It wobbles 15 degrees either way, the sine running at 2 a second.
    EXPECT_NEAR(meat->transform()->eulerZ(), 15 * std::sin(1.0f), 0.3f);
    // The flight takes one second: at 1.05 seconds the meat lies at the feeding place, and by 1.3
    // seconds it has been removed.
    Seconds(0.55f);
    EXPECT_EQ(meat->transform()->position(), queue.feedingPos->position());
    Seconds(0.25f);
    EXPECT_FALSE(meat);
}

TEST_F(CustomerTest, TheQueueAndItsCustomersOutliveAVisitToTheScalingScene) {
    LoadHub();
    engine.Step();
    LetTheCustomerArrive();
    CustomerManager* queue = Queue();
    // Kept separately because the queue's own handle moves on to the next customer while this one
    // is still walking out.
    eng::Ref<eng::GameObject> fisherman = queue->instantiatedCustomer;
    const int money = Money();

    Feed(200);  // fills the fisherman (150); the player leaves at once
    Load("Scaling");
    engine.Step();
    // Compared before any further use, since the old pointer is valid only if the queue survived
    // the load.
    ASSERT_EQ(Queue(), queue);
    ASSERT_TRUE(fisherman);
    EXPECT_TRUE(Hidden(fisherman->GetComponent<CustomerMovement>()));
    EXPECT_FALSE(queue->hungerCanvas->enabled());

    Seconds(2.0f);  // the feeding ends out of sight
    // The pay is 150 although the fish was worth 200: feeding more than the hunger earns nothing
    // extra.
    EXPECT_EQ(Money(), money + 150);
    EXPECT_EQ(fisherman->GetComponent<CustomerMovement>()->currentState, State::Leaving);
    ASSERT_NE(Served(), nullptr);
    EXPECT_EQ(queue->currentCustomer->customer_name, "厨师");
    EXPECT_TRUE(Hidden(Served())) << "the cook walks in unseen";
    Seconds(3.0f);
    EXPECT_FALSE(fisherman) << "the fisherman walked out unseen";

    // Back in the hub: the new hub's queue gives way, the first goes on with its own places.
    Load("Hub World");
    // The reloaded hub has built a second queue; it has to remove itself within this frame.
    engine.Step();
    EXPECT_EQ(Queue(), queue);
    EXPECT_EQ(eng::FindObjectsOfType<CustomerManager>().size(), 1u);
    ASSERT_TRUE(queue->feedingPos && queue->meatStartPos && queue->meatChunkManager);
    EXPECT_TRUE(Drawn(Served()));
    EXPECT_EQ(queue->hungerText->text(), "厨师: 400");
    Feed(100);
    // Throwing needs the start place, the feeding place and the chunk manager, so a new piece
    // shows that they still work after two scene changes. The cook's 400 drops by the 100 fed.
    EXPECT_TRUE(queue->meatChunkManager->currentMeatChunk);
    EXPECT_EQ(queue->currentCustomerHunger, 300);
}

TEST_F(CustomerTest, ACustomerWalksStandsAndEatsInItsAnimation) {
    LoadHub();
    engine.Step();
    // The first frame starts the queue and creates the customer; this one gives the new object a
    // frame of its own.
    engine.Step();
    eng::GameObject* body = Served()->transform()->Find(CustomerContent::kBodyName)->gameObject();
    auto* animator = body->GetComponent<eng::Animator>();
    auto* master = body->GetComponent<CustomerAnimationStateMaster>();
    ASSERT_TRUE(animator && master);
    EXPECT_EQ(master->Customer.Get(), Served()) << "found below the customer's top-level object";
    // Runs a frame before reading, so a change of the customer's state has time to reach the
    // animator. Each call therefore moves the clock on by one frame.
    auto playing = [&] {
        engine.Step();
        return animator->currentStateName();
    };
    EXPECT_EQ(playing(), "Walk");
    LetTheCustomerArrive();
    EXPECT_EQ(playing(), "Idle");
    // More than the 150 needed, so the fisherman leaves when he has finished instead of going back
    // to Idle.
    Feed(200);
    EXPECT_EQ(playing(), "Eat");
    Seconds(1.5f);
    EXPECT_EQ(playing(), "Eat") << "for as long as it eats, whatever the clip's length";
    eng::Ref<eng::GameObject> fisherman = Queue()->instantiatedCustomer;
    // Eating lasts about two seconds: at roughly 1.5 he is still at it, and after another 0.6 he
    // is on his way out.
    Seconds(0.6f);
    ASSERT_TRUE(fisherman);
    EXPECT_EQ(fisherman->GetComponent<CustomerMovement>()->currentState, State::Leaving);
    EXPECT_EQ(playing(), "Walk");
    EXPECT_NEAR(body->transform()->localPosition().y, 0.0f, 0.1f) << "the walk bobs the body, not the customer";
}

}  // namespace
