/*
 * Joins fixed path stems to the language's picture code, adding the page number for help and no
 * file extension.
 */
#include "SpokenLanguage.h"

namespace {

constexpr const char* TITLE_PICTURE = "Textures/Title/Bg_";
constexpr const char* HELP_PICTURE = "Textures/Help/vellix_help_";

} // namespace

std::string SpokenLanguage::TitlePicture() const { return TITLE_PICTURE + pictures; }

std::string SpokenLanguage::HelpPicture(int page) const { return HELP_PICTURE + pictures + std::to_string(page); }
