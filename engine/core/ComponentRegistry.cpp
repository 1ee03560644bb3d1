/*
 * Maps type names to factories, starting with the engine's own components, and runs the stored
 * static resets.
 */
#include "ComponentRegistry.h"

#include "Animation.h"
#include "AudioSource.h"
#include "BoxCollider2D.h"
#include "Button.h"
#include "Dialog.h"
#include "DragTrigger.h"
#include "FocusFallback.h"
#include "Image.h"
#include "KeyboardFocus.h"
#include "Text.h"
#include "UiLayer.h"

namespace engine {

ComponentRegistry::ComponentRegistry()
{
    // A later Register with the same type name replaces the factory stored here.
    Register<Image>();
    Register<Text>();
    Register<Button>();
    Register<DragTrigger>();
    Register<UiLayer>();
    Register<BoxCollider2D>();
    Register<Animation>();
    Register<AudioSource>();
    Register<KeyboardFocus>();
    Register<Dialog>();
    Register<FocusFallback>();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const
{
    // The map's std::less<> lets a string_view be looked up without building a string.
    auto found = factories.find(typeName);
    return found == factories.end() ? nullptr : found->second();
}

void ComponentRegistry::ResetStatics() const
{
    // Resets run in the order they were added.
    for (auto& reset : staticResets)
        reset();
}

} // namespace engine
