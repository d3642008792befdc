#pragma once
// The free objects of one class in the reference pool, oldest first. Safe to use from any
// thread; the lock covers only the queue.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "game/platform/pools/IReference.h"

namespace Quillmere {

class ReferenceCollection {
public:
    // The oldest free object, or nullptr when none is free.
    std::unique_ptr<IReference> Acquire();
    // Appends an object that is already cleared.
    void Release(std::unique_ptr<IReference> reference);
    // Makes count new objects with make and appends them.
    void Add(int count, const std::function<std::unique_ptr<IReference>()>& make);
    // Drops up to count free objects, oldest first.
    void Remove(int count);
    void RemoveAll();

private:
    std::deque<std::unique_ptr<IReference>> m_References;
    std::mutex lock_;
};

}  // namespace Quillmere
