#pragma once
// The travel dialog. Only its name is settled so far: the HUD opens it by class, and the
// panel manager loads the template named like the class ("UIMapPanel"); while no such
// template is registered, opening it logs the missing template and shows nothing.
#include "game/ui/UIBase.h"

class UIMapPanel : public Ostrelle::UI::UIBase {};
