/*
 * Drives the JSON reader one token at a time: Read advances, Token tells the kind, and Value holds
 * the data if there is any. The Tokens and ReadError helpers run a reader to its end and reduce
 * the result to a list of strings or a single message. Read returns false at the end of input and
 * throws a JsonException on bad text. One input may hold several JSON texts, so the end of a text
 * and the end of the input are separate states.
 */
#include "framework/data/json/json_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/data/json/json_exception.h"
#include "platform/lang/boxed.h"
#include "platform/lang/io/text_reader.h"
#include "tests/data/json/culture_scope.h"

namespace Veko::Data::Json {
namespace {
using Engine::String;

// Every token of the input as "Kind" or "Kind:value", until Read gives false.
std::vector<std::string> Tokens(JsonReader& reader) {
    // Indexed by the token's numeric value, so the order has to match the JsonToken enumeration.
    static const char* const names[] = {"None", "ObjectStart", "PropertyName", "ObjectEnd", "ArrayStart",
                                        "ArrayEnd", "Int", "Long", "Float", "Double", "String", "Boolean", "Null"};
    std::vector<std::string> out;
    while (reader.Read()) {
        std::string t = names[static_cast<int>(reader.Token())];
        const rttr::variant v = reader.Value();
        // Brackets and Null carry no value and appear as the bare kind; a boolean prints as
        // "True".
        if (v.is_valid()) t += ":" + Engine::Boxed::ToString(v).ToUtf8();
        out.push_back(t);
    }
    return out;
}

std::vector<std::string> Tokens(const char* json) {
    // Braces are needed: with parentheses this line would declare a function taking a String named
    // json.
    JsonReader reader{String(json)};
    return Tokens(reader);
}

// The message of the JsonException that reading the whole input raises.
std::string ReadError(JsonReader& reader) {
    try {
        while (reader.Read()) {
        }
    } catch (const JsonException& e) {
        return e.Message().ToUtf8();
    }
    // Reached when the input was read to its end without an exception.
    return "no error";
}

std::string ReadError(const char* json) {
    JsonReader reader{String(json)};
    return ReadError(reader);
}

using ::testing::ElementsAre;

TEST(JsonReaderTest, ReportsOneTokenPerRead) {
    JsonReader reader{String(R"({"a":1,"b":2.5,"c":"x","d":[true,null]})")};
    EXPECT_THAT(Tokens(reader), ElementsAre("ObjectStart", "PropertyName:a", "Int:1", "PropertyName:b", "Float:2.5",
                                            "PropertyName:c", "String:x", "PropertyName:d", "ArrayStart",
                                            "Boolean:True", "Null", "ArrayEnd", "ObjectEnd"));
    // Reading past the end is allowed and keeps returning false.
    EXPECT_FALSE(reader.Read());
    EXPECT_TRUE(reader.EndOfInput());
    EXPECT_TRUE(reader.EndOfJson());
}

// Integers take the narrowest fit: Int, then Long, which also covers unsigned values up to
// 18446744073709551615. A fraction or exponent gives Float, or Double when the float range is
// exceeded, as for 1e40. Numbers too large for all of these, and the malformed 1e+, come out as
// Int 0 without an error.
TEST(JsonReaderTest, NumberKinds) {
    struct Case {
        const char* json;
        JsonToken kind;
        rttr::variant value;
    };
    const Case cases[] = {
        {"[0.1]", JsonToken::Float, 0.1f},
        {"[3.0]", JsonToken::Float, 3.0f},
        {"[-0]", JsonToken::Int, 0},
        {"[1e5]", JsonToken::Float, 1e5f},
        {"[1E-50]", JsonToken::Float, 0.0f},  // below the float range: a zero
        {"[1e40]", JsonToken::Double, 1e40},
        {"[2147483647]", JsonToken::Int, 2147483647},
        {"[-2147483649]", JsonToken::Long, int64_t{-2147483649LL}},
        {"[2147483648]", JsonToken::Long, int64_t{2147483648LL}},
        {"[18446744073709551615]", JsonToken::Long, uint64_t{18446744073709551615ULL}},
        {"[18446744073709551616]", JsonToken::Int, 0},
        {"[1e999]", JsonToken::Int, 0},
        {"[1e+]", JsonToken::Int, 0},
    };
    for (const auto& c : cases) {
        JsonReader reader{String(c.json)};
        ASSERT_TRUE(reader.Read()) << c.json;
        // The first Read consumes the opening bracket, the second delivers the number.
        ASSERT_TRUE(reader.Read()) << c.json;
        EXPECT_EQ(reader.Token(), c.kind) << c.json;
        EXPECT_TRUE(Engine::Boxed::Equals(reader.Value(), c.value)) << c.json << " gave "
                                                                    << Engine::Boxed::ToString(reader.Value());
    }
}

// A float cannot hold this many digits. Keeping the source text lets the mapper read the number
// again as a double or decimal.
TEST(JsonReaderTest, KeepsTheNumbersText) {
    JsonReader reader{String("[0.123456789012345678]")};
    reader.Read();
    reader.Read();
    EXPECT_EQ(reader.NumberText(), "0.123456789012345678");
}

TEST(JsonReaderTest, NumbersReadWithAPointWhateverTheCulture) {
    Testing::CultureScope german("de-DE");
    EXPECT_THAT(Tokens("[2.5]"), ElementsAre("ArrayStart", "Float:2.5", "ArrayEnd"));
}

TEST(JsonReaderTest, StringsAndEscapes) {
    JsonReader reader{String(R"(["\u0041\"\\\/\b\f\n\r\t", "é\u00e9", "\ud83d\ude00", ""])")};
    std::vector<String> values;
    while (reader.Read())
        if (reader.Token() == JsonToken::String) values.push_back(reader.StringValue());
    EXPECT_THAT(values, ElementsAre(String(u"A\"\\/\b\f\n\r\t"), String(u"\u00E9\u00E9"), String(u"\U0001F600"),
                                    String("")));
}

TEST(JsonReaderTest, SingleQuotesAndCommentsWhenAllowed) {
    const auto plain = Tokens(R"({"a":"b","c":1})");
    EXPECT_EQ(Tokens("{'a':'b','c':1}"), plain);
    // The block comment contains a lone star and ends in two, so the scan for its end must not
    // give up after a star that no slash follows.
    EXPECT_EQ(Tokens("{\"a\":\"b\", /* block * comment **/ \"c\":1 // line\n}"), plain);
    EXPECT_EQ(Tokens(R"({'a':"b",'c':1})"), plain);

    // Both extensions are on by default and are switched off per reader. The character that opens
    // the quote or comment is then the one reported.
    JsonReader quotes{String("{'a':1}")};
    quotes.AllowSingleQuotedStrings(false);
    EXPECT_EQ(ReadError(quotes), "Invalid character ''' in input string");
    JsonReader comments{String("[1 /* x */]")};
    comments.AllowComments(false);
    EXPECT_EQ(ReadError(comments), "Invalid character '/' in input string");
}

// Two kinds of message appear. A misplaced token is named, or given as its character code: 34 is a
// double quote, 93 a closing bracket, 125 a closing brace. A character that cannot continue the
// current token is quoted itself. So "{1}" complains about the number, but "{1:2}" about the
// colon, which may not directly follow a number.
TEST(JsonReaderTest, SyntaxErrors) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"5", "Invalid token 'Number' in input string"},
        {"5 ", "Invalid token 'Number' in input string"},
        {R"("x")", "Invalid token '34' in input string"},
        {"[1,]", "Invalid token '93' in input string"},
        {R"({"a" 1})", "Invalid token 'Number' in input string"},
        {R"({"a":1,})", "Invalid token '125' in input string"},
        {"{1}", "Invalid token 'Number' in input string"},
        {"{1:2}", "Invalid character ':' in input string"},
        {"[1", "Input doesn't evaluate to proper JSON text"},
        {R"({"a":)", "Input doesn't evaluate to proper JSON text"},
        {R"(["abc)", "Input doesn't evaluate to proper JSON text"},
        {"[01]", "Invalid character '1' in input string"},
        {"[1.]", "Invalid character ']' in input string"},
        {"[1e]", "Invalid character ']' in input string"},
        {"[-]", "Invalid character ']' in input string"},
        {"[tru]", "Invalid character ']' in input string"},
        {"[nul", "Input doesn't evaluate to proper JSON text"},
        {R"(["\x"])", "Invalid character 'x' in input string"},
        {R"(["\u00G0"])", "Invalid character 'G' in input string"},
        {"[#]", "Invalid character '#' in input string"},
        {"{\"a\":1}5", "Invalid token 'Number' in input string"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadError(c.json), c.message) << c.json;
}

// Input without content is not an error, unlike text that starts and breaks off, such as "[1".
TEST(JsonReaderTest, EmptyInputHasNoToken) {
    for (const char* json : {"", "   ", "// only a comment"}) {
        JsonReader reader{String(json)};
        EXPECT_FALSE(reader.Read()) << json;
        EXPECT_EQ(reader.Token(), JsonToken::None);
    }
}

TEST(JsonReaderTest, SeveralTextsInOneInput) {
    JsonReader reader{String(R"({"a":1}[2])")};
    EXPECT_THAT(Tokens(reader), ElementsAre("ObjectStart", "PropertyName:a", "Int:1", "ObjectEnd", "ArrayStart",
                                            "Int:2", "ArrayEnd"));
}

TEST(JsonReaderTest, WhatFollowsATextIsReadOnlyWhenAskedFor) {
    JsonReader reader{String(R"({"a":1}garbage)")};
    // Four reads take the object start, the name, the number and the object end. The text is then
    // complete, and the garbage behind it raises its error on the next Read.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.Token(), JsonToken::ObjectEnd);
    EXPECT_TRUE(reader.EndOfJson());
    EXPECT_EQ(ReadError(reader), "Invalid character 'g' in input string");
}

TEST(JsonReaderTest, SourcesAndOwnership) {
    try {
        JsonReader reader{String()};
        // Reached only if the constructor accepted the null string.
        ADD_FAILURE();
    } catch (const Engine::ArgumentNullException&) {
    }
    try {
        JsonReader reader{std::shared_ptr<Engine::TextReader>()};
        ADD_FAILURE();
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), String("reader"));
    }

    // A caller's source is not closed.
    auto source = std::make_shared<Engine::StringReader>(String("[1]"));
    {
        JsonReader reader(source);
        EXPECT_EQ(Tokens(reader).size(), 3u);
    }
    EXPECT_FALSE(source->IsDisposed());

    auto owned = std::make_shared<Engine::StringReader>(String("[1]"));
    // Passing true hands the source to the reader, which disposes it on reaching the end of the
    // input, before Close is called.
    JsonReader reader(owned, true);
    while (reader.Read()) {
    }
    EXPECT_TRUE(owned->IsDisposed());
    reader.Close();  // once only
}

}  // namespace
}  // namespace Veko::Data::Json
