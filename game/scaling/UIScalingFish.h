#pragma once
// The scaling screen's bars and buttons: the good and bad bars follow every scale that ends,
// the done marker shows once every scale of the fish has ended, a held trash button throws
// the board fish away, and the one-tap button scales every waiting fish for an advertisement.
// It also turns the end of the head cut into NextFishCommand.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/ClickAndPressButton.h"

class UIScalingFish : public eng::Component {
public:
    static constexpr const char* kStoreFullNotice = "库存已满，请返回船上";
    static constexpr const char* kNoFishNotice = "请先钓鱼，再刮鳞";
    static constexpr const char* kOneTapDoneNotice = "一键刮鳞成功";
    // Share of the attainable value a one-tap scaled fish is worth.
    static constexpr float kOneTapValueShare = 0.8f;

    // Scene data.
    eng::Ref<ClickAndPressButton> m_TrashClickAndPressButton;  // throws on a hold
    eng::Ref<eng::ui::Button> m_NextFishButton;                // hidden; nothing uses it
    eng::Ref<eng::ui::Button> m_OneTapScalButton;
    eng::Ref<eng::ui::Image> m_GoodProgressImage;  // fill: share of removed scales
    eng::Ref<eng::ui::Image> m_BadProgressImage;   // fill: share of broken scales
    eng::Ref<eng::GameObject> m_DoneObject;        // shown once every scale has ended

    ClickAndPressButton* TrashClickAndPressButton() const { return m_TrashClickAndPressButton.Get(); }
    eng::ui::Button* NextFishButton() const { return m_NextFishButton.Get(); }
    eng::ui::Button* OneTapScalButton() const { return m_OneTapScalButton.Get(); }
    eng::ui::Image* GoodProgressImage() const { return m_GoodProgressImage.Get(); }
    eng::ui::Image* BadProgressImage() const { return m_BadProgressImage.Get(); }
    eng::GameObject* DoneObject() const { return m_DoneObject.Get(); }

    void ThrowFish();
    // The one-tap button: asks for the rewarded advertisement unless there is nothing to do.
    void OnOneTapClick();
    // The reward of one-tap scaling. It may come long after the click, when the scene (and this
    // screen) is gone, so it reads nothing but the stores and the event bus.
    static void OneTapScal();

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void SetFills(float good, float bad);
    void ShowDone(bool value);
    void OnScale();
};
