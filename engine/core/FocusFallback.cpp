/*
 * Ties the key "goFallback" to the handle KeyboardFocus::FollowScreen reads.
 */
#include "FocusFallback.h"

#include "FieldVisitor.h"

namespace engine {

void FocusFallback::VisitFields(FieldVisitor& v) { v.Field("goFallback", goFallback); }

} // namespace engine
