/*
 * Fills a composite template from type-erased arguments and supplies the writers that turn one
 * argument into text. FormatComposite scans the template once, alternating between literal text
 * and items; an item is parsed into index, alignment and format, then the chosen FormatArg's write
 * function is called and its result padded. Boxed values go through WriteBoxed to WriteVariant,
 * which picks the rule by the type held at run time. Bad templates and indexes throw
 * FormatException, so no partly filled text is returned.
 */
#include "platform/lang/format.h"

#include <rttr/enumeration.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include "platform/lang/boxed.h"
#include "platform/lang/date_time.h"
#include "platform/lang/decimal.h"
#include "platform/lang/exceptions.h"

namespace Engine::Detail {

namespace {

[[noreturn]] void BadTemplate() { throw FormatException("Input string was not in a correct format."); }

[[noreturn]] void BadIndex() {
    throw FormatException(
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
}

template <typename T>
bool WriteIf(const rttr::variant& v, const rttr::type& t, std::u16string_view format, const CultureInfo& culture,
             String& out) {
    // An exact type match without conversion, so an enum does not pass for its integer. On a
    // mismatch out stays untouched and the || chain in WriteVariant tries the next type.
    if (t != rttr::type::get<T>()) return false;
    out = NumberFormatter::Format(v.get_value<T>(), format, culture.NumberFormat());
    return true;
}

String WriteEnum(const rttr::variant& v, const rttr::type& t, std::u16string_view format, const CultureInfo& culture) {
    if (format.empty()) return Boxed::ToString(v);
    // Only a single letter is accepted: "X" works for an enum while "X4" throws.
    if (format.size() == 1) {
        const rttr::type underlying = t.get_enumeration().get_underlying_type();
        // Decides the conversion below: unsigned values above the int64_t maximum would not fit
        // through to_int64.
        const bool isUnsigned = underlying == rttr::type::get<uint8_t>() || underlying == rttr::type::get<uint16_t>() ||
                                underlying == rttr::type::get<uint32_t>() || underlying == rttr::type::get<uint64_t>();
        const auto bytes = static_cast<int32_t>(underlying.get_sizeof());
        std::u16string spec(format);
        switch (format[0]) {
            case u'X':
            case u'x':
                // Hex of an enum shows every digit of its width, as the runtime writes it.
                spec += Utf8ToUtf16(std::to_string(bytes * 2));
                // The number path below is shared, now with the width in spec: a four-byte enum
                // holding 10 is written under "X8" as 0000000A.
                [[fallthrough]];
            case u'D':
            case u'd': {
                bool ok = false;
                const NumberFormatInfo& info = culture.NumberFormat();
                return isUnsigned ? NumberFormatter::FormatUnsigned(v.to_uint64(&ok), bytes, spec, info)
                                  : NumberFormatter::FormatInteger(v.to_int64(&ok), bytes, spec, info);
            }
            case u'G':
            case u'g':
            case u'F':
            case u'f': return Boxed::ToString(v);
            default: break;
        }
    }
    throw FormatException("Format String can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
}

String WriteVariant(const rttr::variant& v, std::u16string_view format, const CultureInfo& culture) {
    if (Boxed::IsNull(v)) return String::Empty();
    const rttr::type t = v.get_type();
    String out;
    if (WriteIf<int32_t>(v, t, format, culture, out) || WriteIf<int64_t>(v, t, format, culture, out) ||
        WriteIf<double>(v, t, format, culture, out) || WriteIf<float>(v, t, format, culture, out) ||
        WriteIf<uint32_t>(v, t, format, culture, out) || WriteIf<uint64_t>(v, t, format, culture, out) ||
        WriteIf<int16_t>(v, t, format, culture, out) || WriteIf<uint16_t>(v, t, format, culture, out) ||
        WriteIf<int8_t>(v, t, format, culture, out) || WriteIf<uint8_t>(v, t, format, culture, out))
        return out;
    if (t == rttr::type::get<String>()) {
        const String& s = v.get_value<String>();
        return s.IsNull() ? String::Empty() : s;
    }
    if (t == rttr::type::get<bool>()) return v.get_value<bool>() ? String("True") : String("False");
    if (t == rttr::type::get<char16_t>()) return String(1, v.get_value<char16_t>());
    if (t == rttr::type::get<Decimal>()) return v.get_value<Decimal>().ToString(String(format), culture);
    if (t == rttr::type::get<DateTime>()) return v.get_value<DateTime>().ToString(String(format), culture);
    if (t.is_enumeration()) return WriteEnum(v, t, format, culture);
    return Boxed::ToString(v);
}

}  // namespace

// The cast is unchecked, so value must point to an rttr::variant; FormatArg keeps the pointer
// paired with its writer. WriteString, WriteBool and WriteChar rely on the same pairing.
String WriteBoxed(const void* value, std::u16string_view format, const CultureInfo& culture) {
    return WriteVariant(*static_cast<const rttr::variant*>(value), format, culture);
}

String WriteString(const void* value, std::u16string_view, const CultureInfo&) {
    const String& s = *static_cast<const String*>(value);
    return s.IsNull() ? String::Empty() : s;
}

String WriteUtf8Pointer(const void* value, std::u16string_view, const CultureInfo&) {
    return value ? String(static_cast<const char*>(value)) : String::Empty();
}

String WriteUtf16Pointer(const void* value, std::u16string_view, const CultureInfo&) {
    return value ? String(static_cast<const char16_t*>(value)) : String::Empty();
}

String WriteBool(const void* value, std::u16string_view, const CultureInfo&) {
    return *static_cast<const bool*>(value) ? String("True") : String("False");
}

String WriteChar(const void* value, std::u16string_view, const CultureInfo&) {
    return String(1, *static_cast<const char16_t*>(value));
}

String WriteAsciiChar(const void* value, std::u16string_view, const CultureInfo&) {
    return String(std::string_view(static_cast<const char*>(value), 1));
}

String WriteNull(const void*, std::u16string_view, const CultureInfo&) { return String::Empty(); }

String FormatComposite(const CultureInfo* culture, const String& format, const FormatArg* args, std::size_t count) {
    if (format.IsNull()) throw ArgumentNullException("format");
    // Fetched once and held for the whole call, so the items are written under one culture. When a
    // provider is given, current is only a placeholder and c refers to the provider.
    const CultureInfo current = culture ? CultureInfo() : CultureInfo::CurrentCulture();
    const CultureInfo& c = culture ? *culture : current;
    const std::u16string_view f = format.View();
    const std::size_t len = f.size();
    std::u16string out;
    out.reserve(len + count * 8);
    std::u16string spec;
    std::size_t pos = 0;
    char16_t ch = 0;
    while (true) {
        while (pos < len) {
            ch = f[pos++];
            if (ch == u'}') {
                if (pos < len && f[pos] == u'}') ++pos;
                else BadTemplate();
            } else if (ch == u'{') {
                if (pos < len && f[pos] == u'{') {
                    ++pos;
                } else {
                    // Steps back onto the '{', which keeps pos below len. The pos == len test
                    // after the loop therefore means that the template ended in literal text, and
                    // a final "{" still reaches the item parser and throws.
                    --pos;
                    break;
                }
            }
            out.push_back(ch);
        }
        if (pos == len) break;
        ++pos;
        // The index must follow the brace at once: "{}" and "{ 0}" throw. Spaces are skipped only
        // after the index and around the alignment.
        if (pos == len || (ch = f[pos]) < u'0' || ch > u'9') BadTemplate();
        std::size_t index = 0;
        do {
            index = index * 10 + static_cast<std::size_t>(ch - u'0');
            if (++pos == len) BadTemplate();
            ch = f[pos];
        } while (ch >= u'0' && ch <= u'9' && index < 1000000);
        // Checked before the rest of the item is read, so with one argument "{5,x}" reports the
        // index, not the template.
        if (index >= count) BadIndex();
        while (pos < len && (ch = f[pos]) == u' ') ++pos;
        bool left = false;
        std::size_t width = 0;
        if (ch == u',') {
            ++pos;
            while (pos < len && f[pos] == u' ') ++pos;
            if (pos == len) BadTemplate();
            ch = f[pos];
            if (ch == u'-') {
                left = true;
                if (++pos == len) BadTemplate();
                ch = f[pos];
            }
            if (ch < u'0' || ch > u'9') BadTemplate();
            // The limit keeps width from overflowing. In "{0,10000000}" the loop ends after seven
            // digits, and the last 0 then fails the '}' test below.
            do {
                width = width * 10 + static_cast<std::size_t>(ch - u'0');
                if (++pos == len) BadTemplate();
                ch = f[pos];
            } while (ch >= u'0' && ch <= u'9' && width < 1000000);
        }
        while (pos < len && (ch = f[pos]) == u' ') ++pos;
        // The buffer is reused, so without this an item lacking a format would inherit the one
        // before.
        spec.clear();
        if (ch == u':') {
            ++pos;
            while (true) {
                if (pos == len) BadTemplate();
                ch = f[pos++];
                // Doubled braces are literal inside a format too: "{0:{{0}}}" yields the format
                // "{0}", and the last brace closes the item.
                if (ch == u'{') {
                    if (pos < len && f[pos] == u'{') ++pos;
                    else BadTemplate();
                } else if (ch == u'}') {
                    if (pos < len && f[pos] == u'}') {
                        ++pos;
                    } else {
                        --pos;
                        break;
                    }
                }
                spec.push_back(ch);
            }
        }
        // A well-formed item arrives with ch holding the closing brace and pos on it. If the
        // template is cut off after spaces, as in "{0 ", ch is still the space and this throws.
        if (ch != u'}') BadTemplate();
        ++pos;
        const String text = args[index].write(args[index].value, spec, c);
        const std::u16string_view t = text.View();
        // "{0,6}" with the text 42 gives four spaces and then 42. Text longer than the width is
        // not cut, as pad is then 0; lengths count UTF-16 units.
        const std::size_t pad = width > t.size() ? width - t.size() : 0;
        if (!left) out.append(pad, u' ');
        out.append(t);
        if (left) out.append(pad, u' ');
    }
    return String(std::move(out));
}

String FormatCompositeBoxed(const CultureInfo* culture, const String& format, const std::vector<rttr::variant>& args) {
    std::vector<FormatArg> list;
    list.reserve(args.size());
    // The list points into args instead of copying the variants, so args has to stay unchanged
    // until FormatComposite returns.
    for (const rttr::variant& v : args) list.push_back({&v, &WriteBoxed});
    return FormatComposite(culture, format, list.data(), list.size());
}

}  // namespace Engine::Detail
