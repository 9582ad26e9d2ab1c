#pragma once
// The tween library: ease functions, tweeners, tween data, events and the object pool.
#include "tween/ease/ease_function.h"
#include "tween/ease/ease_functions.h"
#include "tween/ease/ease_type.h"
#include "tween/engine/pool.h"
#include "tween/engine/swoop_callback.h"
#include "tween/engine/tween_data.h"
#include "tween/engine/tween_enums.h"
#include "tween/engine/tween_event.h"
#include "tween/engine/tweener.h"
#include "tween/engine/value_events.h"
