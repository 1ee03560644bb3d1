/*
 * Get looks in the cache first; on a miss Render breaks the text, joins the lines and has the
 * browser draw them, and the cached Label then owns the returned id. A Label moves but cannot be
 * copied, so one id has one owner and is released once.
 */
#include "WebText.h"

#include "WebBrowser.h"
#include "engine/core/TextLayout.h"

#include <utility>

namespace engine {

WebText::Label::Label(int id, int width, int height)
    : id(id)
    , width(width)
    , height(height)
{
}

// The source is left with id 0, so its destructor releases nothing.
WebText::Label::Label(Label&& other) noexcept
    : id(std::exchange(other.id, 0))
    , width(other.width)
    , height(other.height)
{
}

WebText::Label& WebText::Label::operator=(Label&& other) noexcept
{
    // Moving onto itself would otherwise release the very texture it keeps.
    if (this != &other) {
        if (id != 0)
            vx_label_release(id);
        id = std::exchange(other.id, 0);
        width = other.width;
        height = other.height;
    }
    return *this;
}

WebText::Label::~Label()
{
    if (id != 0)
        vx_label_release(id);
}

const WebText::Label* WebText::Get(
    const std::string& text, int pixels, int wrapWidth, TextAlign align, Color color, uint64_t frame)
{
    if (text.empty() || pixels <= 0)
        return nullptr;
    Key key { text, pixels, wrapWidth, align, { color.r, color.g, color.b, color.a } };
    // A render that gave id 0 stays cached too, so it yields nullptr without another try.
    if (Label* cached = labels.Find(key, frame))
        return cached->id ? cached : nullptr;
    Label& label = labels.Insert(std::move(key), Render(text, pixels, wrapWidth, align, color), frame);
    return label.id ? &label : nullptr;
}

WebText::Label WebText::Render(const std::string& text, int pixels, int wrapWidth, TextAlign align, Color color)
{
    // A string_view need not end in a null, hence the copy before c_str().
    const auto lines = TextLayout::BreakLines(text, wrapWidth,
        [pixels](std::string_view piece) { return vx_text_width(std::string(piece).c_str(), pixels); });
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i)
        joined += (i == 0 ? "" : "\n") + lines[i];
    int width = 0;
    int height = 0;
    const int alignment = align == TextAlign::Left ? 0 : align == TextAlign::Right ? 2 : 1;
    const int id
        = vx_label(joined.c_str(), pixels, wrapWidth, alignment, color.r, color.g, color.b, color.a, &width, &height);
    return Label(id, width, height);
}

} // namespace engine
