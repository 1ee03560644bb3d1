/*
 * Init gathers the page nodes in index order, then SetImage gives each its picture and place by
 * that index, so Init has to run first.
 */
#include "CreateHelp.h"

#include "Data.h"
#include "DataGameRecord.h"
#include "Language.h"
#include "SpokenLanguage.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

#include <string>

namespace {

constexpr float PAGE_Y = 50.0f;

} // namespace

void CreateHelp::OnCreate()
{
    Init();
    SetImage();
}

void CreateHelp::Init()
{
    engine::Node& pageRow = GetNode().Require("Scene/Help/Page");
    // Emptied first, so a repeated Init does not list the pages twice.
    goPage.clear();
    for (int i = 0; i < Data::HELP_PAGE_MAX; ++i)
        goPage.push_back(pageRow.Require("Page" + std::to_string(i)));
}

void CreateHelp::SetImage()
{
    const SpokenLanguage& language = *Language::Spoken();
    engine::Resources& resources = GetScene().GetResources();
    for (size_t i = 0; i < goPage.size(); ++i) {
        engine::Node& page = *goPage[i];
        page.Require<engine::Image>().SetPicture(resources.LoadPicture(language.HelpPicture(static_cast<int>(i))));
        // Page 2 lands at x = 2160, and CatalogManager's row offset of about -2160 for that page
        // brings it back to 0.
        page.SetLocalPosition(
            { static_cast<float>(DataGameRecord::RECORD_PAGE_WIDTH) * static_cast<float>(i), PAGE_Y, 0.0f });
    }
}

void CreateHelp::VisitFields(engine::FieldVisitor& v) { v.Field("goPage", goPage); }
