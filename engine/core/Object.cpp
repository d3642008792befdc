/*
 * Gives each object an id made of a slot index and a generation, and turns ids back into pointers.
 * Constructors reserve an id, or take the one a clone context holds for them, and bind it; the
 * destructor releases it. The slot table is process-wide, while the active clone context is kept
 * per thread.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
    bool inUse = false;
};
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays the null id
    std::vector<uint32_t> free;
    size_t live = 0;
};
Registry& R() {
    static Registry r;
    return r;
}
thread_local CloneContext* g_clone = nullptr;
}  // namespace

ObjectId ObjectRegistry::Reserve() {
    Registry& r = R();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    // Taken only after emplace_back, which may move the slots and would leave an earlier reference
    // dangling.
    Slot& s = r.slots[index];
    s.inUse = true;
    s.object = nullptr;
    // A new generation on each reservation cuts off ids of the previous occupant. If slot 5 was
    // released at generation 1, it comes back as {5, 2} and {5, 1} no longer resolves.
    ++s.generation;
    return {index, s.generation};
}

void ObjectRegistry::Bind(ObjectId id, Object* object) {
    Registry& r = R();
    if (id.index == 0 || id.index >= r.slots.size()) return;
    Slot& s = r.slots[id.index];
    if (s.generation != id.generation) return;
    // Counts only the change from empty to filled, so binding again doesn't count the slot twice.
    if (!s.object && object) ++r.live;
    s.object = object;
}

void ObjectRegistry::Release(ObjectId id) {
    Registry& r = R();
    if (id.index == 0 || id.index >= r.slots.size()) return;
    Slot& s = r.slots[id.index];
    // A released slot keeps its generation until it is reserved again, so inUse is what stops a
    // second Release from listing the index as free twice.
    if (s.generation != id.generation || !s.inUse) return;
    if (s.object) --r.live;
    s.object = nullptr;
    s.inUse = false;
    r.free.push_back(id.index);
}

Object* ObjectRegistry::Resolve(ObjectId id) {
    Registry& r = R();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return R().live; }

// Contexts nest as a stack through previous_, so they must end in the reverse order of their
// creation.
CloneContext::CloneContext() : previous_(g_clone) { g_clone = this; }
CloneContext::~CloneContext() { g_clone = previous_; }
CloneContext* CloneContext::Active() { return g_clone; }

ObjectId CloneContext::Remap(ObjectId id) {
    // Ids that aren't in the map come back unchanged, so a reference to something outside the
    // copied subtree keeps its target.
    if (!g_clone || !id) return id;
    auto it = g_clone->map_.find(id.key());
    return it == g_clone->map_.end() ? id : it->second;
}

ObjectId CloneContext::CopyIdFor(ObjectId original) const {
    auto it = map_.find(original.key());
    return it == map_.end() ? ObjectId{} : it->second;
}

Object::Object() : id_(ObjectRegistry::Reserve()) { ObjectRegistry::Bind(id_, this); }

Object::Object(const Object& other) : name_(other.name_) {
    ObjectId reserved = g_clone ? g_clone->CopyIdFor(other.id_) : ObjectId{};
    id_ = reserved ? reserved : ObjectRegistry::Reserve();
    ObjectRegistry::Bind(id_, this);
}

Object::~Object() { ObjectRegistry::Release(id_); }

}  // namespace eng
