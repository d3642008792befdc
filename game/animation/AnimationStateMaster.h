#pragma once
// A character's condition-driven animation: a stack of states in priority order (index 0 the
// highest, the last one the default). Every frame the first state that is running or whose
// play condition holds is run; a lower state never interrupts a running one, and the default
// runs (and restarts) when nothing else qualifies. Derived masters supply the conditions.
//
// A copy of a scene object gets states and blocks of its own and wakes without overrides.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/animation/AnimationHandler.h"
#include "game/animation/AnimationState.h"
#include "game/animation/ConditionNameValuePair.h"

class AnimationStateOverrideHandler;

class AnimationStateMaster : public eng::Component {
public:
    AnimationStateMaster() = default;
    AnimationStateMaster(const AnimationStateMaster& other);

    std::vector<std::shared_ptr<AnimationState>> DefaultStateStack;
    std::unordered_map<std::string, std::shared_ptr<AnimationState>> ActiveStates;
    std::shared_ptr<AnimationState> CurrentState;
    std::unordered_map<std::string, std::function<bool()>> Conditions;
    std::vector<std::string> ConditionNames;
    // Key -> handler, in the order each key was first assigned.
    std::vector<std::pair<std::string, eng::Ref<AnimationStateOverrideHandler>>> assignedOverrideHandlers;
    eng::Ref<AnimationHandler> defaultAnimationHandler;

    void Awake() override;
    void Update() override;
    virtual void PopulateConditionDictionary() = 0;
    // Switches to the named state now, unless a higher-priority state runs and force is false.
    // Before the first frame (no state yet) the trigger always switches.
    virtual void TriggerAnimationState(const std::string& name, bool force);
    void TriggerAnimationState(const std::string& name) { TriggerAnimationState(name, false); }

    void StateUpdate();
    std::shared_ptr<AnimationState> GetCurrentState() const { return CurrentState; }

    void AssignOverrideHandler(AnimationStateOverrideHandler* handler);
    void AssignOverrideHandler(AnimationStateOverrideHandler* handler, const std::string& key);
    void RemoveOverrideHandler(const std::string& key);

    bool IsConditionMet(const ConditionNameValuePair& condition);
    bool IsConditionMet(const std::string& conditionName);

protected:
    std::function<bool()>* GetCondition(const std::string& conditionName);
    std::shared_ptr<AnimationState> GetState(const std::string& stateName);
    void SetCurrentState(const std::string& stateName);
    std::shared_ptr<AnimationState> GetNextState();
    void PopulateConditions();
    void SetDefaultActiveStates();
    void ApplyAnimationStateOverrides(const std::vector<AnimationStateOverrideHandler*>& handlers);
    void OverrideAnimationActiveStates(const std::vector<std::shared_ptr<AnimationState>>& states);

private:
    int StackIndex(const std::string& stateName) const;  // -1 when absent or not unique
    void ApplyAssignedOverrides();
};
