/*
 * Builds one page per Init and Create pair: Init makes a page current through pageOfNumber and
 * Create then fills that page. The two calls must alternate, and once both pages are built
 * goExplanation and goScore hold the rows of page 1 alone.
 */
#include "CreateRecord.h"

#include "Data.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"

#include <string>

namespace {

constexpr float LABEL_X = -100.0f;
constexpr float VALUE_X = 200.0f;
constexpr float FIRST_ROW_Y = 590.0f;
constexpr float ROW_SPACING = 100.0f;

} // namespace

void CreateRecord::OnCreate()
{
    // Init appends to these lists, so they must start empty for page 0 to land at index 0.
    exMax.clear();
    scMax.clear();
    goPage.clear();
    goExplanation.clear();
    goScore.clear();
    Init(0, Data::RECORD_PAGE0_MAX, Data::RECORD_PAGE0_MAX);
    Create();
    Init(1, Data::RECORD_PAGE1_MAX, Data::RECORD_PAGE1_MAX);
    Create();
}

void CreateRecord::Init(int pageOfNumber, int exMax, int scMax)
{
    this->pageOfNumber = pageOfNumber;
    goPage.push_back(GetNode().Require("Scene/Record/Page/Page" + std::to_string(pageOfNumber)));
    this->exMax.push_back(exMax);
    this->scMax.push_back(scMax);
}

void CreateRecord::Create()
{
    // Drops the previous page's handles only; its row nodes stay in the scene. Without this,
    // LayOut would count them as the first rows of the new page.
    Reset();
    const auto page = static_cast<size_t>(pageOfNumber);
    engine::Node& labelColumn = goPage[page]->Require("Explanation");
    engine::Node& valueColumn = goPage[page]->Require("Score");
    goExplanationOriginal = labelColumn.Require("0");
    goScoreOriginal = valueColumn.Require("0");
    // The template itself serves as row 0, so a count of 10 needs nine clones, named "1" to "9".
    goExplanation.push_back(goExplanationOriginal);
    goScore.push_back(goScoreOriginal);
    CloneRows(*goExplanationOriginal, exMax[page], goExplanation);
    CloneRows(*goScoreOriginal, scMax[page], goScore);
    LayOut(goExplanation, LABEL_X);
    LayOut(goScore, VALUE_X);
}

void CreateRecord::CloneRows(engine::Node& original, int count, std::vector<engine::NodeHandle>& rows)
{
    engine::Node* column = original.Parent();
    for (int i = 1; i < count; ++i) {
        engine::Node* row = original.Clone();
        row->SetLocalRotation(0.0f);
        row->SetName(std::to_string(i));
        row->SetParent(column);
        rows.push_back(row);
    }
}

// Row 0 lies at y = 590 and row 9 at 590 - 100 * 9 = -310.
void CreateRecord::LayOut(const std::vector<engine::NodeHandle>& rows, float x)
{
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->SetLocalPosition({ x, FIRST_ROW_Y - ROW_SPACING * static_cast<float>(i), 0.0f });
}

void CreateRecord::Reset()
{
    goExplanation.clear();
    goScore.clear();
}

void CreateRecord::VisitFields(engine::FieldVisitor& v)
{
    v.Field("pageOfNumber", pageOfNumber);
    v.Field("exMax", exMax);
    v.Field("scMax", scMax);
    v.Field("goPage", goPage);
}
