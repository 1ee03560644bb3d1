#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// A part of a language file (resources/Languages): a JSON object whose
// members are read as the kind they must be. Anything else stops the reading
// with engine::TemplateError naming the file, the part and the member
// ("Languages/de.json: help page 2, item 1: "heading" must be a text"), so a
// damaged or half-written language is named, never shown. The object must
// outlive the section.
class LanguageSection {
public:
    // `where` names the part in messages: "Languages/de.json", or
    // "Languages/de.json: help page 2".
    LanguageSection(const nlohmann::json& object, std::string where);

    const std::string& Where() const { return where; }
    const nlohmann::json& Value() const { return *object; }
    bool Has(const char* name) const;

    std::string Text(const char* name) const;
    int Number(const char* name) const;
    std::vector<std::string> Texts(const char* name) const;
    LanguageSection Section(const char* name) const;
    // A list of objects, each named by `each` and its place from 1:
    // "help page 1", "help page 2".
    std::vector<LanguageSection> Sections(const char* name, const std::string& each) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    const nlohmann::json& Member(const char* name, nlohmann::json::value_t type, const char* kind) const;

    const nlohmann::json* object;
    std::string where;
};
