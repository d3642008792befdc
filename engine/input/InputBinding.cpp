/*
 * Compares bindings with a mask and ids with each other. Matches checks field after field and
 * gives up at the first mismatch; an empty mask field is skipped, so a mask with no text set
 * matches every binding.
 */
#include "engine/input/InputBinding.h"

#include <sstream>

#include "engine/input/InputControlPath.h"

namespace eng {

namespace {
std::string Bare(const std::string& id) {
    std::string s = InputControlPath::ToLower(id);
    // Braces come off only as a pair: "{AB}" becomes "ab", while "{ab" keeps its brace.
    if (s.size() >= 2 && s.front() == '{' && s.back() == '}') s = s.substr(1, s.size() - 2);
    return s;
}

bool SameText(const std::string& a, const std::string& b) {
    return InputControlPath::ToLower(a) == InputControlPath::ToLower(b);
}

bool ShareGroup(const std::string& maskGroups, const std::string& bindingGroups) {
    std::istringstream mask(maskGroups);
    for (std::string g; std::getline(mask, g, ';');) {
        // Empty pieces never count as a shared group, so a mask of ";" matches no binding.
        if (g.empty()) continue;
        std::istringstream have(bindingGroups);
        for (std::string h; std::getline(have, h, ';');)
            if (SameText(g, h)) return true;
    }
    return false;
}
}  // namespace

// An empty a matches nothing, not even an empty b.
bool SameInputId(const std::string& a, const std::string& b) { return !a.empty() && Bare(a) == Bare(b); }

bool InputBinding::Matches(const InputBinding& b) const {
    if (!name.empty() && !SameText(name, b.name)) return false;
    if (!id.empty() && !SameInputId(id, b.id)) return false;
    if (!path.empty() && !SameText(path, b.path)) return false;
    if (!action.empty() && !SameText(action, b.action)) return false;
    if (!groups.empty() && !ShareGroup(groups, b.groups)) return false;
    // Interactions and processors must be equal to the letter, case included.
    if (!interactions.empty() && interactions != b.interactions) return false;
    if (!processors.empty() && processors != b.processors) return false;
    return true;
}

}  // namespace eng
