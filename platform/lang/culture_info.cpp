#include "platform/lang/culture_info.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/utf16.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "platform/lang/char.h"
#include "platform/lang/culture_hook.h"

namespace Engine {

struct CultureInfo::Data {
    String name;
    String englishName;
    String twoLetterName;
    std::string localeId;
    NumberFormatInfo numberFormat;
    DateTimeFormatInfo dateTimeFormat;
    Engine::TextInfo textInfo;
};

CultureNotFoundException::CultureNotFoundException(String invalidCultureName)
    : ArgumentException("Culture is not supported.", "name"), invalidCultureName_(std::move(invalidCultureName)) {}

namespace {

std::vector<String> Names(std::initializer_list<const char*> names) {
    std::vector<String> out;
    out.reserve(names.size());
    for (const char* n : names) out.emplace_back(n);
    return out;
}

DateTimeFormatInfo InvariantDateTime() {
    DateTimeFormatInfo d;
    d.AbbreviatedDayNames = Names({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
    d.ShortestDayNames = Names({"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"});
    d.DayNames = Names({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});
    d.AbbreviatedMonthNames =
        Names({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", ""});
    d.MonthNames = Names({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                          "October", "November", "December", ""});
    d.AbbreviatedMonthGenitiveNames = d.AbbreviatedMonthNames;
    d.MonthGenitiveNames = d.MonthNames;
    d.AMDesignator = "AM";
    d.PMDesignator = "PM";
    d.ShortDatePattern = "MM/dd/yyyy";
    d.LongDatePattern = "dddd, dd MMMM yyyy";
    d.ShortTimePattern = "HH:mm";
    d.LongTimePattern = "HH:mm:ss";
    d.FullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";
    d.MonthDayPattern = "MMMM dd";
    d.YearMonthPattern = "yyyy MMMM";
    d.DateSeparator = "/";
    d.TimeSeparator = ":";
    return d;
}

String ToString(const icu::UnicodeString& s) {
    return String(std::u16string(s.getBuffer(), static_cast<std::size_t>(s.length())));
}

// ---- ICU number data ----------------------------------------------------------------------

// Replaces the symbols of an affix by the placeholders of the runtime's pattern tables.
std::u16string AffixTemplate(const icu::UnicodeString& affix, const icu::UnicodeString& symbol, char16_t placeholder,
                             const icu::UnicodeString& minus) {
    std::u16string out;
    const std::u16string_view a(affix.getBuffer(), static_cast<std::size_t>(affix.length()));
    const std::u16string_view sym(symbol.getBuffer(), static_cast<std::size_t>(symbol.length()));
    const std::u16string_view neg(minus.getBuffer(), static_cast<std::size_t>(minus.length()));
    for (std::size_t i = 0; i < a.size();) {
        if (!sym.empty() && a.substr(i).starts_with(sym)) {
            out.push_back(placeholder);
            i += sym.size();
        } else if (!neg.empty() && a.substr(i).starts_with(neg)) {
            out.push_back(u'-');
            i += neg.size();
        } else {
            const char16_t c = a[i++];
            if (c == u'-' || c == u'(' || c == u')') {
                out.push_back(c);
            } else if (c == u' ' || c == 0x00A0 || c == 0x202F) {
                out.push_back(u' ');
            }
            // Direction marks and other decoration have no place in the runtime's patterns.
        }
    }
    return out;
}

int32_t FindPattern(std::u16string_view text, std::initializer_list<const char16_t*> table, int32_t fallback) {
    int32_t i = 0;
    for (const char16_t* entry : table) {
        if (text == entry) return i;
        ++i;
    }
    return fallback;
}

std::u16string PositiveTemplate(const icu::DecimalFormat& f, const icu::UnicodeString& symbol, char16_t placeholder,
                                const icu::UnicodeString& minus) {
    icu::UnicodeString prefix, suffix;
    f.getPositivePrefix(prefix);
    f.getPositiveSuffix(suffix);
    return AffixTemplate(prefix, symbol, placeholder, minus) + u"n" + AffixTemplate(suffix, symbol, placeholder, minus);
}

std::u16string NegativeTemplate(const icu::DecimalFormat& f, const icu::UnicodeString& symbol, char16_t placeholder,
                                const icu::UnicodeString& minus) {
    icu::UnicodeString prefix, suffix;
    f.getNegativePrefix(prefix);
    f.getNegativeSuffix(suffix);
    return AffixTemplate(prefix, symbol, placeholder, minus) + u"n" + AffixTemplate(suffix, symbol, placeholder, minus);
}

std::vector<int32_t> GroupSizes(const icu::DecimalFormat& f) {
    const int32_t primary = f.getGroupingSize();
    const int32_t secondary = f.getSecondaryGroupingSize();
    if (!f.isGroupingUsed() || primary <= 0) return {3};
    if (secondary > 0 && secondary != primary) return {primary, secondary};
    return {primary};
}

std::unique_ptr<icu::DecimalFormat> MakeFormat(const icu::Locale& locale, UNumberFormatStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> f(icu::NumberFormat::createInstance(locale, style, status));
    auto* decimal = dynamic_cast<icu::DecimalFormat*>(f.get());
    if (U_FAILURE(status) || !decimal) return nullptr;
    f.release();
    return std::unique_ptr<icu::DecimalFormat>(decimal);
}

NumberFormatInfo LoadNumberFormat(const icu::Locale& locale) {
    NumberFormatInfo n;
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols sym(locale, status);
    if (U_FAILURE(status)) return n;
    using S = icu::DecimalFormatSymbols;
    const icu::UnicodeString minus = sym.getSymbol(S::kMinusSignSymbol);
    n.NumberDecimalSeparator = ToString(sym.getSymbol(S::kDecimalSeparatorSymbol));
    n.NumberGroupSeparator = ToString(sym.getSymbol(S::kGroupingSeparatorSymbol));
    n.NegativeSign = ToString(minus);
    n.PositiveSign = ToString(sym.getSymbol(S::kPlusSignSymbol));
    n.PercentSymbol = ToString(sym.getSymbol(S::kPercentSymbol));
    n.PerMilleSymbol = ToString(sym.getSymbol(S::kPerMillSymbol));
    n.NaNSymbol = ToString(sym.getSymbol(S::kNaNSymbol));
    n.PositiveInfinitySymbol = ToString(sym.getSymbol(S::kInfinitySymbol));
    n.NegativeInfinitySymbol = n.NegativeSign + n.PositiveInfinitySymbol;
    n.CurrencySymbol = ToString(sym.getSymbol(S::kCurrencySymbol));
    n.CurrencyDecimalSeparator = ToString(sym.getSymbol(S::kMonetarySeparatorSymbol));
    n.CurrencyGroupSeparator = ToString(sym.getSymbol(S::kMonetaryGroupingSeparatorSymbol));
    n.PercentDecimalSeparator = n.NumberDecimalSeparator;
    n.PercentGroupSeparator = n.NumberGroupSeparator;

    const icu::UnicodeString none;
    if (auto f = MakeFormat(locale, UNUM_DECIMAL)) {
        n.NumberDecimalDigits = f->getMaximumFractionDigits();
        n.NumberGroupSizes = GroupSizes(*f);
        n.NumberNegativePattern =
            FindPattern(NegativeTemplate(*f, none, u'$', minus), {u"(n)", u"-n", u"- n", u"n-", u"n -"}, 1);
    }
    n.PercentDecimalDigits = n.NumberDecimalDigits;
    n.PercentGroupSizes = n.NumberGroupSizes;
    if (auto f = MakeFormat(locale, UNUM_CURRENCY)) {
        const icu::UnicodeString cur = sym.getSymbol(S::kCurrencySymbol);
        n.CurrencyDecimalDigits = f->getMaximumFractionDigits();
        n.CurrencyGroupSizes = GroupSizes(*f);
        n.CurrencyPositivePattern = FindPattern(PositiveTemplate(*f, cur, u'$', minus), {u"$n", u"n$", u"$ n", u"n $"}, 0);
        n.CurrencyNegativePattern = FindPattern(NegativeTemplate(*f, cur, u'$', minus),
                                                {u"($n)", u"-$n", u"$-n", u"$n-", u"(n$)", u"-n$", u"n-$", u"n$-",
                                                 u"-n $", u"-$ n", u"n $-", u"$ n-", u"$ -n", u"n- $", u"($ n)",
                                                 u"(n $)", u"$- n"},
                                                1);
    }
    if (auto f = MakeFormat(locale, UNUM_PERCENT)) {
        const icu::UnicodeString pct = sym.getSymbol(S::kPercentSymbol);
        n.PercentPositivePattern = FindPattern(PositiveTemplate(*f, pct, u'%', minus), {u"n %", u"n%", u"%n", u"% n"}, 0);
        n.PercentNegativePattern = FindPattern(NegativeTemplate(*f, pct, u'%', minus),
                                               {u"-n %", u"-n%", u"-%n", u"%-n", u"%n-", u"n-%", u"n%-", u"-% n",
                                                u"n %-", u"% n-", u"% -n", u"n- %"},
                                               0);
    }
    return n;
}

// ---- ICU date data ------------------------------------------------------------------------

// Rewrites an ICU date pattern in the runtime's custom format letters.
String ConvertDatePattern(const icu::UnicodeString& pattern) {
    const std::u16string_view p(pattern.getBuffer(), static_cast<std::size_t>(pattern.length()));
    std::u16string out;
    auto repeat = [&](char16_t c, std::size_t n) { out.append(n, c); };
    for (std::size_t i = 0; i < p.size();) {
        const char16_t c = p[i];
        if (c == u'\'') {
            if (i + 1 < p.size() && p[i + 1] == u'\'') {
                out += u"\\'";
                i += 2;
                continue;
            }
            // Quoted literal: copied quoted, with '' inside as an escaped apostrophe.
            std::size_t j = i + 1;
            out.push_back(u'\'');
            while (j < p.size()) {
                if (p[j] == u'\'') {
                    if (j + 1 < p.size() && p[j + 1] == u'\'') {
                        out += u"'\\''";
                        j += 2;
                        continue;
                    }
                    break;
                }
                out.push_back(p[j] == 0x202F ? u' ' : p[j]);
                ++j;
            }
            out.push_back(u'\'');
            i = j + 1;
            continue;
        }
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            std::size_t n = 1;
            while (i + n < p.size() && p[i + n] == c) ++n;
            i += n;
            switch (c) {
                case u'y': case u'u': case u'Y': out += n == 2 ? u"yy" : u"yyyy"; break;
                case u'M': case u'L': repeat(u'M', std::min<std::size_t>(n, 4)); break;
                case u'd': repeat(u'd', std::min<std::size_t>(n, 2)); break;
                case u'E': case u'c': case u'e': out += n <= 3 ? u"ddd" : u"dddd"; break;
                case u'h': case u'H': case u'm': case u's': repeat(c, std::min<std::size_t>(n, 2)); break;
                case u'k': repeat(u'H', std::min<std::size_t>(n, 2)); break;
                case u'K': repeat(u'h', std::min<std::size_t>(n, 2)); break;
                case u'S': repeat(u'f', std::min<std::size_t>(n, 7)); break;
                case u'a': case u'b': case u'B': out += u"tt"; break;
                case u'G': out += u"gg"; break;
                case u'z': case u'Z': case u'v': case u'V': case u'O': case u'X': case u'x': out += u"zzz"; break;
                default: break;  // fields the runtime's patterns cannot express
            }
            continue;
        }
        if (c == u'\\' || c == u'"' || c == u'%') {
            out.push_back(u'\\');
            out.push_back(c);
        } else {
            // ICU puts a narrow no-break space before the day period; texts read better with a plain one.
            out.push_back(c == 0x202F ? u' ' : c);
        }
        ++i;
    }
    return String(std::move(out));
}

// The literal between the first two fields of a pattern (the culture's separator).
String SeparatorOf(const String& pattern, std::u16string_view fields, const String& fallback) {
    const std::u16string_view p = pattern.View();
    std::size_t i = 0;
    while (i < p.size() && fields.find(p[i]) == std::u16string_view::npos) {
        if (p[i] == u'\'') i = p.find(u'\'', i + 1);
        if (i == std::u16string_view::npos) return fallback;
        ++i;
    }
    while (i < p.size() && fields.find(p[i]) != std::u16string_view::npos) ++i;
    std::u16string sep;
    while (i < p.size() && fields.find(p[i]) == std::u16string_view::npos) {
        const char16_t c = p[i];
        if (c == u'\'') {
            const std::size_t end = p.find(u'\'', i + 1);
            if (end == std::u16string_view::npos) break;
            sep.append(p.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == u'\\' && i + 1 < p.size()) {
            sep.push_back(p[i + 1]);
            i += 2;
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            break;
        } else {
            sep.push_back(c);
            ++i;
        }
    }
    if (i >= p.size() || sep.empty()) return fallback;
    return String(std::move(sep));
}

std::vector<String> SymbolList(const icu::UnicodeString* list, int32_t count, int32_t first, int32_t wanted) {
    std::vector<String> out;
    for (int32_t i = first; i < first + wanted; ++i) out.push_back(i < count ? ToString(list[i]) : String::Empty());
    return out;
}

String Pattern(icu::DateFormat* f) {
    std::unique_ptr<icu::DateFormat> owner(f);
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(f);
    if (!simple) return String();
    icu::UnicodeString p;
    simple->toPattern(p);
    return ConvertDatePattern(p);
}

DateTimeFormatInfo LoadDateTimeFormat(const icu::Locale& base) {
    DateTimeFormatInfo d = InvariantDateTime();
    icu::Locale locale(base);
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", "gregorian", status);
    status = U_ZERO_ERROR;
    icu::DateFormatSymbols sym(locale, status);
    if (U_SUCCESS(status)) {
        using S = icu::DateFormatSymbols;
        int32_t count = 0;
        const icu::UnicodeString* list = sym.getWeekdays(count, S::FORMAT, S::WIDE);
        d.DayNames = SymbolList(list, count, 1, 7);  // ICU's index 0 is unused; 1 is Sunday
        list = sym.getWeekdays(count, S::FORMAT, S::ABBREVIATED);
        d.AbbreviatedDayNames = SymbolList(list, count, 1, 7);
        list = sym.getWeekdays(count, S::FORMAT, S::SHORT);
        d.ShortestDayNames = SymbolList(list, count, 1, 7);
        list = sym.getMonths(count, S::STANDALONE, S::WIDE);
        d.MonthNames = SymbolList(list, count, 0, 12);
        list = sym.getMonths(count, S::STANDALONE, S::ABBREVIATED);
        d.AbbreviatedMonthNames = SymbolList(list, count, 0, 12);
        list = sym.getMonths(count, S::FORMAT, S::WIDE);
        d.MonthGenitiveNames = SymbolList(list, count, 0, 12);
        list = sym.getMonths(count, S::FORMAT, S::ABBREVIATED);
        d.AbbreviatedMonthGenitiveNames = SymbolList(list, count, 0, 12);
        for (auto* names : {&d.MonthNames, &d.AbbreviatedMonthNames, &d.MonthGenitiveNames,
                            &d.AbbreviatedMonthGenitiveNames})
            names->push_back(String::Empty());
        list = sym.getAmPmStrings(count);
        if (count >= 2) {
            d.AMDesignator = ToString(list[0]);
            d.PMDesignator = ToString(list[1]);
        }
    }
    using DF = icu::DateFormat;
    if (String p = Pattern(DF::createDateInstance(DF::kShort, locale)); !p.IsNull()) {
        // Short dates show the full year, as the runtime's ICU cultures do ("M/d/yyyy").
        std::u16string text(p.View());
        if (text.find(u"yyyy") == std::u16string::npos) {
            if (const auto at = text.find(u"yy"); at != std::u16string::npos) text.replace(at, 2, u"yyyy");
        }
        d.ShortDatePattern = String(std::move(text));
    }
    if (String p = Pattern(DF::createDateInstance(DF::kFull, locale)); !p.IsNull()) d.LongDatePattern = p;
    if (String p = Pattern(DF::createTimeInstance(DF::kShort, locale)); !p.IsNull()) d.ShortTimePattern = p;
    if (String p = Pattern(DF::createTimeInstance(DF::kMedium, locale)); !p.IsNull()) d.LongTimePattern = p;
    d.FullDateTimePattern = d.LongDatePattern + " " + d.LongTimePattern;
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> gen(icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_SUCCESS(status)) {
        icu::UnicodeString best = gen->getBestPattern(icu::UnicodeString(u"MMMMd"), status);
        if (U_SUCCESS(status)) d.MonthDayPattern = ConvertDatePattern(best);
        status = U_ZERO_ERROR;
        best = gen->getBestPattern(icu::UnicodeString(u"yMMMM"), status);
        if (U_SUCCESS(status)) d.YearMonthPattern = ConvertDatePattern(best);
    }
    d.DateSeparator = SeparatorOf(d.ShortDatePattern, u"dMy", "/");
    d.TimeSeparator = SeparatorOf(d.LongTimePattern, u"Hhms", ":");
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(locale, status));
    if (U_SUCCESS(status)) {
        const UCalendarDaysOfWeek first = cal->getFirstDayOfWeek(status);
        if (U_SUCCESS(status)) d.FirstDayOfWeek = static_cast<DayOfWeek>(static_cast<int32_t>(first) - 1);
        const uint8_t minDays = cal->getMinimalDaysInFirstWeek();
        d.CalendarWeekRule = minDays <= 1   ? CalendarWeekRule::FirstDay
                             : minDays >= 7 ? CalendarWeekRule::FirstFullWeek
                                            : CalendarWeekRule::FirstFourDayWeek;
    }
    return d;
}

// ---- culture table ------------------------------------------------------------------------

const CultureInfo::Data* InvariantData() {
    static const CultureInfo::Data* const data = [] {
        auto* d = new CultureInfo::Data{"", "Invariant Language (Invariant Country)", "iv", "", NumberFormatInfo(),
                                        InvariantDateTime(), Engine::TextInfo(std::string())};
        return d;
    }();
    return data;
}

bool IsAvailableLanguage(std::string_view language) {
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> out;
        const int32_t n = uloc_countAvailable();
        for (int32_t i = 0; i < n; ++i) {
            char lang[ULOC_LANG_CAPACITY];
            UErrorCode status = U_ZERO_ERROR;
            uloc_getLanguage(uloc_getAvailable(i), lang, sizeof lang, &status);
            if (U_SUCCESS(status)) out.emplace_back(lang);
        }
        return out;
    }();
    for (const auto& l : languages)
        if (l == language) return true;
    return false;
}

bool IsKnownRegion(std::string_view region) {
    if (region.empty()) return true;
    for (const char* const* r = uloc_getISOCountries(); *r; ++r)
        if (region == *r) return true;
    // UN M.49 area codes ("419") are regions too.
    return region.size() == 3 && region.find_first_not_of("0123456789") == std::string_view::npos;
}

// Reads the name as a language tag; "" when it is no well-formed tag of a language ICU knows.
std::string LocaleIdFor(const std::string& tag) {
    char id[ULOC_FULLNAME_CAPACITY];
    int32_t parsed = 0;
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(tag.c_str(), id, sizeof id, &parsed, &status);
    if (U_FAILURE(status) || parsed != static_cast<int32_t>(tag.size())) return {};
    const icu::Locale locale(id);
    if (locale.isBogus() || !IsAvailableLanguage(locale.getLanguage()) || !IsKnownRegion(locale.getCountry()))
        return {};
    return locale.getBaseName();
}

std::unique_ptr<CultureInfo::Data> LoadCulture(const std::string& localeId) {
    const icu::Locale locale(localeId.c_str());
    char tag[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_toLanguageTag(localeId.c_str(), tag, sizeof tag, false, &status);
    icu::UnicodeString english;
    locale.getDisplayName(icu::Locale::getEnglish(), english);
    return std::unique_ptr<CultureInfo::Data>(new CultureInfo::Data{
        String(U_SUCCESS(status) ? std::string_view(tag) : std::string_view(localeId)), ToString(english),
        String(std::string_view(locale.getLanguage())), localeId, LoadNumberFormat(locale),
        LoadDateTimeFormat(locale), Engine::TextInfo(localeId)});
}

const CultureInfo::Data* FindCulture(const String& name) {
    if (name.IsNull()) throw ArgumentNullException("name");
    const std::string tag = name.ToUtf8();
    if (tag.empty()) return InvariantData();
    const std::string localeId = LocaleIdFor(tag);
    if (localeId.empty()) throw CultureNotFoundException(name);
    // Loaded cultures stay for the whole run, so handles and references to their data never dangle.
    static std::mutex mutex;
    static auto* cache = new std::map<std::string, std::unique_ptr<CultureInfo::Data>>();
    std::scoped_lock lock(mutex);
    auto& slot = (*cache)[localeId];
    if (!slot) slot = LoadCulture(localeId);
    return slot.get();
}

std::atomic<const CultureInfo::Data*>& Current() {
    static std::atomic<const CultureInfo::Data*> current{InvariantData()};
    return current;
}

// ---- casing -------------------------------------------------------------------------------

void Append(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        out.push_back(static_cast<char16_t>(U16_LEAD(c)));
        out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
}

// Maps each code point on its own (simple case mapping), so the length never changes, as the runtime does.
template <typename Map>
String MapCodePoints(const String& text, Map map) {
    if (text.IsNull()) throw ArgumentNullException("str");
    const std::u16string_view in = text.View();
    std::u16string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        UChar32 c;
        U16_NEXT(in.data(), i, in.size(), c);
        Append(out, map(static_cast<char32_t>(c)));
    }
    return String(std::move(out));
}

bool IsWordPart(UChar32 c) {
    return u_isalpha(c) || u_isdigit(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

}  // namespace

// ---- NumberFormatInfo / DateTimeFormatInfo ------------------------------------------------

const NumberFormatInfo& NumberFormatInfo::InvariantInfo() { return InvariantData()->numberFormat; }
const NumberFormatInfo& NumberFormatInfo::CurrentInfo() { return Current().load(std::memory_order_acquire)->numberFormat; }

const DateTimeFormatInfo& DateTimeFormatInfo::InvariantInfo() { return InvariantData()->dateTimeFormat; }
const DateTimeFormatInfo& DateTimeFormatInfo::CurrentInfo() {
    return Current().load(std::memory_order_acquire)->dateTimeFormat;
}

namespace {
const String& Pick(const std::vector<String>& names, int32_t index, int32_t first, int32_t last, const char* param) {
    if (index < first || index > last || static_cast<std::size_t>(index - first) >= names.size())
        throw ArgumentOutOfRangeException(param);
    return names[static_cast<std::size_t>(index - first)];
}
}  // namespace

const String& DateTimeFormatInfo::GetDayName(Engine::DayOfWeek day) const {
    return Pick(DayNames, static_cast<int32_t>(day), 0, 6, "dayofweek");
}
const String& DateTimeFormatInfo::GetAbbreviatedDayName(Engine::DayOfWeek day) const {
    return Pick(AbbreviatedDayNames, static_cast<int32_t>(day), 0, 6, "dayofweek");
}
const String& DateTimeFormatInfo::GetMonthName(int32_t month) const { return Pick(MonthNames, month, 1, 13, "month"); }
const String& DateTimeFormatInfo::GetAbbreviatedMonthName(int32_t month) const {
    return Pick(AbbreviatedMonthNames, month, 1, 13, "month");
}

// ---- TextInfo -----------------------------------------------------------------------------

String TextInfo::ToUpper(const String& text) const {
    return MapCodePoints(text, [this](char32_t c) { return Detail::MapCase(c, true, localeId_); });
}

String TextInfo::ToLower(const String& text) const {
    return MapCodePoints(text, [this](char32_t c) { return Detail::MapCase(c, false, localeId_); });
}

char16_t TextInfo::ToUpper(char16_t c) const {
    if (U16_IS_SURROGATE(c)) return c;
    const char32_t u = Detail::MapCase(c, true, localeId_);
    return u < 0x10000 ? static_cast<char16_t>(u) : c;
}

char16_t TextInfo::ToLower(char16_t c) const {
    if (U16_IS_SURROGATE(c)) return c;
    const char32_t l = Detail::MapCase(c, false, localeId_);
    return l < 0x10000 ? static_cast<char16_t>(l) : c;
}

String TextInfo::ToTitleCase(const String& text) const {
    if (text.IsNull()) throw ArgumentNullException("str");
    const std::u16string_view in = text.View();
    std::u16string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        UChar32 c;
        const std::size_t start = i;
        U16_NEXT(in.data(), i, in.size(), c);
        if (!u_isalpha(c)) {
            out.append(in.substr(start, i - start));
            continue;
        }
        // A word runs over letters, digits, marks and apostrophes between letters ("they're").
        std::size_t end = i;
        bool allUpper = !u_islower(c);
        while (end < in.size()) {
            std::size_t next = end;
            UChar32 d;
            U16_NEXT(in.data(), next, in.size(), d);
            if (IsWordPart(d)) {
                if (u_islower(d)) allUpper = false;
                end = next;
            } else if ((d == u'\'' || d == 0x2019) && next < in.size() && u_isalpha(in[next])) {
                end = next;
            } else {
                break;
            }
        }
        if (allUpper) {
            out.append(in.substr(start, end - start));
        } else {
            // Title case differs from upper case only for digraphs; Turkic dotted i follows the culture.
            const char32_t title = static_cast<char32_t>(u_totitle(c));
            Append(out, title == static_cast<char32_t>(u_toupper(c)) ? Detail::MapCase(static_cast<char32_t>(c), true, localeId_)
                                                                    : title);
            for (std::size_t k = i; k < end;) {
                UChar32 d;
                U16_NEXT(in.data(), k, end, d);
                Append(out, Detail::MapCase(static_cast<char32_t>(d), false, localeId_));
            }
        }
        i = end;
    }
    return String(std::move(out));
}

// ---- CultureInfo --------------------------------------------------------------------------

CultureInfo::CultureInfo() noexcept : data_(InvariantData()) {}
CultureInfo::CultureInfo(const String& name) : data_(FindCulture(name)) {}

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant;
    return invariant;
}

CultureInfo CultureInfo::CurrentCulture() { return CultureInfo(Current().load(std::memory_order_acquire)); }

void CultureInfo::CurrentCulture(const CultureInfo& culture) {
    Current().store(culture.data_, std::memory_order_release);
    Detail::SetCurrentLocaleId(culture.data_->localeId);
}

const String& CultureInfo::Name() const noexcept { return data_->name; }
const String& CultureInfo::EnglishName() const noexcept { return data_->englishName; }
const String& CultureInfo::TwoLetterISOLanguageName() const noexcept { return data_->twoLetterName; }
bool CultureInfo::IsInvariant() const noexcept { return data_ == InvariantData(); }
const std::string& CultureInfo::LocaleId() const noexcept { return data_->localeId; }
const NumberFormatInfo& CultureInfo::NumberFormat() const noexcept { return data_->numberFormat; }
const DateTimeFormatInfo& CultureInfo::DateTimeFormat() const noexcept { return data_->dateTimeFormat; }
const Engine::TextInfo& CultureInfo::TextInfo() const noexcept { return data_->textInfo; }

}  // namespace Engine
