#pragma once

#include "Canvas.h"

#include <functional>
#include <string>

namespace resgen {

// Where a painter hands each finished picture: its resource path and the
// picture. The generator collects them, checks them against the resource
// list and writes them.
using PictureSink = std::function<void(const std::string& path, Canvas picture)>;

} // namespace resgen
