/*
 * Two helpers fill a default DrawItem with the fields a picture or a label needs and leave the
 * others at their defaults.
 */
#pragma once

#include "engine/core/DrawList.h"

#include <string>

// Draw items as the scene would list them, for the SDL tests and benchmarks.
inline engine::DrawItem PictureItem(
    const std::string& path, engine::Vec2 center, engine::Vec2 size, engine::Color color = {})
{
    // The kind is not set here, so pictures rely on it being DrawItem's default.
    engine::DrawItem item;
    item.picture = path;
    item.center = center;
    item.size = size;
    item.color = color;
    return item;
}

inline engine::DrawItem LabelItem(const std::string& text, engine::Vec2 center, engine::Vec2 size, float fontSize,
    engine::Color color = { 1, 1, 1, 1 })
{
    engine::DrawItem item;
    item.kind = engine::DrawItem::Kind::Label;
    item.text = text;
    item.center = center;
    item.size = size;
    item.fontSize = fontSize;
    item.color = color;
    return item;
}
