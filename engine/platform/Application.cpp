/*
 * Keeps the two hints and two tables of callbacks in one service of the current engine context,
 * which the setters, getters and notifications share. The language lookup uses none of that and
 * reads environment variables on each call.
 */
#include "engine/platform/Application.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

namespace {
struct ApplicationService : EngineService {
    bool runInBackground = true;  // until the game says otherwise the loop never waits for focus
    bool neverSleep = false;
    // Both tables draw from this one counter, so RemoveListener can try a token on both and hit at
    // most one listener.
    int nextToken = 1;
    std::map<int, std::function<void()>> lowMemory, quitting;
};

ApplicationService& App() { return Engine::Get().Service<ApplicationService>(); }

// Calls copies in token order, so a listener may add or remove listeners without upsetting the
// loop. One removed earlier in the same round still runs, and one added waits for the next round.
void Notify(const std::map<int, std::function<void()>>& listeners) {
    std::vector<std::function<void()>> snapshot;
    for (const auto& [token, fn] : listeners) snapshot.push_back(fn);
    for (const auto& fn : snapshot) fn();
}
}  // namespace

namespace Application {
void Quit() { Engine::Get().RequestQuit(); }
void SetRunInBackground(bool value) { App().runInBackground = value; }
bool runInBackground() { return App().runInBackground; }
void SetNeverSleep(bool value) { App().neverSleep = value; }
bool neverSleep() { return App().neverSleep; }

int AddLowMemoryListener(std::function<void()> fn) {
    ApplicationService& a = App();
    a.lowMemory[a.nextToken] = std::move(fn);
    return a.nextToken++;
}

int AddQuittingListener(std::function<void()> fn) {
    ApplicationService& a = App();
    a.quitting[a.nextToken] = std::move(fn);
    return a.nextToken++;
}

void RemoveListener(int token) {
    ApplicationService& a = App();
    a.lowMemory.erase(token);
    a.quitting.erase(token);
}

void NotifyLowMemory() { Notify(App().lowMemory); }
void NotifyQuitting() { Notify(App().quitting); }

std::string SystemLanguageCode() {
    // The first variable that is not empty decides, even when it names the C locale: "C.UTF-8"
    // gives "c" and so "", while "pt_BR.UTF-8" gives "pt".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        std::string code;
        for (const char* p = value; *p && *p != '_' && *p != '.' && *p != '@' && *p != '-'; ++p)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        if (code == "c" || code == "posix") return "";
        return code;
    }
    return "";
}
}  // namespace Application

}  // namespace eng
