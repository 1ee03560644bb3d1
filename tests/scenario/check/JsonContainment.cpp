/*
 * Walks an expected and an actual JSON value side by side and describes the first place where the
 * actual one falls short. Extra object members in the actual value are ignored, while arrays must
 * agree in length.
 */
#include "JsonContainment.h"

namespace {

std::optional<std::string> DifferenceAt(
    const nlohmann::json& expected, const nlohmann::json& actual, const nlohmann::json::json_pointer& at)
{
    // The pointer of the root is an empty string, so it is put in words.
    const std::string place = "at " + (at.empty() ? std::string("the top") : at.to_string()) + ": ";
    if (expected.is_object() && actual.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            // Checked first because a const object must not be subscripted with a key it lacks.
            if (!actual.contains(key))
                return place + "no member \"" + key + "\"";
            if (auto difference = DifferenceAt(value, actual[key], at / key))
                return difference;
        }
        return std::nullopt;
    }
    if (expected.is_array() && actual.is_array()) {
        if (expected.size() != actual.size())
            return place + std::to_string(actual.size()) + " elements, expected " + std::to_string(expected.size())
                + ": " + JsonContainment::Shown(actual);
        for (size_t i = 0; i < expected.size(); ++i)
            if (auto difference = DifferenceAt(expected[i], actual[i], at / i))
                return difference;
        return std::nullopt;
    }
    // Values of different kinds, such as an object and an array, also end up here and differ.
    if (expected == actual)
        return std::nullopt;
    return place + JsonContainment::Shown(actual) + ", expected " + JsonContainment::Shown(expected);
}

} // namespace

std::optional<std::string> JsonContainment::Difference(const nlohmann::json& expected, const nlohmann::json& actual)
{
    return DifferenceAt(expected, actual, nlohmann::json::json_pointer());
}

std::string JsonContainment::Shown(const nlohmann::json& value, size_t limit)
{
    // Invalid UTF-8 is replaced, since dump() would otherwise throw while a difference is being
    // reported.
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() <= limit ? text : text.substr(0, limit) + "...";
}
