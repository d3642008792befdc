#pragma once
// Entry points for binding from a game object or transform: the bound component is looked
// up on that object once, then everything else goes by position.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/TypeNames.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/ICSCodeBind.h"

namespace CodeBind {

class CodeBindExtension {
public:
    // self.InitBind with gameObject's CSCodeBindMono. An object without one is logged and
    // self is left as it was.
    static void InitBind(ICSCodeBind& self, eng::GameObject* gameObject);
    static void InitBind(ICSCodeBind& self, eng::Transform* transform);

    // The object bound to the CSCodeBindMono of self; none (logged) when it has none.
    template <class T>
    static std::shared_ptr<T> GetCSCodeBindObject(eng::GameObject* self);
    template <class T>
    static std::shared_ptr<T> GetCSCodeBindObject(eng::Transform* self) {
        return GetCSCodeBindObject<T>(self ? self->gameObject() : nullptr);
    }

private:
    static CSCodeBindMono* MonoOf(eng::GameObject* gameObject, const char* wanted);
};

template <class T>
std::shared_ptr<T> CodeBindExtension::GetCSCodeBindObject(eng::GameObject* self) {
    CSCodeBindMono* mono = MonoOf(self, TypeNames::Simple(typeid(T)).c_str());
    return mono ? mono->GetCSCodeBindObject<T>() : nullptr;
}

}  // namespace CodeBind
