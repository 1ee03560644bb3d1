#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/NodeHandle.h"

#include <vector>

// Builds the rows of the record screen once, when the title is created: each
// page of "Scene/Record/Page" holds one template label row and one template
// value row ("Explanation/0", "Score/0"), which are cloned into the page's
// rows and laid out top to bottom, 100 units apart. The title controller
// writes the labels and values of the first page at every opening; the
// second page is never reached and keeps the template's text.
class CreateRecord : public engine::Behaviour {
    ENGINE_COMPONENT(CreateRecord)
public:
    // Pages are initialised in the order 0, 1: the lists are indexed by page.
    void Init(int pageOfNumber, int exMax, int scMax);
    void Create();
    void Reset();

    void OnCreate() override;
    void VisitFields(engine::FieldVisitor& v) override;

    int pageOfNumber = 0;
    std::vector<int> exMax;
    std::vector<int> scMax;
    std::vector<engine::NodeHandle> goPage;
    std::vector<engine::NodeHandle> goExplanation;
    std::vector<engine::NodeHandle> goScore;
    engine::NodeHandle goExplanationOriginal;
    engine::NodeHandle goScoreOriginal;

private:
    // Clones the template row into rows 1 ... count - 1 below its column.
    static void CloneRows(engine::Node& original, int count, std::vector<engine::NodeHandle>& rows);
    static void LayOut(const std::vector<engine::NodeHandle>& rows, float x);
};
