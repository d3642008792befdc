#include "game/content/StartScene.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace {
class LoadHubAtFirstFrame : public eng::Component {
public:
    void Start() override { eng::SceneManager::LoadScene(1); }
};
}  // namespace

namespace StartScene {
void Build() { eng::GameObject::Create("Start")->AddComponent<LoadHubAtFirstFrame>(); }
}  // namespace StartScene
