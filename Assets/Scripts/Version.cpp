/*
 * Builds the label's text at start-up and leaves a node without a Text component alone.
 */
#include "Version.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemServices.h"
#include "engine/core/Text.h"

void Version::OnStartUp()
{
    if (engine::Text* label = GetNode().GetComponent<engine::Text>())
        label->SetText("Ver." + GetScene().System().AppVersion());
}
