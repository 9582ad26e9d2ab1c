#pragma once
#include <cstdint>

namespace Veko::Markup {

// The unit written after a size in a tag; UMarkup::GetSizeUnit gives its text.
enum class SizeFormat : int32_t {
    Pixels = 0,       // no unit
    FontUnits = 1,    // "em"
    Percentages = 2,  // "%"
};

}  // namespace Veko::Markup
