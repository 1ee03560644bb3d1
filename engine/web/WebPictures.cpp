/*
 * Turns resource paths into the browser's picture ids, remembering each answer.
 */
#include "WebPictures.h"

#include "WebBrowser.h"
#include "engine/core/Diagnostics.h"

#include <cstdio>

namespace engine {

int WebPictures::Id(const std::string& path)
{
    if (const auto found = ids.find(path); found != ids.end())
        return found->second;
    const int id = vx_picture(path.c_str());
    if (id == 0)
        std::fprintf(stderr, "%sthe picture %s is not on the page; it is not drawn\n", Diagnostics::Prefix().c_str(),
            path.c_str());
    // A 0 is stored too, so a missing path returns early from then on.
    ids.emplace(path, id);
    return id;
}

} // namespace engine
