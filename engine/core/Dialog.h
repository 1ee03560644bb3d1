#pragma once

#include "Component.h"
#include "NodeHandle.h"

namespace engine {

// Marks a panel as a dialog: a question that must be answered before
// anything behind it. While its node is active in the hierarchy the keyboard
// focus (KeyboardFocus) keeps to the buttons below it, so Tab and the arrows
// go round its answers only, and when it opens the focus starts on
// `goFirstFocus`, the answer that is safe to press by mistake. A pointer is
// not held back: the panel blocks presses only where it covers something.
// Of several dialogs open at once, the last in hierarchy order (the one
// drawn on top) holds the focus.
class Dialog : public Component {
    ENGINE_COMPONENT(Dialog)
public:
    void VisitFields(FieldVisitor& v) override;

    NodeHandle goFirstFocus;
};

} // namespace engine
