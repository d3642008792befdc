#pragma once
// The handle of a scene controller of which the first instance wins:
//
//     class ShopManager : public eng::Component {
//     public:
//         static inline SceneSingleton<ShopManager> Instance;
//         void Awake() override { if (!Instance.Claim(this, {.keepAcrossLoads = true})) return; ... }
//
// It reads like the eng::Ref it holds (null once the object is gone) and registers its own
// reset with the session when first set, so a new run never finds an old instance.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/SessionReset.h"

struct SingletonRules {
    bool keepAcrossLoads = false;  // the winner is kept when another scene loads
    bool hideCopy = false;         // a losing copy is switched off at once, not only destroyed
    bool copyAlone = false;        // a losing copy destroys only itself, not its object
};

template <class T>
class SceneSingleton {
public:
    SceneSingleton() = default;
    SceneSingleton(const SceneSingleton&) = delete;
    SceneSingleton& operator=(const SceneSingleton&) = delete;

    SceneSingleton& operator=(T* self) {
        handle_ = self;
        if (self) SessionReset::Add(SessionReset::Phase::Holders, this, &ResetStep, &HeldStep);
        return *this;
    }

    // The first wake-up: true when self is (now) the instance. A copy that wakes while
    // another one holds the place loses, and its whole object goes at the end of the frame
    // (or only the copy itself, with copyAlone).
    bool Claim(T* self, SingletonRules rules = {}) {
        if (handle_ && handle_.Get() != self) {
            if (rules.hideCopy) self->gameObject()->SetActive(false);
            if (rules.copyAlone)
                eng::Destroy(self);
            else
                eng::Destroy(self->gameObject());
            return false;
        }
        *this = self;
        if (rules.keepAcrossLoads) eng::DontDestroyOnLoad(self->gameObject());
        return true;
    }

    T* Get() const { return handle_.Get(); }
    T* operator->() const { return handle_.Get(); }
    T& operator*() const { return *handle_.Get(); }
    explicit operator bool() const { return static_cast<bool>(handle_); }
    operator eng::Ref<T>() const { return handle_; }
    bool operator==(const T* other) const { return handle_.Get() == other; }
    void Reset() { handle_.Reset(); }

private:
    static void ResetStep(void* self) { static_cast<SceneSingleton*>(self)->Reset(); }
    // Any id counts, even of an object already gone: a fresh run holds none.
    static bool HeldStep(const void* self) {
        return static_cast<const SceneSingleton*>(self)->handle_.id() != eng::ObjectId{};
    }

    eng::Ref<T> handle_;
};
