#pragma once
// The engine service that keeps and advances tweens (LoopPhase::Tweens). Game code uses
// Tweens.h, TweenShortcuts.h and the handles rather than this class.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class TweenManager : public EngineService {
public:
    void OnPhase(LoopPhase phase) override;
    void OnComponentDestroying(Component* c) override { LoseTarget(c->GetInstanceId()); }
    void OnGameObjectDestroying(GameObject* go) override;

    uint32_t Add(std::unique_ptr<detail::TweenCore> tween);  // a new top-level tween
    detail::TweenCore* Find(uint32_t id) const;               // top-level or inside a sequence
    void Kill(detail::TweenCore* tween, bool complete);
    int KillTarget(ObjectId target, bool complete);
    // Takes a top-level tween that has not begun out of the running list, to put into a
    // sequence; null (with a warning) when that is not possible.
    std::unique_ptr<detail::TweenCore> TakeForSequence(uint32_t id, const detail::TweenCore* sequence);
    size_t activeCount() const { return byId_.size(); }

private:
    void Retire(detail::TweenCore* tween);  // quiet end; freed at the next sweep
    void LoseTarget(ObjectId object);
    void Sweep();

    std::vector<std::unique_ptr<detail::TweenCore>> running_;
    std::unordered_map<uint32_t, detail::TweenCore*> byId_;
    bool advancing_ = false;
};

}  // namespace eng
