#pragma once

#include "Component.h"

namespace engine {

// Marks its node as the root of an interface layer. Images and texts below
// it are interface elements: drawn above the world in hierarchy order, layers
// by ascending `sortOrder`, and hit by the pointer (topmost first). Its
// children use the same design units as the world.
class UiLayer : public Component {
    ENGINE_COMPONENT(UiLayer)
public:
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int order) { sortOrder = order; }
    void VisitFields(FieldVisitor& v) override;

private:
    int sortOrder = 0;
};

} // namespace engine
