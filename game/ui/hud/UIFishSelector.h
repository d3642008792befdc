#pragma once
// The strip of fish icons beside the HUD: it folds out sideways to show the fish of one
// store, most recently stored first, and a click on an icon picks the fish the next station
// takes. It is rebuilt when a fish is taken from a store (OnGetNextFishEvent), not on every
// catch.
#include <vector>

#include "engine/arch/Architecture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class FishIcon;

enum class FishScaleType { Unscale = 0, Scale = 1 };

class UIFishSelector : public eng::Component {
public:
    // Scene data.
    eng::Ref<eng::ui::RectTransform> m_SelectorRectTransform;  // the sliding strip
    eng::Ref<eng::ui::RectTransform> m_ContentRectTransform;   // parent of the icons
    eng::Ref<eng::ui::Button> m_FoldButton;
    eng::Ref<eng::GameObject> m_FishIconPrefabGameObject;      // icon template carrying a FishIcon
    FishScaleType fishScaleType = FishScaleType::Unscale;

    float startPosx = -368;  // anchored x of the folded strip
    int maxDisplayCount = 4;  // the most icons counted in the fold-out width
    float freeSpace = 80;
    float iconWidth = 180;
    bool isFoldOut = false;
    std::vector<eng::Ref<FishIcon>> fishIcons;  // of the last refresh, in creation order
    eng::Ref<FishIcon> currentActiveFishIcon;

    static constexpr float kFoldSeconds = 0.8f;

    eng::ui::RectTransform* SelectorRectTransform() const { return m_SelectorRectTransform.Get(); }
    eng::ui::RectTransform* ContentRectTransform() const { return m_ContentRectTransform.Get(); }
    eng::ui::Button* FoldButton() const { return m_FoldButton.Get(); }
    eng::GameObject* FishIconPrefabGameObject() const { return m_FishIconPrefabGameObject.Get(); }

    eng::arch::IArchitecture* GetArchitecture() const;

    // Anchored x of the strip folded out over count fish.
    float FoldOutPosx(size_t count) const;

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void Refresh();
    void OnFoldButton();
    void OnIconClicked(FishIcon* icon);
    void MoveStripTo(float x);
    size_t StoreCount() const;
};
