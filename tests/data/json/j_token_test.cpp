/*
 * Builds JSON nodes from C++ values or from text, asks them for values, edits them, and compares
 * both the answers and the text they write back. Failures are checked as closely as results: an
 * expected exception is turned into its message, which often carries the name of the node that
 * refused. Each test makes its own tree, so no order between tests matters. One test runs the same
 * texts through two parsing routes and requires the same outcome from both.
 */
#include "framework/data/json/j_token.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include <stdexcept>

#include "framework/data/json/j_array.h"
#include "framework/data/json/j_exceptions.h"
#include "framework/data/json/j_object.h"
#include "framework/data/json/j_value.h"
#include "framework/data/json/json_reader.h"
#include "framework/data/json/json_writer.h"
#include "platform/lang/boxed.h"

namespace Veko::Data::Json {
namespace {
using Engine::String;

// The caller names E and F is deduced. Only E is caught, so an exception of another type escapes
// and fails the test, and a call that throws nothing yields "no error", which then shows up in the
// failed comparison.
template <typename E, typename F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.Message().ToUtf8();
    }
    return "no error";
}

TEST(JTokenTest, PluginAnswerAccessors) {
    JObjectPtr obj = JObject::OptParse(String(R"({"code":"0","reason":"ok"})"));
    // The member holds text, which separates the three accessor families: As throws on the wrong
    // kind, Get gives an empty optional, and Opt converts the text, so "0" gives 0 and not the
    // default -1.
    EXPECT_EQ((*obj)["code"]->AsString(), String("0"));
    EXPECT_EQ((*obj)["code"]->OptInt(-1), 0);
    EXPECT_EQ(MessageOf<JInvalidTypeException>([&] { (*obj)["code"]->AsInt(); }),
              R"(Try to do AsInt() on String token! (name="code"))");
    EXPECT_FALSE((*obj)["code"]->GetInt().has_value());

    // A failed lookup gives a real node and not a null pointer, so calls can be chained on it
    // without a check. It remembers the key that was asked for.
    JTokenPtr missing = (*obj)["missing"];
    EXPECT_TRUE(missing->IsNone());
    EXPECT_EQ(missing->Name(), String("missing"));
    EXPECT_EQ(missing->OptString(), String(""));
    EXPECT_EQ(missing->OptInt(5), 5);
    EXPECT_TRUE(missing->GetString().IsNull());
    EXPECT_EQ(obj->Count(), 2);  // looking up a missing member adds nothing
}

// What each kind of node answers: the value, or an empty / default / throwing result.
TEST(JTokenTest, AccessorTable) {
    // The values are picked for exact checks: 0x100000002 needs 33 bits and its low half is 2,
    // while -2.75 has an exact binary form, so truncation toward zero gives -2 and widening to
    // double loses nothing.
    const JTokenPtr b = JToken::From(true), i = JToken::From(7), l = JToken::From(int64_t{0x100000002LL}),
                    f = JToken::From(-2.75f), d = JToken::From(1e10), s = JToken::From("12"),
                    n = std::make_shared<JNull>();
    EXPECT_TRUE(b->AsBool());
    EXPECT_EQ(b->OptString(String("x")), String("True"));
    // Get does not convert between kinds: a bool is no number here, although OptString above turns
    // it into "True".
    EXPECT_EQ(b->GetInt(), std::nullopt);

    EXPECT_EQ(i->AsLong(), 7);
    EXPECT_EQ(i->AsDouble(), 7.0);
    EXPECT_EQ(i->OptString(String()), String("7"));
    EXPECT_EQ(l->AsInt(), 2);  // low 32 bits
    EXPECT_EQ(f->AsInt(), -2);
    EXPECT_EQ(f->AsLong(), -2);
    EXPECT_EQ(f->AsDouble(), -2.75);
    EXPECT_EQ(d->AsFloat(), 1e10f);
    EXPECT_EQ(d->AsInt(), INT32_MIN);  // beyond the range: the runtime's unchecked result, not UB
    EXPECT_EQ(JToken::From(std::nan(""))->AsLong(), INT64_MIN);
    EXPECT_EQ(f->OptString(String()), String("-2.75"));
    // A float is written with float precision; widened to double first, 0.1f would show digits
    // such as 0.100000001. A double is written with 15 significant digits.
    EXPECT_EQ(JToken::From(0.1f)->ToString(), String("0.1"));
    EXPECT_EQ(JToken::From(1.0 / 3)->ToString(), String("0.333333333333333"));

    // Opt parses the text of a string node, ignoring case and outer spaces for bools. The default
    // is used only when the text cannot be read, as with "x" giving 9.
    EXPECT_EQ(s->OptInt(0), 12);
    EXPECT_EQ(s->OptDouble(0), 12.0);
    EXPECT_EQ(JToken::From(" TRUE ")->OptBool(false), true);
    EXPECT_EQ(JToken::From("1.5")->OptFloat(0), 1.5f);
    EXPECT_EQ(JToken::From("x")->OptLong(9), 9);
    EXPECT_EQ(s->GetDouble(), std::nullopt);
    EXPECT_EQ(MessageOf<JInvalidTypeException>([&] { i->AsString(); }), R"(Try to do AsString() on Number token! (name=""))");

    EXPECT_EQ(n->OptInt(3), 3);
    EXPECT_EQ(n->GetObject(), nullptr);
    EXPECT_EQ(MessageOf<JInvalidTypeException>([&] { n->AsObject(); }), R"(Try to do AsObject() on Null token! (name=""))");
    // With no fallback passed, the Opt forms still return a usable object or array node, where
    // GetObject returns a null pointer.
    EXPECT_TRUE(n->OptObject()->IsObject());
    EXPECT_TRUE(n->OptCollection()->IsArray());
    EXPECT_TRUE(Engine::Boxed::IsNull(n->GetValue()));
    EXPECT_EQ(i->OptValue(rttr::variant(1)).get_value<int32_t>(), 7);

    EXPECT_EQ(static_cast<int32_t>(*i), 7);
    EXPECT_EQ(MessageOf<JInvalidTypeException>([&] { i->Count(); }), R"(Try to do Count() on Number token! (name=""))");
}

TEST(JTokenTest, OptParseFallsBack) {
    // "[1]" and "5" are well-formed but their root is no object, so they end in an empty object
    // just as the malformed text does.
    for (const char* json : {"[1]", "", "{bad", "5"}) EXPECT_EQ(JObject::OptParse(String(json))->Count(), 0) << json;
    EXPECT_EQ(JObject::OptParse(String())->Count(), 0);
    // Three bad inputs, three results: empty text gives a null pointer, a null String throws an
    // argument exception, and malformed text throws a JSON exception.
    EXPECT_EQ(JToken::Parse(String("")), nullptr);
    EXPECT_THROW(JToken::Parse(String()), Engine::ArgumentNullException);
    EXPECT_THROW(JToken::Parse(String("{bad")), JsonException);

    JTokenPtr x = JToken::From(1);
    // Empty text counts as a successful parse with a null result, so the fallback x is not used;
    // only the malformed text brings it back.
    EXPECT_EQ(JToken::OptParse(String(""), x), nullptr);
    EXPECT_EQ(JToken::OptParse(String("{bad"), x), x);

    JObjectPtr d = std::make_shared<JObject>();
    EXPECT_EQ(JObject::OptParse(String(R"({"a":1})"), d)->Count(), 1);
    EXPECT_EQ(JObject::OptParse(String("[1]"), d), d);
    // Without the Opt prefix, a root of the wrong kind gives a null pointer instead of an
    // exception, so callers must check the result.
    EXPECT_EQ(JObject::Parse(String("[1]")), nullptr);
    EXPECT_EQ(JArray::OptParse(String("[1,2]"))->Count(), 2);
    EXPECT_EQ(JArray::OptParse(String("{}"))->Count(), 0);
}

TEST(JTokenTest, ParseBuildsTheTreeAndWritesItBack) {
    const String text(R"({"a":[1,2.5,"x",true,null],"b":{"c":2147483648,"d":1e40}})");
    JTokenPtr root = JToken::Parse(text);
    ASSERT_TRUE(root->IsObject());
    JTokenPtr a = (*root)["a"];
    // The node class follows from the number's text: 1 fits 32 bits, 2.5 becomes a float,
    // 2147483648 is one above the 32-bit maximum and becomes a long, and 1e40 is beyond the float
    // range and becomes a double.
    EXPECT_NE(dynamic_cast<JInt*>((*a)[0].Get().get()), nullptr);
    EXPECT_NE(dynamic_cast<JFloat*>((*a)[1].Get().get()), nullptr);
    EXPECT_NE(dynamic_cast<JString*>((*a)[2].Get().get()), nullptr);
    EXPECT_NE(dynamic_cast<JBool*>((*a)[3].Get().get()), nullptr);
    EXPECT_TRUE((*a)[4]->IsNull());
    EXPECT_NE(dynamic_cast<JLong*>(root->Get(String("b.c")).get()), nullptr);
    EXPECT_NE(dynamic_cast<JDouble*>(root->Get(String("b.d")).get()), nullptr);
    EXPECT_EQ(root->ToString(), String(R"({"a":[1,2.5,"x",true,null],"b":{"c":2147483648,"d":1E+40}})"));
    EXPECT_EQ((*root)["b"]->Name(), String("b"));
}

// A node class of the caller's: writes another tree's text inside its own Write, or fails
// half-way through it.
class Quoting final : public JToken {
public:
    Quoting(JTokenPtr inner, bool fail) : JToken(JType::String), inner_(std::move(inner)), fail_(fail) {}
    void Write(JsonWriter& writer) const override {
        if (fail_) {
            // Throwing with the array still open leaves the writer in the middle of a text, the
            // state that must not leak into later ones.
            writer.WriteArrayStart();
            throw std::runtime_error("half-way");
        }
        // ToString runs here while the outer text is still being written, so the inner call must
        // not disturb the outer writer. Its result goes in as a string value, which is why its
        // quotes come out escaped.
        writer.Write(inner_->ToString());
    }

private:
    JTokenPtr inner_;
    bool fail_;
};

TEST(JTokenTest, TextsWrittenInsideOrAfterAFailedWriteStandAlone) {
    const JTokenPtr inner = JToken::Parse(String(R"([1,{"a":true}])"));
    auto outer = std::make_shared<JArray>();
    outer->Add(std::make_shared<Quoting>(inner, false));
    EXPECT_EQ(outer->ToString(), String(R"(["[1,{\"a\":true}]"])"));
    EXPECT_THROW(std::make_shared<Quoting>(inner, true)->ToString(), std::runtime_error);
    // Asked twice after the failure: the unclosed "[" must show up in neither text.
    EXPECT_EQ(inner->ToString(), String(R"([1,{"a":true}])"));
    EXPECT_EQ(inner->ToString(), String(R"([1,{"a":true}])"));
}

// The tree parse walks the lexer itself: every text must give the tree, or the exception, that
// reading it token by token through JsonReader gives.
TEST(JTokenTest, ParseAgreesWithTheReaderOnEveryText) {
    // Reduces a parse to one comparable string: the written tree, "null", or the exception's type
    // and message. Other exception types are not caught and fail the test.
    auto outcome = [](const std::function<JTokenPtr()>& parse) -> std::string {
        try {
            const JTokenPtr tree = parse();
            return tree ? "tree " + tree->ToString().ToUtf8() : "null";
        } catch (const Engine::Exception& e) {
            return std::string(e.TypeName()) + ": " + e.Message().ToUtf8();
        }
    };
    std::vector<std::string> texts = {
        "", "  ", "5", "\"a\"", "true", "[", "]", "[1,", "[1,]", "[,1]", "[1 2]", "[1]x", "[1] [2]", "[]", "{}",
        "[[]]", "{\"a\"}", "{\"a\":}", "{\"a\" 1}", "{1:2}", "{\"a\":1,}", "{\"a\":1}{", "{,}", "{\"a\":1 \"b\":2}",
        "[\"x]", "[\"x", "[tru]", "[nul]", "[falsey]", "[18446744073709551615]", "[9223372036854775807]",
        "[1e400]", "[1e-400]", "[-0]", "[0.5e+3,-1E-2]", "['single']", "[/*c*/1]", "[1,//c\n2]", "[-]", "[01]",
        "[1.]", "[.5]", "[1e]", "[1,@]", "[\"\\u00e9\\n\\t\\\"\"]", "[\"\\q\"]", "[\"\\u12\"]",
        "{\"a\":1,\"a\":2,\"b\":[{\"c\":null,\"d\":[true,false]}]}", "{\"\":\"\"}", "[1,\n 2 ,\t3]\n",
        "{\"k\":{\"k\":{\"k\":[]}}}", "[[1],[2,[3]],{}]", "[1}", "{\"a\":1]", "[\"a\":1]", "{\"a\",1}",
    };
    // Each depth is tried once properly closed and once with a bad character after the innermost
    // bracket, so the two routes must also agree on which error comes first.
    for (int depth : {511, 512, 513}) {
        texts.push_back(std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'));
        texts.push_back(std::string(static_cast<std::size_t>(depth), '[') + "@");
    }
    for (const std::string& t : texts) {
        const String text(t);
        const std::string direct = outcome([&] { return JToken::Parse(text); });
        const std::string read = outcome([&] {
            JsonReader reader(text);
            // The reader has to be moved onto the first token before ParseToken. When there is
            // none, the null result matches what Parse gives for empty text.
            return reader.Read() ? JToken::ParseToken(reader) : nullptr;
        });
        EXPECT_EQ(direct, read) << t;
    }
}

TEST(JTokenTest, ParseStopsAfterTheFirstText) {
    // Parsing ends when the root closes; what follows is not examined, so it causes no error.
    EXPECT_EQ(JToken::Parse(String("[1] trailing"))->Count(), 1);
    EXPECT_EQ(JToken::Parse(String("{\"a\":1}{\"b\":2}"))->ToString(), String(R"({"a":1})"));
}

TEST(JTokenTest, DeepNestingFailsInsteadOfExhaustingTheStack) {
    const int depth = JToken::MaxParseDepth;
    // The limit itself is still accepted: exactly MaxParseDepth nested arrays parse.
    EXPECT_NO_THROW(JToken::Parse(String(std::string(depth, '[') + std::string(depth, ']'))));
    const std::string deeper = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(MessageOf<JsonException>([&] { JToken::Parse(String(deeper)); }),
              "Max allowed object depth reached while parsing");
    EXPECT_EQ(JObject::OptParse(String("{\"a\":" + deeper + "}"))->Count(), 0);
}

TEST(JTokenTest, NumberAboveTheSignedRangeFailsTheParse) {
    // The number is 2^64 - 1, above the signed 64-bit maximum. It raises a cast exception where
    // malformed text raises JsonException, and OptParse must fall back for both.
    EXPECT_THROW(JToken::Parse(String("[18446744073709551615]")), Engine::InvalidCastException);
    EXPECT_TRUE(JObject::OptParse(String(R"({"n":18446744073709551615})"))->Count() == 0);
}

TEST(JTokenTest, DottedPaths) {
    JTokenPtr root = JToken::Parse(String(R"({"a":[1,2.5,{"k":"v"}],"o":{"0":"zero"}})"));
    // A segment is read according to the node it meets: "1" is an index in the array, while "0" in
    // "o.0" is a member name.
    EXPECT_EQ(root->Get(String("a.1"))->AsFloat(), 2.5f);
    EXPECT_EQ(root->Get(String("a.2.k"))->AsString(), String("v"));
    EXPECT_EQ(root->Get(String("o.0"))->AsString(), String("zero"));
    // An index past the end of an array throws, unlike a missing object member, which gives a None
    // node.
    EXPECT_EQ(MessageOf<JIndexOutOfRangeException>([&] { root->Get(String("a.9")); }),
              R"(Index 9 out of array range! (count=3,name="a"))");
    // "b" is missing, yet the walk goes on through the None node and ends in one named after the
    // last segment.
    JTokenPtr c = root->Get(String("b.c"));
    EXPECT_TRUE(c->IsNone());
    EXPECT_EQ(c->Name(), String("c"));
    EXPECT_EQ(root->Get(String("a.1.x"))->Name(), String("x"));
    // On a number root the path is not split, so the None node keeps the whole "p.q" as its name.
    EXPECT_EQ(JToken::From(1)->Get(String("p.q"))->Name(), String("p.q"));
    EXPECT_EQ(MessageOf<JInvalidTypeException>([&] { root->Get(String("a.x")); }),
              R"(Try to do Get[string]() on Array token! (name="a"))");
}

TEST(JTokenTest, ObjectOrderAndAssignment) {
    auto obj = std::make_shared<JObject>();
    (*obj)["a"] = 1;
    (*obj)["k"] = nullptr;
    (*obj)["b"] = "x";
    EXPECT_EQ(obj->ToString(), String(R"({"a":1,"k":null,"b":"x"})"));
    (*obj)["a"] = 2.5;  // keeps its place
    EXPECT_EQ(obj->ToString(), String(R"({"a":2.5,"k":null,"b":"x"})"));
    EXPECT_TRUE(obj->Remove(String("k")));
    EXPECT_FALSE(obj->Remove(String("k")));
    (*obj)["c"] = true;
    EXPECT_THAT(obj->Keys(), ::testing::ElementsAre(String("a"), String("b"), String("c")));
    (*obj)[7] = 7;  // an index on an object names a member
    EXPECT_EQ((*obj)["7"]->AsInt(), 7);
    // Reading "n" gives a None node, which cannot hold members. Nested assignment therefore throws
    // and does not create the object in between.
    EXPECT_EQ(MessageOf<JInvalidTypeException>([&] { (*obj)["n"]["inner"] = 1; }),
              R"(Try to do Set[string]() on None token! (name="n"))");
}

TEST(JTokenTest, LargeObjectsKeepOrderAndLookups) {
    auto obj = std::make_shared<JObject>();
    for (int i = 0; i < 40; ++i) obj->Add(String("m" + std::to_string(i)), JToken::From(i));
    obj->Remove(String("m3"));
    (*obj)["m5"] = -5;
    obj->Add(String("m3"), JToken::From(3));
    // Removing m3 moves m4 to position 3, and adding m3 again puts it last. Lookups must follow
    // the shift, and the count is 40 - 1 + 1 = 40.
    EXPECT_EQ(obj->Keys()[3], String("m4"));
    EXPECT_EQ(obj->Keys().back(), String("m3"));
    EXPECT_EQ((*obj)["m5"]->AsInt(), -5);
    EXPECT_EQ((*obj)["m39"]->AsInt(), 39);
    EXPECT_EQ(obj->Count(), 40);
}

TEST(JTokenTest, SharedChildWritesUnderEachObjectsKey) {
    auto child = JToken::From(1);
    auto first = std::make_shared<JObject>(), second = std::make_shared<JObject>();
    first->Add(String("x"), child);
    second->Add(String("y"), child);
    // The name is kept in the child itself, so the latest Add wins. The first object must write
    // its own key, or its text would say "y".
    EXPECT_EQ(child->Name(), String("y"));
    EXPECT_EQ(first->ToString(), String(R"({"x":1})"));
}

TEST(JTokenTest, ArrayOperations) {
    std::vector<rttr::variant> items{rttr::variant(1), rttr::variant(String("a")), rttr::variant(std::vector<int>{2})};
    auto arr = std::make_shared<JArray>(items);
    EXPECT_EQ(arr->ToString(), String(R"([1,"a",[2]])"));
    EXPECT_EQ((*arr)["1"]->AsString(), String("a"));
    EXPECT_EQ(MessageOf<JInvalidTypeException>([&] { (*arr)["x"].Get(); }),
              R"(Try to do Get[string]() on Array token! (name=""))");
    // Assigning at index 3 of a three-item array does not append, whereas Insert accepts an index
    // equal to the count and rejects 5.
    EXPECT_EQ(MessageOf<JIndexOutOfRangeException>([&] { (*arr)[3] = 1; }),
              R"(Index 3 out of array range! (count=3,name=""))");
    EXPECT_THROW(arr->Insert(5, nullptr), Engine::ArgumentOutOfRangeException);
    arr->Insert(3, nullptr);
    EXPECT_TRUE(arr->Last()->IsNull());
    EXPECT_TRUE(arr->Remove(JToken::From("a")));  // equal by value
    // The array went from [1,"a",[2],null] to [1,[2],null], so the null is at index 2. A null
    // pointer passed to Insert was stored as a null node.
    EXPECT_EQ(arr->IndexOf(std::make_shared<JNull>()), 2);
    EXPECT_FALSE(arr->Contains(JToken::From(int64_t{1})));
    arr->RemoveAt(0);
    EXPECT_EQ(arr->ToString(), String("[[2],null]"));
    arr->Clear();
    EXPECT_EQ(arr->First(), nullptr);
}

TEST(JTokenTest, CreateAndEquality) {
    EXPECT_NE(dynamic_cast<JLong*>(JToken::Create(rttr::variant(int64_t{5})).get()), nullptr);
    EXPECT_TRUE(JToken::Create(rttr::variant())->IsNull());
    JTokenPtr node = JToken::From(1);
    // A variant already holding a node gives back that same node, not a copy.
    EXPECT_EQ(JToken::Create(rttr::variant(node)), node);
    EXPECT_EQ(MessageOf<JInvalidTypeException>([] { JToken::Create(rttr::variant(int16_t{1})); }),
              "Can not cast from " + Engine::Boxed::FullTypeName(rttr::type::get<int16_t>()).ToUtf8() +
                  " to Veko.Data.Json.JToken!");

    EXPECT_TRUE(JToken::Equals(JToken::From(7), JToken::From(7)));
    // Equality includes the number class, so an int 7 and a long 7 differ.
    EXPECT_FALSE(JToken::Equals(JToken::From(7), JToken::From(int64_t{7})));
    EXPECT_TRUE(JToken::Equals(std::make_shared<JNull>(), std::make_shared<JNull>()));
    EXPECT_FALSE(JToken::Equals(std::make_shared<JNone>(), nullptr));
    EXPECT_TRUE(JToken::Equals(nullptr, nullptr));
    // NaN nodes compare equal, unlike NaN values in C++. Objects do not compare by content: two
    // empty ones are unequal.
    EXPECT_TRUE(*JToken::From(std::nanf("")) == *JToken::From(std::nanf("")));
    EXPECT_FALSE(*std::make_shared<JObject>() == *std::make_shared<JObject>());
    // The two zeros have different bits but must hash alike.
    EXPECT_EQ(JToken::From(0.0)->GetHashCode(), JToken::From(-0.0)->GetHashCode());
    EXPECT_TRUE(JToken::From(std::optional<int32_t>())->IsNull());
    EXPECT_TRUE(JToken::From(String())->IsNull());
    EXPECT_TRUE(JValue::Of(String())->GetString().IsNull());
}

TEST(JTokenTest, FormatString) {
    auto obj = JToken::Parse(String(R"({"a":1,"bb":2})"));
    EXPECT_EQ(obj->ToFormatString(), String("{\n\t\"a\" : 1,\n\t\"bb\" : 2\n}"));
    // The formatted writer refuses a bare number as the root, although plain ToString accepts one.
    EXPECT_EQ(MessageOf<JsonException>([] { JToken::From(1)->ToFormatString(); }), "Can't add a value here");
    EXPECT_EQ(std::make_shared<JNone>()->ToString(), String("null"));
}

TEST(JValueTest, EveryNumberAccessorLinksOnTheNodeItself) {
    // Called on the concrete node (not through a token pointer), so the calls are inlined here.
    EXPECT_EQ(JLong(5).AsInt(), 5);
    EXPECT_EQ(JLong(5).AsFloat(), 5.0f);
    EXPECT_EQ(JInt(3).AsLong(), 3);
    EXPECT_EQ(JInt(3).AsDouble(), 3.0);
    // Conversion to an integer drops the fraction, so 1.5 gives 1 and 2.5 gives 2.
    EXPECT_EQ(JFloat(1.5f).AsInt(), 1);
    EXPECT_EQ(JDouble(2.5).AsLong(), 2);
    EXPECT_EQ(JDouble(2.5).GetFloat(), 2.5f);
    EXPECT_EQ(JLong(7).OptInt(0), 7);
}
}  // namespace
}  // namespace Veko::Data::Json
