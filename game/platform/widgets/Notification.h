#pragma once
// The kit's toast: a short text over the game for some seconds. One toast for the run, made
// from the template "Notification" on first use and kept across scene loads. Its first child
// is the part that shows; the first image and the first text below it are filled in.
#include <mutex>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace AdEvent {

class Notification : public eng::Component {
public:
    static inline eng::Ref<Notification> instance;
    static inline std::recursive_mutex SyncRoot;
    static constexpr float DisplaySeconds = 2.0f;

    eng::Ref<eng::GameObject> obj;
    eng::Ref<eng::ui::Image> image;
    eng::Ref<eng::ui::Text> text;
    eng::Color primaryColor = eng::Color::white();

    // The toast, made on first use; nullptr (logged) when the template is missing.
    static Notification* Instance();

    // Shows the text for that many seconds of game time. A toast shown meanwhile takes the
    // text over at once, but the earlier wait still hides it when it ends.
    void Notify(const std::string& content, float seconds);
    void Notify(const std::string& content, eng::Color colour, float seconds);

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    eng::Task HideAfter(float seconds);
};

}  // namespace AdEvent
