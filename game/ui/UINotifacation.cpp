#include "game/ui/UINotifacation.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/SaveSystem.h"
#include "game/core/TransformEx.h"
#include "game/ui/DialogNode.h"

namespace {
// The path of a line, as heights above where it appears and seconds per step: it rises,
// rests, dips a little and flies off.
struct Step {
    float rise;
    float seconds;
};
constexpr Step kPath[] = {{200, 1.5f}, {200, 0.5f}, {150, 0.2f}, {1000, 0.3f}};
}  // namespace

eng::arch::IArchitecture* UINotifacation::GetArchitecture() const { return GameArchitecture::Interface(); }

void UINotifacation::Start() {
    GetArchitecture()
        ->RegisterEvent<ShowNotificationEvent>(
            [self = eng::Ref<UINotifacation>(this)](const ShowNotificationEvent& e) {
                if (self) self->ShowNotification(e.content);
            })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    // The first toast of a run that cannot keep progress says so.
    if (auto* save = GetArchitecture()->GetSystem<SaveSystem>(); save && save->TakeCannotSaveNotice())
        ShowNotification(SaveSystem::kCannotSaveText);
}

void UINotifacation::ShowNotification(const std::string& content) {
    eng::ui::RectTransform* spawn = m_SpawnRectTransform.Get();
    eng::GameObject* prefab = m_DialogPrefabGameObject.Get();
    if (!spawn || !prefab) {
        eng::Log::Warning("UINotifacation on \"{}\" has no spawn area or line template", gameObject()->name());
        return;
    }
    // The old line goes with its animation: its object only goes at the end of the frame.
    for (eng::Transform* child : spawn->children()) eng::Tweens::Kill(child);
    TransformEx::RemoveAllChilden(spawn);

    eng::GameObject* line = eng::Instantiate(prefab, spawn, false);
    line->SetActive(true);
    if (auto* node = line->GetComponent<DialogNode>())
        if (node->Text) node->Text->SetText(content);

    auto* rect = dynamic_cast<eng::ui::RectTransform*>(line->transform());
    if (!rect) {
        eng::Log::Warning("The toast line template \"{}\" is no widget", prefab->name());
        eng::Destroy(line);
        return;
    }
    const float y0 = rect->anchoredPosition().y;
    eng::Sequence path = eng::Tweens::NewSequence(rect);
    for (const Step& step : kPath) path.Append(eng::Tweens::AnchorPosY(rect, y0 + step.rise, step.seconds).SetEase(eng::Ease::OutCirc));
    path.OnComplete([ref = eng::Ref<eng::GameObject>(line)] {
        if (ref) eng::Destroy(ref.Get());
    });
}
