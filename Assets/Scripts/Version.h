#pragma once

#include "engine/core/Behaviour.h"

// Writes "Ver." and the application's version (as the platform reports it)
// into the text label on its own node, once at start-up.
class Version : public engine::Behaviour {
    ENGINE_COMPONENT(Version)
public:
    void OnStartUp() override;
};
