#pragma once

#include "Component.h"
#include "NodeHandle.h"

namespace engine {

// Where the keyboard focus goes when it is on this button and the button
// goes out of reach while its screen stays: to `goFallback`, when that one
// is in reach, instead of the nearest button. A page arrow that hides on the
// last page hands the focus to the arrow that points back, so the next
// Enter turns a page rather than pressing whatever lies nearest.
class FocusFallback : public Component {
    ENGINE_COMPONENT(FocusFallback)
public:
    void VisitFields(FieldVisitor& v) override;

    NodeHandle goFallback;
};

} // namespace engine
