#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Shared by every engine context, so that a stale handle never names a newer tween.
uint32_t g_nextId = 1;
}  // namespace

uint32_t TweenManager::Add(std::unique_ptr<detail::TweenCore> tween) {
    tween->id = g_nextId++;
    byId_[tween->id] = tween.get();
    uint32_t id = tween->id;
    running_.push_back(std::move(tween));
    return id;
}

detail::TweenCore* TweenManager::Find(uint32_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void TweenManager::OnPhase(LoopPhase phase) {
    if (phase != LoopPhase::Tweens) return;
    Sweep();
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    advancing_ = true;
    // Tweens made by callbacks during this pass begin next frame.
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        detail::TweenCore* t = running_[i].get();
        if (!t || t->killed) continue;
        if (!t->TargetsAlive()) {
            Retire(t);
            continue;
        }
        t->position += t->unscaled ? unscaled : scaled;
        t->Goto(t->position);
        if (t->lost || t->completed) Retire(t);
    }
    advancing_ = false;
    Sweep();
}

void TweenManager::Retire(detail::TweenCore* tween) {
    tween->killed = true;
    std::vector<uint32_t> ids;
    tween->CollectIds(ids);
    for (uint32_t id : ids) byId_.erase(id);
}

void TweenManager::Sweep() {
    if (advancing_) return;
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](auto& t) { return !t || t->killed; }),
                   running_.end());
}

void TweenManager::Kill(detail::TweenCore* tween, bool complete) {
    if (!tween || tween->killed) return;
    if (tween->parent) {
        Log::Warning("A tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete && tween->Cycles() > 0) tween->Goto(tween->Length());
    Retire(tween);
    // Freed at the next sweep: a callback of this very tween may be what killed it.
}

int TweenManager::KillTarget(ObjectId target, bool complete) {
    if (!target) return 0;
    std::vector<detail::TweenCore*> hit;
    for (auto& t : running_)
        if (t && !t->killed && t->hasTarget && t->target.id() == target) hit.push_back(t.get());
    for (detail::TweenCore* t : hit) Kill(t, complete);
    return static_cast<int>(hit.size());
}

void TweenManager::OnGameObjectDestroying(GameObject* go) { LoseTarget(go->GetInstanceId()); }

void TweenManager::LoseTarget(ObjectId object) {
    for (auto& t : running_)
        if (t && !t->killed && t->UsesTarget(object)) Retire(t.get());
}

std::unique_ptr<detail::TweenCore> TweenManager::TakeForSequence(uint32_t id, const detail::TweenCore* sequence) {
    detail::TweenCore* t = Find(id);
    const char* why = nullptr;
    if (!t)
        why = "it is no longer alive";
    else if (t == sequence)
        why = "a sequence cannot hold itself";
    else if (t->parent)
        why = "it is in a sequence already";
    else if (t->started)
        why = "it has already begun";
    if (why) {
        Log::Warning("Tween not added to the sequence: {}", why);
        return nullptr;
    }
    auto it = std::find_if(running_.begin(), running_.end(), [&](auto& p) { return p.get() == t; });
    std::unique_ptr<detail::TweenCore> taken = std::move(*it);
    taken->position = 0;
    if (!advancing_) running_.erase(it);  // else the empty slot goes at the sweep
    return taken;
}

}  // namespace eng
