/*
 * Reads members of a JSON object and throws at the first one that is absent or of the wrong kind.
 * Text, Texts and the nested sections go through Member for presence and type, while Number makes
 * its own checks. Nested sections point into the same JSON rather than copying it, and lengthen
 * the part name that messages begin with.
 */
#include "LanguageSection.h"

#include "engine/core/TemplateError.h"

#include <utility>

namespace {

using Json = nlohmann::json;

// "Languages/de.json: help page 2", then "..., item 1".
std::string Inside(const std::string& where, const std::string& part)
{
    return where + (where.find(": ") == std::string::npos ? ": " : ", ") + part;
}

} // namespace

LanguageSection::LanguageSection(const Json& object, std::string where)
    : object(&object)
    , where(std::move(where))
{
    if (!object.is_object())
        Fail("must hold an object");
}

// Presence only: a null or a value of the wrong kind counts too, and fails when it is read.
bool LanguageSection::Has(const char* name) const { return object->contains(name); }

std::string LanguageSection::Text(const char* name) const
{
    return Member(name, Json::value_t::string, "a text").get<std::string>();
}

int LanguageSection::Number(const char* name) const
{
    const auto found = object->find(name);
    if (found == object->end())
        Fail(std::string("has no \"") + name + "\"");
    // 2.0 is refused, being held as a float; the upper bound also keeps the value within int.
    if (!found->is_number_integer() || *found < 0 || *found > 100000)
        Fail(std::string("\"") + name + "\" must be a whole number from 0 to 100000");
    return found->get<int>();
}

std::vector<std::string> LanguageSection::Texts(const char* name) const
{
    std::vector<std::string> texts;
    for (const Json& text : Member(name, Json::value_t::array, "a list of texts")) {
        if (!text.is_string())
            Fail(std::string("\"") + name + "\" must be a list of texts");
        texts.push_back(text.get<std::string>());
    }
    return texts;
}

LanguageSection LanguageSection::Section(const char* name) const
{
    return LanguageSection(
        Member(name, Json::value_t::object, "an object"), Inside(where, std::string("\"") + name + "\""));
}

std::vector<LanguageSection> LanguageSection::Sections(const char* name, const std::string& each) const
{
    std::vector<LanguageSection> sections;
    // The size is still that of the earlier items, so the first is named 1.
    for (const Json& item : Member(name, Json::value_t::array, "a list"))
        sections.emplace_back(item, Inside(where, each + " " + std::to_string(sections.size() + 1)));
    return sections;
}

void LanguageSection::Fail(const std::string& problem) const { throw engine::TemplateError(where + ": " + problem); }

const Json& LanguageSection::Member(const char* name, Json::value_t type, const char* kind) const
{
    const auto found = object->find(name);
    if (found == object->end())
        Fail(std::string("has no \"") + name + "\"");
    // An exact match suits text, lists and objects; whole numbers have two JSON types, signed and
    // unsigned.
    if (found->type() != type)
        Fail(std::string("\"") + name + "\" must be " + kind);
    return *found;
}
