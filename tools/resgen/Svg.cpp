/*
 * Builds SVG markup by joining strings: the shape and gradient calls return fragments, Placed
 * wraps a fragment in a transform group, and Document encloses the result as a whole drawing.
 * Coordinates and sizes pass through N on the way. Bodies, ids, colours and attributes go in
 * unescaped, so callers must pass valid markup.
 */
#include "Svg.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace resgen {

std::string Svg::N(double value)
{
    char text[32];
    // Tiny values become plain zero first, since -0.001 would otherwise print as -0.00 and end up
    // as -0.
    std::snprintf(text, sizeof text, "%.2f", std::abs(value) < 0.005 ? 0.0 : value);
    std::string result(text);
    // The decimal point stops the stripping, so 100.00 becomes 100 and 12.50 becomes 12.5.
    while (result.back() == '0') {
        result.pop_back();
    }
    if (result.back() == '.') {
        result.pop_back();
    }
    return result;
}

std::string Svg::Format(const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // Output beyond 511 characters is cut off, so longer path data has to be joined from several
    // calls.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

std::string Svg::Document(double width, double height, const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(width) + "\" height=\"" + N(height)
        + "\" viewBox=\"0 0 " + N(width) + " " + N(height) + "\">" + body + "</svg>";
}

std::string Svg::Placed(const std::string& body, double x, double y, double scale, double degrees)
{
    // SVG applies the rightmost transform first: with scale 2 and 90 degrees at (100, 50), the
    // point (10, 0) goes to (20, 0), then (0, 20), then (100, 70).
    return "<g transform=\"translate(" + N(x) + " " + N(y) + ") rotate(" + N(degrees) + ") scale(" + N(scale) + ")\">"
        + body + "</g>";
}

std::string Svg::Rect(double x, double y, double w, double h, double radius, const std::string& attributes)
{
    return "<rect x=\"" + N(x) + "\" y=\"" + N(y) + "\" width=\"" + N(w) + "\" height=\"" + N(h) + "\" rx=\""
        + N(radius) + "\" ry=\"" + N(radius) + "\" " + attributes + "/>";
}

std::string Svg::Circle(double cx, double cy, double r, const std::string& attributes)
{
    return "<circle cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" r=\"" + N(r) + "\" " + attributes + "/>";
}

std::string Svg::Path(const std::string& d, const std::string& attributes)
{
    return "<path d=\"" + d + "\" " + attributes + "/>";
}

std::string Svg::LinearGradient(
    const std::string& id, const std::string& from, const std::string& to, double x1, double y1, double x2, double y2)
{
    return "<defs><linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + N(x1) + "\" y1=\"" + N(y1)
        + "\" x2=\"" + N(x2) + "\" y2=\"" + N(y2) + "\"><stop offset=\"0%\" stop-color=\"" + from
        + "\"/><stop offset=\"100%\" stop-color=\"" + to + "\"/></linearGradient></defs>";
}

std::string Svg::RadialGradient(
    const std::string& id, const std::string& inner, const std::string& outer, double cx, double cy, double r)
{
    return "<defs><radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + N(cx) + "\" cy=\"" + N(cy)
        + "\" r=\"" + N(r) + "\" fx=\"" + N(cx) + "\" fy=\"" + N(cy) + "\"><stop offset=\"0%\" stop-color=\"" + inner
        + "\"/><stop offset=\"100%\" stop-color=\"" + outer + "\"/></radialGradient></defs>";
}

} // namespace resgen
