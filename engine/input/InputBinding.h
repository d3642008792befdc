#pragma once
// A binding of an action to a control path, as the action asset stores it.
#include <string>

namespace eng {

struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;  // control-scheme groups, separated by ';'
    std::string action;  // name or id of the action within its map
    bool isComposite = false;
    bool isPartOfComposite = false;

    // Used as a mask (FindBinding, the asset's binding mask): every text field set here must
    // match the binding's (names and paths without regard to case, ids with or without
    // braces, groups when the two share one).
    bool Matches(const InputBinding& binding) const;
};

// Ids are GUID texts, written with or without braces.
bool SameInputId(const std::string& a, const std::string& b);

}  // namespace eng
