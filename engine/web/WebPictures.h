#pragma once

#include <map>
#include <string>

namespace engine {

// The pictures of the resource tree's list (library/pictures.js decodes
// them and keeps their textures), known here by resource path. A picture
// the list does not have is looked up once, said once on standard error,
// and then never drawn.
class WebPictures {
public:
    // The browser's id of the picture at `path`; 0 when there is none.
    int Id(const std::string& path);

private:
    std::map<std::string, int, std::less<>> ids;
};

} // namespace engine
