#pragma once
// What the language component needs of the root's advertisement component at its first frame:
// the host bridge set up, then the language the host application runs in (Unspecified when
// the host leaves the choice to the game).
#include "game/platform/settings/KitEnums.h"

namespace Quillmere {

class LanguageHost {
public:
    virtual ~LanguageHost() = default;
    virtual void Init() = 0;
    virtual Language GetAppLanguage() = 0;
};

}  // namespace Quillmere
