#pragma once
// Umbrella header of the platform layer.
#include "platform/lang/exceptions.h"
#include "platform/lang/string.h"
