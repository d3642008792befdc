#pragma once
// Every game object and component is an Object with a handle id. Code keeps Ref<T> handles,
// never raw pointers to other objects: a Ref reads as null once its object is destroyed.
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace eng {

struct ObjectId {
    uint32_t index = 0;  // 0 is the null id
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
    constexpr uint64_t key() const { return (static_cast<uint64_t>(generation) << 32) | index; }
};

class Object;

// Process-wide table from ids to live objects. Slots are reused with a new generation.
namespace ObjectRegistry {
ObjectId Reserve();                     // a fresh id with no object yet
void Bind(ObjectId id, Object* object);  // attach an object to a reserved id
void Release(ObjectId id);              // the object is gone: every Ref to it reads null
Object* Resolve(ObjectId id);
size_t LiveCount();
}  // namespace ObjectRegistry

// Active while Instantiate copies a subtree: copies of objects take the ids reserved for
// them, and every Ref copied inside the subtree is redirected to its counterpart.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Map(ObjectId original, ObjectId copy) { map_[original.key()] = copy; }
    static CloneContext* Active();
    static ObjectId Remap(ObjectId id);
    ObjectId CopyIdFor(ObjectId original) const;

private:
    std::unordered_map<uint64_t, ObjectId> map_;
    CloneContext* previous_;
};

class Object {
public:
    Object();
    Object(const Object& other);  // inside a CloneContext takes the reserved id
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId GetInstanceId() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

protected:
    std::string name_;

private:
    ObjectId id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* p) : id_(p ? p->GetInstanceId() : ObjectId{}) {}
    Ref(const Ref& o) : id_(CloneContext::Remap(o.id_)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : id_(CloneContext::Remap(o.id())) {}
    Ref& operator=(const Ref& o) {
        id_ = CloneContext::Remap(o.id_);
        return *this;
    }

    T* Get() const {
        Object* o = ObjectRegistry::Resolve(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return Get() == p; }
    ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

private:
    ObjectId id_;
};

}  // namespace eng
