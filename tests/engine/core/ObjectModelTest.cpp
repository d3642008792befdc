// Handles, copies and lookups.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace eng;

namespace {
class Holder : public Component {
public:
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    Ref<Holder> self;
    std::vector<Ref<Transform>> list;
    int value = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
};
class Base : public Component {};
class Derived : public Base {};

class ObjectModelTest : public ::testing::Test {
protected:
    Engine engine;
};
}  // namespace

TEST_F(ObjectModelTest, InstantiateRemapsReferencesInsideTheCopyAndKeepsOutsideOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    child->transform()->SetLocalPosition({1, 2, 0});
    auto* h = root->AddComponent<Holder>();
    h->inside = child;
    h->outside = outside;
    h->self = h;
    h->list = {child->transform(), outside->transform()};
    h->value = 7;

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "root(Clone)");
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* childCopy = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(childCopy->name(), "child");
    EXPECT_EQ(hc->inside.Get(), childCopy);
    EXPECT_EQ(hc->outside.Get(), outside);
    EXPECT_EQ(hc->self.Get(), hc);
    EXPECT_EQ(hc->list[0].Get(), childCopy->transform());
    EXPECT_EQ(hc->list[1].Get(), outside->transform());
    EXPECT_EQ(hc->value, 7);
    EXPECT_EQ(hc->awakes, 2) << "fields are copied as they are, then the copy wakes";
    EXPECT_EQ(childCopy->transform()->localPosition(), (Vec3{1, 2, 0}));
    // The original is untouched.
    EXPECT_EQ(h->inside.Get(), child);
}

TEST_F(ObjectModelTest, InstantiateUnderParentKeepsLocalLayoutOrSetsPose) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* original = GameObject::Create("o");
    original->transform()->SetPosition({1, 1, 0});
    GameObject* local = Instantiate(original, parent->transform());
    EXPECT_EQ(local->transform()->position(), (Vec3{11, 1, 0}));
    GameObject* posed = Instantiate(original, Vec3{3, 4, 0}, 90.0f);
    EXPECT_EQ(posed->transform()->position(), (Vec3{3, 4, 0}));
    EXPECT_NEAR(posed->transform()->eulerZ(), 90.0f, 1e-4f);
}

TEST_F(ObjectModelTest, HandlesReadNullAfterDestroyAndAfterASceneLoad) {
    SceneManager::AddToBuild("A", [] { GameObject::Create("a"); });
    SceneManager::LoadScene(0);
    engine.Step();
    Ref<GameObject> a = GameObject::Find("a");
    Ref<Transform> at = a->transform();
    ASSERT_TRUE(a);
    SceneManager::LoadScene(0);
    engine.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(at);
    EXPECT_TRUE(GameObject::Find("a")) << "the reloaded scene has a new one";
    EXPECT_FALSE(a) << "a new object never revives an old handle";
}

TEST_F(ObjectModelTest, FindsByNameTagAndTypeButNotInactiveOrTemplates) {
    GameObject* a = GameObject::Create("a");
    a->SetTag("PlayerBoat");
    a->AddComponent<Derived>();
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Holder>();
    GameObject* parked = GameObject::Create("parked");
    engine.MoveToScene(parked, Engine::kTemplateScene);
    parked->AddComponent<Holder>();

    EXPECT_EQ(GameObject::Find("a"), a);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("parked"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("PlayerBoat"), a);
    EXPECT_NE(FindObjectOfType<Base>(), nullptr) << "lookup by base type";
    EXPECT_EQ(FindObjectOfType<Holder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Holder>(true), nullptr);
    EXPECT_EQ(parked->GetComponent<Holder>()->awakes, 0) << "templates never wake";
}

TEST_F(ObjectModelTest, TransformsComposeThroughTheHierarchy) {
    GameObject* p = GameObject::Create("p");
    p->transform()->SetPosition({5, 0, 0});
    p->transform()->SetLocalRotation(90);
    p->transform()->SetLocalScale({2, 2, 1});
    GameObject* c = GameObject::Create("c", p->transform());
    c->transform()->SetLocalPosition({1, 0, 0});
    Vec3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 5, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    c->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(c->transform()->position().x, 0, 1e-4);
    EXPECT_NEAR(c->transform()->eulerZ(), 90, 1e-4);
    EXPECT_NEAR(c->transform()->up().x, -1, 1e-4);
    // Reparenting keeps the world pose.
    c->transform()->SetParent(nullptr);
    EXPECT_NEAR(c->transform()->position().x, 0, 1e-4);
    EXPECT_NEAR(c->transform()->lossyScale().x, 2, 1e-4);
}

TEST_F(ObjectModelTest, SiblingOrder) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", p->transform());
    GameObject* b = GameObject::Create("b", p->transform());
    GameObject* c = GameObject::Create("c", p->transform());
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(p->transform()->Find("b"), b->transform());
}
