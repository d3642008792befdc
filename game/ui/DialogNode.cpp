/*
 * Passes the line's text to its label, or does nothing without one.
 */
#include "game/ui/DialogNode.h"

void DialogNode::SetText(const std::string& text) {
    if (Text) Text->SetText(text);
}
