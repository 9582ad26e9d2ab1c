#pragma once
// The assembly model lives in the language layer, where the extension library reaches it too.
#include "platform/lang/type_caches.h"
