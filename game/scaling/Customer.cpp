#include "game/scaling/Customer.h"

#include "engine/core/Log.h"
#include "game/core/AssetFields.h"

std::shared_ptr<Customer> Customer::FromJson(const nlohmann::json& json, const std::string& name) {
    if (!AssetFields::IsObject(json, name)) return nullptr;
    auto customer = std::make_shared<Customer>();
    AssetFields::Read(json, "customer_name", customer->customer_name, name);
    AssetFields::Read(json, "customerPrefab", customer->customerPrefab, name);

    // A customer that is full before eating would pay for nothing, and a negative pay would
    // take money from the player for feeding.
    int hunger = customer->hunger;
    if (AssetFields::Read(json, "hunger", hunger, name)) {
        if (hunger >= 1)
            customer->hunger = hunger;
        else
            eng::Log::Warning("Data asset \"{}\": hunger {} is below 1; {} is used", name, hunger, customer->hunger);
    }
    int money = customer->moneyToGive;
    if (AssetFields::Read(json, "moneyToGive", money, name)) {
        if (money >= 0)
            customer->moneyToGive = money;
        else
            eng::Log::Warning("Data asset \"{}\": moneyToGive {} is negative; {} is used", name, money,
                              customer->moneyToGive);
    }
    return customer;
}
