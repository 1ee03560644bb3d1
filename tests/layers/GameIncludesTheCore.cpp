// Builds: the game is made on the engine's core.
#include "GameManager.h"
#include "engine/core/Node.h"
