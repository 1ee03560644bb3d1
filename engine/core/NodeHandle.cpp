#include "NodeHandle.h"

#include "Node.h"

namespace engine {

NodeHandle::NodeHandle(Node* target)
{
    if (target)
        node = target->weak_from_this();
}

Node* NodeHandle::Get() const
{
    // The tree owns its nodes, so a locked pointer that is not the last owner
    // stays valid after the temporary goes away.
    return node.lock().get();
}

} // namespace engine
