#include "GameIdentity.h"

#include "Data.h"

engine::AppIdentity GameIdentity::Get()
{
    return {
        .name = "Vellix",
        .shortName = "vellix",
        .identifier = VELLIX_APP_ID,
        .version = VELLIX_VERSION,
        .fontFamily = "Vellix Sans",
        .fontFile = "fonts/VellixSans.woff2",
        // A face of fonts-noto-cjk: the Japanese letters and the Latin ones
        // in one face, as the generated pictures are lettered.
        .systemFont = { .family = "Noto Sans CJK JP", .language = "ja" },
        .designWidth = Data::SCREEN_WIDTH,
        .designHeight = Data::SCREEN_HEIGHT,
    };
}
