#include "Button.h"

#include "FieldVisitor.h"

namespace engine {

void Button::Click()
{
    // A handler may add handlers (or clear the screen); this click runs the
    // ones that were there when it happened.
    std::vector<std::function<void()>> current = handlers;
    for (auto& handler : current)
        handler();
}

void Button::VisitFields(FieldVisitor& v) { v.Field("interactable", interactable); }

} // namespace engine
