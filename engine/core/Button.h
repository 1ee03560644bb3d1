#pragma once

#include "Component.h"

#include <functional>
#include <vector>

namespace engine {

// A clickable interface element. A click is a press and a release on the same
// active button, delivered in the frame of the release, after the frame
// steps. While pressed, the button's image is drawn slightly darker.
class Button : public Component {
    ENGINE_COMPONENT(Button)
public:
    void AddClickHandler(std::function<void()> handler) { handlers.push_back(std::move(handler)); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    bool IsPressed() const { return pressed; }

    // Called by the scene's pointer delivery.
    void SetPressed(bool on) { pressed = on; }
    void Click();

    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<std::function<void()>> handlers;
    bool interactable = true;
    bool pressed = false;
};

} // namespace engine
