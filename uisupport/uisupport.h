#pragma once
// Umbrella header of the UI support libraries.
#include "uisupport/markup/markup_adapter.h"
#include "uisupport/markup/markup_extension.h"
#include "uisupport/markup/shared_builder.h"
#include "uisupport/markup/size_format.h"
#include "uisupport/markup/umarkup.h"
