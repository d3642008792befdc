#pragma once
// The travel dialog: asks whether to sail to the map the current one leads to; "yes" hides
// it and starts the travel, "no" or a tap on the dimmed background only hides it.
#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ICSCodeBind.h"
#include "game/ui/UIBase.h"

class MapSO;

class UIMapPanel : public Ostrelle::UI::UIBase, public CodeBind::ICSCodeBind {
public:
    // Entries of the template's binding list, in order.
    static constexpr size_t kBindCount = 4;
    // Put before the name of the map offered.
    static constexpr const char* kQuestion = "是否前往";

    UIMapPanel() = default;

    void OnAwake() override;
    void OnShow() override;

    CodeBind::CSCodeBindMono* Mono() const override { return mono_.Get(); }
    eng::Transform* Transform() const override { return transform_.Get(); }
    void InitBind(CodeBind::CSCodeBindMono* csCodeBindMono) override;
    void ClearBind() override;

    eng::ui::Button* UIMaskButton() const { return UIMaskButton_.Get(); }
    eng::ui::Text* contentText() const { return contentText_.Get(); }
    eng::ui::Button* YesButton() const { return YesButton_.Get(); }
    eng::ui::Button* NoButton() const { return NoButton_.Get(); }

    // "MapSO", loaded on every read.
    std::shared_ptr<MapSO> MapSo() const;

private:
    eng::Ref<CodeBind::CSCodeBindMono> mono_;
    eng::Ref<eng::Transform> transform_;
    eng::Ref<eng::ui::Button> UIMaskButton_;
    eng::Ref<eng::ui::Text> contentText_;
    eng::Ref<eng::ui::Button> YesButton_;
    eng::Ref<eng::ui::Button> NoButton_;
};
