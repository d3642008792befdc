#pragma once
// What the hook sets off when it touches an object tagged "Key": the key of a door in the sea.
// The doors and their keys belong to the world; the hook knows only this.
#include "engine/core/Component.h"

class HookKey : public eng::Component {
public:
    // Called by the hook when it touches the key.
    virtual void UseKey() = 0;
};
