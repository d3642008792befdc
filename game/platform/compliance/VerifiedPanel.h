#pragma once
// The real-name panel: the entry of a name and an identity number, the closing notice, and
// the play-time tips. It talks to the compliance component through the kit's events.
#include <any>
#include <string>

#include "engine/async/Routines.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Quillmere {

class VerifiedAdultEventArgs;
class VerifiedFailedEventArgs;
class VerifiedQuitGameArgs;
class VerifiedTipsArgs;
class VerifiedUnderageEventArgs;
class GlobalEventArgs;

class VerifiedPanel : public eng::Component {
public:
    static constexpr const char* kWrongEntry = "请输入正确的身份信息";
    static constexpr float kQuitSeconds = 5.0f;

    eng::Ref<eng::ui::InputField> IptFieldUserName;
    eng::Ref<eng::ui::InputField> IptFieldIdentityNum;
    eng::Ref<eng::ui::Button> BtnConfirm;
    eng::Ref<eng::ui::Text> TextError;
    eng::Ref<eng::ui::Text> Text_Verified;
    eng::Ref<eng::GameObject> Panel_Verified;
    eng::Ref<eng::GameObject> Panel_Curfew;
    eng::Ref<eng::ui::Text> TextCurfew;
    eng::Ref<eng::GameObject> Panel_Tips;
    eng::Ref<eng::ui::Text> TextTipsLeftTime;
    eng::Ref<eng::ui::Text> TextTipsContent;
    eng::Ref<eng::ui::Button> BtnQuit;       // on the closing notice
    eng::Ref<eng::ui::Button> BtnTipsClose;  // on the tips

    // Listens from the moment it is made: the first play-time answer may come before its first frame.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    void OnBtnConfirmClick();
    void ShowErrorText(const std::string& text);
    void OnBtnQuitClick();
    void QuitGame();
    void OnBtnTipsCloseClick();
    void ConfirmInteractable(bool interactable);

private:
    void OnVerifiedFailed(const std::any& sender, const GlobalEventArgs& e);
    void OnVerifiedUnderage(const std::any& sender, const GlobalEventArgs& e);
    void OnVerifiedAdult(const std::any& sender, const GlobalEventArgs& e);
    void OnQuitGame(const std::any& sender, const GlobalEventArgs& e);
    void OnTips(const std::any& sender, const GlobalEventArgs& e);
    void Subscribe(bool on);

    bool subscribed_ = false;
};

}  // namespace Quillmere
