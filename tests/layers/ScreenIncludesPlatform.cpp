// Compiled as part of the screens: finds the platform and the other screens.
#include "platform/core/Engine.h"
#include "shell/Statics_NonDestructables.h"
