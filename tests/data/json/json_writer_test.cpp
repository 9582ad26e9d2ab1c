/*
 * Checks the text JsonWriter produces and the calls it refuses. Most value and layout tests hand a
 * callback of writer calls to Written, which runs it on a new writer and returns UTF-8; ArrayOf
 * puts an array around the callback's values, because a validating writer refuses a scalar at the
 * top level. Tables of cases cover value texts, escapes and misuse, and a random loop compares
 * number texts with the platform's formatter. The other tests hold a writer of their own, since
 * they look at state between calls: indentation, a refused call, Reset and where the text goes.
 */
#include "framework/data/json/json_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <limits>

#include "framework/data/json/json_exception.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/io/text_writer.h"
#include "platform/lang/number_text.h"
#include "platform/lang/string_builder.h"
#include "tests/data/json/culture_scope.h"

namespace Veko::Data::Json {
namespace {
using Engine::String;

// Runs `write` on a fresh writer and returns the text.
std::string Written(const std::function<void(JsonWriter&)>& write, bool pretty = false) {
    JsonWriter w;
    // The layout is chosen before the first token, so the whole text follows one style.
    w.PrettyPrint(pretty);
    write(w);
    return w.ToString().ToUtf8();
}

// Expected texts of its callers include the brackets. A callback may write several values; the
// writer sets the commas between them, as in [true,false].
std::string ArrayOf(const std::function<void(JsonWriter&)>& value) {
    return Written([&](JsonWriter& w) {
        w.WriteArrayStart();
        value(w);
        w.WriteArrayEnd();
    });
}

// One row of a value table: `write` runs inside an open array, `text` is that whole array, and
// `label` only tells which row failed.
struct ValueCase {
    const char* label;
    std::function<void(JsonWriter&)> write;
    const char* text;
};

// A float or double whose text has neither a point nor an exponent gets ".0": 100.0 stays 100.0,
// 1e20f stays 1E+20, and even NaN becomes NaN.0. Integers and decimals get no such suffix.
// Negative zero loses its sign, and a double keeps 15 significant digits, so 1.0 / 3.0 does not
// read back as exactly the same value.
TEST(JsonWriterTest, ValueTexts) {
    const ValueCase cases[] = {
        {"float whole", [](JsonWriter& w) { w.Write(1.0f); }, "[1.0]"},
        {"float fraction", [](JsonWriter& w) { w.Write(1.5f); }, "[1.5]"},
        {"float exponent", [](JsonWriter& w) { w.Write(1e20f); }, "[1E+20]"},
        {"float seven digits", [](JsonWriter& w) { w.Write(0.1f); }, "[0.1]"},
        {"float small", [](JsonWriter& w) { w.Write(1.5e-7f); }, "[1.5E-07]"},
        {"double fraction", [](JsonWriter& w) { w.Write(0.1); }, "[0.1]"},
        {"double whole", [](JsonWriter& w) { w.Write(100.0); }, "[100.0]"},
        {"double fixed limit", [](JsonWriter& w) { w.Write(0.0001); }, "[0.0001]"},
        {"double scientific", [](JsonWriter& w) { w.Write(0.00001); }, "[1E-05]"},
        {"double fifteen digits", [](JsonWriter& w) { w.Write(1.0 / 3.0); }, "[0.333333333333333]"},
        {"double negative zero", [](JsonWriter& w) { w.Write(-0.0); }, "[0.0]"},
        {"double NaN", [](JsonWriter& w) { w.Write(std::numeric_limits<double>::quiet_NaN()); }, "[NaN.0]"},
        {"float infinity", [](JsonWriter& w) { w.Write(-std::numeric_limits<float>::infinity()); }, "[-Infinity.0]"},
        {"int", [](JsonWriter& w) { w.Write(-3); }, "[-3]"},
        {"long", [](JsonWriter& w) { w.Write(int64_t{-9223372036854775807LL - 1}); }, "[-9223372036854775808]"},
        {"ulong", [](JsonWriter& w) { w.Write(uint64_t{18446744073709551615ULL}); }, "[18446744073709551615]"},
        {"bool", [](JsonWriter& w) { w.Write(true); w.Write(false); }, "[true,false]"},
        {"decimal keeps scale", [](JsonWriter& w) { w.Write(Engine::Decimal::Parse("1.50", Engine::NumberStyles::Number, Engine::CultureInfo::InvariantCulture())); }, "[1.50]"},
        {"null string", [](JsonWriter& w) { w.Write(String()); }, "[null]"},
        {"escapes", [](JsonWriter& w) { w.Write(String(u"\t\"/\u00E9\\\b\f\n\r\x0B\x7F")); },
         R"(["\t\"/\u00E9\\\b\f\n\r\u000B\u007F"])"},
        {"outside the basic plane", [](JsonWriter& w) { w.Write(String(u"\U0001F600")); }, R"(["\uD83D\uDE00"])"},
    };
    for (const auto& c : cases) EXPECT_EQ(ArrayOf(c.write), c.text) << c.label;
}

// Plain runs are copied several units at a time: an escape at any place of a run, and a run
// cut short by the end of the text, still come out as in the one-by-one case.
TEST(JsonWriterTest, EscapesAtEveryPlaceOfALongRun) {
    // 0x1F and 0x7F lie just outside the printable range at its two ends. 0x8000 and 0xFFFF have
    // the top bit set, so a range check done on signed 16-bit units would take them for negative
    // numbers.
    const std::pair<char16_t, const char*> specials[] = {
        {u'"', "\\\""}, {u'\\', "\\\\"}, {u'\n', "\\n"}, {0x1F, "\\u001F"}, {0x7F, "\\u007F"},
        {0x00E9, "\\u00E9"}, {0xFFFF, "\\uFFFF"}, {0x8000, "\\u8000"},
    };
    for (const auto& [unit, escape] : specials) {
        // Nineteen units are no multiple of 2, 4, 8 or 16, so the special unit visits every
        // position of a block of such a size and also the leftover tail.
        for (std::size_t at = 0; at < 19; ++at) {
            std::u16string text(19, u'a');
            text[at] = unit;
            // For at = 5 this is five 'a', the escape and 13 more 'a': the 18 plain units around
            // the replaced one.
            const std::string expected = "[\"" + std::string(at, 'a') + escape + std::string(18 - at, 'a') + "\"]";
            EXPECT_EQ(ArrayOf([&](JsonWriter& w) { w.Write(String(text)); }), expected) << at;
        }
    }
    for (std::size_t length = 0; length < 20; ++length) {
        // '~' is 0x7E, the last unit before the escaped 0x7F. Length 0 gives [""], an empty
        // string, which is not the same as the null string that is written as null.
        const std::u16string text(length, u'~');
        EXPECT_EQ(ArrayOf([&](JsonWriter& w) { w.Write(String(text)); }), "[\"" + std::string(length, '~') + "\"]");
    }
}

// The writer's number text is the platform's general format (G7 / G15) plus the ".0" rule.
TEST(JsonWriterTest, FloatingTextMatchesTheGeneralFormat) {
    // The fixed seed makes the sequence the same on each run, so a mismatch can be repeated.
    std::mt19937_64 bits(12345);
    auto expected = [](auto value) {
        std::string text = Engine::NumberText::GeneralAscii(value, 0);
        if (text.find_first_of(".E") == std::string::npos) text += ".0";
        return text;
    };
    for (int i = 0; i < 20000; ++i) {
        // Random bits taken as a double reach every exponent, very small and very large values
        // included, which a uniform distribution over a range would hardly do. The copy goes
        // through memcpy because reading the integer through a double pointer is undefined
        // behaviour.
        const uint64_t b = bits();
        double d;
        std::memcpy(&d, &b, sizeof d);
        // The top 24 bits give a whole number that a float holds exactly, and the low four bits
        // choose a power of two from 1 to 32768 to divide by. Top bits of 5 and low bits of 1 give
        // 5 / 2 = 2.5. The result is never negative or infinite.
        const auto f = static_cast<float>(static_cast<int32_t>(b >> 40)) / static_cast<float>(1 << (b & 15));
        // Bit patterns with all exponent bits set are infinities and NaNs; those have rows in
        // ValueTexts. The round's float is skipped along with them.
        if (!std::isfinite(d)) continue;
        std::string outD, outF;
        JsonWriter::AppendNumber(outD, d);
        JsonWriter::AppendNumber(outF, f);
        // ASSERT ends the test at the first mismatch instead of reporting thousands of them.
        ASSERT_EQ(outD, expected(d)) << d;
        ASSERT_EQ(outF, expected(f)) << f;
    }
}

TEST(JsonWriterTest, NumbersUseThePointWhateverTheCulture) {
    // German writes a decimal comma, and 2,5 inside a JSON array would read as two values.
    Testing::CultureScope german("de-DE");
    EXPECT_EQ(ArrayOf([](JsonWriter& w) {
                  w.Write(2.5);
                  w.Write(2.5f);
                  w.Write(Engine::Decimal(2.5));
              }),
              "[2.5,2.5,2.5]");
}

// One sequence of calls serves both layouts, so the compact and the pretty text differ in nothing
// but spacing.
void WriteSaveExample(JsonWriter& w) {
    w.WriteObjectStart();
    w.WritePropertyName("Key");
    w.Write("SaveSlotData");
    w.WritePropertyName("Coin");
    w.Write(12);
    w.WritePropertyName("LandDatas");
    w.WriteArrayStart();
    for (int i = 0; i < 2; ++i) {
        w.WriteObjectStart();
        w.WritePropertyName("Index");
        w.Write(i);
        w.WritePropertyName("Lock");
        w.Write(i == 1);
        w.WriteObjectEnd();
    }
    w.WriteArrayEnd();
    w.WriteObjectEnd();
}

TEST(JsonWriterTest, CompactAndPrettyLayoutByteForByte) {
    EXPECT_EQ(Written(WriteSaveExample),
              R"({"Key":"SaveSlotData","Coin":12,"LandDatas":[{"Index":0,"Lock":false},{"Index":1,"Lock":true}]})");
    // A name is padded to the longest name written so far in its own object. Lock gets one extra
    // space because Index came before it, while Key gets none for the longer names that follow it.
    EXPECT_EQ(Written(WriteSaveExample, true),
              "{\n"
              "\t\"Key\" : \"SaveSlotData\",\n"
              "\t\"Coin\" : 12,\n"
              "\t\"LandDatas\" : [\n"
              "\t\t{\n"
              "\t\t\t\"Index\" : 0,\n"
              "\t\t\t\"Lock\"  : false\n"
              "\t\t},\n"
              "\t\t{\n"
              "\t\t\t\"Index\" : 1,\n"
              "\t\t\t\"Lock\"  : true\n"
              "\t\t}\n"
              "\t]\n"
              "}");
}

TEST(JsonWriterTest, EmptyContainersCloseOnTheirOwnLine) {
    auto write = [](JsonWriter& w) {
        w.WriteArrayStart();
        w.Write(1);
        w.WriteArrayStart();
        w.WriteArrayEnd();
        w.WriteObjectStart();
        w.WriteObjectEnd();
        w.WriteArrayEnd();
    };
    EXPECT_EQ(Written(write), "[1,[],{}]");
    // Pretty printing breaks the line before a closing bracket even if nothing was written inside,
    // and indents the bracket to the level of the one that opened it.
    EXPECT_EQ(Written(write, true), "[\n\t1,\n\t[\n\t],\n\t{\n\t}\n]");
}

TEST(JsonWriterTest, IndentValueSetsTabsPerLevelAndRescales) {
    JsonWriter w;
    w.PrettyPrint(true);
    w.IndentValue(2);
    w.WriteArrayStart();
    w.WriteArrayStart();
    w.IndentValue(1);  // two levels deep: 4 tabs become 2
    w.Write(1);
    w.WriteArrayEnd();
    w.WriteArrayEnd();
    // The inner bracket was written with the old step of 2 tabs. The 1 stands at the rescaled
    // depth of 2, and the two closing brackets take off the new step of 1 each, which ends at
    // zero.
    EXPECT_EQ(w.ToString().ToUtf8(), "[\n\t\t[\n\t\t1\n\t]\n]");
    w.IndentValue(0);
    w.IndentValue(3);  // no step to rescale from: no division by zero
    EXPECT_EQ(w.IndentValue(), 3);
}

struct MisuseCase {
    const char* label;
    std::function<void(JsonWriter&)> calls;
    const char* message;
};

// The rules behind the rows: a value needs an open array or a pending name, a name needs an open
// object without a pending name, a closing call must match the innermost container, and only one
// top-level container may be written.
TEST(JsonWriterTest, RefusesCallsThatMakeIllFormedText) {
    const MisuseCase cases[] = {
        {"scalar at the top", [](JsonWriter& w) { w.Write(5); }, "Can't add a value here"},
        {"string at the top", [](JsonWriter& w) { w.Write("x"); }, "Can't add a value here"},
        {"value without name", [](JsonWriter& w) { w.WriteObjectStart(); w.Write(1); }, "Can't add a value here"},
        {"name at the top", [](JsonWriter& w) { w.WritePropertyName("a"); }, "Can't add a property here"},
        {"name in an array", [](JsonWriter& w) { w.WriteArrayStart(); w.WritePropertyName("a"); }, "Can't add a property here"},
        {"two names", [](JsonWriter& w) { w.WriteObjectStart(); w.WritePropertyName("a"); w.WritePropertyName("b"); },
         "Can't add a property here"},
        {"object in object", [](JsonWriter& w) { w.WriteObjectStart(); w.WriteObjectStart(); }, "Expected a property"},
        {"array end in object", [](JsonWriter& w) { w.WriteObjectStart(); w.WriteArrayEnd(); }, "Can't close an array here"},
        {"object end in array", [](JsonWriter& w) { w.WriteArrayStart(); w.WriteObjectEnd(); }, "Can't close an object here"},
        {"object end after name", [](JsonWriter& w) { w.WriteObjectStart(); w.WritePropertyName("a"); w.WriteObjectEnd(); },
         "Can't close an object here"},
        {"after the end", [](JsonWriter& w) { w.WriteObjectStart(); w.WriteObjectEnd(); w.WriteObjectStart(); },
         "A complete JSON symbol has already been written"},
    };
    for (const auto& c : cases) {
        JsonWriter w;
        // EXPECT_THROW would check only the type; the message has to be compared as well.
        try {
            c.calls(w);
            ADD_FAILURE() << c.label << ": no error";
        } catch (const JsonException& e) {
            EXPECT_EQ(e.Message(), String(c.message)) << c.label;
        }
    }
}

TEST(JsonWriterTest, FailedCallKeepsTextAndResetStartsOver) {
    JsonWriter w;
    w.WriteArrayStart();
    w.Write(1);
    EXPECT_THROW(w.WritePropertyName("a"), JsonException);
    // The refused name left no comma or quote behind, so the array can still be closed normally.
    EXPECT_EQ(w.ToString(), String("[1"));
    w.WriteArrayEnd();
    EXPECT_THROW(w.WriteArrayStart(), JsonException);
    // Set before Reset to show that Reset clears the text and the finished state but keeps the
    // formatting choice.
    w.PrettyPrint(true);
    w.Reset();
    EXPECT_EQ(w.ToString(), String(""));
    EXPECT_TRUE(w.PrettyPrint());
    w.WriteObjectStart();
    w.WriteObjectEnd();
    EXPECT_EQ(w.ToString(), String("{\n}"));
}

TEST(JsonWriterTest, WithoutValidationAnythingGoes) {
    JsonWriter w;
    // Has to come before the write, as a scalar at the top is refused by default.
    w.Validate(false);
    w.Write(5);
    EXPECT_EQ(w.ToString(), String("5"));
    w.WriteArrayEnd();  // nothing open: no crash
}

TEST(JsonWriterTest, WritesIntoCallersBuilderOrSink) {
    Engine::StringBuilder sb(String("x="));
    // Text is added behind what the builder already holds, and sb has to outlive the writer that
    // fills it.
    JsonWriter toBuilder(sb);
    toBuilder.WriteArrayStart();
    toBuilder.Write(String(u"\u00E9"));
    toBuilder.WriteArrayEnd();
    EXPECT_EQ(sb.ToString(), String(R"(x=["\u00E9"])"));
    // The text went to the caller's builder, so the writer has none of its own to return.
    EXPECT_EQ(toBuilder.ToString(), String(""));

    auto sink = std::make_shared<Engine::StringWriter>();
    JsonWriter toSink(sink);
    toSink.WriteObjectStart();
    toSink.WriteObjectEnd();
    toSink.Reset();  // a caller's sink keeps what it got
    EXPECT_EQ(sink->ToString(), String("{}"));
    EXPECT_EQ(toSink.TextWriter(), sink);

    try {
        // Braces are needed: with parentheses this line would declare a function instead of
        // building a writer.
        JsonWriter bad{std::shared_ptr<Engine::TextWriter>()};
        ADD_FAILURE();
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), String("writer"));
    }
}

}  // namespace
}  // namespace Veko::Data::Json
