/*
 * Settles one language and has the manager load the texts for it. Awake must run before Start,
 * because Start writes into the manager that Awake creates. A language named by the host wins;
 * otherwise the saved number is tried, then the system language. ChangeLanguage repeats the load
 * at run time and reloads the scene.
 */
#include "game/platform/localization/LocalizationComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/platform/BaseComponent.h"
#include "game/platform/RootComponents.h"
#include "game/platform/localization/LanguageHost.h"

namespace Quillmere {

Language LocalizationComponent::SystemLanguage() {
    const std::string code = eng::Application::SystemLanguageCode();
    if (code == "en") return Language::English;
    return Language::ChineseSimplified;
}

void LocalizationComponent::Awake() {
    manager_ = std::make_unique<LocalizationManager>();
    if (!manager_) eng::Log::Error("Localization manager is invalid.");
}

void LocalizationComponent::Start() {
    if (!RootComponents::base.Get()) {
        eng::Log::Error("Base component is invalid.");
        return;
    }
    eng::Log::Info("!Editor模式，初始化AD模块：{0}", "False");
    Language host = Language::Unspecified;
    // Init comes before the language query, which needs the host bridge. Without an advertisement
    // component, host stays Unspecified and the choice falls to the saved or system language.
    if (LanguageHost* ad = RootComponents::SlotAs<LanguageHost>(RootComponents::ad)) {
        ad->Init();
        host = ad->GetAppLanguage();
    } else {
        eng::Log::Error("Ad component is invalid.");
    }
    eng::Log::Info("!Editor模式，设置语言为：{0}", ToString(host));
    Language chosen = host;
    if (host == Language::Unspecified) {
        m_AllowSetLanguage = true;
        eng::Log::Info("设置语言设置权限为:{0}", "True");
        if (m_SaveLanguage) {
            // With nothing saved this reads 0, which means Unspecified, so the system language is
            // used. That fallback is not written back to the preferences.
            const int saved = eng::PlayerPrefs::GetInt(kLanguageKey, 0);
            chosen = LanguageFromInt(saved);
            if (chosen == Language::Unspecified) chosen = SystemLanguage();
            eng::Log::Info("根据玩家选择配置语言,语言序号：{0}，语言种类：{1}", saved, ToString(chosen));
        } else {
            chosen = SystemLanguage();
            eng::Log::Info("系统默认配置语言");
        }
    } else {
        m_AllowSetLanguage = false;
        eng::Log::Info("设置语言设置权限为:{0}", "False");
    }
    // Must precede LoadDictionary, which builds its path from this field.
    manager_->language = chosen;
    eng::Log::Info("当前设置的语言是：{0}", ToString(chosen));
    manager_->LoadDictionary("Default");
}

void LocalizationComponent::ChangeLanguage(Language language) {
    if (!RootComponents::base.Get()) {
        eng::Log::Error("Base component is invalid.");
        return;
    }
    manager_->language = language;
    if (m_SaveLanguage) eng::PlayerPrefs::SetInt(kLanguageKey, static_cast<int>(language));
    eng::Log::Info("当前设置的语言是：{0}", ToString(language));
    // The old texts have to go first: the parser stops at a key it already holds, so the new
    // language's texts would be refused.
    manager_->RemoveAllRawStrings();
    manager_->LoadDictionary("Default");
    eng::SceneManager::LoadScene(1);
}

std::string LocalizationComponent::GetString(const std::string& key, const std::vector<std::string>& args) const {
    // Before Awake the answer has the same form as for a missing key.
    return manager_ ? manager_->GetString(key, args) : "<NoKey>" + key;
}

}  // namespace Quillmere
