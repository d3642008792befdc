#pragma once
// The feeding station's customer queue as the hub places it, and the templates it uses: three
// customer kinds, three meat chunks and three money bags.
//
// The queue object "CustomerManager" keeps itself across scene loads, so everything it reads
// lives below it: the four places and both flight movers. A hub loaded again builds a second
// queue, which removes itself when it wakes; the first goes on serving.
//
// World layout (boat space, the deck at y 1): the meat leaves from the feeding station at x 7;
// a customer eats towards the bow (x 9.4), in view of a player standing in the station;
// customers come along a pier right of the boat from beyond the view and leave the same way.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace CustomerContent {

inline constexpr const char* kQueueName = "CustomerManager";
inline constexpr const char* kMeatStartName = "MeatStartPos";
inline constexpr const char* kFeedingPosName = "FeedingPos";
inline constexpr const char* kCustomerStartName = "CustomerStartPos";
inline constexpr const char* kCustomerEndName = "CustomerEndPos";
inline constexpr const char* kMeatMoverName = "MeatChunkManager";
inline constexpr const char* kBagMoverName = "BagOfMoneyManager";
inline constexpr const char* kPierName = "Pier";

// Customer kinds (data assets under assets/data/customers/), in queue order.
inline constexpr const char* kKindAssets[] = {"customers/Fisherman", "customers/Cook", "customers/Captain"};

// Templates.
inline constexpr const char* kFishermanTemplate = "Customer_Fisherman";
inline constexpr const char* kCookTemplate = "Customer_Cook";
inline constexpr const char* kCaptainTemplate = "Customer_Captain";
inline constexpr const char* kMeatTemplates[] = {"MeatChunk_Small", "MeatChunk_Medium", "MeatChunk_Large"};
inline constexpr const char* kBagTemplates[] = {"BagOfMoney_Small", "BagOfMoney_Medium", "BagOfMoney_Large"};

// Inside a customer template.
inline constexpr const char* kBodyName = "Body";  // sprite, animator, handler and animation master
inline constexpr const char* kHungerCanvasName = "HungerCanvas";
inline constexpr const char* kCustomerController = "Customer";  // animator controller asset

// Places, boat space.
inline constexpr eng::Vec2 kMeatStart{7.0f, 1.8f};  // hand height over the feeding station
inline constexpr eng::Vec2 kFeedingPos{9.4f, 1.0f};
inline constexpr eng::Vec2 kCustomerStart{18.5f, 1.0f};
inline constexpr eng::Vec2 kCustomerEnd{20.0f, 1.0f};
inline constexpr float kPierStartX = 11.0f;

// Registers the customer, meat and bag templates with eng::Resources (again is harmless).
void RegisterCustomerTemplates();

// The queue "CustomerManager" (a root object, placed by the boat's feeding station) with its
// places and movers, and the pier the customers walk along (an ordinary scene object). Call
// inside a scene build; registers the templates if needed. Returns the queue's object.
eng::GameObject* BuildCustomerQueue(eng::Transform* boat);

}  // namespace CustomerContent
