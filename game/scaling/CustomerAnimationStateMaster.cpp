/*
 * Turns the state of a CustomerMovement into named yes-or-no conditions that are evaluated when
 * asked, not stored. While the customer is Idle, none of the three holds.
 */
#include "game/scaling/CustomerAnimationStateMaster.h"

#include "engine/core/GameObject.h"
#include "game/core/MagicBookOfTricks.h"
#include "game/scaling/CustomerMovement.h"

void CustomerAnimationStateMaster::Start() {
    // The master may sit on a child of the customer (a body with the animator).
    eng::Transform* top = MagicBookOfTricks::GetTopLevelParent(transform());
    Customer = top ? top->gameObject()->GetComponentInChildren<CustomerMovement>(true) : nullptr;
}

void CustomerAnimationStateMaster::PopulateConditionDictionary() {
    using State = CustomerMovement::CustomerState;
    // The inner function looks Customer up again at each call, so the conditions may be filled in
    // before Start has found it; until then they read false.
    auto in = [this](State state) {
        return [this, state] {
            const CustomerMovement* customer = Customer.Get();
            return customer && customer->currentState == state;
        };
    };
    Conditions.clear();
    Conditions["Feeding"] = in(State::Feeding);
    Conditions["Entering"] = in(State::Entering);
    Conditions["Leaving"] = in(State::Leaving);
}
