#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// How a scenario case says what a printed JSON line must hold without
// writing all of it: an object holds another when it has every member of it,
// each holding the other's value; an array holds another of the same length
// whose every element it holds, place by place; anything else holds only
// what equals it (numbers as numbers: 960 is 960.0).
class JsonContainment {
public:
    // Where `actual` first fails to hold `expected`, in a sentence that names
    // the place by its JSON pointer ("at /components/GameManager/state: ...");
    // nothing when it holds it.
    static std::optional<std::string> Difference(const nlohmann::json& expected, const nlohmann::json& actual);

    // A value as it is printed, cut short after `limit` characters.
    static std::string Shown(const nlohmann::json& value, size_t limit = 200);
};
