/*
 * Finds assets under one root folder by cleaned-up name and keeps what it has loaded, together
 * with the registered templates, in a single process-wide state. A load normalises the name, looks
 * in its cache, and only then reads a size-limited file and parses it. JSON failures are
 * remembered, while missing or bad clips are tried again on the next call. Templates are built on
 * first request and belong to the engine context that was current then. Changing the root empties
 * the caches but keeps the builders. Nothing is locked, so calls must not overlap across threads.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/WavFormat.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// The built object counts only while owner equals the current engine; otherwise LoadTemplate
// builds another. The owner pointer is compared and not followed, so it may refer to an engine
// that is gone.
struct TemplateEntry {
    std::function<void(GameObject*)> build;
    Ref<GameObject> built;
    Engine* owner = nullptr;  // the context the built object lives in
    // True only while the builder runs, so that a template asking for itself, directly or through
    // another one, gets nullptr instead of endless recursion.
    bool building = false;
};

struct State {
    std::string rootOverride;
    // The root in use, worked out on first need; empty means not resolved yet.
    std::string root;
    std::unordered_map<std::string, std::optional<nlohmann::json>> json;  // nullopt: failed, already logged
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    std::unordered_set<std::string> badClipsWarned;
    std::unordered_map<std::string, TemplateEntry> templates;
    // The type is part of the key, so one name can hold assets of two types, and the cast from
    // void in Load goes back to the type that was stored.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> typed;
    std::set<std::pair<std::type_index, std::string>> put;  // typed entries given with Put
};

// Constructed on first use, so templates can be registered from static initialisers in other
// files, whatever order those run in.
State& S() {
    static State s;
    return s;
}

std::string DefaultRoot() {
    const char* env = std::getenv("FB_ASSETS");
    // A variable that is set but empty counts as not set.
    if (env && *env) return env;
    return FB_DEFAULT_ASSETS_DIR;
}

// A relative path with '/' separators, or nullopt (logged) for anything that could leave the
// root: absolute paths, drive letters, ".." components. NUL bytes are refused too, since the
// file system would cut the name there and open something else.
std::optional<std::string> Normalise(const std::string& name, const char* what) {
    std::string p = name;
    // Must come before the checks: "..\x" becomes "../x" here, and the component scan below splits
    // on '/' only.
    for (char& c : p)
        if (c == '\\') c = '/';
    bool bad = p.empty() || p.find('\0') != std::string::npos || p.front() == '/' ||
               (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':');
    // Looks at each component between slashes. For "a/../b" it compares "a" (0 to 1), then ".." (2
    // to 4), and refuses. Names that merely contain dots, such as "a..b" or "...", pass.
    for (size_t start = 0; !bad && start <= p.size();) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        if (p.compare(start, end - start, "..") == 0 && end - start == 2) bad = true;
        start = end + 1;
    }
    if (bad) {
        Log::Error("Refused {} name \"{}\": it must be a path inside the assets directory", what, SafeLogText(name));
        return std::nullopt;
    }
    return p;
}

// Every asset file, also a sound, is far below this; FB_ASSETS may point anywhere.
constexpr size_t kAssetFileLimit = 16 * kMiB;

// The file's text, or false: *why stays empty when the file is missing and otherwise says what
// is wrong with it (not a regular file, too large, ...).
bool ReadFile(const fs::path& path, std::string& out, std::string& why) {
    BoundedFile file = ReadBoundedFile(path.string(), kAssetFileLimit);
    why = file.ok() || file.status == BoundedFile::Status::Missing ? std::string() : file.error;
    if (!file.ok()) return false;
    out = std::move(file.text);
    return true;
}

}  // namespace

void Resources::SetRoot(const std::string& assetsDir) {
    State& s = S();
    // A copy is needed, since root() returns a reference to the very string that is overwritten
    // below. Setting the same root again therefore keeps the cache.
    std::string before = root();
    s.rootOverride = assetsDir;
    s.root = assetsDir.empty() ? DefaultRoot() : assetsDir;
    if (s.root != before) ClearCache();
}

const std::string& Resources::root() {
    State& s = S();
    if (s.root.empty()) s.root = s.rootOverride.empty() ? DefaultRoot() : s.rootOverride;
    return s.root;
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& name) {
    auto rel = Normalise(name, "data asset");
    if (!rel) return std::nullopt;
    State& s = S();
    if (auto it = s.json.find(*rel); it != s.json.end()) return it->second;

    // The entry exists, as nullopt, before the file is read, so every early return below leaves a
    // remembered failure. Later calls return it without reading or logging until the cache is
    // cleared or unused assets are unloaded.
    auto& slot = s.json[*rel];
    const fs::path path = fs::path(root()) / "data" / (*rel + ".json");
    std::string text, why;
    if (!ReadFile(path, text, why)) {
        if (why.empty()) Log::Error("Data asset \"{}\" not found ({})", SafeLogText(name), SafeLogText(path.string()));
        else Log::Error("Data asset \"{}\" is not used: {} {}", SafeLogText(name), SafeLogText(path.string()), why);
        return std::nullopt;
    }
    slot = ParseJsonLimited(text, &why);
    if (!slot) Log::Error("Data asset \"{}\" is not valid JSON ({}): {}", SafeLogText(name), SafeLogText(path.string()), why);
    return slot;
}

// Not cached: each call reads the file again. A missing file is only a debug line, whereas one
// that exists but cannot be used is an error.
std::optional<std::string> Resources::LoadText(const std::string& relativePath) {
    auto rel = Normalise(relativePath, "text resource");
    if (!rel) return std::nullopt;
    std::string text, why;
    if (!ReadFile(fs::path(root()) / *rel, text, why)) {
        if (why.empty()) Log::Debug("Text resource \"{}\" not found", SafeLogText(relativePath));
        else Log::Error("Text resource \"{}\" is not used: it {}", SafeLogText(relativePath), why);
        return std::nullopt;
    }
    return text;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(const std::string& path) {
    auto rel = Normalise(path, "audio clip");
    if (!rel) return nullptr;
    std::string key = *rel;
    // Brings all spellings to one cache key: "Audio\coin" was normalised to "Audio/coin" and
    // becomes "coin". The match is case-sensitive and strips one prefix only.
    if (key.rfind("Audio/", 0) == 0) key.erase(0, 6);
    if (key.empty() || key.back() == '/') {
        Log::Error("Refused audio clip name \"{}\": no clip name after the folder", SafeLogText(path));
        return nullptr;
    }
    State& s = S();
    if (auto it = s.clips.find(key); it != s.clips.end()) return it->second;

    const fs::path file = fs::path(root()) / "audio" / (key + ".wav");
    std::string text, why;
    if (!ReadFile(file, text, why)) {
        // The game looks up clips by name and treats a missing one as silence.
        if (!why.empty() && s.badClipsWarned.insert(key).second)
            Log::Warning("Audio clip \"{}\" is not used: {} {}", SafeLogText(path), SafeLogText(file.string()), why);
        if (why.empty()) Log::Debug("Audio clip \"{}\" not found ({})", SafeLogText(path), SafeLogText(file.string()));
        return nullptr;
    }
    std::vector<uint8_t> bytes(text.begin(), text.end());
    WavFormat format;
    if (!ReadWavFormat(bytes, format, &why)) {
        // Failures are not cached, so a bad file is read on every call; the set keeps the warning
        // to one per key.
        if (s.badClipsWarned.insert(key).second)
            Log::Warning("Audio clip \"{}\" is not a usable WAV file ({}): {}", SafeLogText(path), SafeLogText(file.string()), why);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    // The clip's name is the last component only: key "sea/wave" gives the name "wave", so clips
    // in different folders can share a name.
    size_t slash = key.rfind('/');
    clip->name = slash == std::string::npos ? key : key.substr(slash + 1);
    clip->filePath = file.string();
    clip->length = format.length;
    clip->wav = std::move(bytes);
    s.clips[key] = clip;
    return clip;
}

void Resources::RegisterTemplate(const std::string& name, std::function<void(GameObject* root)> build) {
    // Rejected before the map is touched, so an earlier registration under this name stays in
    // force.
    if (!build) {
        Log::Error("Template \"{}\" registered without a builder; ignored", name);
        return;
    }
    TemplateEntry& e = S().templates[name];
    e.build = std::move(build);
    // The object made by the old builder is stale: the next LoadTemplate builds afresh.
    if (e.built && e.owner == Engine::Current()) DestroyImmediate(e.built.Get());
    e.built.Reset();
    e.owner = nullptr;
}

bool Resources::HasTemplate(const std::string& name) { return S().templates.count(name) > 0; }

std::vector<std::string> Resources::TemplateNames() {
    std::vector<std::string> names;
    names.reserve(S().templates.size());
    for (const auto& [name, entry] : S().templates) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

GameObject* Resources::LoadTemplate(const std::string& name) {
    auto it = S().templates.find(name);
    if (it == S().templates.end()) {
        Log::Error("Template \"{}\" is not registered", name);
        return nullptr;
    }
    // Entries are never erased, so this reference survives builders that register others.
    TemplateEntry& e = it->second;
    Engine& engine = Engine::Get();
    if (e.built && e.owner == &engine) return e.built.Get();
    if (e.building) {
        Log::Error("Template \"{}\" asks for itself while it is being built", name);
        return nullptr;
    }

    // Wakes are held back until the root is parked, so nothing built here ever wakes.
    engine.SuspendWakes();
    GameObject* root = GameObject::Create(name);
    engine.MoveToScene(root, Engine::kTemplateScene);
    // The raw pointer cannot show whether the builder destroyed the root; this reference is tested
    // for that after the build.
    Ref<GameObject> ref(root);
    auto build = e.build;  // the builder may register templates, replacing this one
    e.building = true;
    build(root);
    e.building = false;
    engine.ResumeWakes();

    if (!ref) {
        Log::Error("Template \"{}\" destroyed its own root while being built", name);
        return nullptr;
    }
    e.built = ref;
    e.owner = &engine;
    return root;
}

// Callers holding a clip or typed asset keep it alive, but the next load makes a separate object.
// Assets given with Put are forgotten too and must be put again. Template objects of another
// engine context are only let go, not destroyed.
void Resources::ClearCache() {
    State& s = S();
    s.json.clear();
    s.clips.clear();
    s.badClipsWarned.clear();
    s.typed.clear();
    s.put.clear();
    for (auto& [name, e] : s.templates) {
        if (e.built && e.owner == Engine::Current()) DestroyImmediate(e.built.Get());
        e.built.Reset();
        e.owner = nullptr;
    }
}

void Resources::Reset() {
    // Clears the cache only if the root really changes, hence the explicit call after it.
    // Templates are erased last, because ClearCache needs their entries to find and destroy the
    // built objects.
    SetRoot("");
    ClearCache();
    S().templates.clear();
}

// Creates an empty slot when there is none. Load keeps the reference while FromJson runs, which
// may load other assets; that works because std::map insertions leave references to its elements
// valid.
std::shared_ptr<void>& Resources::detail::Slot(std::type_index type, const std::string& name) {
    return S().typed[{type, name}];
}

std::shared_ptr<void>& Resources::detail::PutSlot(std::type_index type, const std::string& name) {
    S().put.insert({type, name});
    return S().typed[{type, name}];
}

size_t Resources::UnloadUnusedAssets() {
    State& s = S();
    // Parsed JSON is handed out as copies: nothing can hold the cached one.
    size_t dropped = s.json.size();
    // Remembered failures are in this count as well, and their names will be read and logged
    // afresh.
    s.json.clear();
    // A use count of 1 means the cache is the sole owner. With two JSON entries and three clips,
    // one of them held elsewhere, the result is 2 + 2 = 4. A clip held only by a typed asset
    // dropped below survives until the next call.
    dropped += std::erase_if(s.clips, [](const auto& entry) { return entry.second.use_count() == 1; });
    dropped += std::erase_if(s.typed, [&s](const auto& entry) {
        // Empty slots left by failed loads are skipped and not counted.
        return entry.second && entry.second.use_count() == 1 && !s.put.count(entry.first);
    });
    return dropped;
}

}  // namespace eng
