/*
 * Builds a controller's clip and state lists, usually from JSON, and answers lookups by name.
 * FromJson reads the clips before the states, because AddState resolves a clip name against the
 * clips already added. AddClip and AddState are where duplicates and nameless entries are refused,
 * so assets loaded from JSON and those built in code keep the same rules. A bad entry costs only
 * itself: it is logged and reading goes on.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace eng {

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& name) {
    return Resources::Load<AnimatorController>("animators/" + name);
}

std::string AnimatorController::ToString() const { return name_ + " (AnimatorController)"; }

// The pointer refers to an element of states_, so it holds only until a later AddState makes the
// vector grow. Names match exactly, including case.
const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    for (const auto& s : states_)
        if (s.name == stateName) return &s;
    return nullptr;
}

std::shared_ptr<const AnimationClip> AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& c : clips_)
        if (c->name == clipName) return c;
    return nullptr;
}

bool AnimatorController::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip || clip->name.empty()) {
        Log::Error("Animator controller \"{}\": a clip without a name is left out", name_);
        return false;
    }
    if (FindClip(clip->name)) {
        Log::Error("Animator controller \"{}\": clip \"{}\" is defined twice; the first is kept", name_, clip->name);
        return false;
    }
    clips_.push_back(std::move(clip));
    return true;
}

bool AnimatorController::AddState(std::string stateName, std::string_view clipName, bool loop) {
    if (stateName.empty()) {
        Log::Error("Animator controller \"{}\": a state without a name is left out", name_);
        return false;
    }
    if (FindState(stateName)) {
        Log::Error("Animator controller \"{}\": state \"{}\" is defined twice; the first is kept", name_, stateName);
        return false;
    }
    std::shared_ptr<const AnimationClip> motion;
    // An empty clip name is accepted and gives a state without motion; a name that matches no clip
    // refuses the whole state.
    if (!clipName.empty()) {
        motion = FindClip(clipName);
        if (!motion) {
            Log::Error("Animator controller \"{}\": state \"{}\" names unknown clip \"{}\"; left out", name_,
                       stateName, clipName);
            return false;
        }
    }
    states_.push_back({std::move(stateName), std::move(motion), loop});
    return true;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                 const std::string& assetName) {
    if (!json.is_object()) {
        Log::Error("Animator controller \"{}\" is not a JSON object", assetName);
        return nullptr;
    }
    // Falls back to the last part of the asset path: "animators/PlayerFisher" gives
    // "PlayerFisher". With no separator, npos + 1 wraps to 0 and the whole name is kept.
    std::string name = assetName.substr(assetName.find_last_of("/\\") + 1);
    if (auto it = json.find("name"); it != json.end() && it->is_string() && !it->get<std::string>().empty())
        name = it->get<std::string>();
    auto controller = std::make_shared<AnimatorController>(name);

    if (auto it = json.find("animationClips"); it != json.end()) {
        if (it->is_array()) {
            for (const auto& c : *it)
                if (auto clip = AnimationClip::FromJson(c, name)) controller->AddClip(std::move(clip));
        } else {
            Log::Error("Animator controller \"{}\": \"animationClips\" must be a list", name);
        }
    }
    auto statesIt = json.find("states");
    if (statesIt == json.end() || !statesIt->is_array()) {
        Log::Error("Animator controller \"{}\" has no list of \"states\"; it plays nothing", name);
        // The controller is still returned with its clips, so callers get an object whose
        // defaultState() is null rather than a null controller.
        return controller;
    }
    for (const auto& s : *statesIt) {
        auto stateName = s.is_object() ? s.find("name") : s.end();
        if (!s.is_object() || stateName == s.end() || !stateName->is_string()) {
            Log::Error("Animator controller \"{}\": a state without a name is left out", name);
            continue;
        }
        std::string clipName;
        // A missing "clip" leaves clipName empty, which AddState takes as a state that shows
        // nothing. A "clip" of the wrong type drops the state instead, so the mistake is not
        // mistaken for that case.
        if (auto clip = s.find("clip"); clip != s.end()) {
            if (!clip->is_string()) {
                Log::Error("Animator controller \"{}\": state \"{}\" has a \"clip\" that is not a name; left out", name,
                           stateName->get<std::string>());
                continue;
            }
            clipName = clip->get<std::string>();
        }
        bool loop = true;
        if (auto l = s.find("loop"); l != s.end()) {
            if (l->is_boolean())
                loop = l->get<bool>();
            else
                Log::Warning("Animator controller \"{}\": \"loop\" of state \"{}\" must be true or false; it loops",
                             name, stateName->get<std::string>());
        }
        // The result can be ignored because AddState logs its own refusals. The first state
        // accepted becomes the default, so if the first entry is refused, the second takes its
        // place.
        controller->AddState(stateName->get<std::string>(), clipName, loop);
    }
    return controller;
}

}  // namespace eng
