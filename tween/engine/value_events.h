#pragma once
// The typed value events: editor events with one argument of a value type, invoked by value
// tweeners with each new value. Each redeclares the declared-call accessors so that its own
// registration (loader, Instantiate) reaches them.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/lang/string.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/rect_offset.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/ui/editor_event.h"

namespace Veko::Mirel {

#define VEKO_MIREL_VALUE_EVENT(Name, Value)                                                          \
    class Name : public Engine::EditorEvent<Value> {                                                 \
    public:                                                                                          \
        std::vector<Engine::PersistentCall> GetCalls() const { return PersistentCalls(); }          \
        void SetCalls(std::vector<Engine::PersistentCall> value) { PersistentCalls(std::move(value)); } \
    };

VEKO_MIREL_VALUE_EVENT(OnValueBooleanEvent, bool)
VEKO_MIREL_VALUE_EVENT(OnValueColorEvent, Engine::Color)
VEKO_MIREL_VALUE_EVENT(OnValueDoubleEvent, double)
VEKO_MIREL_VALUE_EVENT(OnValueFloatEvent, float)
VEKO_MIREL_VALUE_EVENT(OnValueIntegerEvent, int32_t)
VEKO_MIREL_VALUE_EVENT(OnValueLongEvent, int64_t)
VEKO_MIREL_VALUE_EVENT(OnValueQuaternionEvent, Engine::Quaternion)
VEKO_MIREL_VALUE_EVENT(OnValueRectEvent, Engine::Rect)
VEKO_MIREL_VALUE_EVENT(OnValueRectOffsetEvent, Engine::RectOffset)
VEKO_MIREL_VALUE_EVENT(OnValueStringEvent, Engine::String)
VEKO_MIREL_VALUE_EVENT(OnValueVector2Event, Engine::Vector2)
VEKO_MIREL_VALUE_EVENT(OnValueVector3Event, Engine::Vector3)
VEKO_MIREL_VALUE_EVENT(OnValueVector4Event, Engine::Vector4)

#undef VEKO_MIREL_VALUE_EVENT

}  // namespace Veko::Mirel
