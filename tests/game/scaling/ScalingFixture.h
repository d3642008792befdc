#pragma once
// A scaling board without the scene: the kept state objects, a controller, hand-made scales
// and a knife, and a record of the scaling events and the toasts the player sees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/StateObjects.h"
#include "game/core/Events.h"
#include "game/core/FishItem.h"
#include "game/core/PlayerInventory.h"
#include "game/core/StateTestFixture.h"
#include "game/scaling/KnifeMovement.h"
#include "game/scaling/MouseSpeed.h"
#include "game/scaling/ScaleContoller.h"
#include "game/scaling/ScaleHealth.h"
#include "game/scaling/ScalingSceneManager.h"

class ScalingTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { notices.push_back(e.content); });
        Arch()->RegisterEvent<OnSingleScale>([this](const OnSingleScale&) { ++singleScales; });
        Arch()->RegisterEvent<OnSingleScaleDone>([this](const OnSingleScaleDone&) { ++scalesDone; });
        Arch()->RegisterEvent<OnFishHeadCut>([this](const OnFishHeadCut&) { ++headCuts; });
    }
    // Every float draw gives the same share of its range: 0 the low end, 1 the high end.
    static void FixFloatDraws(float share) {
        eng::Random::SetFloatOverride([share](float lo, float hi) { return lo + (hi - lo) * share; });
    }

    void BuildState() {
        StateObjects::BuildStateObjects();
        engine.Step();
    }
    PlayerInventory& Inventory() { return *PlayerInventory::Instance; }

    static std::shared_ptr<FishItem> Caught(const std::string& kind) {
        auto asset = eng::Resources::Load<FishItem>("items/fish/" + kind);
        return asset ? asset->Clone() : nullptr;
    }
    // A fish that has no board template: the controller keeps it without drawing anything.
    static std::shared_ptr<FishItem> PlainFish(int scaleValue = 1, int durability = 1) {
        auto fish = std::make_shared<FishItem>();
        fish->fishName = "测试鱼";
        fish->scaleValue = scaleValue;
        fish->scaleDurability = durability;
        return fish;
    }

    // A board fish template of plain scales (no colliders: tests end them by hand): a root with
    // the tap target and the controller, a head, a body holding the scales container, and the
    // cut marker.
    static void RegisterBoardTemplate(const std::string& name, int scales, bool withContainer = true) {
        eng::Resources::RegisterTemplate(name, [scales, withContainer](eng::GameObject* root) {
            root->AddComponent<eng::BoxCollider2D>()->SetSize({2, 1});
            auto* controller = root->AddComponent<ScaleContoller>();
            eng::GameObject* head = eng::GameObject::Create("Head", root->transform());
            eng::GameObject* body = eng::GameObject::Create("Body", root->transform());
            eng::GameObject* marker = eng::GameObject::Create("CutMarker", root->transform());
            marker->SetActive(false);
            eng::GameObject* container = eng::GameObject::Create("Scales", body->transform());
            for (int i = 0; i < scales; ++i)
                eng::GameObject::Create("Scale", container->transform())->AddComponent<ScaleHealth>();
            if (withContainer) controller->m_scalesTransform = container->transform();
            controller->m_bodyObject = body;
            controller->m_headObject = head;
            controller->m_cutMarkerObject = marker;
        });
    }
    static std::shared_ptr<FishItem> BoardFish(const std::string& templateName, int scaleValue = 1) {
        auto fish = PlainFish(scaleValue);
        fish->scalingPrefab = templateName;
        return fish;
    }

    ScalingSceneManager* MakeManager() {
        return eng::GameObject::Create("ScalingSceneManager")->AddComponent<ScalingSceneManager>();
    }

    template <class T>
    T* MakeScale(eng::Vec2 at, eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("Scale", parent);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<eng::SpriteRenderer>()->sprite = "scale";
        auto* collider = go->AddComponent<eng::CircleCollider2D>();
        collider->SetRadius(0.1f);
        collider->SetIsTrigger(true);
        return go->AddComponent<T>();
    }

    // A knife as the templates make it: tagged, a trigger blade, KnifeMovement. Without a
    // camera it stays where it is put.
    KnifeMovement* MakeKnife(eng::Vec2 at, float damage = 1, int maxSpeed = 30) {
        eng::GameObject* go = eng::GameObject::Create("Knife");
        go->SetTag("Knife");
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* blade = go->AddComponent<eng::BoxCollider2D>();
        blade->SetSize({0.4f, 0.1f});
        blade->SetIsTrigger(true);
        auto* knife = go->AddComponent<KnifeMovement>();
        knife->SetKnifeDamage(damage);
        knife->SetKnifeSpeed(maxSpeed);
        return knife;
    }
    // A meter that reports what the test says (switched off, so the pointer never moves it).
    MouseSpeed* MakeMeter(float speed) {
        auto* meter = eng::GameObject::Create("MouseSpeed")->AddComponent<MouseSpeed>();
        meter->SetEnabled(false);
        meter->mouseSpeed = speed;
        return meter;
    }

    void StepSeconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) engine.Step();
    }

    int Notices(const std::string& text) const {
        int n = 0;
        for (const auto& t : notices) n += t == text;
        return n;
    }
    int CountPlayed(const std::string& clip) const {
        int n = 0;
        for (const auto& p : Played()) n += p == clip;
        return n;
    }

    std::vector<std::string> notices;
    int singleScales = 0;
    int scalesDone = 0;
    int headCuts = 0;
};
