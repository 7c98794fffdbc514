// Compiled as part of the screens: must not find a front-end's header.
#include "app/Scenes.h"
