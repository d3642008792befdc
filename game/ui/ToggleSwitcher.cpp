/*
 * Ties each toggle to its entry at start, then lets toggle changes drive the sub-panels.
 */
#include "game/ui/ToggleSwitcher.h"

#include "engine/ui/ToggleGroup.h"

// Listeners go on before the first toggle is turned on, so the change this makes already reaches
// OnToggleChanged.
void ToggleSwitcher::Start() {
    for (size_t i = 0; i < toggleInfos.size(); ++i) {
        eng::ui::Toggle* toggle = toggleInfos[i].Toggle.Get();
        if (!toggle) continue;
        eng::Ref<ToggleSwitcher> self(this);
        // The listener holds an index, not a pointer into the vector, which could move its
        // entries.
        toggle->onValueChanged.AddListener([self, i](bool isOn) {
            if (self && i < self->toggleInfos.size()) self->OnToggleChanged(self->toggleInfos[i], isOn);
        });
    }
    // Without a first toggle there is nothing to start on; the row stays as built.
    if (!toggleInfos.empty())
        if (eng::ui::Toggle* first = toggleInfos.front().Toggle.Get()) first->SetIsOn(true);
}

// The background must move before the toggle: siblings BG, T0, T1 become T0, T1, BG and then T1,
// BG, T0.
void ToggleSwitcher::OnToggleChanged(const ToggleInfo& info, bool isOn) {
    if (eng::GameObject* subPanel = info.SubPanel.Get()) subPanel->SetActive(isOn);
    if (eng::Transform* bg = bgTrans.Get()) bg->SetAsLastSibling();
    if (eng::ui::Toggle* toggle = info.Toggle.Get()) toggle->transform()->SetAsLastSibling();
}

void ToggleSwitcher::OnDestroy() {
    for (const ToggleInfo& info : toggleInfos)
        if (eng::ui::Toggle* toggle = info.Toggle.Get()) toggle->onValueChanged.RemoveAllListeners();
}
