#include "game/content/StartScene.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace {
// Hands over to the hub as it wakes, so the first frame drawn is the hub's title over the sea.
class LoadHubAtOnce : public eng::Component {
public:
    void Awake() override { eng::SceneManager::LoadScene(1); }
    bool WantsUpdates() const override { return false; }
};
}  // namespace

namespace StartScene {
void Build() { eng::GameObject::Create("Start")->AddComponent<LoadHubAtOnce>(); }
}  // namespace StartScene
