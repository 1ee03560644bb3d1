#pragma once

#include "NodeHandle.h"
#include "Vec3.h"

namespace engine {

class Node;

// A mark that rides on the node it marks, as that node's last child: it
// moves, hides and is drawn with that node (in the world by its depth, or in
// the node's interface layer above its caption), with nothing to follow
// frame by frame. The mark is a copy of a prototype that a template keeps
// hidden; should the marked node be destroyed, the copy goes with it, and
// the next Mark makes a fresh one.
class NodeMarker {
public:
    void SetPrototype(Node* prototype) { this->prototype = prototype; }

    // Puts the mark on `node` at `local` in the node's own units, shown, and
    // answers the mark (nullptr without a prototype).
    Node* Mark(Node& node, Vec3 local = {});
    // Takes the mark off, back beside its prototype, hidden.
    void Unmark();
    // The node the mark is on, or nullptr.
    Node* Marked() const;

private:
    NodeHandle prototype;
    NodeHandle mark;
};

} // namespace engine
