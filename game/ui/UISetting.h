#pragma once
// Interface settings, the data asset "UISetting".
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Ostrelle::UI {

class UISetting {
public:
    static constexpr const char* kAssetName = "UISetting";

    bool SINGMASK_SYSTEM = false;

    // Loaded on first access, and looked for again while it cannot be loaded.
    static UISetting* Instance();
    // Forgets the loaded settings; the next Instance() loads them again.
    static void ResetInstance() { s_Instance.reset(); }

    static std::shared_ptr<UISetting> FromJson(const nlohmann::json& json, const std::string& name);

private:
    static inline std::shared_ptr<UISetting> s_Instance;
};

}  // namespace Ostrelle::UI
