/*
 * Looks properties up without inserting them, so reading a name never set leaves HasProperty false
 * for it.
 */
#include "engine/render/Material.h"

namespace eng {

float Material::GetFloat(const std::string& property) const {
    auto it = values_.find(property);
    return it == values_.end() ? 0.0f : it->second.x;
}

Vec4 Material::GetVector(const std::string& property) const {
    auto it = values_.find(property);
    return it == values_.end() ? Vec4{} : it->second;
}

}  // namespace eng
