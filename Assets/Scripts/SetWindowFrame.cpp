#include "SetWindowFrame.h"

#include "engine/core/Node.h"

void SetWindowFrame::OnCreate() { SetWindowFramePosition(); }

// Only the upper-left piece is measured; the other three are drawn to the
// same size. The 2 units keep the ornaments just inside the window's edge.
void SetWindowFrame::SetWindowFramePosition()
{
    engine::Node& node = GetNode();
    const engine::Node& window = node.Require("Window");
    engine::Node& frameLU = node.Require("FrameLU");
    engine::Node& frameLB = node.Require("FrameLB");
    engine::Node& frameRU = node.Require("FrameRU");
    engine::Node& frameRB = node.Require("FrameRB");

    const float windowWidth = window.Size().x;
    const float windowHeight = window.Size().y;
    const float frameWidth = frameLU.Size().x;
    const float frameHeight = frameLU.Size().y;

    const float leftX = frameWidth - windowWidth * 0.5f + 2.0f;
    const float rightX = windowWidth * 0.5f - frameWidth - 2.0f;
    const float upperY = windowHeight * 0.5f - frameHeight - 2.0f;
    const float lowerY = frameHeight - windowHeight * 0.5f + 2.0f;

    frameLU.SetLocalPosition({ leftX, upperY, 0.0f });
    frameLB.SetLocalPosition({ leftX, lowerY, 0.0f });
    frameRU.SetLocalPosition({ rightX, upperY, 0.0f });
    frameRB.SetLocalPosition({ rightX, lowerY, 0.0f });
}
