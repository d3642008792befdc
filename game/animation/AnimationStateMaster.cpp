/*
 * Picks one animation state per frame and runs it. DefaultStateStack gives the priority, first
 * entry highest and last entry the fallback, while ActiveStates maps each name to the object that
 * really runs, either the stack's own or an override's copy. Each Update asks GetNextState for a
 * candidate, switches through SetCurrentState if its name differs, and updates the current state.
 * Override handlers only swap objects in ActiveStates, so states are compared by name throughout.
 * Awake has to fill the conditions and the active states before the first frame.
 */
#include "game/animation/AnimationStateMaster.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/animation/AnimationStateOverrideHandler.h"

namespace {

std::string Trim(const std::string& text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    // For blank text first is the end and last the beginning, so the test below fails and the
    // result is empty.
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

AnimationStateMaster::AnimationStateMaster(const AnimationStateMaster& other)
    : eng::Component(other), defaultAnimationHandler(other.defaultAnimationHandler) {
    // Conditions capture the object they were made for and the active map points at its
    // states: a copy refills both when it wakes.
    DefaultStateStack.reserve(other.DefaultStateStack.size());
    for (const auto& state : other.DefaultStateStack) DefaultStateStack.push_back(state ? state->DeepCopy() : nullptr);
}

void AnimationStateMaster::Awake() {
    CurrentState = nullptr;
    defaultAnimationHandler = GetComponent<AnimationHandler>();
    PopulateConditions();
    SetDefaultActiveStates();
}

void AnimationStateMaster::Update() { StateUpdate(); }

void AnimationStateMaster::StateUpdate() {
    if (DefaultStateStack.empty()) return;
    std::shared_ptr<AnimationState> next = GetNextState();
    if (next && (!CurrentState || next->name != CurrentState->name)) SetCurrentState(next->name);
    // A failed lookup leaves no state: the next frame chooses again.
    if (!CurrentState) return;
    CurrentState->Update();
    // A finished state whose condition still holds stays current without replaying. Otherwise the
    // last stack entry takes over; if that is the state that just finished, it starts again and so
    // loops.
    if (CurrentState->IsComplete && !IsConditionMet(CurrentState->playCondition) && DefaultStateStack.back())
        SetCurrentState(DefaultStateStack.back()->name);
}

// The current state is returned without testing its condition, so it runs to its end even if the
// condition lapses, and only entries above it can interrupt. With Hit, Walk, Idle on the stack and
// Walk running, Hit can take over but Idle is not looked at.
std::shared_ptr<AnimationState> AnimationStateMaster::GetNextState() {
    for (const auto& entry : DefaultStateStack) {
        if (!entry) continue;
        std::shared_ptr<AnimationState> state = GetState(entry->name);
        if (!state) continue;
        if ((CurrentState && state->name == CurrentState->name) || IsConditionMet(state->playCondition)) return state;
    }
    return DefaultStateStack.back();
}

void AnimationStateMaster::SetCurrentState(const std::string& stateName) {
    // The old block is stopped before the lookup, so nothing keeps playing if the name is not
    // found and CurrentState becomes null.
    if (CurrentState && CurrentState->CurrentBlock) CurrentState->CurrentBlock->StopAnimation();
    CurrentState = GetState(stateName);
    if (CurrentState) CurrentState->Start(this);
}

std::shared_ptr<AnimationState> AnimationStateMaster::GetState(const std::string& stateName) {
    if (auto it = ActiveStates.find(stateName); it != ActiveStates.end()) return it->second;
    eng::Log::Error("Could not find {} animation state in active states.", stateName);
    // The rebuilt table holds the stack's own states, so applied overrides are out of it until
    // ApplyAssignedOverrides runs again.
    SetDefaultActiveStates();
    return nullptr;
}

void AnimationStateMaster::SetDefaultActiveStates() {
    ActiveStates.clear();
    for (const auto& state : DefaultStateStack) {
        if (!state) {
            eng::Log::Error("The state stack of the Animation State Master on {} has an empty entry; it is skipped.",
                            name());
            continue;
        }
        if (!ActiveStates.try_emplace(state->name, state).second)
            eng::Log::Error("Animation state '{}' appears twice in the state stack of {}; only the first one runs.",
                            state->name, name());
    }
}

// Gives -1 for a name that is absent and also for one that appears twice, since its priority would
// be ambiguous: in Idle, Walk, Idle, Walk gives 1 and Idle gives -1.
int AnimationStateMaster::StackIndex(const std::string& stateName) const {
    int found = -1;
    for (size_t i = 0; i < DefaultStateStack.size(); ++i) {
        if (!DefaultStateStack[i] || DefaultStateStack[i]->name != stateName) continue;
        if (found >= 0) return -1;
        found = static_cast<int>(i);
    }
    return found;
}

void AnimationStateMaster::TriggerAnimationState(const std::string& name, bool force) {
    const int target = StackIndex(name);
    if (target < 0) {
        eng::Log::Info("Could not trigger animation '{}'! Animation could be missing from Animation State Master of {}.",
                       name, this->name());
        return;
    }
    // Without force, a current state higher on the stack wins and the request is dropped.
    // Triggering the current state itself passes the loop and restarts it. A triggered state needs
    // no met condition to keep running, but a higher state whose condition holds can replace it in
    // the next frame.
    if (!force && CurrentState) {
        for (size_t i = 0; i < static_cast<size_t>(target); ++i)
            if (DefaultStateStack[i] && DefaultStateStack[i]->name == CurrentState->name) return;
    }
    SetCurrentState(name);
}

// ---- conditions ----

void AnimationStateMaster::PopulateConditions() {
    PopulateConditionDictionary();
    ConditionNames.clear();
    for (const auto& [conditionName, test] : Conditions) ConditionNames.push_back(conditionName);
}

// An entry with an empty function counts as absent. The pointer leads into Conditions, so it must
// not be kept across a refill.
std::function<bool()>* AnimationStateMaster::GetCondition(const std::string& conditionName) {
    auto it = Conditions.find(conditionName);
    return it != Conditions.end() && it->second ? &it->second : nullptr;
}

bool AnimationStateMaster::IsConditionMet(const ConditionNameValuePair& condition) {
    // Without this line a blank name paired with the value false would count as met, because the
    // lookup below answers false for it.
    if (Trim(condition.name).empty()) return false;
    return IsConditionMet(condition.name) == condition.value;
}

bool AnimationStateMaster::IsConditionMet(const std::string& conditionName) {
    const std::string trimmed = Trim(conditionName);
    if (trimmed.empty()) return false;
    std::function<bool()>* test = GetCondition(trimmed);
    if (!test) {
        // A miss refills the table once before giving up, which also serves a query made before
        // Awake has filled it.
        PopulateConditions();
        test = GetCondition(trimmed);
    }
    if (!test) {
        eng::Log::Error("Condition '{}' not found in condition list of {}!", trimmed, name());
        return false;
    }
    // A copy: the test may refill the table it lives in.
    const std::function<bool()> call = *test;
    return call();
}

// ---- overrides ----

void AnimationStateMaster::AssignOverrideHandler(AnimationStateOverrideHandler* handler) {
    if (!handler) {
        eng::Log::Warning("Could not assign a missing Override Handler to the Animation State Master of {}!", name());
        return;
    }
    AssignOverrideHandler(handler, handler->Key);
}

void AnimationStateMaster::AssignOverrideHandler(AnimationStateOverrideHandler* handler, const std::string& key) {
    auto it = std::find_if(assignedOverrideHandlers.begin(), assignedOverrideHandlers.end(),
                           [&](const auto& entry) { return entry.first == key; });
    // A known key keeps its place in the list, and a new one goes to the end. Later handlers win:
    // if A and B both override Walk, B's version runs, even after A is assigned again.
    if (it != assignedOverrideHandlers.end())
        it->second = handler;
    else
        assignedOverrideHandlers.emplace_back(key, handler);
    ApplyAssignedOverrides();
}

void AnimationStateMaster::RemoveOverrideHandler(const std::string& key) {
    auto it = std::find_if(assignedOverrideHandlers.begin(), assignedOverrideHandlers.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (it == assignedOverrideHandlers.end()) {
        eng::Log::Warning("Could not remove Override Handler {} as it does not exist in the assigned override handler "
                          "list of the {} Animation State Handler!",
                          key, name());
        return;
    }
    assignedOverrideHandlers.erase(it);
    ApplyAssignedOverrides();
}

void AnimationStateMaster::ApplyAssignedOverrides() {
    std::vector<AnimationStateOverrideHandler*> handlers;
    for (const auto& [key, handler] : assignedOverrideHandlers) handlers.push_back(handler.Get());
    ApplyAnimationStateOverrides(handlers);
}

void AnimationStateMaster::ApplyAnimationStateOverrides(const std::vector<AnimationStateOverrideHandler*>& handlers) {
    // Putting the stack's states back first undoes earlier overrides, which is how a removed
    // handler loses its effect. A state already running keeps its old object until it is next
    // started.
    OverrideAnimationActiveStates(DefaultStateStack);
    for (AnimationStateOverrideHandler* handler : handlers)
        if (handler) OverrideAnimationActiveStates(handler->StatesToOverride);
}

void AnimationStateMaster::OverrideAnimationActiveStates(const std::vector<std::shared_ptr<AnimationState>>& states) {
    for (const auto& state : states) {
        if (!state) {
            eng::Log::Error("Could not apply ''animation state to Animation State Master on {}!", name());
            continue;
        }
        auto it = ActiveStates.find(state->name);
        if (it == ActiveStates.end()) {
            eng::Log::Error("Could not override {} Animation State for '{}' as the state does not exist in the Master "
                            "Animation State Stack!",
                            state->name, name());
            continue;
        }
        // The copy gives this master its own step index and completion flag, so running it leaves
        // those of the handler's state alone.
        it->second = state->Copy();
    }
}
