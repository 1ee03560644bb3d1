// Must not build: the game knows no platform, the SDL one included.
#include "engine/sdl/SdlPlatform.h"
