#pragma once
// An event with two kinds of listeners, as widgets have them (a button's onClick):
//
// - persistent listeners belong to the content: a template or scene builder wires them, each
//   naming a target object and what to call on it. They are copied with their widget, and
//   inside Instantiate the target Ref is remapped like any other, so a copied button calls
//   the copied component, never the original.
// - code listeners are added at run time with AddListener and removed with their handle or
//   all at once by RemoveAllListeners, which leaves the persistent ones alone. A copy starts
//   without them: they are closures over whatever the code had at hand.
//
// Invoke calls the persistent listeners, then the code ones, each in the order added, from a
// snapshot taken at the call. A persistent listener whose target is gone is skipped.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng::ui {

template <class... A>
class SceneEvent {
public:
    using Listener = std::function<void(A...)>;

    struct Handle {
        int id = 0;
        explicit operator bool() const { return id != 0; }
    };

    SceneEvent() = default;
    SceneEvent(const SceneEvent& other) : persistent_(other.persistent_) {}
    SceneEvent& operator=(const SceneEvent& other) {
        persistent_ = other.persistent_;
        code_.clear();
        return *this;
    }

    // Calls target->method(args...).
    template <class T, class B>
    void AddPersistentListener(T* target, void (B::*method)(A...)) {
        static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Object, T>, "the method must be the target's");
        persistent_.push_back({Ref<Object>(target), [method](Object& o, A... args) {
                                   (static_cast<T&>(o).*method)(std::forward<A>(args)...);
                               }});
    }
    // Calls fn(*target, args...): for calls with fixed arguments or several steps.
    template <class T>
    void AddPersistentListener(T* target, std::type_identity_t<std::function<void(T&, A...)>> fn) {
        static_assert(std::is_base_of_v<Object, T>, "the target must be an engine object");
        persistent_.push_back({Ref<Object>(target), [fn = std::move(fn)](Object& o, A... args) {
                                   fn(static_cast<T&>(o), std::forward<A>(args)...);
                               }});
    }

    Handle AddListener(Listener fn) {
        const int id = nextId_++;
        code_.push_back({id, std::move(fn)});
        return {id};
    }
    void RemoveListener(Handle handle) {
        std::erase_if(code_, [&](const CodeEntry& e) { return e.id == handle.id; });
    }
    void RemoveAllListeners() { code_.clear(); }

    int persistentListenerCount() const { return static_cast<int>(persistent_.size()); }
    int listenerCount() const { return static_cast<int>(code_.size()); }

    void Invoke(A... args) const {
        if (persistent_.empty() && code_.empty()) return;
        const auto persistent = persistent_;
        const auto code = code_;
        for (const auto& p : persistent)
            if (Object* target = p.target.Get()) p.call(*target, args...);
        for (const auto& c : code) c.fn(args...);
    }

private:
    struct PersistentEntry {
        Ref<Object> target;
        std::function<void(Object&, A...)> call;
    };
    struct CodeEntry {
        int id;
        Listener fn;
    };

    std::vector<PersistentEntry> persistent_;
    std::vector<CodeEntry> code_;
    int nextId_ = 1;
};

}  // namespace eng::ui
