/*
 * Cuts a digit string from the right in groups of three and writes unit letters for what was cut.
 */
#include "framework/runtime/maths/big_number.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Veko::Maths::BigNumber {

Engine::String Formart(const Engine::String& number, bool useSplit, int32_t retentionDigit) {
    int64_t last = static_cast<int64_t>(number.Length()) - 1;  // null raises here
    const int64_t keep = retentionDigit;
    std::vector<const char*> units;
    while (last > keep) {
        int64_t c = last + 1 - keep;
        // From 4 kept digits on, a partial group is cut whole: 9 digits with 4 to keep give c = 5,
        // raised to 8, so two groups go and 3 digits stay.
        if (keep >= 4 && c % 3 != 0) c += 3;
        // Fewer than three surplus digits stay: 8 digits with 3 to keep lose one group and leave
        // 5.
        if (c < 3) break;
        const int64_t groups = std::min<int64_t>(c / 3, static_cast<int64_t>(Unit.size()));
        units.push_back(Unit[static_cast<size_t>(groups - 1)]);
        last -= 3 * groups;
    }
    std::u16string builder;
    for (int64_t i = 0; i <= last; ++i) {
        builder.push_back(number[static_cast<int32_t>(i)]);
        const int64_t n = last - i;
        if (useSplit && n > 0 && n % 3 == 0) builder.append(u",");
    }
    builder.push_back(u' ');
    for (auto it = units.rbegin(); it != units.rend(); ++it) builder.append(Engine::String(*it).Utf16());
    return Engine::String(builder);
}

}  // namespace Veko::Maths::BigNumber
