#pragma once
// The kit's language component: at its first frame it initialises the advertisement
// component, settles the language (the host's, the saved choice or the system's) and loads
// the dictionary "Default".
#include <memory>
#include <string>
#include <vector>

#include "game/platform/ComponentBase.h"
#include "game/platform/settings/KitEnums.h"
#include "game/platform/localization/LocalizationManager.h"

namespace Quillmere {

class LocalizationComponent : public ComponentBase {
public:
    static constexpr const char* kLanguageKey = "App_Language5";

    bool m_SaveLanguage = true;
    bool m_AllowSetLanguage = false;

    LocalizationComponent() = default;
    LocalizationComponent(const LocalizationComponent& other)
        : ComponentBase(other), m_SaveLanguage(other.m_SaveLanguage), m_AllowSetLanguage(other.m_AllowSetLanguage) {}

    void Awake() override;
    void Start() override;

    Language GetLanguage() const { return manager_ ? manager_->language : Language::Unspecified; }
    void ChangeLanguage(Language language);
    std::string GetString(const std::string& key, const std::vector<std::string>& args = {}) const;
    LocalizationManager* manager() const { return manager_.get(); }

    // The system language: Chinese or English from the locale, else ChineseSimplified.
    static Language SystemLanguage();

private:
    std::unique_ptr<LocalizationManager> manager_;
};

}  // namespace Quillmere
