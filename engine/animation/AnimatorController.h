#pragma once
// The states an animator can be in and the clips they show: a shared data asset, loaded by
// name from assets/data/animators/<name>.json, or built in code for in-memory assets.
// One layer; the first state is the default, entered when nothing was asked for.
//
//     {"name": "PlayerFisher",
//      "animationClips": [{"name": "Idle", "frameRate": 4, "sprites": ["a", "b"]}, ...],
//      "states": [{"name": "Idle", "clip": "Idle", "loop": true}, ...]}
//
// Clip fields are described in AnimationClip.h. A state without "clip" shows nothing; "loop"
// defaults to true.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorState.h"

namespace eng {

class AnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    // Resources::Load of "animators/<name>": shared per name; nullptr (logged) when missing.
    static std::shared_ptr<AnimatorController> Load(const std::string& name);
    // Bad entries are logged and left out; nullptr only when the asset is not an object.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, const std::string& assetName);

    const std::string& name() const { return name_; }
    // How the log names the controller: "PlayerFisher (AnimatorController)".
    std::string ToString() const;
    int layerCount() const { return 1; }

    // The clips in the order they were added, each name once.
    const std::vector<std::shared_ptr<const AnimationClip>>& animationClips() const { return clips_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorState* defaultState() const { return states_.empty() ? nullptr : &states_.front(); }
    std::shared_ptr<const AnimationClip> FindClip(std::string_view clipName) const;

    // Building. A clip without a name or with a name already present, and a state without a
    // name, with a name already present or naming an unknown clip, are logged and refused.
    bool AddClip(std::shared_ptr<const AnimationClip> clip);
    bool AddState(std::string stateName, std::string_view clipName, bool loop = true);

private:
    std::string name_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::vector<AnimatorState> states_;
};

}  // namespace eng
