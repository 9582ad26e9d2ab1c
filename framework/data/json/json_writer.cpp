/*
 * Writes JSON piece by piece, checking that the calls form a valid structure and adding commas,
 * line feeds and tabs. A public write runs DoValidation, PutNewline and PutIndent against the
 * current context, appends its text to out_, then calls Flush. Contexts form a stack with a root
 * at the bottom; Count decides on commas, and ExpectingValue marks the gap between a property name
 * and its value. Flush hands the text to the builder or writer, or leaves it in out_ for ToString
 * when the writer owns its output.
 */
#include "framework/data/json/json_writer.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "framework/data/json/json_exception.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/io/text_writer.h"
#include "platform/lang/number_text.h"
#include "platform/lang/string_builder.h"

namespace Veko::Data::Json {
using Engine::String;

namespace {

template <typename I>
void AppendInteger(JsonWriter::Buffer& out, I value) {
    // 24 characters cover the longest 64-bit values, which take 20 including the sign, so to_chars
    // cannot run out of space and its error code is not needed.
    char* p = out.Room(24);
    out.Commit(std::to_chars(p, p + 24, value).ptr);
}

// General format at the type's default precision (7 digits for float, 15 for double): fixed or
// scientific as the runtime picks it, "E" and a two-digit exponent. ".0" marks a whole number
// as floating.
template <typename F>
void AppendFloating(JsonWriter::Buffer& out, F value) {
    const char* text = nullptr;
    if (std::isnan(value)) {
        text = Engine::NumberText::NaNSymbol;
    } else if (std::isinf(value)) {
        text = value > 0 ? Engine::NumberText::PositiveInfinitySymbol : Engine::NumberText::NegativeInfinitySymbol;
    } else if (value == 0) {
        text = "0";  // whatever its sign
    }
    if (text) {
        out.append(text);
        out.append(".0");
        return;
    }
    constexpr int precision =
        std::is_same_v<F, float> ? Engine::NumberText::FloatPrecision : Engine::NumberText::DoublePrecision;
    char* const start = out.Room(40);
    // Widening a float is exact, so this rounds the float's own value.
    char* end = std::to_chars(start, start + 40, static_cast<double>(value), std::chars_format::general, precision).ptr;
    bool marked = false;
    // to_chars writes a lowercase exponent. The double 1e20 comes out as "1e+20" and becomes
    // "1E+20", which counts as marked; 3.0 comes out as "3" and gets ".0" below.
    for (char* c = start; c != end; ++c) {
        if (*c == 'e') *c = 'E';
        if (*c == '.' || *c == 'E') marked = true;
    }
    if (!marked) {
        *end++ = '.';
        *end++ = '0';
    }
    out.Commit(end);
}

constexpr char HexDigits[] = "0123456789ABCDEF";

void Quote(JsonWriter::Buffer& out, std::u16string_view text) {
    // Room for the worst case (every unit a \uXXXX escape); only what is written counts.
    char* p = out.Room(text.size() * 6 + 2);
    *p++ = '"';
    std::size_t i = 0;
#ifdef __SSE2__
    // Eight units at a time while none needs an escape (32..126, neither '"' nor '\\').
    const __m128i low = _mm_set1_epi16(31);
    const __m128i high = _mm_set1_epi16(127);
    const __m128i quote = _mm_set1_epi16('"');
    const __m128i backslash = _mm_set1_epi16('\\');
    // Stops at the first block holding a unit that needs an escape. i stays at that block's start,
    // so the loop below handles it and the rest of the text one unit at a time.
    for (; i + 8 <= text.size(); i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        // Signed compares: units from 0x8000 up read as negative, so they fail "above 31".
        const __m128i plain = _mm_and_si128(_mm_cmpgt_epi16(units, low), _mm_cmplt_epi16(units, high));
        const __m128i special = _mm_or_si128(_mm_cmpeq_epi16(units, quote), _mm_cmpeq_epi16(units, backslash));
        if (_mm_movemask_epi8(_mm_andnot_si128(special, plain)) != 0xFFFF) break;
        // Packing narrows the eight units to bytes without loss, as the test above limits them to
        // 32..126.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(units, units));
        p += 8;
    }
#endif
    for (char16_t c : text.substr(i)) {
        if (c >= 32 && c <= 126) {
            if (c == u'"' || c == u'\\') *p++ = '\\';
            *p++ = static_cast<char>(c);
            continue;
        }
        *p++ = '\\';
        switch (c) {
        case 8: *p++ = 'b'; break;
        case 9: *p++ = 't'; break;
        case 10: *p++ = 'n'; break;
        case 12: *p++ = 'f'; break;
        case 13: *p++ = 'r'; break;
        default:
            *p++ = 'u';
            *p++ = HexDigits[(c >> 12) & 0xF];
            *p++ = HexDigits[(c >> 8) & 0xF];
            *p++ = HexDigits[(c >> 4) & 0xF];
            *p++ = HexDigits[c & 0xF];
        }
    }
    *p++ = '"';
    out.Commit(p);
}


}  // namespace

JsonWriter::JsonWriter() { Init(); }

JsonWriter::JsonWriter(Engine::StringBuilder& sb) : owned_(false), builder_(&sb) { Init(); }

JsonWriter::JsonWriter(std::shared_ptr<Engine::TextWriter> writer) : owned_(false), sink_(std::move(writer)) {
    // Tests sink_ because the parameter has already been moved from.
    if (!sink_) throw Engine::ArgumentNullException(String("writer"));
    Init();
}

// Starts a new document but keeps the settings, such as the indent step, pretty printing and
// validation. Text already in out_ is left to Reset.
void JsonWriter::Init() {
    hasReachedEnd_ = false;
    indentation_ = 0;
    hasText_ = false;
    ctxStack_.clear();
    ctxStack_.emplace_back();
    context_ = &ctxStack_.back();
}

void JsonWriter::IndentValue(int32_t value) {
    // A zero step keeps no count of levels, so nothing is left to rescale.
    indentation_ = indentValue_ != 0 ? (indentation_ / indentValue_) * value : 0;
    indentValue_ = value;
}

[[gnu::always_inline]] inline void JsonWriter::DoValidation(Condition condition) {
    // A property and its value count as one item, so the value adds nothing. Counting comes before
    // the validate_ test because PutNewline needs Count for commas even without validation.
    if (!context_->ExpectingValue) ++context_->Count;
    if (!validate_) return;
    if (hasReachedEnd_) throw JsonException(String("A complete JSON symbol has already been written"));
    switch (condition) {
    case Condition::InArray:
        if (!context_->InArray) throw JsonException(String("Can't close an array here"));
        break;
    case Condition::InObject:
        if (!context_->InObject || context_->ExpectingValue) throw JsonException(String("Can't close an object here"));
        break;
    case Condition::NotAProperty:
        if (context_->InObject && !context_->ExpectingValue) throw JsonException(String("Expected a property"));
        break;
    case Condition::Property:
        if (!context_->InObject || context_->ExpectingValue) throw JsonException(String("Can't add a property here"));
        break;
    case Condition::Value:
        // A scalar needs an array or a property name before it, so it is refused at the root,
        // while NotAProperty lets a container start there.
        if (!context_->InArray && (!context_->InObject || !context_->ExpectingValue))
            throw JsonException(String("Can't add a value here"));
        break;
    }
}

[[gnu::always_inline]] inline void JsonWriter::PutNewline(bool addComma) {
    // DoValidation has already counted the item being written, so the first one has Count 1 and
    // gets no comma.
    if (addComma && !context_->ExpectingValue && context_->Count > 1) out_.push_back(',');
    // hasText_ remembers text that Flush has already taken out of out_; without it, output to a
    // builder or writer would lack its line feeds.
    if (prettyPrint_ && !context_->ExpectingValue && (hasText_ || !out_.empty())) out_.push_back('\n');
}

[[gnu::always_inline]] inline void JsonWriter::PutIndent() {
    // The clamp matters because a negative count converted to size_t would be enormous.
    if (prettyPrint_ && !context_->ExpectingValue) out_.append(static_cast<std::size_t>(std::max(indentation_, 0)), '\t');
}

void JsonWriter::StartContainer(bool isArray, char open) {
    DoValidation(Condition::NotAProperty);
    // The separator and indent belong to the parent context, so they are written before the new
    // one is pushed. After a property name both add nothing, and the bracket stays on the name's
    // line.
    PutNewline();
    PutIndent();
    out_.push_back(open);
    ctxStack_.emplace_back();
    context_ = &ctxStack_.back();
    (isArray ? context_->InArray : context_->InObject) = true;
    Indent();
    Flush();
}

void JsonWriter::EndContainer(Condition condition, char close) {
    DoValidation(condition);
    PutNewline(false);
    // The root context never leaves the stack, even when validation is off.
    if (ctxStack_.size() > 1) {
        // Copied before the pop destroys it: once the root container closes, context_ points at
        // this copy for the PutIndent below.
        closed_ = ctxStack_.back();
        ctxStack_.pop_back();
    }
    if (ctxStack_.size() == 1) {
        hasReachedEnd_ = true;
        context_ = &closed_;
    } else {
        context_ = &ctxStack_.back();
        // The container was the parent's awaited value, if it had one. Clearing the flag here also
        // lets PutIndent below indent the closing bracket.
        context_->ExpectingValue = false;
    }
    // Comes before PutIndent so the closing bracket lines up with the line that opened the
    // container.
    Unindent();
    PutIndent();
    out_.push_back(close);
    Flush();
}

void JsonWriter::WriteObjectStart() { StartContainer(false, '{'); }
void JsonWriter::WriteArrayStart() { StartContainer(true, '['); }
void JsonWriter::WriteObjectEnd() { EndContainer(Condition::InObject, '}'); }
void JsonWriter::WriteArrayEnd() { EndContainer(Condition::InArray, ']'); }

void JsonWriter::WritePropertyName(const String& propertyName) {
    if (propertyName.IsNull()) throw Engine::ArgumentNullException(String("propertyName"));
    DoValidation(Condition::Property);
    PutNewline();
    PutIndent();
    const std::u16string_view name = propertyName.View();
    Quote(out_, name);
    if (prettyPrint_) {
        const int32_t length = static_cast<int32_t>(name.size());
        // Padding is the longest name so far in this object, so colons line up from there on.
        // After names of 3 and 5 characters, one of 2 gets 5 - 2 + 1 = 4 spaces. Earlier lines are
        // not realigned.
        if (length > context_->Padding) context_->Padding = length;
        out_.append(static_cast<std::size_t>(context_->Padding - length + 1), ' ');
        out_.append(": ");
    } else {
        out_.push_back(':');
    }
    // Makes the coming value skip the count, comma, line feed and indent.
    context_->ExpectingValue = true;
    Flush();
}

// Must run before a value's text is appended, since it validates the call and writes the separator
// that goes in front.
[[gnu::always_inline]] inline void JsonWriter::BeginValue() {
    DoValidation(Condition::Value);
    PutNewline();
    PutIndent();
}

[[gnu::always_inline]] inline void JsonWriter::EndValue() {
    context_->ExpectingValue = false;
    Flush();
}

void JsonWriter::Write(bool value) {
    BeginValue();
    out_.append(value ? "true" : "false");
    EndValue();
}

void JsonWriter::Write(const Engine::Decimal& value) {
    BeginValue();
    // The invariant culture keeps '.' as the decimal separator whatever the user's locale.
    out_.append(value.ToString(Engine::CultureInfo::InvariantCulture()).ToUtf8());
    EndValue();
}

void JsonWriter::Write(float value) {
    BeginValue();
    AppendFloating(out_, value);
    EndValue();
}

void JsonWriter::Write(double value) {
    BeginValue();
    AppendFloating(out_, value);
    EndValue();
}

void JsonWriter::Write(int32_t value) {
    BeginValue();
    AppendInteger(out_, value);
    EndValue();
}

void JsonWriter::Write(int64_t value) {
    BeginValue();
    AppendInteger(out_, value);
    EndValue();
}

void JsonWriter::Write(uint64_t value) {
    BeginValue();
    AppendInteger(out_, value);
    EndValue();
}

void JsonWriter::Write(const String& value) {
    BeginValue();
    if (value.IsNull()) out_.append("null");
    else Quote(out_, value.View());
    EndValue();
}


namespace {
// Runs a formatter on a temporary Buffer, so the static Append functions produce the same text as
// Write without a context, validation or separators.
template <typename F>
void Into(std::string& out, const F& write) {
    JsonWriter::Buffer buffer;
    write(buffer);
    out.append(buffer.View());
}
}  // namespace

void JsonWriter::AppendQuoted(std::string& out, std::u16string_view text) {
    Into(out, [&](Buffer& b) { Quote(b, text); });
}
void JsonWriter::AppendNumber(std::string& out, float value) {
    Into(out, [&](Buffer& b) { AppendFloating(b, value); });
}
void JsonWriter::AppendNumber(std::string& out, double value) {
    Into(out, [&](Buffer& b) { AppendFloating(b, value); });
}

void JsonWriter::Buffer::append(std::string_view text) {
    char* p = Room(text.size());
    std::memcpy(p, text.data(), text.size());
    size_ += text.size();
}

void JsonWriter::Buffer::append(std::size_t count, char c) {
    char* p = Room(count);
    std::memset(p, c, count);
    size_ += count;
}

// Replaces the block, so pointers into the old one are dead afterwards. Doubling keeps repeated
// appends cheap: size 250, capacity 256 and n 100 give max(350, 512, 256) = 512.
void JsonWriter::Buffer::Grow(std::size_t n) {
    // Never zero-filled: only what is written is read.
    const std::size_t capacity = std::max<std::size_t>({size_ + n, capacity_ * 2, 256});
    std::unique_ptr<char[]> data(new char[capacity]);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

[[gnu::always_inline]] inline void JsonWriter::Flush() {
    // Set before out_ is cleared, so PutNewline still knows that something was written.
    if (!out_.empty()) hasText_ = true;
    if (owned_ || out_.empty()) return;
    // The text is ASCII, so widening each byte is its UTF-16 form.
    const String chunk = String::FromAscii(out_.View());
    if (builder_) builder_->Append(chunk);
    else sink_->Write(chunk);
    out_.clear();
}

void JsonWriter::Reset() {
    // Text already passed to a builder or writer is out of reach and stays there.
    if (owned_) out_.clear();
    Init();
}

String JsonWriter::ToString() const {
    // With a builder or writer the text has been passed on by Flush, so there is nothing here to
    // return.
    if (!owned_) return String::Empty();
    return String::FromAscii(out_.View());
}

}  // namespace Veko::Data::Json
