#pragma once
// Readable class names for logs and for keys that must match resource names: a panel's
// template is found by its class's simple name ("UIShopPanel"), whatever namespace it is in.
#include <string>
#include <typeinfo>

namespace CodeBind {

class TypeNames {
public:
    // "Ostrelle::UI::UIShopPanel" for the type of a UIShopPanel.
    static std::string Full(const std::type_info& type);
    // The name after the last "::" of Full: "UIShopPanel".
    static std::string Simple(const std::type_info& type);
};

}  // namespace CodeBind
