#pragma once
// Resources by name over the assets directory: JSON data assets (assets/data/<name>.json),
// plain text, audio clips (assets/audio/<name>.wav, "Audio\\coin" and "Audio/coin" alike)
// and templates, which game code registers as builder functions and which are built once,
// parked inactive, and copied with Instantiate.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

class GameObject;
class AudioClip;

namespace Resources {
// An empty assetsDir restores the default: the FB_ASSETS environment variable, else the
// source tree's assets/. Changing the root forgets everything loaded from the old one.
void SetRoot(const std::string& assetsDir);
const std::string& root();

// Names and paths are relative to the root; '\\' separates like '/'. A name that is absolute
// or has a ".." component is refused with an error log, so nothing outside the root is read.

// Parsed JSON of assets/data/<name>.json, cached; nullopt (and an error log naming it, once
// per name) when missing, malformed or nested deeper than ParseJsonLimited allows.
std::optional<nlohmann::json> LoadJson(const std::string& name);
// The file's bytes as they are; nullopt when it is missing (the caller says why it wanted it).
std::optional<std::string> LoadText(const std::string& relativePath);
// "Audio\\coin", "Audio/coin" and "coin" all give assets/audio/coin.wav, cached. Missing: nullptr,
// silently and looked for again next time. A file that is not PCM WAV: nullptr and a warning.
std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);

// Templates. A registered builder runs on the first LoadTemplate, on a root object named like
// the template that sits in Engine::kTemplateScene: it and everything built under it stay
// inactive (no Awake) until copied with Instantiate. A template whose object is gone (a new
// engine context) is built again. Registering a name again replaces the builder.
void RegisterTemplate(const std::string& name, std::function<void(GameObject* root)> build);
bool HasTemplate(const std::string& name);
std::vector<std::string> TemplateNames();  // every registered name, sorted
GameObject* LoadTemplate(const std::string& name);  // nullptr (logged) when unknown

// Typed data assets shared by name: T::FromJson(const nlohmann::json&, const std::string& name)
// returns std::shared_ptr<T>; in-memory assets can be put with Put.
template <class T>
std::shared_ptr<T> Load(const std::string& name);
template <class T>
void Put(const std::string& name, std::shared_ptr<T> asset);

// Drops the cached assets that nothing outside the cache holds any more (parsed JSON, clips
// and typed assets loaded by name), so that they are read again on their next load. Assets
// given with Put and built templates stay. Returns how many were dropped.
size_t UnloadUnusedAssets();

// Forget every cached asset and built template (tests; a new engine context). Template
// registrations stay; built template objects still alive are destroyed.
void ClearCache();
// Back to what a fresh program has: the default root, nothing cached or put, and no template
// registered (built template objects of the current context are destroyed).
void Reset();

namespace detail {
std::shared_ptr<void>& Slot(std::type_index type, const std::string& name);
std::shared_ptr<void>& PutSlot(std::type_index type, const std::string& name);  // kept by UnloadUnusedAssets
}
}  // namespace Resources

template <class T>
std::shared_ptr<T> Resources::Load(const std::string& name) {
    auto& slot = detail::Slot(typeid(T), name);
    if (slot) return std::static_pointer_cast<T>(slot);
    auto json = LoadJson(name);
    if (!json) return nullptr;
    std::shared_ptr<T> asset;
    {
        // A file of many bad entries names the first few and counts the rest.
        LimitedLogScope problems("Data asset \"" + SafeLogText(name) + "\"");
        asset = T::FromJson(*json, name);
    }
    slot = asset;
    return asset;
}

template <class T>
void Resources::Put(const std::string& name, std::shared_ptr<T> asset) {
    detail::PutSlot(typeid(T), name) = std::move(asset);
}

}  // namespace eng
