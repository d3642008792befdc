#pragma once
// Small helpers shared by the task and routine tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace asynctest {

// Counts live instances: a local of a coroutine that must be destroyed when it ends.
struct Alive {
    explicit Alive(int* count) : count_(count) { ++*count_; }
    ~Alive() { --*count_; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;

private:
    int* count_;
};

// Runs test code from the component hooks.
class Probe : public eng::Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onFixedUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override {
        if (onFixedUpdate) onFixedUpdate();
    }
};

inline std::string At(const std::string& what) { return what + "@" + std::to_string(eng::Time::frameCount()); }

}  // namespace asynctest
