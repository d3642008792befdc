#pragma once
// One kind of customer at the feeding station: who it is, what it looks like, how much it
// eats before it is full and what it pays then. Shared data, never changed by play: the queue
// keeps the remaining hunger of the customer it serves itself.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class Customer {
public:
    std::string customer_name;   // shown in the hunger display
    std::string customerPrefab;  // template of the customer's scene object
    int hunger = 1000;           // also the bar's maximum and what sizes the money bag
    int moneyToGive = 100;

    // {"customer_name", "customerPrefab", "hunger", "moneyToGive"}; nullptr (logged) when the
    // asset is not an object. A hunger below 1 or a negative pay is logged and the default kept.
    static std::shared_ptr<Customer> FromJson(const nlohmann::json& json, const std::string& name);
};
