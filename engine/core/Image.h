#pragma once

#include "Color.h"
#include "Component.h"
#include "Resources.h"

#include <string>

namespace engine {

// Shows a picture over its node's rectangle (Node::Size), tinted by `color`.
// In the world it is drawn by depth; under a UiLayer it is an interface
// element that takes input for the hit test unless `takesInput` is false.
class Image : public Component {
    ENGINE_COMPONENT(Image)
public:
    const std::string& PicturePath() const { return picture; }
    // Shows this picture; the rectangle size is kept.
    void SetPicture(const Picture& newPicture) { picture = newPicture.path; }
    void SetPicture(std::string resourcePath) { picture = std::move(resourcePath); }
    // Gives the node's rectangle the picture's native size.
    void SetNativeSize();

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    bool TakesInput() const { return takesInput; }

    void VisitFields(FieldVisitor& v) override;

private:
    std::string picture;
    Color color;
    bool takesInput = true;
};

} // namespace engine
