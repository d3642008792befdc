/*
 * Puts a scene interface over the engine singleton. A Scene carries only an integer handle and
 * asks the engine afresh on each query, while the SceneManager functions add to the engine's build
 * list and listener lists or pass on load requests. A scene name is turned into its position in
 * the build list before the request is made.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

std::string Scene::name() const {
    // The lookup can come back null; the name is then empty, the build index -1 and isLoaded
    // false.
    auto* s = Engine::Get().scene(handle);
    return s ? s->name : std::string{};
}
int Scene::buildIndex() const {
    auto* s = Engine::Get().scene(handle);
    return s ? s->buildIndex : -1;
}
bool Scene::isLoaded() const {
    auto* s = Engine::Get().scene(handle);
    return s && s->loaded;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    // Roots come in the order of the engine's object list. The pointers are non-owning, so keep a
    // Ref if one must outlast the moment.
    std::vector<GameObject*> out;
    for (auto& go : Engine::Get().objects())
        if (go && go->sceneHandle() == handle && !go->transform()->parent()) out.push_back(go.get());
    return out;
}

void SceneManager::AddToBuild(std::string name, std::function<void()> build) {
    // The position in this list is the build index, so the order of AddToBuild calls matters.
    Engine::Get().buildList().push_back({std::move(name), std::move(build)});
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Get().buildList().size()); }

Scene SceneManager::GetActiveScene() { return Scene{Engine::Get().activeScene()}; }

void SceneManager::LoadScene(const std::string& name) {
    auto& list = Engine::Get().buildList();
    // The first match wins; a later scene with the same name can be requested only by index.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) {
            Engine::Get().RequestLoad(static_cast<int>(i));
            return;
        }
    Log::Error("Scene '{}' couldn't be loaded because it is not in the build list", name);
}

void SceneManager::LoadScene(int buildIndex) { Engine::Get().RequestLoad(buildIndex); }

void SceneManager::OnSceneLoaded(std::function<void(Scene)> fn) {
    // The engine's listeners receive bare handles, so the lambda owns the callback and wraps the
    // handle in a Scene.
    Engine::Get().sceneLoadedListeners().push_back([fn = std::move(fn)](int h) { fn(Scene{h}); });
}

void SceneManager::OnActiveSceneChanged(std::function<void(Scene, Scene)> fn) {
    Engine::Get().activeSceneChangedListeners().push_back(
        [fn = std::move(fn)](int a, int b) { fn(Scene{a}, Scene{b}); });
}

}  // namespace eng
