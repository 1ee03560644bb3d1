#include "StoreLink.h"

#include "UrlEscape.h"

#include <string_view>

namespace engine {

namespace {
constexpr std::string_view kDeepLinkPrefix = "market://details?id=";
constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";
} // namespace

std::string DesktopAddressFor(const std::string& url)
{
    if (!url.starts_with(kDeepLinkPrefix))
        return url;
    // The identifier is escaped as one query value, so whatever the link
    // carries it cannot add parameters or change the host of the page.
    return std::string(kStorePage) + EscapeUrlValue(url.substr(kDeepLinkPrefix.size()));
}

} // namespace engine
