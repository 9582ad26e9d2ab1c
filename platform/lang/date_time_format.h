#pragma once
// Date and time text, as the runtime writes and reads it. DateTime and DateTimeOffset's
// ToString/Parse members are defined on top of these.
//
// Standard formats (one letter): d D f F g G M/m o/O r/R s t T u U Y/y; custom patterns:
// yyyy yy y (and longer y runs), MM M MMM MMMM, dd d ddd dddd, HH H hh h, mm m, ss s,
// f..fffffff, F..FFFFFFF, tt t, zzz zz z, K, g (era), ':' and '/' (the culture's separators),
// 'quoted' and "quoted" literals, \c escapes and %c for a single specifier.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/lang/culture_info.h"
#include "platform/lang/date_time.h"
#include "platform/lang/string.h"
#include "platform/lang/time_span.h"

namespace Engine::DateTimeFormat {

// Writes `value` under `format` (empty means "G"). `offset` is given for a date-time offset
// (its z and K specifiers show it; "o", "r", "s", "u" work on its UTC form); for a plain
// date-time z shows the local zone's offset (zero for a Utc value) and K the kind.
String Format(const DateTime& value, std::optional<TimeSpan> offset, std::u16string_view format,
              const DateTimeFormatInfo& info);

// What a parse found: a clock time, plus the offset when the text carried one.
struct ParsedDateTime {
    DateTime clock;
    std::optional<TimeSpan> offset;
    bool utcDesignator = false;  // "Z" or "GMT"
};

// The text must match the format (standard or custom) as a whole.
bool TryParseExact(std::u16string_view s, std::u16string_view format, const DateTimeFormatInfo& info,
                   DateTimeStyles styles, ParsedDateTime& result);
// Reads ISO 8601, RFC 1123, the culture's date and time patterns and the invariant ones, with
// lenient digit counts and white space; a missing date is today, a missing time midnight.
bool TryParse(std::u16string_view s, const DateTimeFormatInfo& info, DateTimeStyles styles, ParsedDateTime& result);

// The date-time a parse gives under the styles: a found offset converts to local time (or to
// UTC with AdjustToUniversal; RoundtripKind keeps "Z" as Utc); AssumeLocal/AssumeUniversal
// supply a missing offset.
DateTime ToDateTime(const ParsedDateTime& parsed, DateTimeStyles styles);

}  // namespace Engine::DateTimeFormat
