#pragma once
// Reusable objects kept per class. A borrower takes an object with Acquire<T>() and owns it
// until it gives it back with Release; a given-back object is cleared and waits, with its
// other values as they were, for the next Acquire of its class. Safe to use from any thread.
#include <memory>
#include <type_traits>
#include <typeindex>

#include "game/platform/pools/IReference.h"
#include "game/platform/pools/ReferenceCollection.h"

namespace Quillmere {

class ReferencePool {
public:
    // The oldest free object of class T, or a new one when none is free.
    template <class T>
    static std::unique_ptr<T> Acquire();
    // Clears the object and keeps it for its class (its own class, not the pointer's).
    // A missing object is logged and nothing is kept.
    static void Release(std::unique_ptr<IReference> reference);
    // Makes count new objects of T and keeps them free.
    template <class T>
    static void Add(int count);
    // Drops up to count free objects of T, oldest first.
    template <class T>
    static void Remove(int count);
    template <class T>
    static void RemoveAll();
    // Drops every free object and forgets every class.
    static void ClearAll();
    // The number of classes that have a collection.
    static int Count();

private:
    static std::shared_ptr<ReferenceCollection> GetReferenceCollection(std::type_index type);

    template <class T>
    static void CheckType() {
        static_assert(std::is_base_of_v<IReference, T>, "the reference pool lends IReference objects");
        static_assert(std::is_default_constructible_v<T>, "the reference pool makes objects without arguments");
    }
};

template <class T>
std::unique_ptr<T> ReferencePool::Acquire() {
    CheckType<T>();
    std::unique_ptr<IReference> free = GetReferenceCollection(typeid(T))->Acquire();
    // A collection only ever holds objects whose own class is its class.
    if (free) return std::unique_ptr<T>(static_cast<T*>(free.release()));
    return std::make_unique<T>();
}

template <class T>
void ReferencePool::Add(int count) {
    CheckType<T>();
    GetReferenceCollection(typeid(T))->Add(count, [] { return std::make_unique<T>(); });
}

template <class T>
void ReferencePool::Remove(int count) {
    CheckType<T>();
    GetReferenceCollection(typeid(T))->Remove(count);
}

template <class T>
void ReferencePool::RemoveAll() {
    CheckType<T>();
    GetReferenceCollection(typeid(T))->RemoveAll();
}

}  // namespace Quillmere
