/*
 * Finds the binding component on an object and hands it to the bound class; a failed lookup is
 * logged and binds nothing.
 */
#include "game/ui/CodeBindExtension.h"

namespace CodeBind {

CSCodeBindMono* CodeBindExtension::MonoOf(eng::GameObject* gameObject, const char* wanted) {
    if (!gameObject) {
        eng::Log::Error("{}: there is no object to bind from", wanted);
        return nullptr;
    }
    CSCodeBindMono* mono = gameObject->GetComponent<CSCodeBindMono>();
    if (!mono) eng::Log::Error("{}: \"{}\" has no CSCodeBindMono to bind from", wanted, gameObject->name());
    return mono;
}

void CodeBindExtension::InitBind(ICSCodeBind& self, eng::GameObject* gameObject) {
    const ICSCodeBind& bound = self;
    // typeid on a reference to a polymorphic class gives the run-time type, so the log names the
    // concrete class, not the interface.
    if (CSCodeBindMono* mono = MonoOf(gameObject, TypeNames::Simple(typeid(bound)).c_str())) self.InitBind(mono);
}

void CodeBindExtension::InitBind(ICSCodeBind& self, eng::Transform* transform) {
    InitBind(self, transform ? transform->gameObject() : nullptr);
}

}  // namespace CodeBind
