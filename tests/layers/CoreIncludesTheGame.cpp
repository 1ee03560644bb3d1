// Must not build: the engine's core knows nothing of the game, by whatever
// path it would name the game's headers.
#include "Assets/Scripts/GameManager.h"
