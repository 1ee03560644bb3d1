/*
 * Groups drag handlers by event kind, runs the matching ones when an event is delivered, and
 * exchanges the entry list with templates and the inspector as a list of names.
 */
#include "DragTrigger.h"

#include "FieldVisitor.h"
#include "TemplateError.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// Indexed by the enum's value, so the order must match DragEventKind: Drag is 1 and gives "drag".
constexpr std::string_view KIND_NAMES[] = { "beginDrag", "drag", "endDrag" };

std::string_view NameOf(DragEventKind kind) { return KIND_NAMES[static_cast<int>(kind)]; }

DragEventKind KindNamed(const std::string& name)
{
    auto found = std::find(std::begin(KIND_NAMES), std::end(KIND_NAMES), name);
    if (found == std::end(KIND_NAMES))
        throw TemplateError("unknown drag event \"" + name + "\" (beginDrag, drag or endDrag)");
    return static_cast<DragEventKind>(found - std::begin(KIND_NAMES));
}

} // namespace

DragTrigger::Entry* DragTrigger::FindEntry(DragEventKind kind)
{
    for (auto& entry : entries)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

void DragTrigger::Deliver(DragEventKind kind, const PointerEvent& event)
{
    // Copies, so a handler may add handlers or entries while it runs.
    std::vector<std::function<void(const PointerEvent&)>> current;
    for (auto& entry : entries)
        if (entry.kind == kind)
            current.insert(current.end(), entry.handlers.begin(), entry.handlers.end());
    for (auto& handler : current)
        handler(event);
}

void DragTrigger::VisitFields(FieldVisitor& v)
{
    std::vector<std::string> names;
    for (auto& entry : entries)
        names.emplace_back(NameOf(entry.kind));
    std::vector<std::string> before = names;
    v.Field("entries", names);
    if (!v.Writing() || names == before)
        return;
    // Entries of a kind that stays keep their handlers.
    std::vector<Entry> rebuilt;
    // The new list is built aside, so an unknown name throws from KindNamed while the old entries
    // are still whole. Going from "drag" to "drag", "endDrag" keeps the drag handlers and starts
    // endDrag with none; a kind no longer named loses its handlers.
    for (auto& name : names) {
        DragEventKind kind = KindNamed(name);
        Entry* kept = FindEntry(kind);
        rebuilt.push_back(Entry { kind, kept ? kept->handlers : decltype(Entry::handlers) {} });
    }
    entries = std::move(rebuilt);
}

} // namespace engine
