/*
 * Lists the label's loadable fields under their template keys, so that one visitor call can reach
 * them all.
 */
#include "Text.h"

#include "FieldVisitor.h"

namespace engine {

namespace {
constexpr std::string_view ALIGN_NAMES[] = { "Left", "Center", "Right" };
}

void Text::VisitFields(FieldVisitor& v)
{
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("color", color);
    v.Enum("align", align, ALIGN_NAMES);
    v.Field("takesInput", takesInput);
}

} // namespace engine
