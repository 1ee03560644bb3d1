/*
 * Hands the layer's sort order to a field visitor as "sortOrder".
 */
#include "UiLayer.h"

#include "FieldVisitor.h"

namespace engine {

void UiLayer::VisitFields(FieldVisitor& v) { v.Field("sortOrder", sortOrder); }

} // namespace engine
