#pragma once
// The knife in the scaling scene follows the pointer, kept whole on the board and in view (so
// neither its tip is cut off at the frame's edge nor does it slide under the screen's panels
// above and below the board). It decides nothing on contact: the scales read its damage, its
// speed limit and the pointer's speed when it touches them.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Knife;
class MouseSpeed;
namespace eng {
class Camera;
class SpriteRenderer;
}  // namespace eng

class KnifeMovement : public eng::Component {
public:
    // While the done dialog is open the knife must not scrape behind it.
    static constexpr const char* kConfirmDialogName = "ConfirmUI(Clone)";

    std::shared_ptr<Knife> knife;
    eng::Ref<MouseSpeed> mouseSpeedScript;
    eng::Ref<eng::SpriteRenderer> board;  // where the knife is kept; none: wherever the pointer is
    float knifeDamage = 0;  // durability taken per accepted contact
    int knifeMaxSpeed = 0;  // pointer speed above which a plain scale may break

    void SetKnife(std::shared_ptr<Knife> newKnife);
    void SetKnifeDamage(float damage) { knifeDamage = damage; }
    void SetKnifeSpeed(int speed) { knifeMaxSpeed = speed; }
    float GetKnifeDamage() const { return knifeDamage; }
    int GetKnifeSpeed() const { return knifeMaxSpeed; }

    float GetMouseSpeed() const;
    bool MoveLeftToRight() const;

    void Start() override;
    void Update() override;

private:
    void KeepOnTheBoard(const eng::Camera& camera);
};
