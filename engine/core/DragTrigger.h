#pragma once

#include "Component.h"
#include "Vec3.h"

#include <functional>
#include <vector>

namespace engine {

enum class DragEventKind { BeginDrag, Drag, EndDrag };

// What a drag handler receives: the pointer position and this frame's
// movement, both in screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
};

// An interface element that reports drags. A drag begins once the pointer,
// pressed on this element, has moved 10 screen pixels; that frame and each
// later frame in which the pointer moves deliver one Drag event with that
// frame's movement, until the release (EndDrag).
//
// Handlers hang on entries, one entry per event kind; the template lists the
// entries ("entries": ["drag"]) and code adds handlers to them.
class DragTrigger : public Component {
    ENGINE_COMPONENT(DragTrigger)
public:
    struct Entry {
        DragEventKind kind;
        std::vector<std::function<void(const PointerEvent&)>> handlers;
    };

    std::vector<Entry>& Entries() { return entries; }
    // The first entry of this kind, or nullptr.
    Entry* FindEntry(DragEventKind kind);
    void Deliver(DragEventKind kind, const PointerEvent& event);

    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<Entry> entries;
};

} // namespace engine
