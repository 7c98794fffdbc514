#pragma once

// Declared beside WindowAnim, which it shares its swing with.
#include "customise/behaviours/models/WindowAnim.h"
