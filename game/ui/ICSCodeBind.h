#pragma once
// A class whose fields are bound by position to the entries recorded on a template's
// CSCodeBindMono. The bound class reads entry k into its k-th property in InitBind and sets
// everything back to none in ClearBind; nothing is searched by name or type at run time.
namespace eng {
class Transform;
}

namespace CodeBind {

class CSCodeBindMono;

class ICSCodeBind {
public:
    virtual ~ICSCodeBind() = default;

    // The component given to the last InitBind (none after ClearBind).
    virtual CSCodeBindMono* Mono() const = 0;
    // Its transform.
    virtual eng::Transform* Transform() const = 0;
    virtual void InitBind(CSCodeBindMono* csCodeBindMono) = 0;
    virtual void ClearBind() = 0;
};

}  // namespace CodeBind
