#pragma once
// dynamic_cast with its outcome remembered per dynamic type.
//
// A failed dynamic_cast walks the class hierarchy and compares type names as strings, and
// the loop asks "is this component a T?" of every component of many objects each frame.
// The answer depends only on the object's dynamic type (and on which base subobject the
// pointer names), so it is worked out once with a real dynamic_cast and then read back as
// an offset from the complete object. Single-threaded, like the rest of the loop.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace eng {

namespace detail {

// Open-addressing table from (dynamic type, offset of the source subobject) to the offset
// of the target subobject, both offsets from the complete object.
class CastMemo {
public:
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t from = 0;
        std::ptrdiff_t to = 0;
        bool ok = false;
    };

    const Entry* Find(const std::type_info* type, std::ptrdiff_t from) const {
        if (slots_.empty()) return nullptr;
        for (size_t i = Hash(type, from) & mask_;; i = (i + 1) & mask_) {
            const Entry& e = slots_[i];
            if (!e.type) return nullptr;
            if (e.type == type && e.from == from) return &e;
        }
    }

    void Insert(const Entry& entry) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        for (size_t i = Hash(entry.type, entry.from) & mask_;; i = (i + 1) & mask_)
            if (!slots_[i].type) {
                slots_[i] = entry;
                ++count_;
                return;
            }
    }

private:
    static size_t Hash(const std::type_info* type, std::ptrdiff_t from) {
        const uint64_t h = (reinterpret_cast<uintptr_t>(type) ^ static_cast<uint64_t>(from) * 0x9E3779B97F4A7C15ull) *
                           0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 32);
    }

    void Grow() {
        std::vector<Entry> old = std::move(slots_);
        slots_.assign(old.empty() ? 32 : old.size() * 2, Entry{});
        mask_ = slots_.size() - 1;
        count_ = 0;
        for (const Entry& e : old)
            if (e.type) Insert(e);
    }

    std::vector<Entry> slots_;
    size_t mask_ = 0;
    size_t count_ = 0;
};

}  // namespace detail

// Same result as dynamic_cast<T*>(p) for a pointer to a polymorphic object.
template <class T, class From>
T* CachedCast(From* p) {
    static_assert(std::is_polymorphic_v<From>, "CachedCast needs a polymorphic source");
    using Target = std::remove_cv_t<T>;
    using Source = std::remove_cv_t<From>;
    if (!p) return nullptr;
    Source* src = const_cast<Source*>(p);
    char* whole = static_cast<char*>(dynamic_cast<void*>(src));
    const std::type_info* type = &typeid(*src);
    const std::ptrdiff_t from = reinterpret_cast<char*>(src) - whole;
    // One per (T, From); never freed, so casts made while statics are torn down still work.
    static detail::CastMemo& memo = *new detail::CastMemo;
    const detail::CastMemo::Entry* e = memo.Find(type, from);
    if (!e) {
        Target* real = dynamic_cast<Target*>(src);
        memo.Insert({type, from, real ? reinterpret_cast<char*>(real) - whole : 0, real != nullptr});
        return real;
    }
    return e->ok ? reinterpret_cast<Target*>(whole + e->to) : nullptr;
}

}  // namespace eng
