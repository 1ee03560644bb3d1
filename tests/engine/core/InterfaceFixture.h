#pragma once

#include "SceneFixture.h"
#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/UiLayer.h"

#include <string>

namespace engine::testing_support {

// An interface layer with buttons and panels made of images, all
// 200 × 100 world units; the camera maps one world unit to one pixel. A
// button's click writes "<name> click" into the log.
class InterfaceTest : public SceneTest {
protected:
    InterfaceTest() { layer->AddComponent<UiLayer>(); }

    Node* Element(const std::string& name, Vec2 at, Node* parent = nullptr)
    {
        Node* node = scene.CreateNode(name, parent ? parent : layer);
        node->SetLocalPosition({ at.x, at.y, 0 });
        node->SetSize({ 200, 100 });
        node->AddComponent<Image>();
        return node;
    }
    Button& MakeButton(const std::string& name, Vec2 at, Node* parent = nullptr)
    {
        auto* button = Element(name, at, parent)->AddComponent<Button>();
        button->AddClickHandler([this, name] { log.push_back(name + " click"); });
        return *button;
    }
    void Tap(Vec2 at)
    {
        Frame(PointerAt(at, true));
        Frame(PointerAt(at, false, true));
    }

    Node* layer = scene.CreateNode("UI");
};

} // namespace engine::testing_support
