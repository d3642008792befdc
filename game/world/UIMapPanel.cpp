/*
 * Fills the travel dialog and wires its buttons. OnAwake binds the template's fields and attaches
 * the click handlers, and OnShow rebuilds the question from the current map id, so the text
 * follows the player's position. The destination takes two lookups: the current map's row gives
 * toMapID, whose row gives the name.
 */
#include "game/world/UIMapPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/GameArchitecture.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/CodeBindExtension.h"
#include "game/ui/UIManager.h"
#include "game/world/MapManager.h"
#include "game/world/MapModel.h"
#include "game/world/MapSO.h"

std::shared_ptr<MapSO> UIMapPanel::MapSo() const { return eng::Resources::Load<MapSO>("MapSO"); }

void UIMapPanel::OnAwake() {
    UIBase::OnAwake();
    // Binding has to come before the button getters below, which read the bound entries.
    CodeBind::CodeBindExtension::InitBind(*this, gameObject.Get());

    auto hide = [] { Ostrelle::UI::UIManager::Instance().HidePanel<UIMapPanel>(); };
    // Takes its own copy of hide, since the local is gone when the click comes.
    AddButtonClickListener(YesButton(), [hide] {
        hide();
        MapManager::Instance()->AutoChangeMap();
    });
    AddButtonClickListener(NoButton(), hide);
    AddButtonClickListener(UIMaskButton(), hide);
}

void UIMapPanel::OnShow() {
    UIBase::OnShow();
    std::shared_ptr<MapSO> maps = MapSo();
    if (!maps) return;  // its load has logged why
    const auto& rows = maps->GetMapDic();
    const int current = GameArchitecture::Interface()->GetModel<MapModel>()->currentMapId.Value();
    auto from = rows.find(current);
    if (from == rows.end()) {
        eng::Log::Error("MapSO has no map {}; the travel dialog's text is left as it was", current);
        return;
    }
    auto to = rows.find(from->second.toMapID);
    if (to == rows.end()) {
        eng::Log::Error("MapSO has no map {} (where map {} leads); the travel dialog's text is left as it was",
                        from->second.toMapID, current);
        return;
    }
    if (eng::ui::Text* text = contentText()) text->SetText(std::string(kQuestion) + to->second.mapName);
}
