#pragma once

#include <string>

namespace resgen {

// Small helpers for writing SVG text. Every drawing of the generator is
// written as SVG (nanosvg inside SDL_image rasterises it with smooth edges),
// so shapes can be reused at any size: a card face is the same fragment on
// the card itself, on a help page and on the title.
class Svg {
public:
    // A number with at most two decimals, as SVG wants it.
    static std::string N(double value);
    // printf-style text, for path data with computed points.
    static std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A complete document of the given pixel size whose user units are pixels.
    static std::string Document(double width, double height, const std::string& body);
    // `body` moved so that its point (0, 0) lands on (x, y), then scaled and
    // turned by `degrees` around that point.
    static std::string Placed(const std::string& body, double x, double y, double scale = 1.0, double degrees = 0.0);
    static std::string Rect(double x, double y, double w, double h, double radius, const std::string& attributes);
    static std::string Circle(double cx, double cy, double r, const std::string& attributes);
    static std::string Path(const std::string& d, const std::string& attributes);
    // Two-stop gradients in user space (nanosvg draws bounding-box ones flat).
    static std::string LinearGradient(const std::string& id, const std::string& from, const std::string& to, double x1,
        double y1, double x2, double y2);
    static std::string RadialGradient(
        const std::string& id, const std::string& inner, const std::string& outer, double cx, double cy, double r);
};

} // namespace resgen
