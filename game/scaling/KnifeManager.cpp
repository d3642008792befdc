/*
 * Picks the knife data, loads the template it names, makes one knife object at this object's place
 * and passes it the board, damage and speed. Without a template nothing is made; a template
 * lacking KnifeMovement still leaves a knife object in the scene, but one that was never set up.
 */
#include "game/scaling/KnifeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/GameArchitecture.h"
#include "game/core/Knife.h"
#include "game/core/PlayerStats.h"
#include "game/progression/ShopPanelModel.h"
#include "game/scaling/KnifeMovement.h"

void KnifeManager::Start() {
    if (PlayerStats::Instance && PlayerStats::Instance->currentKnife) {
        currentKnife = PlayerStats::Instance->currentKnife;
    } else {
        eng::Log::Warning("No knife found in player stats. Using default knife.");
        currentKnife = defaultKnife;
    }

    // An empty name also stands for no knife at all. With neither an equipped nor a default knife
    // the method ends at the missing-template check, so the code after it may use currentKnife
    // untested.
    const std::string templateName = currentKnife ? currentKnife->knife_prefab : std::string();
    eng::GameObject* original =
        !templateName.empty() && eng::Resources::HasTemplate(templateName) ? eng::Resources::LoadTemplate(templateName)
                                                                          : nullptr;
    if (!original) {
        eng::Log::Error("The knife template \"{}\" of knife \"{}\" is missing; no knife in the scene", templateName,
                        currentKnife ? currentKnife->DisplayName : std::string("(none)"));
        return;
    }

    eng::Transform* self = transform();
    eng::GameObject* made = eng::Instantiate(original, self->position(), self->eulerZ());
    eng::Vec3 p = made->transform()->position();
    made->transform()->SetPosition({p.x, p.y, -8});

    KnifeMovement* movement = made->GetComponent<KnifeMovement>();
    if (!movement) {
        eng::Log::Error("The knife template \"{}\" has no KnifeMovement; the knife cannot scrape", templateName);
        return;
    }
    movement->SetKnife(currentKnife);
    movement->board = board;
    const int level = GameArchitecture::Interface()->GetModel<ShopPanelModel>()->GetKnifeLevel();
    // Damage 10, upgradDamage 2 and level 3 give 10 + 2 * 3 = 16. The raised figure goes only to
    // the movement; the knife data keeps its base damage.
    movement->SetKnifeDamage(currentKnife->damage + currentKnife->upgradDamage * static_cast<float>(level));
    movement->SetKnifeSpeed(currentKnife->maxSpeed);
    eng::Log::Info("Instantiated knife: {} with speed {} and damage {}", currentKnife->DisplayName,
                   currentKnife->maxSpeed, currentKnife->damage);
}
