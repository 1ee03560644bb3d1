/*
 * Exposes a label's fields to a visitor by name, and rejects an out-of-range font size when the
 * visitor writes.
 */
#include "Text.h"

#include "FieldVisitor.h"
#include "TemplateError.h"

#include <string>

namespace engine {

namespace {
constexpr std::string_view ALIGN_NAMES[] = { "Left", "Center", "Right" };
}

void Text::VisitFields(FieldVisitor& v)
{
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (v.Writing() && !(fontSize >= 0.0f && fontSize <= MAX_FONT_SIZE))
        throw TemplateError("field \"fontSize\" must be from 0 to " + std::to_string(int(MAX_FONT_SIZE)));
    v.Field("color", color);
    v.Enum("align", align, ALIGN_NAMES);
    v.Field("takesInput", takesInput);
}

} // namespace engine
