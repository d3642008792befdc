/*
 * Checks how item assets are built from JSON and copied: defaults for absent fields, a log line
 * and a default for malformed ones, null for a root that is not an object. The FromJson tests pass
 * JSON values directly, while the last test goes through Resources::Load and the real asset files.
 * LogCapture ties the two together: bad input must name its asset in the log, and shipped input
 * must leave the log empty.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/FishItem.h"
#include "game/core/HookItem.h"
#include "game/core/Knife.h"
#include "game/core/RodItem.h"
#include "game/progression/ShipSo.h"

namespace {

using nlohmann::json;

// Every field gets a value of its own, so a field left out of Clone shows up as a default in the
// copy.
TEST(FishItemTest, CloneCopiesEverythingButScaled) {
    FishItem source;
    source.id = 42;
    source.fishName = "石斑鱼";
    // A new fish has scaled false, so the source must be true here; otherwise a plain copy of the
    // flag would pass the test too.
    source.scaled = true;
    source.sprite = "s";
    source.camSize = 6.5f;
    source.scaleValue = 8;
    source.scaleDurability = 4;
    source.value = 77;
    source.scalingPrefab = "ScalingFish_Grouper";
    source.helpText = "help";
    source.rarity = 3;
    source.uiDisplay = "ui";
    source.uiDisplayShadow = "shadow";
    source.icon = "icon";
    source.icon_Outline = "outline";

    std::shared_ptr<FishItem> clone = source.Clone();
    ASSERT_NE(clone.get(), &source);
    EXPECT_FALSE(clone->scaled);
    EXPECT_TRUE(source.scaled);
    EXPECT_EQ(clone->id, 42);
    EXPECT_EQ(clone->fishName, "石斑鱼");
    EXPECT_EQ(clone->sprite, "s");
    EXPECT_FLOAT_EQ(clone->camSize, 6.5f);
    EXPECT_EQ(clone->scaleValue, 8);
    EXPECT_EQ(clone->scaleDurability, 4);
    EXPECT_EQ(clone->value, 77);
    EXPECT_EQ(clone->scalingPrefab, "ScalingFish_Grouper");
    EXPECT_EQ(clone->helpText, "help");
    EXPECT_EQ(clone->rarity, 3);
    EXPECT_EQ(clone->uiDisplay, "ui");
    EXPECT_EQ(clone->uiDisplayShadow, "shadow");
    EXPECT_EQ(clone->icon, "icon");
    EXPECT_EQ(clone->icon_Outline, "outline");

    // A write to the clone must not reach the source, which shows that the two hold separate
    // values.
    clone->SetValue(5);
    EXPECT_EQ(clone->value, 5);
    EXPECT_EQ(source.value, 77);
}

// An empty object is valid input and gives an item, not null. Several defaults are not zero:
// camSize is 7, and scaleValue, scaleDurability and maxFishesHooked are 1.
TEST(ItemAssetTest, MissingFieldsKeepTheirDefaults) {
    auto fish = FishItem::FromJson(json::object(), "empty fish");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->id, 0);
    EXPECT_FALSE(fish->scaled);
    EXPECT_FLOAT_EQ(fish->camSize, 7);
    EXPECT_EQ(fish->scaleValue, 1);
    EXPECT_EQ(fish->scaleDurability, 1);
    EXPECT_EQ(fish->value, 0);
    EXPECT_EQ(fish->helpText, "");
    EXPECT_EQ(fish->rarity, 0);

    auto hook = HookItem::FromJson(json::object(), "empty hook");
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->maxFishesHooked, 1);
    EXPECT_FLOAT_EQ(hook->damage, 0);
    EXPECT_EQ(hook->ToString(), "");  // no DisplayName: no text

    auto rod = RodItem::FromJson(json::object(), "empty rod");
    ASSERT_NE(rod, nullptr);
    EXPECT_FLOAT_EQ(rod->maxDepthTime, 0);
    EXPECT_EQ(rod->retractionSpeed, 0);

    auto knife = Knife::FromJson(json::object(), "empty knife");
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->maxSpeed, 0);
}

// A bad field costs only itself: the item is still built, and the fields around it are read as
// usual.
TEST(ItemAssetTest, MalformedFieldsAreLoggedAndDefaulted) {
    eng::LogCapture log;
    const json data = {
        {"id", "seven"},          {"fishName", 12},    {"camSize", "big"}, {"scaleValue", 3.5},
        {"scaleDurability", 1e12}, {"scaled", "yes"},  {"rarity", 2},      {"value", 90},
    };
    auto fish = FishItem::FromJson(data, "items/fish/Bad");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->id, 0);
    EXPECT_EQ(fish->fishName, "");
    EXPECT_FLOAT_EQ(fish->camSize, 7);
    // 3.5 is a number but not a whole one, so it is refused and not cut to 3.
    EXPECT_EQ(fish->scaleValue, 1);
    // 1e12 is a whole number too large for an int; the default 1 is used, not a wrapped or clamped
    // value.
    EXPECT_EQ(fish->scaleDurability, 1);
    EXPECT_FALSE(fish->scaled);
    EXPECT_EQ(fish->rarity, 2);  // the good field is still taken
    EXPECT_EQ(fish->value, 0);   // a fish asset is never worth anything
    // Seven lines name the asset: six for the unreadable fields id, fishName, camSize, scaleValue,
    // scaleDurability and scaled, and one for the value of 90. The good rarity adds none.
    EXPECT_EQ(log.Count("items/fish/Bad"), 7);

    log.Clear();
    // With a list or a bare string as the root there are no fields to default, so the result is
    // null, unlike the empty object above.
    EXPECT_EQ(HookItem::FromJson(json::array(), "items/hooks/List"), nullptr);
    EXPECT_EQ(ShipSo::FromJson(json("ship"), "items/ships/Text"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "items/hooks/List"));
}

// Beyond loading, each item must have the fields without which it would do nothing, such as a
// damage, speed or cost above 0 and a prefab name.
TEST(ItemAssetTest, ShippedAssetsLoadCleanly) {
    eng::LogCapture log;
    for (const char* name : {"items/hooks/Hook1", "items/hooks/Hook2", "items/hooks/Hook3"}) {
        auto hook = eng::Resources::Load<HookItem>(name);
        ASSERT_NE(hook, nullptr) << name;
        EXPECT_GT(hook->damage, 0) << name;
        EXPECT_FALSE(hook->DisplayName.empty()) << name;
        EXPECT_FALSE(hook->gameObjectProjectile.empty()) << name;
    }
    for (const char* name : {"items/rods/Rod1", "items/rods/Rod2", "items/rods/Rod3"}) {
        auto rod = eng::Resources::Load<RodItem>(name);
        ASSERT_NE(rod, nullptr) << name;
        EXPECT_GT(rod->maxDepthTime, 0) << name;
        EXPECT_GT(rod->retractionSpeed, 0) << name;
    }
    for (const char* name : {"items/knives/Knife1", "items/knives/Knife2", "items/knives/Knife3"}) {
        auto knife = eng::Resources::Load<Knife>(name);
        ASSERT_NE(knife, nullptr) << name;
        EXPECT_GT(knife->maxSpeed, 0) << name;
        EXPECT_FALSE(knife->knife_prefab.empty()) << name;
    }
    for (const char* name : {"items/ships/Ship1", "items/ships/Ship2", "items/ships/Ship3"}) {
        auto ship = eng::Resources::Load<ShipSo>(name);
        ASSERT_NE(ship, nullptr) << name;
        EXPECT_GT(ship->cost, 0) << name;
        EXPECT_FALSE(ship->shipPrefab.empty()) << name;
    }
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

}  // namespace
