#pragma once

#include <memory>

namespace engine {

class Node;

// A reference to a node that knows when the node is gone. Game code keeps
// these in fields (goTable, dragObject, ...) instead of raw pointers, so a
// destroyed card never leaves a dangling reference behind. A node marked for
// destruction still reads as alive until the end of the frame.
class NodeHandle {
public:
    NodeHandle() = default;
    NodeHandle(Node* node); // implicit on purpose: `handle = node;`, nullptr allowed
    NodeHandle(Node& node) // `handle = node.Require(path);`
        : NodeHandle(&node)
    {
    }

    // The node, or nullptr once it has been destroyed (or was never set).
    Node* Get() const;
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    Node* operator->() const { return Get(); }
    Node& operator*() const { return *Get(); }
    void Reset() { node.reset(); }

    // Two handles are equal when they refer to the same node, alive or not.
    friend bool operator==(const NodeHandle& a, const NodeHandle& b)
    {
        return !a.node.owner_before(b.node) && !b.node.owner_before(a.node);
    }

private:
    std::weak_ptr<Node> node;
};

} // namespace engine
