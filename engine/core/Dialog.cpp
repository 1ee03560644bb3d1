/*
 * Lists the first-focus node by name, which also lets the default field copy carry it.
 */
#include "Dialog.h"

#include "FieldVisitor.h"

namespace engine {

void Dialog::VisitFields(FieldVisitor& v) { v.Field("goFirstFocus", goFirstFocus); }

} // namespace engine
