#pragma once

// Declared beside WindowAnim, which it shares its swing with.
#include "customise/common/WindowAnim.h"
