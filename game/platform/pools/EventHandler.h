#pragma once
// A handler of kit events: what EventPool<T> calls with the sender and the event. Handlers
// are compared so that one can be subscribed once and taken out again:
//
// - one made from an object and its method equals every handler made from the same object
//   and method, so a receiver can subscribe and unsubscribe with {this, &Panel::OnVerified};
//   when the object is an engine object, the call is skipped once it has been destroyed;
// - one made from a function equals only its own copies: keep it to unsubscribe it.
//
// A default-made handler is the missing handler the pool refuses.
#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace Quillmere {

template <class T>
class EventHandler {
public:
    using Function = std::function<void(const std::any& sender, const T& e)>;

    EventHandler() = default;
    EventHandler(std::nullptr_t) {}
    explicit EventHandler(Function fn) {
        if (fn) fn_ = std::make_shared<const Function>(std::move(fn));
    }
    template <class C>
    EventHandler(C* target, void (C::*method)(const std::any&, const T&)) {
        if (!target || !method) return;
        if constexpr (std::is_base_of_v<eng::Object, C>) {
            fn_ = std::make_shared<const Function>(
                [ref = eng::Ref<C>(target), method](const std::any& sender, const T& e) {
                    if (C* alive = ref.Get()) (alive->*method)(sender, e);
                });
        } else {
            fn_ = std::make_shared<const Function>(
                [target, method](const std::any& sender, const T& e) { (target->*method)(sender, e); });
        }
        target_ = static_cast<const void*>(target);
        targetType_ = &typeid(C);
        method_ = std::make_shared<const Method<C>>(method);
        sameMethod_ = &SameMethod<C>;
    }

    explicit operator bool() const { return fn_ != nullptr; }
    void operator()(const std::any& sender, const T& e) const {
        if (fn_) (*fn_)(sender, e);
    }

    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        if (a.sameMethod_ || b.sameMethod_)
            return a.targetType_ == b.targetType_ && a.target_ == b.target_ && a.sameMethod_ == b.sameMethod_ &&
                   a.sameMethod_(a.method_.get(), b.method_.get());
        return a.fn_ == b.fn_;
    }

private:
    template <class C>
    using Method = void (C::*)(const std::any&, const T&);
    template <class C>
    static bool SameMethod(const void* a, const void* b) {
        return *static_cast<const Method<C>*>(a) == *static_cast<const Method<C>*>(b);
    }

    std::shared_ptr<const Function> fn_;
    // Set for a handler made from an object and its method.
    const void* target_ = nullptr;
    const std::type_info* targetType_ = nullptr;
    std::shared_ptr<const void> method_;
    bool (*sameMethod_)(const void*, const void*) = nullptr;
};

}  // namespace Quillmere
