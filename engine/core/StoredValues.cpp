/*
 * Moves a map of 32-bit integers to and from its JSON text, checking the type and range of each
 * value on the way in.
 */
#include "StoredValues.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {

namespace {

bool IsInt32(const nlohmann::json& value)
{
    // Large positives must be compared unsigned: 18446744073709551615 read as int64_t would be -1
    // and pass the test below.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max());
    return value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int32_t>::min()
        && value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
}

} // namespace

std::string StoredValues::Parse(std::string_view text, std::map<std::string, int32_t>& values)
{
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        return "it is not valid JSON";
    if (!parsed.is_object())
        return "it is not a JSON object";
    // Filled aside, so a bad value after good ones leaves the caller's map untouched.
    std::map<std::string, int32_t> read;
    for (const auto& [key, value] : parsed.items()) {
        if (!IsInt32(value))
            return "the value of \"" + key + "\" is not a 32-bit integer";
        read[key] = int32_t(value.get<int64_t>());
    }
    values = std::move(read);
    return {};
}

std::string StoredValues::Text(const std::map<std::string, int32_t>& values)
{
    return nlohmann::json(values).dump() + "\n";
}

} // namespace engine
