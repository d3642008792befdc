#pragma once
// Scenes by name or build index, loaded in single mode at the end of the frame.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;

struct Scene {
    int handle = 0;
    std::string name() const;
    int buildIndex() const;
    bool isLoaded() const;
    bool IsValid() const { return handle != 0; }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

namespace SceneManager {
void AddToBuild(std::string name, std::function<void()> build);
int sceneCountInBuildSettings();
Scene GetActiveScene();
void LoadScene(const std::string& name);  // unknown names are logged and ignored
void LoadScene(int buildIndex);
// Callbacks live as long as the engine context. sceneLoaded runs after the new scene's
// objects woke; activeSceneChanged right after it (old scene, new scene).
void OnSceneLoaded(std::function<void(Scene)> fn);
void OnActiveSceneChanged(std::function<void(Scene, Scene)> fn);
}  // namespace SceneManager

}  // namespace eng
