#pragma once
// The base of every kit event. Each event class has one id of its own, taken the first time
// the class asks for it:
//
//     class VerifiedSuccessEventArgs : public Quillmere::GlobalEventArgs {
//     public:
//         static int EventId() { static const int id = NewEventId(); return id; }
//         int Id() const override { return EventId(); }
//         void Clear() override {}
//     };
#include "game/platform/pools/IReference.h"

namespace Quillmere {

class GlobalEventArgs : public IReference {
public:
    virtual int Id() const = 0;

protected:
    // A number no other event class has been given.
    static int NewEventId();
};

// The id plumbing of one event class: class MyEventArgs : public TypedEventArgs<MyEventArgs>.
template <class Self>
class TypedEventArgs : public GlobalEventArgs {
public:
    static int EventId() {
        static const int id = NewEventId();
        return id;
    }
    int Id() const override { return EventId(); }
};

}  // namespace Quillmere
