#pragma once
// The travel dialog: asks whether to sail to the map the current one leads to; "yes" hides
// it and starts the travel, "no" or a tap on the dimmed background only hides it.
#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BindTable.h"
#include "game/ui/UIBase.h"

class MapSO;

// What the panel's template binds, one field per entry (or run of entries), in entry order.
struct UIMapPanelEntries {
    eng::Ref<eng::ui::Button> UIMaskButton;
    eng::Ref<eng::ui::Text> contentText;
    eng::Ref<eng::ui::Button> YesButton;
    eng::Ref<eng::ui::Button> NoButton;

    static constexpr auto kTable = CodeBind::MakeBindTable(
        &UIMapPanelEntries::UIMaskButton, &UIMapPanelEntries::contentText, &UIMapPanelEntries::YesButton,
        &UIMapPanelEntries::NoButton);
};

class UIMapPanel : public Ostrelle::UI::UIBase, public CodeBind::TableBind<UIMapPanelEntries> {
public:
    // Put before the name of the map offered.
    static constexpr const char* kQuestion = "是否前往";

    UIMapPanel() = default;

    void OnAwake() override;
    void OnShow() override;

    eng::ui::Button* UIMaskButton() const { return Bound().UIMaskButton.Get(); }
    eng::ui::Text* contentText() const { return Bound().contentText.Get(); }
    eng::ui::Button* YesButton() const { return Bound().YesButton.Get(); }
    eng::ui::Button* NoButton() const { return Bound().NoButton.Get(); }

    // "MapSO", loaded on every read.
    std::shared_ptr<MapSO> MapSo() const;

private:
};
