#pragma once

#include <string>

namespace engine {

// A desktop (or a browser away from Android) has no store app that
// understands "market://details?id=X", so before such a deep link reaches
// the system's opener it becomes the store's web page for X, the same page
// form as the share's store link. Any other address passes unchanged.
std::string DesktopAddressFor(const std::string& url);

} // namespace engine
