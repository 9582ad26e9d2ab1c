/*
 * GetValue keeps its draw in an optional, so a drawn 0 still counts as drawn; Reset restores every
 * field, Min and Max included.
 */
#include "tween/engine/min_max_float.h"

#include "platform/math/global_random.h"

namespace Veko::Mirel {

float MinMaxFloat::GetValue() {
    switch (Mode) {
        case MinMaxValueMode::Value: return Value;
        case MinMaxValueMode::Random:
            if (!RandomValue) RandomValue = Engine::GlobalRandom::Range(Min, Max);
            return *RandomValue;
    }
    return 0.0f;
}

void MinMaxFloat::Reset() { *this = MinMaxFloat(); }

}  // namespace Veko::Mirel
