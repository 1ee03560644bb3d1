/*
 * Mark moves one clone of the prototype onto a node; Unmark hides it again beside the prototype.
 */
#include "NodeMarker.h"

#include "Node.h"

namespace engine {

Node* NodeMarker::Mark(Node& node, Vec3 local)
{
    if (!prototype)
        return nullptr;
    // The mark is destroyed along with a node it rides on, so it may have to be cloned anew.
    if (!mark)
        mark = prototype->Clone();
    if (mark->Parent() != &node) {
        mark->SetParent(&node);
        mark->SetLocalRotation(0.0f);
        mark->SetLocalScale({ 1.0f, 1.0f, 1.0f });
    }
    mark->SetLocalPosition(local);
    mark->SetActive(true);
    return mark.Get();
}

void NodeMarker::Unmark()
{
    if (!mark || !prototype)
        return;
    if (mark->Parent() != prototype->Parent())
        mark->SetParent(prototype->Parent());
    mark->SetActive(false);
}

Node* NodeMarker::Marked() const { return mark && mark->ActiveSelf() ? mark->Parent() : nullptr; }

} // namespace engine
