#pragma once
// UI support: data binding (binders between values and UI members by key) and rich-text markup.
#include "uisupport/binding/bind_attribute.h"
#include "uisupport/binding/bind_map.h"
#include "uisupport/binding/bind_target.h"
#include "uisupport/binding/bind_updater.h"
#include "uisupport/binding/data_binder.h"
#include "uisupport/binding/data_converter.h"
#include "uisupport/binding/runtime_binders.h"
#include "uisupport/binding/type_binder.h"
#include "uisupport/binding/type_caches.h"
#include "uisupport/binding/u_bind.h"
#include "uisupport/binding/widget_binders.h"
