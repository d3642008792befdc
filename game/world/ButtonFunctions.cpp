/*
 * Thin handlers that pass a button press straight on to the scene manager, the log or the engine,
 * keeping no state.
 */
#include "game/world/ButtonFunctions.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

void ButtonFunctions::TransitionToScene(const std::string& sceneName) { eng::SceneManager::LoadScene(sceneName); }

void ButtonFunctions::PrintMessage() { eng::Log::Info("Button Pressed!"); }

void ButtonFunctions::QuitGame() {
    eng::Log::Info("Quitting Game...");
    eng::Engine::Get().RequestQuit();
}
