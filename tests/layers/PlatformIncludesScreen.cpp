// Compiled as part of the platform: must not find a screen's header.
#include "shell/Statics_NonDestructables.h"
