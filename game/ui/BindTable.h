#pragma once
// A panel's bound entries written down once: a struct with one field per entry (a handle, or
// a fixed array of handles taking that many consecutive entries) and a table of member
// pointers to those fields in entry order. The template builder fills the struct by field
// name and records it on the CSCodeBindMono; the panel reads it back by the same table, so
// the positions, the count and the clearing all follow from the one table. Builders fill the
// struct with designated initializers, so the compiler names any field they leave out.
#include <array>
#include <cstddef>
#include <tuple>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/TypeNames.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/ICSCodeBind.h"

namespace CodeBind {

namespace detail {
template <class Field>
struct EntrySpan;
template <class T>
struct EntrySpan<eng::Ref<T>> {
    static constexpr size_t value = 1;
};
template <class T, size_t N>
struct EntrySpan<std::array<eng::Ref<T>, N>> {
    static constexpr size_t value = N;
};

template <class T>
void Read(const CSCodeBindMono& mono, size_t& at, eng::Ref<T>& field) {
    field = mono.BindComponentAs<T>(at++);
}
template <class T, size_t N>
void Read(const CSCodeBindMono& mono, size_t& at, std::array<eng::Ref<T>, N>& field) {
    for (auto& slot : field) Read(mono, at, slot);
}

template <class T>
void Write(std::vector<eng::Ref<eng::Object>>& list, const eng::Ref<T>& field) {
    list.emplace_back(field.Get());
}
template <class T, size_t N>
void Write(std::vector<eng::Ref<eng::Object>>& list, const std::array<eng::Ref<T>, N>& field) {
    for (const auto& slot : field) Write(list, slot);
}
}  // namespace detail

// The fields of Entries in entry order.
template <class Entries, class... Fields>
struct BindTable {
    std::tuple<Fields Entries::*...> fields;
    // Entries of the template's list: one per handle, n per array of n.
    static constexpr size_t kCount = (size_t{0} + ... + detail::EntrySpan<Fields>::value);
};

template <class Entries, class... Fields>
constexpr BindTable<Entries, Fields...> MakeBindTable(Fields Entries::*... fields) {
    return {{fields...}};
}

// Reads mono's list into entries by Entries::kTable: none for an entry that is empty, of
// another kind or past the end of the list.
template <class Entries>
void ReadEntries(const CSCodeBindMono& mono, Entries& entries) {
    size_t at = 0;
    std::apply([&](auto... field) { (detail::Read(mono, at, entries.*field), ...); }, Entries::kTable.fields);
}

// Records entries as mono's list, in the order of Entries::kTable.
template <class Entries>
void RecordEntries(CSCodeBindMono& mono, const Entries& entries) {
    mono.m_BindComponents.clear();
    mono.m_BindComponents.reserve(Entries::kTable.kCount);
    std::apply([&](auto... field) { (detail::Write(mono.m_BindComponents, entries.*field), ...); },
               Entries::kTable.fields);
}

// The binding of a panel whose entries are an Entries struct with its kTable: InitBind reads
// every entry by the table, ClearBind sets them all and Mono and Transform back to none.
template <class Entries>
class TableBind : public ICSCodeBind {
public:
    static constexpr size_t kBindCount = Entries::kTable.kCount;
    // Every handle is the same size, so a field left out of the table shows here.
    static_assert(sizeof(Entries) == kBindCount * sizeof(eng::Ref<eng::Object>),
                  "every field of the entries is read by the table, and only handles are fields");

    CSCodeBindMono* Mono() const override { return mono_.Get(); }
    eng::Transform* Transform() const override { return transform_.Get(); }

    void InitBind(CSCodeBindMono* csCodeBindMono) override {
        mono_ = csCodeBindMono;
        transform_ = csCodeBindMono ? csCodeBindMono->transform() : nullptr;
        if (!csCodeBindMono) return;
        const ICSCodeBind& self = *this;
        csCodeBindMono->CheckBindCount(kBindCount, TypeNames::Simple(typeid(self)));
        ReadEntries(*csCodeBindMono, entries_);
    }

    void ClearBind() override {
        mono_ = nullptr;
        transform_ = nullptr;
        entries_ = Entries{};
    }

protected:
    const Entries& Bound() const { return entries_; }

private:
    eng::Ref<CSCodeBindMono> mono_;
    eng::Ref<eng::Transform> transform_;
    Entries entries_;
};

}  // namespace CodeBind
