#pragma once
// The skin panel. Only its name is settled so far: the HUD opens it by class, and the panel
// manager loads the template named like the class ("UISkinPanel"); while no such template
// is registered, opening it logs the missing template and shows nothing.
#include "game/ui/UIBase.h"

class UISkinPanel : public Ostrelle::UI::UIBase {};
