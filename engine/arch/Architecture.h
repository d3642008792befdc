/*
 * Ties a game's models, systems, commands and events together through one container. Registering
 * an object gives the container ownership and hands the object a pointer back, through which it
 * reaches other models, systems and the event bus; a command gets the same pointer just before it
 * runs. Lookups and events are keyed by the exact static type used in the call, so asking for a
 * base class does not find a derived registration. Start fills the container and then initialises
 * its contents, and Architecture<T> does this on the first call to Interface().
 */
#pragma once
// The architecture facility: a container of models and systems by exact type, commands
// run at once, and a bus of typed events delivered to listeners of exactly that type.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/arch/Events.h"

namespace eng::arch {

class IArchitecture;

// Base of both models and systems. The protected helpers go through architecture_ without checking
// it, so they may be used only after SetArchitecture, which registration calls before Init; a
// constructor is too early.
class IModel {
public:
    virtual ~IModel() = default;
    IArchitecture* GetArchitecture() const { return architecture_; }
    void SetArchitecture(IArchitecture* a) { architecture_ = a; }
    virtual void Init() {
        if (initialized_) return;
        // Set before OnInit runs, so a nested or repeated Init returns at once and OnInit runs
        // only once.
        initialized_ = true;
        OnInit();
    }
    bool initialized() const { return initialized_; }

protected:
    virtual void OnInit() {}
    template <class M> M* GetModel() const;
    template <class S> S* GetSystem() const;
    template <class E> void SendEvent() const;
    template <class E> void SendEvent(const E& e) const;

private:
    IArchitecture* architecture_ = nullptr;
    bool initialized_ = false;
};

using AbstractModel = IModel;
using AbstractSystem = IModel;  // same shape: a plain object with OnInit

// One action run against an architecture. SendCommand sets the pointer before Execute, so
// OnExecute can use the helpers, while the command's constructor cannot.
class ICommand {
public:
    virtual ~ICommand() = default;
    void SetArchitecture(IArchitecture* a) { architecture_ = a; }
    IArchitecture* GetArchitecture() const { return architecture_; }
    void Execute() { OnExecute(); }

protected:
    virtual void OnExecute() = 0;
    template <class M> M* GetModel() const;
    template <class S> S* GetSystem() const;
    template <class E> void SendEvent() const;
    template <class E> void SendEvent(const E& e) const;

private:
    IArchitecture* architecture_ = nullptr;
};
using AbstractCommand = ICommand;

// The event bus: one listener list per exact event type.
class TypeEventSystem {
public:
    template <class E>
    UnRegisterHandle Register(std::function<void(const E&)> fn) {
        return Channel<E>().Register(std::move(fn));
    }
    template <class E>
    void Send(const E& e) {
        // Sending does not create a channel: an event type nobody has registered for ends here.
        auto it = channels_.find(typeid(E));
        if (it == channels_.end()) return;
        // The cast holds because Channel<E> is the only place that fills the slot for typeid(E),
        // and it stores a Holder<E> there.
        static_cast<Holder<E>*>(it->second.get())->event.Trigger(e);
    }
    template <class E>
    size_t ListenerCount() const {
        auto it = channels_.find(typeid(E));
        return it == channels_.end() ? 0 : static_cast<Holder<E>*>(it->second.get())->event.count();
    }
    // Drops every listener. Handles given out earlier keep only a weak reference to their list, so
    // using one afterwards does nothing.
    void Clear() { channels_.clear(); }

private:
    // Lets channels of different event types share one map; the virtual destructor lets each
    // Holder<E> be destroyed through this base.
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class E>
    struct Holder : HolderBase {
        EasyEvent<const E&> event;
    };
    template <class E>
    EasyEvent<const E&>& Channel() {
        auto& slot = channels_[typeid(E)];
        if (!slot) slot = std::make_unique<Holder<E>>();
        return static_cast<Holder<E>*>(slot.get())->event;
    }
    std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> channels_;
};

class IArchitecture {
public:
    virtual ~IArchitecture() = default;

    template <class M>
    void RegisterModel(std::unique_ptr<M> model) {
        model->SetArchitecture(this);
        IModel* raw = model.get();
        // The map serves lookups and the vector owns the object and keeps the order. A second
        // registration of the same type redirects GetModel to the new one, while the first stays
        // owned and alive.
        models_[typeid(M)] = raw;
        modelOrder_.push_back(std::move(model));
        // Before Start has finished, initialisation is left to Start; a model added later has no
        // such pass coming and is initialised here.
        if (started_) raw->Init();
    }
    template <class S>
    void RegisterSystem(std::unique_ptr<S> system) {
        system->SetArchitecture(this);
        IModel* raw = system.get();
        systems_[typeid(S)] = raw;
        systemOrder_.push_back(std::move(system));
        if (started_) raw->Init();
    }
    template <class M>
    M* GetModel() const {
        auto it = models_.find(typeid(M));
        return it == models_.end() ? nullptr : static_cast<M*>(it->second);
    }
    template <class S>
    S* GetSystem() const {
        auto it = systems_.find(typeid(S));
        return it == systems_.end() ? nullptr : static_cast<S*>(it->second);
    }
    template <class C>
    void SendCommand() {
        // The command lives on the stack for this call only, so it needs a default constructor and
        // nothing may keep a pointer to it. Use the overload below for a command that carries
        // data.
        C command;
        SendCommand(command);
    }
    void SendCommand(ICommand& command) {
        command.SetArchitecture(this);
        command.Execute();
    }
    template <class E>
    void SendEvent() {
        events_.Send(E{});
    }
    template <class E>
    void SendEvent(const E& e) {
        events_.Send(e);
    }
    template <class E>
    UnRegisterHandle RegisterEvent(std::function<void(const E&)> fn) {
        return events_.Register<E>(std::move(fn));
    }
    TypeEventSystem& events() { return events_; }
    bool started() const { return started_; }

protected:
    virtual void Init() = 0;
    // Runs Init, then every model's and system's initialisation in registration order.
    void Start() {
        Init();
        // Models come before systems, so a system's OnInit can rely on models that are already
        // initialised.
        for (auto& m : modelOrder_) m->Init();
        for (auto& s : systemOrder_) s->Init();
        started_ = true;
    }

private:
    std::unordered_map<std::type_index, IModel*> models_;
    std::unordered_map<std::type_index, IModel*> systems_;
    // Members are destroyed in reverse order of declaration, so systems go before the models they
    // may point to.
    std::vector<std::unique_ptr<IModel>> modelOrder_;
    std::vector<std::unique_ptr<IModel>> systemOrder_;
    TypeEventSystem events_;
    bool started_ = false;
};

// The container made for the game's own class T, with a typed static access point.
// The instance is published before it starts, so a model reaching Interface() from its
// initialisation finds the one being built instead of making a second.
template <class T>
class Architecture : public IArchitecture {
public:
    static T* Interface() {
        if (!instance_) {
            instance_ = new T();
            instance_->Start();
        }
        return instance_;
    }
    static bool Exists() { return instance_ != nullptr; }
    // Forgets the container and everything it holds; the next Interface() builds a new one.
    static void ResetInstance() {
        delete instance_;
        instance_ = nullptr;
    }

private:
    static inline T* instance_ = nullptr;
};

// Defined down here because the bodies call templates of IArchitecture, which is only forward
// declared where IModel and ICommand are written.
template <class M> M* IModel::GetModel() const { return architecture_->GetModel<M>(); }
template <class S> S* IModel::GetSystem() const { return architecture_->GetSystem<S>(); }
template <class E> void IModel::SendEvent() const { architecture_->SendEvent<E>(); }
template <class E> void IModel::SendEvent(const E& e) const { architecture_->SendEvent<E>(e); }
template <class M> M* ICommand::GetModel() const { return architecture_->GetModel<M>(); }
template <class S> S* ICommand::GetSystem() const { return architecture_->GetSystem<S>(); }
template <class E> void ICommand::SendEvent() const { architecture_->SendEvent<E>(); }
template <class E> void ICommand::SendEvent(const E& e) const { architecture_->SendEvent<E>(e); }

}  // namespace eng::arch
