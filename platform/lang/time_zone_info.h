#pragma once
// Time zones: UTC, the machine's local zone (from ICU's reading of the host settings; tests
// replace it with SetLocal), zones by ICU id ("Asia/Shanghai", "Europe/Berlin") with their
// daylight rules, and fixed custom zones. Zones are shared, immutable objects.
//
// A clock time that falls in a spring-forward gap is invalid: converting it is an
// ArgumentException. A clock time that occurs twice (fall back) is ambiguous: it is read as
// standard time, as the runtime does.
#include <cstdint>
#include <memory>

#include "platform/lang/date_time.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/time_span.h"

namespace Engine {

class DateTimeOffset;

class TimeZoneNotFoundException : public Exception {
public:
    TimeZoneNotFoundException() : Exception(String(), "Exception of type 'TimeZoneNotFoundException' was thrown.") {}
    explicit TimeZoneNotFoundException(String message)
        : Exception(std::move(message), "Exception of type 'TimeZoneNotFoundException' was thrown.") {}
    const char* TypeName() const noexcept override { return "TimeZoneNotFoundException"; }
};

class TimeZoneInfo {
public:
    using Ptr = std::shared_ptr<const TimeZoneInfo>;
    struct Rules;

    // The local zone: the one set by SetLocal, else the machine's (UTC when ICU cannot tell).
    static Ptr Local();
    // Replaces the local zone for the whole process; null goes back to the machine's zone.
    static void SetLocal(Ptr zone);
    static Ptr Utc();
    // "UTC" or an ICU zone id. Null is an ArgumentNullException; an unknown id a
    // TimeZoneNotFoundException.
    static Ptr FindSystemTimeZoneById(const String& id);
    // A zone with one fixed offset (whole minutes within +-14 hours, else an
    // ArgumentOutOfRangeException / ArgumentException).
    static Ptr CreateCustomTimeZone(const String& id, TimeSpan baseUtcOffset, const String& displayName,
                                    const String& standardDisplayName);

    const String& Id() const noexcept { return id_; }
    const String& DisplayName() const noexcept { return displayName_; }
    const String& StandardName() const noexcept { return standardName_; }
    const String& DaylightName() const noexcept { return daylightName_; }
    // The current standard offset.
    TimeSpan BaseUtcOffset() const noexcept { return baseUtcOffset_; }
    bool SupportsDaylightSavingTime() const noexcept;

    // A Utc value is an instant; a Local one a local clock time (converted when this zone is
    // not the local one); an Unspecified one a clock time in this zone, for which a gap or
    // overlap time gives the standard offset.
    TimeSpan GetUtcOffset(const DateTime& dateTime) const;
    TimeSpan GetUtcOffset(const DateTimeOffset& dateTimeOffset) const;
    // Read as GetUtcOffset reads it; invalid and ambiguous clock times are not daylight time.
    bool IsDaylightSavingTime(const DateTime& dateTime) const;
    bool IsDaylightSavingTime(const DateTimeOffset& dateTimeOffset) const;
    // Clock time in this zone (a Utc or Local value is converted first).
    bool IsInvalidTime(const DateTime& dateTime) const;
    bool IsAmbiguousTime(const DateTime& dateTime) const;

    // A Utc value is converted from UTC, any other from the local zone.
    static DateTime ConvertTime(const DateTime& dateTime, const TimeZoneInfo& destinationTimeZone);
    // The value's kind must agree with the source zone (Utc with UTC, Local with the local
    // zone), else an ArgumentException; an invalid clock time in the source zone is an
    // ArgumentException. The result's kind is Utc, Local or Unspecified after the destination.
    // Results beyond the range are clamped to MinValue/MaxValue, as the runtime does.
    static DateTime ConvertTime(const DateTime& dateTime, const TimeZoneInfo& sourceTimeZone,
                                const TimeZoneInfo& destinationTimeZone);
    static DateTimeOffset ConvertTime(const DateTimeOffset& dateTimeOffset, const TimeZoneInfo& destinationTimeZone);
    static DateTime ConvertTimeFromUtc(const DateTime& dateTime, const TimeZoneInfo& destinationTimeZone);
    static DateTime ConvertTimeToUtc(const DateTime& dateTime);
    static DateTime ConvertTimeToUtc(const DateTime& dateTime, const TimeZoneInfo& sourceTimeZone);

    // Same id.
    friend bool operator==(const TimeZoneInfo& a, const TimeZoneInfo& b) noexcept { return a.id_ == b.id_; }
    String ToString() const { return displayName_; }

    // Offset in force at a UTC instant (ticks), and whether it is daylight time.
    TimeSpan OffsetAtUtc(int64_t utcTicks, bool* isDaylight = nullptr) const;
    // UTC ticks of a clock time in this zone; gap times take the standard offset unless
    // `throwOnInvalid`, which makes them an ArgumentException.
    int64_t ClockToUtcTicks(int64_t clockTicks, bool throwOnInvalid) const;

    TimeZoneInfo(String id, String displayName, String standardName, String daylightName, TimeSpan baseUtcOffset,
                 std::shared_ptr<const Rules> rules);

private:
    struct LocalReading;
    LocalReading ReadClock(int64_t clockTicks) const;
    bool IsLocalZone() const;
    bool IsUtcZone() const;

    String id_;
    String displayName_;
    String standardName_;
    String daylightName_;
    TimeSpan baseUtcOffset_;
    std::shared_ptr<const Rules> rules_;  // null for a fixed offset
};

}  // namespace Engine
