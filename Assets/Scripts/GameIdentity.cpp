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
        .designWidth = Data::SCREEN_WIDTH,
        .designHeight = Data::SCREEN_HEIGHT,
    };
}
