#pragma once
// A picture from the sprite catalogue stretched over the widget's rectangle, tinted by
// color. Without a sprite it is a flat rectangle of its colour (backdrops, masks). A filled
// image shows only the part fillAmount says, cut along fillMethod from fillOrigin.
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    std::string sprite;  // catalogue name; empty for a flat rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top
    bool preserveAspect = false;  // fit the sprite's proportions inside the rectangle
    // Per instance; a known effect (MaterialEffects) is drawn over the rectangle instead of the picture.
    std::optional<Material> material;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

    void Draw(GraphicDrawFrame& frame) const override;

private:
    float fillAmount_ = 1;
};

}  // namespace eng::ui
