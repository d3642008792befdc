/*
 * Checks how objects of a scene reach UI classes as typed references. A CSCodeBindMono holds a
 * flat list of objects; a class built on TableBind reads it by position through a table of member
 * pointers, and RecordEntries writes such a list in the same order. Binding reads the list at the
 * moment InitBind is called, so a later change of the list needs another InitBind. The component
 * also keeps one bound object, which returns cleared to a shared pool when another class is asked
 * for or the component is destroyed. ReferenceBindMono looks its objects up by name instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BindTable.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/CSCodeBindPool.h"
#include "game/ui/CodeBindExtension.h"
#include "game/ui/ReferenceBindMono.h"
#include "support/GameTest.h"

namespace {

using CodeBind::CSCodeBindMono;
using CodeBind::ICSCodeBind;

// Bound the way every panel is: single entries first, then an array of fixed length.
struct BoundCardEntries {
    eng::Ref<eng::ui::Text> titleText;
    eng::Ref<eng::ui::Graphic> iconGraphic;
    eng::Ref<eng::GameObject> rowGameObject;
    std::array<eng::Ref<eng::ui::Image>, 2> starImages;

    // The table sets the positions in the list: title 0, icon 1, row 2, stars 3 and 4. Reordering
    // it without reordering the recorded lists would bind objects to the wrong fields.
    static constexpr auto kTable =
        CodeBind::MakeBindTable(&BoundCardEntries::titleText, &BoundCardEntries::iconGraphic,
                                &BoundCardEntries::rowGameObject, &BoundCardEntries::starImages);
};

// The accessors unwrap the references, so an entry that is empty, of the wrong kind, cleared or
// destroyed reads as null.
class BoundCard : public CodeBind::TableBind<BoundCardEntries> {
public:
    eng::ui::Text* titleText() const { return Bound().titleText.Get(); }
    eng::ui::Graphic* iconGraphic() const { return Bound().iconGraphic.Get(); }
    eng::GameObject* rowGameObject() const { return Bound().rowGameObject.Get(); }
    // j must be 0 or 1; it is not checked.
    eng::ui::Image* starImage(size_t j) const { return Bound().starImages[j].Get(); }
};
// Three single entries and an array of two make 1 + 1 + 1 + 2 = 5: each array slot takes a place
// of its own in the list.
static_assert(BoundCard::kBindCount == 5);

// A bindable class with no entries, written without a table. It gives the tests a second class to
// ask a component for, and shows through Mono() whether it is bound or cleared.
class OtherBound : public ICSCodeBind {
public:
    CSCodeBindMono* Mono() const override { return mono_.Get(); }
    eng::Transform* Transform() const override { return mono_ ? mono_->transform() : nullptr; }
    void InitBind(CSCodeBindMono* mono) override { mono_ = mono; }
    void ClearBind() override { mono_ = nullptr; }

private:
    eng::Ref<CSCodeBindMono> mono_;
};

// Only the pool-limit test uses this class, so the shared pool's other queues do not matter.
class PooledOnly : public OtherBound {};

class CodeBindTest : public GameTest {
protected:
    // A card root whose entry list is filled by the test.
    CSCodeBindMono* Card() {
        // Sets root, which Child uses as the parent, so a test calls this (or sets root itself)
        // before it adds children.
        root = eng::GameObject::Create("Card");
        return root->AddComponent<CSCodeBindMono>();
    }
    template <class T>
    T* Child(const char* name) {
        return eng::GameObject::Create(name, root->transform())->AddComponent<T>();
    }

    eng::Engine engine;
    eng::LogCapture log;
    eng::GameObject* root = nullptr;
};

TEST_F(CodeBindTest, EntriesBindByPositionWithKindCheckSubclassAndClear) {
    CSCodeBindMono* mono = Card();
    auto* wrongKind = Child<eng::ui::Image>("NotAText");  // the property wants a text
    auto* icon = Child<eng::ui::Image>("Icon");           // an image is a graphic
    eng::GameObject* row = eng::GameObject::Create("Row", root->transform());
    auto* star0 = Child<eng::ui::Image>("Star0");
    auto* star1 = Child<eng::ui::Image>("Star1");
    // Listed in table order, with an image in the place where the title text belongs.
    mono->m_BindComponents = {wrongKind, icon, row, star0, star1};

    BoundCard card;
    CodeBind::CodeBindExtension::InitBind(card, root);
    EXPECT_EQ(card.Mono(), mono);
    EXPECT_EQ(card.Transform(), root->transform());
    // The wrong entry still uses up its place: the title is none, and the icon after it is read
    // from position 1 as usual.
    EXPECT_EQ(card.titleText(), nullptr);
    EXPECT_EQ(card.iconGraphic(), icon);
    EXPECT_EQ(card.rowGameObject(), row);
    EXPECT_EQ(card.starImage(0), star0);
    EXPECT_EQ(card.starImage(1), star1);
    EXPECT_TRUE(log.lines().empty()) << "a wrong kind binds as none silently";

    card.ClearBind();
    EXPECT_EQ(card.Mono(), nullptr);
    EXPECT_EQ(card.Transform(), nullptr);
    EXPECT_EQ(card.iconGraphic(), nullptr);
    EXPECT_EQ(card.rowGameObject(), nullptr);
    EXPECT_EQ(card.starImage(1), nullptr);

    auto* title = Child<eng::ui::Text>("Title");
    // Only the first place of the list changes. The cleared card sees it at the next InitBind,
    // which here goes through the transform instead of the game object.
    mono->m_BindComponents[0] = title;
    CodeBind::CodeBindExtension::InitBind(card, root->transform());
    EXPECT_EQ(card.titleText(), title);
    EXPECT_EQ(card.starImage(0), star0);

    // A destroyed entry reads as none, like an empty one.
    eng::DestroyImmediate(star0->gameObject());
    // Binding a card that is already bound reads the whole list again. The destroyed star leaves
    // its place empty and does not shift the one after it.
    card.InitBind(mono);
    EXPECT_EQ(card.starImage(0), nullptr);
    EXPECT_EQ(card.starImage(1), star1);
}

TEST_F(CodeBindTest, RecordedEntriesFollowTheTableWithArraysInlineAndEmptyFieldsAsNone) {
    CSCodeBindMono* mono = Card();
    auto* title = Child<eng::ui::Text>("Title");
    eng::GameObject* row = eng::GameObject::Create("Row", root->transform());
    auto* star1 = Child<eng::ui::Image>("Star1");
    CodeBind::RecordEntries(*mono, BoundCardEntries{.titleText = title,
                                                    .iconGraphic = nullptr,
                                                    .rowGameObject = row,
                                                    .starImages = {nullptr, star1}});
    // The empty icon and the empty first star keep places 1 and 3. Were they left out, each entry
    // behind them would bind too early.
    const std::vector<eng::Object*> expected{title, nullptr, row, nullptr, star1};
    ASSERT_EQ(mono->BindComponents().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(mono->BindComponents()[i].Get(), expected[i]) << i;

    BoundCard card;
    card.InitBind(mono);
    EXPECT_EQ(card.titleText(), title);
    EXPECT_EQ(card.rowGameObject(), row);
    EXPECT_EQ(card.starImage(1), star1);
    // Empty entries are no cause for a warning as long as the list has its full length.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CodeBindTest, AShortListWarnsOnceAndBindsTheRestAsNone) {
    CSCodeBindMono* mono = Card();
    auto* title = Child<eng::ui::Text>("Title");
    // Two of five places are listed; the null counts as listed. Places 2 to 4 are missing and
    // share a single warning.
    mono->m_BindComponents = {title, nullptr};

    BoundCard card;
    card.InitBind(mono);
    EXPECT_EQ(card.titleText(), title);
    EXPECT_EQ(card.iconGraphic(), nullptr);
    EXPECT_EQ(card.starImage(1), nullptr);
    EXPECT_EQ(log.Count("BoundCard binds 5 entries"), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "lists 2"));
}

TEST_F(CodeBindTest, BindingFromAnObjectWithoutTheComponentLeavesTheClassAsItWas) {
    CSCodeBindMono* mono = Card();
    BoundCard card;
    // Bound first, so that the two failing calls below have a binding they could wrongly clear.
    card.InitBind(mono);
    eng::GameObject* bare = eng::GameObject::Create("Bare");
    CodeBind::CodeBindExtension::InitBind(card, bare);
    // The cast picks the overload: InitBind takes a game object or a transform, and a bare nullptr
    // would fit both.
    CodeBind::CodeBindExtension::InitBind(card, static_cast<eng::GameObject*>(nullptr));
    EXPECT_EQ(card.Mono(), mono);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"Bare\" has no CSCodeBindMono"));
    EXPECT_EQ(CodeBind::CodeBindExtension::GetCSCodeBindObject<OtherBound>(bare), nullptr);
}

TEST_F(CodeBindTest, TheBoundObjectIsKeptPerClassAndRecycledWhenReplacedOrDestroyed) {
    CSCodeBindMono* mono = Card();
    auto first = CodeBind::CodeBindExtension::GetCSCodeBindObject<BoundCard>(root);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Mono(), mono);
    EXPECT_EQ(mono->GetCSCodeBindObject<BoundCard>(), first);
    // The card's lists are empty, which is only worth the short-list warning.
    EXPECT_FALSE(log.Contains("Get different object")) << "asking again for the same class recycles nothing";

    // A component keeps one object at a time, so asking for another class sends the card back to
    // the pool.
    auto other = mono->GetCSCodeBindObject<OtherBound>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Mono(), mono);
    EXPECT_EQ(first->Mono(), nullptr) << "the replaced object is cleared";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Get different object(type:"));
    EXPECT_TRUE(log.Contains("BoundCard will recycle!)"));

    // The recycled card waits in the shared pool for the next component that asks.
    CSCodeBindMono* second = eng::GameObject::Create("Second")->AddComponent<CSCodeBindMono>();
    // Getting the very same object back proves it came from the pool and was bound to the new
    // component.
    EXPECT_EQ(second->GetCSCodeBindObject<BoundCard>(), first);
    EXPECT_EQ(first->Mono(), second);

    // Destroy takes effect with the frame, hence the step before the check.
    eng::Destroy(root);
    engine.Step();
    EXPECT_EQ(other->Mono(), nullptr) << "destroying the component clears its object";
    CSCodeBindMono* third = eng::GameObject::Create("Third")->AddComponent<CSCodeBindMono>();
    EXPECT_EQ(third->GetCSCodeBindObject<OtherBound>(), other);
}

TEST_F(CodeBindTest, PoolQueueKeepsAtMostOneHundredAndOne) {
    CSCodeBindMono* mono = Card();
    CodeBind::CSCodeBindPool pool;
    // Holds on to all the objects, so a new one cannot land at the address of a dropped one and
    // look equal to it.
    std::vector<std::shared_ptr<PooledOnly>> made;
    // One more than the queue keeps. Each is bound before it is recycled, so the check sees
    // Recycle do the clearing, even for the last one, which the queue does not take.
    for (int i = 0; i < 102; ++i) {
        made.push_back(std::make_shared<PooledOnly>());
        made.back()->InitBind(mono);
        pool.Recycle(made.back());
        EXPECT_EQ(made.back()->Mono(), nullptr);
    }
    // Fetching walks the queue front first: the 101 kept ones, then new objects.
    for (int i = 0; i < 101; ++i) {
        auto fetched = pool.Fetch<PooledOnly>(mono);
        EXPECT_EQ(fetched, made[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(fetched->Mono(), mono);
    }
    auto fresh = pool.Fetch<PooledOnly>(mono);
    EXPECT_NE(fresh, made[101]) << "the 102nd was dropped";
    EXPECT_EQ(fresh->Mono(), mono);
}

TEST_F(CodeBindTest, ReferenceBindNamesObjectsComponentsAndRepeatedNamesAsLists) {
    root = eng::GameObject::Create("Refs");
    // Waking is held back until the lists are filled; otherwise the component would wake with
    // empty lists and index nothing.
    engine.SuspendWakes();
    auto* refs = root->AddComponent<CodeBind::ReferenceBindMono>();
    auto* a = Child<eng::ui::Image>("A");
    auto* b = Child<eng::ui::Text>("B");
    auto* c = Child<eng::ui::Image>("C");
    auto* d = Child<eng::ui::Text>("D");
    refs->m_BindNames = {"row", "panel"};
    refs->m_BindGameObjects = {a->gameObject(), b->gameObject()};
    refs->m_AutoBindComponentNames = {"cell", "label", "cell", "cell"};
    // Names and components pair up by index: cell has a, b and c, label has d.
    refs->m_AutoBindComponents = {a, d, b, c};
    engine.ResumeWakes();

    EXPECT_EQ(refs->GetGameObject("row"), a->gameObject());
    EXPECT_EQ(refs->GetGameObject("none"), nullptr);
    EXPECT_EQ(refs->GetAs<eng::ui::Text>("label"), d);
    EXPECT_EQ(refs->GetAs<eng::ui::Image>("label"), nullptr) << "another type";
    EXPECT_EQ(refs->GetAs<eng::ui::Image>("cell"), nullptr) << "a repeated name is a list";

    // b also goes by the name cell but is a text, so the image list leaves it out and keeps the
    // order of the others.
    EXPECT_EQ(refs->GetList<eng::ui::Image>("cell"), (std::vector<eng::ui::Image*>{a, c}));
    EXPECT_EQ(refs->GetList<eng::ui::Image>("cell"), (std::vector<eng::ui::Image*>{a, c})) << "cached";
    // Images are graphics, so a fresh search would find at least a and c; the empty answer comes
    // from the list of images already kept for this name.
    EXPECT_TRUE(refs->GetList<eng::ui::Graphic>("cell").empty()) << "the first list built for the name stays";
    EXPECT_TRUE(refs->GetList<eng::ui::Image>("label").empty()) << "a single name is no list";

    // No match builds no cache, so another class can still be asked for later.
    auto* only = eng::GameObject::Create("Only")->AddComponent<CodeBind::ReferenceBindMono>();
    only->m_AutoBindComponentNames = {"x", "x"};
    only->m_AutoBindComponents = {a, c};
    // Waking was not held back for this one, so Awake is run by hand once the lists are filled.
    only->Awake();
    EXPECT_TRUE(only->GetList<eng::ui::Text>("x").empty());
    EXPECT_EQ(only->GetList<eng::ui::Image>("x").size(), 2u);
}

}  // namespace
