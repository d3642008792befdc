/*
 * Lets callers measure a group without knowing how its entries play.
 */
#pragma once

class IAnimationGroup {
public:
    virtual ~IAnimationGroup() = default;
    virtual float getAnimationLength() const = 0;  // seconds
};
