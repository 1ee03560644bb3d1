#include "StoredValues.h"

#include "Printable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

constexpr int32_t LEAST = std::numeric_limits<int32_t>::min();
constexpr int32_t MOST = std::numeric_limits<int32_t>::max();

// A value as the 32-bit integer it stands for. A whole number written as
// "5.0" or "1e2" (a file edited by hand or by another program) is that
// number; a fraction, or a number outside 32 bits, stands for none.
std::optional<int32_t> Int32Of(const nlohmann::json& value)
{
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > uint64_t(MOST))
            return std::nullopt;
        return int32_t(value.get<uint64_t>());
    }
    if (value.is_number_integer()) {
        const int64_t whole = value.get<int64_t>();
        if (whole < LEAST || whole > MOST)
            return std::nullopt;
        return int32_t(whole);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::trunc(number) != number || number < double(LEAST) || number > double(MOST))
            return std::nullopt;
        return int32_t(number);
    }
    return std::nullopt;
}

} // namespace

std::string StoredValues::Parse(std::string_view text, std::map<std::string, int32_t>& values)
{
    // The JSON reader would take a zero for the end of the text and read
    // what stands before it as the whole save.
    if (text.find('\0') != std::string_view::npos)
        return "it holds a zero character";
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        return "it is not valid JSON";
    if (!parsed.is_object())
        return "it is not a JSON object";
    std::map<std::string, int32_t> read;
    for (const auto& [key, value] : parsed.items()) {
        const std::optional<int32_t> number = Int32Of(value);
        if (!number)
            return "the value of \"" + Printable(key) + "\" is not a 32-bit integer";
        read[key] = *number;
    }
    values = std::move(read);
    return {};
}

std::string StoredValues::Text(const std::map<std::string, int32_t>& values)
{
    return nlohmann::json(values).dump() + "\n";
}

} // namespace engine
