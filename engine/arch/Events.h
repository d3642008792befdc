#pragma once
// Listener lists and the handles that remove listeners, alone or with a game object.
#include <functional>
#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Component;
}

namespace eng::arch {

// Returned by every registration. Dropping it keeps the listener; UnRegister removes it;
// UnRegisterWhenGameObjectDestroyed removes it when that object is destroyed.
class UnRegisterHandle {
public:
    UnRegisterHandle() = default;
    explicit UnRegisterHandle(std::function<void()> remove)
        : remove_(std::make_shared<std::function<void()>>(std::move(remove))) {}
    void UnRegister() const;
    const UnRegisterHandle& UnRegisterWhenGameObjectDestroyed(GameObject* go) const;
    const UnRegisterHandle& UnRegisterWhenGameObjectDestroyed(const Component* c) const;

private:
    std::shared_ptr<std::function<void()>> remove_;
};

template <class... A>
class EasyEvent {
public:
    using Listener = std::function<void(A...)>;

    UnRegisterHandle Register(Listener fn) {
        int id = nextId_++;
        entries_->push_back({id, std::make_shared<Listener>(std::move(fn))});
        std::weak_ptr<std::vector<Entry>> weak = entries_;
        return UnRegisterHandle([weak, id] {
            if (auto list = weak.lock()) std::erase_if(*list, [id](const Entry& e) { return e.id == id; });
        });
    }

    // Calls the listeners registered at the moment of the call, in registration order.
    void Trigger(A... args) const {
        if (entries_->empty()) return;
        auto snapshot = *entries_;
        for (auto& e : snapshot) (*e.fn)(args...);
    }

    size_t count() const { return entries_->size(); }
    void Clear() { entries_->clear(); }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    int nextId_ = 1;
};

// A value that tells its listeners when it really changes.
template <class T>
class BindableProperty {
public:
    BindableProperty() = default;
    explicit BindableProperty(T initial) : value_(std::move(initial)) {}
    BindableProperty(const BindableProperty&) = delete;
    BindableProperty& operator=(const BindableProperty&) = delete;

    const T& Value() const { return value_; }
    void SetValue(const T& v) {
        if (v == value_) return;
        value_ = v;
        changed_.Trigger(value_);
    }
    void SetValueWithoutEvent(const T& v) { value_ = v; }
    BindableProperty& operator=(const T& v) {
        SetValue(v);
        return *this;
    }
    operator const T&() const { return value_; }

    UnRegisterHandle Register(std::function<void(T)> fn) { return changed_.Register(std::move(fn)); }
    UnRegisterHandle RegisterWithInitValue(std::function<void(T)> fn) {
        fn(value_);
        return changed_.Register(std::move(fn));
    }
    size_t listenerCount() const { return changed_.count(); }

private:
    T value_{};
    EasyEvent<T> changed_;
};

}  // namespace eng::arch
