#pragma once
// The engine service behind Host and HostMessages: the bridge, the queued host messages and
// the registered message handlers of the current engine context.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostMessages.h"

namespace eng {

class HostService : public EngineService {
public:
    void OnPhase(LoopPhase phase) override;
    void OnComponentDestroying(Component* c) override;

    std::unique_ptr<HostBridge> bridge;

    struct Registration {
        Ref<Component> owner;
        std::string method;
        HostMessages::Handler handler;
    };
    std::vector<Registration> handlers;

    struct Message {
        std::string objectName, method, text;
    };
    void Queue(Message m);
    bool Deliver(const Message& m);

private:
    std::mutex queueLock_;
    std::vector<Message> queue_;
};

}  // namespace eng
