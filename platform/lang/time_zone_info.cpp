/*
 * Maps instants to clock times and back for one zone, and builds and shares the zone objects that
 * do it. Two readings carry the work: OffsetAtUtc asks ICU for the offset at an instant, which has
 * one answer, while ReadClock starts from a clock time, which may have none or two. ConvertTime
 * chains them, from source clock to UTC ticks to destination clock, and clamps only the final
 * result. Zones without rules skip ICU and use their base offset. The process-wide registry of
 * local and looked-up zones is guarded by one mutex, which is not recursive, so code running under
 * it must not call back into Local, SetLocal or FindSystemTimeZoneById.
 */
#include "platform/lang/time_zone_info.h"

#include <unicode/basictz.h>
#include <unicode/locid.h>
#include <unicode/tzrule.h>
#include <unicode/tztrans.h>
#include <unicode/timezone.h>

#include <map>
#include <mutex>
#include <string>

#include "platform/lang/date_time_offset.h"

namespace Engine {

// Kept out of the header so that ICU types stay private to the implementation. Zones share it as
// const once it is built.
struct TimeZoneInfo::Rules {
    std::unique_ptr<icu::BasicTimeZone> zone;
    // Found once when the zone is built, because finding it can mean walking two centuries of
    // transitions.
    bool anyDaylight = false;
};

// What ReadClock learns of one clock time. At most one of the three flags is set, and all three
// stay false for fixed zones and after an ICU failure.
struct TimeZoneInfo::LocalReading {
    TimeSpan offset;          // the offset in force, or the standard one for gap and overlap times
    bool daylight = false;    // only for a unique reading
    bool invalid = false;
    bool ambiguous = false;
};

namespace {

constexpr double TicksPerMs = 10000.0;

// ICU counts milliseconds from the Unix epoch as a double, so ticks are rebased first and then
// divided. Ticks before 1970 simply come out negative.
double ToUDate(int64_t ticks) { return static_cast<double>(ticks - DateTime::UnixEpochTicks) / TicksPerMs; }

// Multiplies in 64 bits: one hour is 3,600,000 ms, or 36,000,000,000 ticks, which 32 bits cannot
// hold.
TimeSpan FromMs(int32_t ms) { return TimeSpan(static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond); }

String FromIcu(const icu::UnicodeString& s) {
    return String(std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()), static_cast<std::size_t>(s.length())));
}

icu::UnicodeString ToIcu(const String& s) {
    const std::u16string_view v = s.View();
    return icu::UnicodeString(v.data(), static_cast<int32_t>(v.size()));
}

// The sign is printed apart from the digits, so the minutes are made positive first: -3:30 is -210
// minutes, a becomes 210, and the label is "(UTC-03:30)". A zero offset has no digits at all, and
// seconds are dropped.
std::string OffsetLabel(TimeSpan offset) {
    if (offset.Ticks() == 0) return "(UTC)";
    const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    const int64_t a = minutes < 0 ? -minutes : minutes;
    char buf[24];
    std::snprintf(buf, sizeof buf, "(UTC%c%02lld:%02lld)", minutes < 0 ? '-' : '+', static_cast<long long>(a / 60),
                  static_cast<long long>(a % 60));
    return buf;
}

[[noreturn]] void ThrowInvalidTime() {
    throw ArgumentException(
        "The supplied DateTime represents an invalid time.  For example, when the clock is adjusted forward, any "
        "time in the period that is skipped is invalid.",
        "dateTime");
}

[[noreturn]] void ThrowKindMismatch() {
    throw ArgumentException(
        "The conversion could not be completed because the supplied DateTime did not have the Kind property set "
        "correctly.  For example, when the Kind property is DateTimeKind.Local, the source time zone must be "
        "TimeZoneInfo.Local.",
        "sourceTimeZone");
}

// Tells whether the zone has daylight time now or had it at some point between 1900 and 2100, so a
// zone that has since given it up still counts.
bool HasDaylightHistory(const icu::BasicTimeZone& zone) {
    if (zone.useDaylightTime()) return true;
    icu::TimeZoneTransition transition;
    UDate from = -2208988800000.0;  // 1900
    // Asks for the transition strictly after `from`, so each pass moves forward. The limit of 1000
    // bounds the walk for zones whose rules repeat without end.
    for (int i = 0; i < 1000 && zone.getNextTransition(from, false, transition); ++i) {
        if (transition.getTo() != nullptr && transition.getTo()->getDSTSavings() != 0) return true;
        from = transition.getTime();
        if (from > 4102444800000.0) break;  // 2100
    }
    return false;
}

// An ICU zone for a system id (or a Windows zone name), else null.
std::unique_ptr<icu::BasicTimeZone> OpenIcuZone(const String& id) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool isSystem = false;
    icu::TimeZone::getCanonicalID(ToIcu(id), canonical, isSystem, status);
    // ICU also accepts well-formed custom ids that are not in its zone data; isSystem turns those
    // away. The status must be reset before the next call, since ICU functions do nothing when
    // handed a failed one.
    if (U_FAILURE(status) || !isSystem) {
        status = U_ZERO_ERROR;
        icu::UnicodeString iana;
        icu::TimeZone::getIDForWindowsID(ToIcu(id), nullptr, iana, status);
        if (U_FAILURE(status) || iana.isEmpty()) return nullptr;
        canonical = iana;
    }
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(canonical));
    // Transitions and local-time lookups exist only on BasicTimeZone. The first owner lets go only
    // after the cast succeeds, so a failed cast still frees the zone.
    auto* basic = dynamic_cast<icu::BasicTimeZone*>(zone.get());
    if (basic == nullptr) return nullptr;
    zone.release();
    return std::unique_ptr<icu::BasicTimeZone>(basic);
}

// The zone keeps the id the caller asked for, not the canonical one. As equality compares ids, two
// aliases of the same place are different zones. Names are requested in English, so they do not
// vary with the machine's language.
TimeZoneInfo::Ptr MakeIcuZone(const String& id, std::unique_ptr<icu::BasicTimeZone> zone) {
    icu::UnicodeString standard, daylight, generic;
    const icu::Locale& english = icu::Locale::getEnglish();
    zone->getDisplayName(false, icu::TimeZone::LONG, english, standard);
    zone->getDisplayName(true, icu::TimeZone::LONG, english, daylight);
    zone->getDisplayName(false, icu::TimeZone::LONG_GENERIC, english, generic);
    // The raw offset leaves daylight time out: Europe/Berlin gives 3,600,000 ms, hence a base of
    // one hour and a label of "(UTC+01:00)" in summer too.
    const TimeSpan base = FromMs(zone->getRawOffset());
    auto rules = std::make_shared<TimeZoneInfo::Rules>();
    // Must come before the move on the next line, which empties `zone`.
    rules->anyDaylight = HasDaylightHistory(*zone);
    rules->zone = std::move(zone);
    const String display = String(OffsetLabel(base) + " ") + FromIcu(generic);
    return std::make_shared<const TimeZoneInfo>(id, display, FromIcu(standard), FromIcu(daylight), base, std::move(rules));
}

// The mutex guards the three members below it. Callers receive shared pointers, so a zone stays
// alive after it is replaced here.
struct Registry {
    std::mutex mutex;
    TimeZoneInfo::Ptr local;        // set by SetLocal
    TimeZoneInfo::Ptr machineLocal; // read once from the host
    std::map<std::u16string, TimeZoneInfo::Ptr> byId;
};

// Built on first use, so it is ready even for callers that run during static initialisation.
Registry& Zones() {
    static Registry registry;
    return registry;
}

// Runs with the registry mutex held by Local. Falls back to UTC when the host zone is missing,
// unknown to ICU or cannot be opened.
TimeZoneInfo::Ptr ReadMachineZone() {
    std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (host) host->getID(id);
    if (id.isEmpty() || id == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return TimeZoneInfo::Utc();
    const String name = FromIcu(id);
    auto zone = OpenIcuZone(name);
    return zone ? MakeIcuZone(name, std::move(zone)) : TimeZoneInfo::Utc();
}

}  // namespace

TimeZoneInfo::TimeZoneInfo(String id, String displayName, String standardName, String daylightName,
                           TimeSpan baseUtcOffset, std::shared_ptr<const Rules> rules)
    : id_(std::move(id)),
      displayName_(std::move(displayName)),
      standardName_(std::move(standardName)),
      daylightName_(std::move(daylightName)),
      baseUtcOffset_(baseUtcOffset),
      rules_(std::move(rules)) {}

TimeZoneInfo::Ptr TimeZoneInfo::Utc() {
    // Null rules make this a fixed zone, so UTC conversions never reach ICU.
    static const Ptr utc = std::make_shared<const TimeZoneInfo>(
        "UTC", "(UTC) Coordinated Universal Time", "Coordinated Universal Time", "Coordinated Universal Time",
        TimeSpan::Zero, nullptr);
    return utc;
}

TimeZoneInfo::Ptr TimeZoneInfo::Local() {
    Registry& r = Zones();
    std::scoped_lock lock(r.mutex);
    // The replacement is checked first and the machine's zone is kept separately, so SetLocal with
    // null returns to the zone already read without asking the host again.
    if (r.local) return r.local;
    if (!r.machineLocal) r.machineLocal = ReadMachineZone();
    return r.machineLocal;
}

void TimeZoneInfo::SetLocal(Ptr zone) {
    Registry& r = Zones();
    std::scoped_lock lock(r.mutex);
    r.local = std::move(zone);
}

TimeZoneInfo::Ptr TimeZoneInfo::FindSystemTimeZoneById(const String& id) {
    if (id.IsNull()) throw ArgumentNullException("id");
    // Answered before ICU is asked, so this id yields the shared fixed zone. The comparison is
    // exact; other spellings go through the lookup below.
    if (id == String("UTC")) return Utc();
    Registry& r = Zones();
    {
        // Held only for the lookup: opening a zone and scanning its history is slow and should not
        // block other threads.
        std::scoped_lock lock(r.mutex);
        if (auto it = r.byId.find(id.Utf16()); it != r.byId.end()) return it->second;
    }
    auto icuZone = id.View().empty() ? nullptr : OpenIcuZone(id);
    // Failures are not remembered, so an unknown id is looked up again on each call.
    if (!icuZone) {
        throw TimeZoneNotFoundException(String("The time zone ID '") + id + "' was not found on the local computer.");
    }
    Ptr zone = MakeIcuZone(id, std::move(icuZone));
    std::scoped_lock lock(r.mutex);
    // Two threads may have built the same zone meanwhile. emplace keeps the first one, and both
    // callers get that object.
    return r.byId.emplace(id.Utf16(), std::move(zone)).first->second;
}

// The result is not entered in the registry, so FindSystemTimeZoneById will not find it by its id.
// The standard name doubles as the daylight name.
TimeZoneInfo::Ptr TimeZoneInfo::CreateCustomTimeZone(const String& id, TimeSpan baseUtcOffset, const String& displayName,
                                                     const String& standardDisplayName) {
    if (id.IsNull()) throw ArgumentNullException("id");
    if (id.View().empty()) throw ArgumentException("The specified ID parameter '' is not supported.", "id");
    // Checked before the range, so 14:00:30 is reported as too precise rather than out of range.
    // Both ends, +14:00 and -14:00, are allowed.
    if (baseUtcOffset.Ticks() % TimeSpan::TicksPerMinute != 0) {
        throw ArgumentException("The TimeSpan parameter cannot be specified more precisely than whole minutes.",
                                "baseUtcOffset");
    }
    if (baseUtcOffset > TimeSpan(14, 0, 0) || baseUtcOffset < TimeSpan(-14, 0, 0)) {
        throw ArgumentOutOfRangeException("baseUtcOffset", "The TimeSpan parameter must be within plus or minus 14.0 hours.");
    }
    return std::make_shared<const TimeZoneInfo>(id, displayName, standardDisplayName, standardDisplayName, baseUtcOffset,
                                                nullptr);
}

bool TimeZoneInfo::SupportsDaylightSavingTime() const noexcept { return rules_ && rules_->anyDaylight; }

// Both tests compare ids, not object addresses, so a separately created zone with the same id
// counts as local or UTC.
bool TimeZoneInfo::IsLocalZone() const { return *this == *Local(); }
bool TimeZoneInfo::IsUtcZone() const { return *this == *Utc(); }

TimeSpan TimeZoneInfo::OffsetAtUtc(int64_t utcTicks, bool* isDaylight) const {
    // Cleared first, so that the early returns for fixed zones and ICU failures report standard
    // time.
    if (isDaylight) *isDaylight = false;
    if (!rules_) return baseUtcOffset_;
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    rules_->zone->getOffset(ToUDate(utcTicks), false, raw, dst, status);
    if (U_FAILURE(status)) return baseUtcOffset_;
    if (isDaylight) *isDaylight = dst != 0;
    // ICU splits the offset in two: Berlin in July has raw 1 h and dst 1 h, giving 2 h.
    return FromMs(raw + dst);
}

// Tries the offsets before and after any nearby transition and keeps those that survive a round
// trip through UTC. Neither surviving means a gap, two different ones an overlap, otherwise the
// time is unique.
TimeZoneInfo::LocalReading TimeZoneInfo::ReadClock(int64_t clockTicks) const {
    LocalReading reading;
    reading.offset = baseUtcOffset_;
    if (!rules_) return reading;
    const icu::BasicTimeZone& zone = *rules_->zone;
    const UDate local = ToUDate(clockTicks);
    // The offsets on either side of a nearby transition; each is a true reading of this clock
    // time when the instant it gives carries that same offset.
    int32_t rawF = 0, dstF = 0, rawL = 0, dstL = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone.getOffsetFromLocal(local, UCAL_TZ_LOCAL_FORMER, UCAL_TZ_LOCAL_FORMER, rawF, dstF, status);
    zone.getOffsetFromLocal(local, UCAL_TZ_LOCAL_LATTER, UCAL_TZ_LOCAL_LATTER, rawL, dstL, status);
    // One check covers both calls, since the second does nothing if the first has failed.
    if (U_FAILURE(status)) return reading;
    // Treats the clock time less the offset as an instant and asks which offset is really in force
    // then.
    auto holds = [&](int32_t offsetMs) {
        int32_t raw = 0, dst = 0;
        UErrorCode st = U_ZERO_ERROR;
        zone.getOffset(local - offsetMs, false, raw, dst, st);
        return U_SUCCESS(st) && raw + dst == offsetMs;
    };
    const int32_t former = rawF + dstF;
    const int32_t latter = rawL + dstL;
    const bool formerHolds = holds(former);
    const bool latterHolds = holds(latter);
    // Berlin, 31 March 2024, 02:30: read at +1 it is 01:30 UTC, when +2 is in force; read at +2 it
    // is 00:30 UTC, when +1 is in force. Neither holds.
    if (!formerHolds && !latterHolds) {
        reading.invalid = true;
        // Picks the side without daylight time, here +1. If both sides have it, the raw offset
        // alone stands in for standard time.
        reading.offset = FromMs(dstF == 0 ? former : (dstL == 0 ? latter : rawF));
    } else if (formerHolds && latterHolds && former != latter) {
        reading.ambiguous = true;
        reading.offset = FromMs(dstF == 0 ? former : (dstL == 0 ? latter : rawF));
    } else {
        const bool useFormer = formerHolds;
        reading.offset = FromMs(useFormer ? former : latter);
        reading.daylight = (useFormer ? dstF : dstL) != 0;
    }
    return reading;
}

// Ambiguous times never throw. The result is a bare tick count that may fall outside the DateTime
// range: midnight on the first day in a +1 zone gives minus one hour.
int64_t TimeZoneInfo::ClockToUtcTicks(int64_t clockTicks, bool throwOnInvalid) const {
    const LocalReading reading = ReadClock(clockTicks);
    if (reading.invalid && throwOnInvalid) ThrowInvalidTime();
    return clockTicks - reading.offset.Ticks();
}

TimeSpan TimeZoneInfo::GetUtcOffset(const DateTime& dateTime) const {
    switch (dateTime.Kind()) {
        case DateTimeKind::Utc:
            return OffsetAtUtc(dateTime.Ticks());
        case DateTimeKind::Local:
            // A foreign local time is turned into an instant first. Passing false means a gap in
            // the local zone gives a standard-time answer instead of an exception.
            if (!IsLocalZone()) return OffsetAtUtc(Local()->ClockToUtcTicks(dateTime.Ticks(), false));
            [[fallthrough]];
        case DateTimeKind::Unspecified:
            break;
    }
    return ReadClock(dateTime.Ticks()).offset;
}

TimeSpan TimeZoneInfo::GetUtcOffset(const DateTimeOffset& dateTimeOffset) const {
    return OffsetAtUtc(dateTimeOffset.UtcTicks());
}

// Follows the same three routes as GetUtcOffset, so the two must be changed together. OffsetAtUtc
// is called here only for its flag.
bool TimeZoneInfo::IsDaylightSavingTime(const DateTime& dateTime) const {
    bool daylight = false;
    switch (dateTime.Kind()) {
        case DateTimeKind::Utc:
            OffsetAtUtc(dateTime.Ticks(), &daylight);
            return daylight;
        case DateTimeKind::Local:
            if (!IsLocalZone()) {
                OffsetAtUtc(Local()->ClockToUtcTicks(dateTime.Ticks(), false), &daylight);
                return daylight;
            }
            [[fallthrough]];
        case DateTimeKind::Unspecified:
            break;
    }
    return ReadClock(dateTime.Ticks()).daylight;
}

bool TimeZoneInfo::IsDaylightSavingTime(const DateTimeOffset& dateTimeOffset) const {
    bool daylight = false;
    OffsetAtUtc(dateTimeOffset.UtcTicks(), &daylight);
    return daylight;
}

namespace {
// The clock time of `dateTime` in `zone`: Utc and foreign Local values are converted first.
int64_t ClockTicksIn(const TimeZoneInfo& zone, const DateTime& dateTime, bool zoneIsLocal) {
    if (dateTime.Kind() == DateTimeKind::Utc) return dateTime.Ticks() + zone.OffsetAtUtc(dateTime.Ticks()).Ticks();
    if (dateTime.Kind() == DateTimeKind::Local && !zoneIsLocal) {
        const int64_t utc = TimeZoneInfo::Local()->ClockToUtcTicks(dateTime.Ticks(), false);
        return utc + zone.OffsetAtUtc(utc).Ticks();
    }
    return dateTime.Ticks();
}

// Checks the range on raw ticks, before a DateTime is made, and gives the end values the requested
// kind as well.
DateTime Clamped(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0) return DateTime::SpecifyKind(DateTime::MinValue, kind);
    if (ticks > DateTime::MaxTicks) return DateTime::SpecifyKind(DateTime::MaxValue, kind);
    return DateTime(ticks, kind);
}
}  // namespace

bool TimeZoneInfo::IsInvalidTime(const DateTime& dateTime) const {
    // An instant always has a clock time in the zone, so it cannot land in a gap. IsAmbiguousTime
    // has no such shortcut: 00:30 UTC on 27 October 2024 is 02:30 in Berlin, which occurs twice.
    if (dateTime.Kind() == DateTimeKind::Utc) return false;
    return ReadClock(ClockTicksIn(*this, dateTime, IsLocalZone())).invalid;
}

bool TimeZoneInfo::IsAmbiguousTime(const DateTime& dateTime) const {
    return ReadClock(ClockTicksIn(*this, dateTime, IsLocalZone())).ambiguous;
}

DateTime TimeZoneInfo::ConvertTime(const DateTime& dateTime, const TimeZoneInfo& destinationTimeZone) {
    // The pointer is held in a variable so that the zone outlives the call even if SetLocal
    // replaces it meanwhile.
    const Ptr source = dateTime.Kind() == DateTimeKind::Utc ? Utc() : Local();
    return ConvertTime(dateTime, *source, destinationTimeZone);
}

DateTime TimeZoneInfo::ConvertTime(const DateTime& dateTime, const TimeZoneInfo& sourceTimeZone,
                                   const TimeZoneInfo& destinationTimeZone) {
    // Unspecified values pass both checks and are read as clock time in the source zone.
    if (dateTime.Kind() == DateTimeKind::Local && !sourceTimeZone.IsLocalZone()) ThrowKindMismatch();
    if (dateTime.Kind() == DateTimeKind::Utc && !sourceTimeZone.IsUtcZone()) ThrowKindMismatch();
    const int64_t utc = sourceTimeZone.ClockToUtcTicks(dateTime.Ticks(), true);
    // UTC is tested first, so the result is of kind Utc even when the local zone is UTC itself.
    const DateTimeKind kind = destinationTimeZone.IsUtcZone()
                                  ? DateTimeKind::Utc
                                  : (destinationTimeZone.IsLocalZone() ? DateTimeKind::Local : DateTimeKind::Unspecified);
    // Clamping waits until the destination offset is added, because the UTC value may lie out of
    // range while the result does not: midnight on the first day at +1, converted to +2, is a
    // valid 01:00.
    return Clamped(utc + destinationTimeZone.OffsetAtUtc(utc).Ticks(), kind);
}

DateTimeOffset TimeZoneInfo::ConvertTime(const DateTimeOffset& dateTimeOffset, const TimeZoneInfo& destinationTimeZone) {
    // The value already names an instant, so there is no gap or overlap to resolve.
    const TimeSpan offset = destinationTimeZone.OffsetAtUtc(dateTimeOffset.UtcTicks());
    return dateTimeOffset.ToOffset(offset);
}

DateTime TimeZoneInfo::ConvertTimeFromUtc(const DateTime& dateTime, const TimeZoneInfo& destinationTimeZone) {
    // Only Unspecified is relabelled as Utc. A Local value keeps its kind and so fails the source
    // check in ConvertTime, unless the local zone is UTC.
    return ConvertTime(DateTime::SpecifyKind(dateTime, dateTime.Kind() == DateTimeKind::Unspecified
                                                           ? DateTimeKind::Utc
                                                           : dateTime.Kind()),
                       *Utc(), destinationTimeZone);
}

DateTime TimeZoneInfo::ConvertTimeToUtc(const DateTime& dateTime) {
    // Returned early because a Utc value paired with the local zone as source would be a kind
    // mismatch.
    if (dateTime.Kind() == DateTimeKind::Utc) return dateTime;
    return ConvertTime(dateTime, *Local(), *Utc());
}

DateTime TimeZoneInfo::ConvertTimeToUtc(const DateTime& dateTime, const TimeZoneInfo& sourceTimeZone) {
    // A Utc value is accepted here only when the source zone is UTC; there is no early return as
    // in the overload above.
    return ConvertTime(dateTime, sourceTimeZone, *Utc());
}

}  // namespace Engine
