#pragma once
// What the kit's reference pool lends: an object that can be handed back and lent again.
namespace Quillmere {

class IReference {
public:
    virtual ~IReference() = default;
    // Runs when the object is given back to the pool.
    virtual void Clear() = 0;
};

}  // namespace Quillmere
