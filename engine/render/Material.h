#pragma once
// A named effect plus a bag of named properties ("_Progress", "_CenterPoint", ...), the way a
// shader's material is set from code. A value type: copying one makes a per-instance copy.
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace eng {

class Material {
public:
    Material() = default;
    explicit Material(std::string effectName) : effect(std::move(effectName)) {}

    std::string name;
    std::string effect;  // "" draws the plain sprite; see MaterialEffects for the others

    void SetFloat(const std::string& property, float value) { values_[property] = {value, 0, 0, 0}; }
    void SetVector(const std::string& property, Vec4 value) { values_[property] = value; }
    void SetVector(const std::string& property, Vec2 value) { values_[property] = {value.x, value.y, 0, 0}; }
    // A property never set reads 0; a float read as a vector has it in x.
    float GetFloat(const std::string& property) const;
    Vec4 GetVector(const std::string& property) const;
    bool HasProperty(const std::string& property) const { return values_.count(property) != 0; }

private:
    std::unordered_map<std::string, Vec4> values_;
};

}  // namespace eng
