#pragma once
// Application services of the current engine context: quitting, the run-in-background and
// never-sleep hints (the window backend reads them), low-memory and quit notifications, and
// the system language.
#include <functional>
#include <string>

namespace eng {

namespace Application {
// Asks the player loop to stop after this frame.
void Quit();

// Hints for the window backend: keep stepping while the window is in the background; keep
// the screen from dimming.
void SetRunInBackground(bool value);
bool runInBackground();
void SetNeverSleep(bool value);
bool neverSleep();

// Listeners live as long as the engine context or until removed by their token.
int AddLowMemoryListener(std::function<void()> fn);
int AddQuittingListener(std::function<void()> fn);
void RemoveListener(int token);
// The backend (or a test) reports the event.
void NotifyLowMemory();
void NotifyQuitting();

// The language code of the user's locale (LC_ALL, LC_MESSAGES, LANG, in that order; the
// part before '_', '.' or '@', lower case): "zh", "en", ...; "" when none is set or it is
// "C"/"POSIX".
std::string SystemLanguageCode();
}  // namespace Application

}  // namespace eng
