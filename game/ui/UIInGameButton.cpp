/*
 * Both calls are accepted and change nothing.
 */
#include "game/ui/UIInGameButton.h"

void UIInGameButton::DisbaleFishingButton() {}
void UIInGameButton::EnableFishingButton() {}
