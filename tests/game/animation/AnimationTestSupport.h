#pragma once
// A handler that plays nothing and remembers what it was asked, with lengths set by the test,
// and a master whose conditions are switches the test flips.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "game/animation/AnimationHandler.h"
#include "game/animation/AnimationState.h"
#include "game/animation/AnimationStateBlock.h"
#include "game/animation/AnimationStateMaster.h"

namespace animtest {

class RecordingHandler : public AnimationHandler {
public:
    struct Play {
        std::string name;
        long frame;
        float unscaledTime;
    };
    std::map<std::string, float> lengths;  // a name not here has no animation (-1)
    std::vector<Play> plays;
    std::map<std::string, int> lengthQueries;  // a block asks once each time it starts
    int stops = 0;

    void playAnimation(const std::string& name) override {
        plays.push_back({name, eng::Time::frameCount(), eng::Time::unscaledTime()});
        currentAnimation = name;
    }
    float getAnimationLength(const std::string& name) override {
        ++lengthQueries[name];
        auto it = lengths.find(name);
        return it == lengths.end() ? -1.0f : it->second;
    }
    void stopAllAnimations() override { ++stops; }
    bool WantsUpdates() const override { return false; }

    int PlayCount(const std::string& name) const {
        int n = 0;
        for (const auto& p : plays) n += p.name == name;
        return n;
    }
};

// Conditions "A", "B", "C" and "Interrupt", each the switch of that name; nothing else exists.
class SwitchMaster : public AnimationStateMaster {
public:
    std::map<std::string, bool> switches{{"A", false}, {"B", false}, {"C", false}, {"Interrupt", false}};
    int populated = 0;

    void PopulateConditionDictionary() override {
        ++populated;
        Conditions.clear();
        for (const auto& [name, on] : switches) {
            const std::string key = name;
            Conditions[key] = [this, key] { return switches[key]; };
        }
    }
};

inline std::shared_ptr<AnimationStateBlock> Block(const std::string& clip, AnimationHandler* handler = nullptr) {
    auto block = std::make_shared<AnimationStateBlock>();
    if (!clip.empty()) block->animation = std::make_shared<eng::AnimationClip>(clip);
    block->animationHandler = handler;
    return block;
}

inline std::shared_ptr<AnimationState> State(const std::string& name, ConditionNameValuePair condition,
                                             std::vector<std::shared_ptr<AnimationStateBlock>> blocks) {
    auto state = std::make_shared<AnimationState>();
    state->name = name;
    state->playCondition = std::move(condition);
    state->blockExecutionOrder = std::move(blocks);
    return state;
}

}  // namespace animtest
