#pragma once
// What the hook damages. The base dies by removing its object once its health is used up;
// fish override what dying means.
#include "engine/core/Component.h"

class Health : public eng::Component {
public:
    float MaxHealth = 5;  // health at wake; template data

    void Awake() override;
    void Start() override;
    void Update() override;
    virtual void die();
    virtual void dealDamage(float healthValue);

protected:
    float currentHealth = 0;
    bool isDead = false;
};
