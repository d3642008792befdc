// The remembered cast must answer exactly as dynamic_cast does, the first time a type is met
// and every time after, for down-, cross- and failed casts.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/TypeCast.h"

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 1;
};
struct Face {
    virtual ~Face() = default;
    int face = 2;
};
struct Plain : Base {};
struct Deeper : Plain {};
struct Mixed : Base, Face {  // Face sits at an offset inside Mixed
    int own = 3;
};
struct MixedDeeper : Mixed {};
struct FaceA : Face {};
struct FaceB : Face {};
struct TwoFaces : Base, FaceA, FaceB {};  // two Face subobjects: the cast to Face is ambiguous

template <class T>
void ExpectSameAsDynamicCast(Base* p, const char* what) {
    for (int pass = 0; pass < 2; ++pass) {  // the first pass fills the memo, the second reads it
        SCOPED_TRACE(testing::Message() << what << ", pass " << pass);
        EXPECT_EQ(eng::CachedCast<T>(p), dynamic_cast<T*>(p));
        EXPECT_EQ(eng::CachedCast<const T>(static_cast<const Base*>(p)), dynamic_cast<const T*>(p));
    }
}

}  // namespace

TEST(TypeCastTest, AnswersAsDynamicCastForEveryKindOfCast) {
    Plain plain;
    Deeper deeper;
    Mixed mixed;
    MixedDeeper mixedDeeper;
    TwoFaces twoFaces;
    Base* objects[] = {&plain, &deeper, &mixed, &mixedDeeper, &twoFaces};
    const char* names[] = {"Plain", "Deeper", "Mixed", "MixedDeeper", "TwoFaces"};
    for (int i = 0; i < 5; ++i) {
        ExpectSameAsDynamicCast<Plain>(objects[i], names[i]);
        ExpectSameAsDynamicCast<Deeper>(objects[i], names[i]);
        ExpectSameAsDynamicCast<Mixed>(objects[i], names[i]);
        ExpectSameAsDynamicCast<Face>(objects[i], names[i]);
        ExpectSameAsDynamicCast<FaceB>(objects[i], names[i]);
    }
    // Spot checks that the table above covers what it claims.
    EXPECT_NE(eng::CachedCast<Face>(static_cast<Base*>(&mixed)), nullptr);
    EXPECT_EQ(eng::CachedCast<Face>(static_cast<Base*>(&mixed))->face, 2);
    EXPECT_EQ(eng::CachedCast<Face>(static_cast<Base*>(&twoFaces)), nullptr);
    EXPECT_EQ(eng::CachedCast<Face>(static_cast<Base*>(nullptr)), nullptr);
}

// Many types through one memo: it grows past its first size and keeps every answer.
TEST(TypeCastTest, KeepsItsAnswersAsMoreTypesArrive) {
    // Objects of distinct types, built from one template.
    struct Any : Base {};
    std::vector<std::unique_ptr<Base>> objects;
    auto add = [&]<int N>(std::integral_constant<int, N>) {
        struct Kind : Base, Face {};
        objects.push_back(std::make_unique<Kind>());
    };
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (add(std::integral_constant<int, N>{}), ...);
    }(std::make_integer_sequence<int, 40>{});
    objects.push_back(std::make_unique<Any>());
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < objects.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(eng::CachedCast<Face>(objects[i].get()), dynamic_cast<Face*>(objects[i].get()));
        }
}
