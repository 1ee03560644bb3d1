#include "PictureLimit.h"

#include "Diagnostics.h"
#include "Printable.h"

#include <iostream>
#include <set>
#include <string>

namespace engine {

namespace {

// The files refused so far: the resources and the renderer both meet a card
// back, and the player needs to read about it only once.
std::set<std::string>& Reported()
{
    static std::set<std::string> files;
    return files;
}

} // namespace

bool PictureLimit::Admits(const std::string& file, int width, int height)
{
    if (width <= MAX_SIDE && height <= MAX_SIDE)
        return true;
    if (Reported().insert(file).second)
        std::cerr << Diagnostics::Prefix() << "picture " << Printable(file) << " claims " << width << " x " << height
                  << " pixels, more than " << MAX_SIDE << " on a side; it is not drawn\n";
    return false;
}

void PictureLimit::ForgetReports() { Reported().clear(); }

} // namespace engine
