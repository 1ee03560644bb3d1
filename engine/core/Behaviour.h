#pragma once

#include "Component.h"
#include "Routine.h"

namespace engine {

// A component with game code. The scene calls three steps:
//  - OnCreate: inside the call that creates the node (for a template: after
//    the whole tree with its fields and node references exists, parents
//    before children, in template order);
//  - OnStartUp: once, in the first frame in which the node is active, before
//    any frame step of that frame;
//  - OnFrame: once per frame while the node is active in the hierarchy, in
//    creation order.
// Routines started here belong to this behaviour: they pause while its node
// is inactive and end when its node is destroyed.
class Behaviour : public Component {
public:
    virtual void OnCreate() { }
    virtual void OnStartUp() { }
    virtual void OnFrame() { }

    // Runs the routine's first step at once (up to its first wait) and
    // resumes it in later frames, until it ends or its node is destroyed.
    void StartRoutine(Routine routine);
};

} // namespace engine
