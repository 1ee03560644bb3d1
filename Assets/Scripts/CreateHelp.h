#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/NodeHandle.h"

#include <vector>

// Puts the three help pictures, in the language chosen at start-up, onto
// the pages of "Scene/Help/Page" and lays the pages side by
// side, 1080 units apart, once when the title is created; the catalogue then
// slides the row between them. The images keep the template's size.
class CreateHelp : public engine::Behaviour {
    ENGINE_COMPONENT(CreateHelp)
public:
    void Init();
    void SetImage();

    void OnCreate() override;
    void VisitFields(engine::FieldVisitor& v) override;

    std::vector<engine::NodeHandle> goPage;
};
