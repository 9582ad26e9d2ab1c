/*
 * Checks the JSON mapper in both directions: ToJson turns C++ values into text and ToObject turns
 * text back into values. Expected text is compared exactly, so member order, spacing and number
 * formatting are part of the contract. Failures are checked by exception type or, through
 * MessageOf, by full message. The mapper's calls are static, so exporters, importers and
 * conversions registered in one test stay in force until something removes them. JsonUtil sits on
 * top: where the mapper throws, it logs an error and returns a fallback.
 */
#include "framework/data/json/json_mapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/data/json/json_exception.h"
#include "framework/data/json/json_reader.h"
#include "framework/data/json/json_util.h"
#include "framework/data/json/json_writer.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/io/text_reader.h"
#include "platform/lang/log.h"
#include "platform/lang/number_parse.h"
#include "platform/lang/reflection.h"
#include "tests/data/json/culture_scope.h"
#include "tests/data/json/mapper_fixture.h"

namespace Veko::Data::Json {
namespace {
using namespace MapperFixture;
using Engine::String;

// E is named by the caller and F is deduced. A call that returns normally gives "no error", so a
// missing exception shows as a readable mismatch, while an exception of another type is not caught
// here and fails the test by itself.
template <typename E, typename F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.Message().ToUtf8();
    }
    return "no error";
}

// Expected messages take type names from this lookup instead of spelling them out, so they hold
// whatever name a type is registered under.
std::string Name(const rttr::type& t) { return Engine::Boxed::FullTypeName(t).ToUtf8(); }

// Serves as expected output and as input. Members holding zero or false, such as BoxSpend and
// Lock, are written too, not left out.
const char* const SaveText =
    R"({"Key":"SaveSlotData","Coin":120,"BoxIndex":1,"BoxSpend":0,"LandDatas":[{"Index":0,"Lock":false,"Spend":0,"RecycleMoney":35,"RubbishCount":12}]})";

// Key is never assigned here, so "SaveSlotData" has to come from the record's own default.
TEST(JsonMapperTest, SaveRecordByteForByte) {
    auto slot = std::make_shared<SlotRecord>();
    slot->Coin = 120;
    slot->BoxIndex = 1;
    slot->LandDatas.push_back(LandRecord{0, false, 0, 35, 12});
    EXPECT_EQ(JsonMapper::ToJson(slot).ToUtf8(), SaveText);

    auto back = JsonMapper::ToObject<std::shared_ptr<SlotRecord>>(String(SaveText));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Coin, 120);
    EXPECT_EQ(back->BoxIndex, 1);
    ASSERT_EQ(back->LandDatas.size(), 1u);
    EXPECT_EQ(back->LandDatas[0].RecycleMoney, 35);
    EXPECT_EQ(back->LandDatas[0].RubbishCount, 12);
    // Writing the object that was read also covers the members without an assertion of their own,
    // such as Key and Lock.
    EXPECT_EQ(JsonMapper::ToJson(back).ToUtf8(), SaveText);
}

// Unknown members are skipped with their whole content. The nested Coin values 99 and 98 must not
// reach the record, whose own Coin ends as 3.
TEST(JsonMapperTest, MembersTheRecordLacksArePassedOver) {
    auto slot = JsonMapper::ToObject<std::shared_ptr<SlotRecord>>(
        String(R"({"zz":5,"deep":{"Coin":99,"x":[{"Coin":98}]},"list":[1,{"a":[]}],"Coin":3,"BoxIndex":2})"));
    EXPECT_EQ(slot->Coin, 3);
    EXPECT_EQ(slot->BoxIndex, 2);

    // Strictness is a setting of the reader, so this case builds one and passes it to the ToObject
    // overload that takes a reader. Coin is known and accepted; zz is what raises the error.
    JsonReader strict(String(R"({"Coin":3,"zz":5})"));
    strict.SkipNonMembers(false);
    EXPECT_EQ(MessageOf<JsonException>([&] { JsonMapper::ToObject<std::shared_ptr<SlotRecord>>(strict); }),
              "The type " + Name(rttr::type::get<std::shared_ptr<SlotRecord>>()) + " doesn't have the property 'zz'");
}

// JSON text has to start with an object or array, so the writer refuses a bare number, string,
// boolean or enum. An empty variant fails earlier, with an argument exception in place of a
// JsonException.
TEST(JsonMapperTest, OnlyContainersStandAtTheTop) {
    EXPECT_EQ(MessageOf<JsonException>([] { JsonMapper::ToJson(5); }), "Can't add a value here");
    EXPECT_EQ(MessageOf<JsonException>([] { JsonMapper::ToJson(String("x")); }), "Can't add a value here");
    EXPECT_EQ(MessageOf<JsonException>([] { JsonMapper::ToJson(true); }), "Can't add a value here");
    EXPECT_EQ(MessageOf<JsonException>([] { JsonMapper::ToJson(Kind::Large); }), "Can't add a value here");
    EXPECT_THROW(JsonMapper::ToJson(rttr::variant()), Engine::ArgumentNullException);
    // A failed call leaves nothing for the next one.
    EXPECT_EQ(JsonMapper::ToJson(std::vector<int32_t>{1}), String("[1]"));

    // JsonUtil turns the same failure into a return value: a null string, or the third argument if
    // one is given. The log line puts the exception's type name before its message.
    Engine::Log::Capture log;
    EXPECT_TRUE(JsonUtil::ToJson(5).IsNull());
    EXPECT_EQ(JsonUtil::ToJson(5, false, String("0")), String("0"));
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::Contains(String("JsonException: Can't add a value here")));
}

TEST(JsonMapperTest, ContainerTexts) {
    EXPECT_EQ(JsonMapper::ToJson(std::vector<int32_t>{}), String("[]"));
    EXPECT_EQ(JsonMapper::ToJson(std::vector<Point>{{1, 2}, {3, 4}}), String(R"([{"X":1,"Y":2},{"X":3,"Y":4}])"));
    EXPECT_EQ(JsonMapper::ToJson(Engine::Dictionary<String, int32_t>{{String("a"), 1}}), String(R"({"a":1})"));
    // An enum used as a key is written by name, while an enum used as a value is written as a
    // number, as "Enum":2 in EverythingText shows.
    EXPECT_EQ(JsonMapper::ToJson(Engine::Dictionary<Kind, String>{{Kind::Large, String("x")}}), String(R"({"Large":"x"})"));
    // A whole double keeps its ".0", so the text still marks it as a fraction and not an integer.
    EXPECT_EQ(JsonMapper::ToJson(std::vector<std::vector<double>>{{1.0}, {}}), String("[[1.0],[]]"));
    EXPECT_EQ(JsonMapper::ToJson(std::vector<std::optional<int32_t>>{std::nullopt, 2}), String("[null,2]"));
    EXPECT_EQ(JsonMapper::ToJson(std::vector<int32_t>{1, 2}, true), String("[\n\t1,\n\t2\n]"));

    JsonWriter w;  // at the caller's writer's position
    w.WriteObjectStart();
    w.WritePropertyName("x");
    // The array becomes the value of the pending property x. The surrounding object stays open, so
    // the caller still has to end it.
    JsonMapper::ToJson(std::vector<int32_t>{1}, w);
    w.WriteObjectEnd();
    EXPECT_EQ(w.ToString(), String(R"({"x":[1]})"));
}

// Gives members values that differ from what a fresh object holds, so a member lost on the way
// shows up. Ignored and SetOnly are set as well, which makes their absence from the text
// meaningful.
Everything Filled() {
    Everything e;
    e.Int = 3;
    e.Float = 1;
    e.Double = 0.5;
    e.Bool = true;
    e.Text = String(u"h\u00E9");
    e.Enum = Kind::Large;
    e.WideEnum = Wide::Minus;
    e.Nullable = 4;
    e.List = {1, 2};
    e.Map.Add(String("a"), 1);
    e.EnumKeys.Add(Kind::Large, String("big"));
    e.Nested = std::make_shared<Node>();
    e.Nested->Label = String("n");
    e.Value = Point{1, 2};
    e.Position = Engine::Vector3(1.5f, 0, -2);
    e.Rotation = Engine::Quaternion(0, 0, 0, 1);
    e.Tint = Engine::Color(1, 0.5f, 0, 1);
    e.Size = Engine::Vector2(2, 3);
    e.Price = Engine::Decimal::Parse(String("1.50"), Engine::NumberStyles::Number, Engine::CultureInfo::InvariantCulture());
    e.When = Engine::DateTime(2024, 3, 5, 7, 8, 9);
    e.Id = Engine::Guid::Parse(String("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    e.Letter = u'z';
    e.Small = 200;
    e.Big = 1ULL << 40;
    e.Ignored = 9;
    e.SetOnly(8);
    return e;
}

// Doubled is computed from Int, 2 * 3 = 6. Non-ASCII characters are written as escapes, vectors
// and colours as comma-joined strings, the decimal keeps its trailing zero, the date puts the
// month first, and the id comes out in lower case. WideEnum appears as the largest unsigned 64-bit
// value, so it must not pass through a signed or floating type.
const char* const EverythingText =
    R"({"Doubled":6,"Int":3,"Float":1.0,"Double":0.5,"Bool":true,"Text":"h\u00E9","Enum":2,)"
    R"("WideEnum":18446744073709551615,"Nullable":4,"List":[1,2],"Map":{"a":1},"EnumKeys":{"Large":"big"},)"
    R"("Nested":{"Label":"n","Next":null},"Value":{"X":1,"Y":2},"Position":"1.5,0,-2","Rotation":"0,0,0,1",)"
    R"("Tint":"1,0.5,0,1","Size":"2,3","Price":1.50,"When":"03/05/2024 07:08:09",)"
    R"("Id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","Letter":"z","Small":200,"Big":1099511627776,"Shared":5})";

TEST(JsonMapperTest, EveryMemberKindRoundTrips) {
    const Everything e = Filled();
    EXPECT_EQ(JsonMapper::ToJson(e).ToUtf8(), EverythingText);

    auto back = JsonMapper::ToObject<std::shared_ptr<Everything>>(String(EverythingText));
    EXPECT_EQ(back->Int, 3);
    EXPECT_EQ(back->Float, 1.0f);
    EXPECT_EQ(back->Double, 0.5);
    EXPECT_TRUE(back->Bool);
    EXPECT_EQ(back->Text, e.Text);
    EXPECT_EQ(back->Enum, Kind::Large);
    EXPECT_EQ(back->WideEnum, Wide::Minus);
    EXPECT_EQ(back->Nullable, 4);
    EXPECT_EQ(back->List, e.List);
    EXPECT_EQ(back->Map.At(String("a")), 1);
    EXPECT_EQ(back->EnumKeys.At(Kind::Large), String("big"));
    ASSERT_TRUE(back->Nested);
    EXPECT_EQ(back->Nested->Label, String("n"));
    EXPECT_EQ(back->Nested->Next, nullptr);
    EXPECT_EQ(back->Value.Y, 2);
    EXPECT_EQ(back->Position, e.Position);
    EXPECT_EQ(back->Rotation, e.Rotation);
    EXPECT_EQ(back->Tint, e.Tint);
    EXPECT_EQ(back->Size, e.Size);
    EXPECT_EQ(back->Price.ToString(Engine::CultureInfo::InvariantCulture()), String("1.50"));
    EXPECT_EQ(back->When, e.When);
    EXPECT_EQ(back->Id, e.Id);
    EXPECT_EQ(back->Letter, u'z');
    EXPECT_EQ(back->Small, 200);
    EXPECT_EQ(back->Big, 1ULL << 40);
    // Neither this member nor SetOnly appears in the text, so the 9 and 8 set in Filled are not
    // carried over and the new object keeps its zeros.
    EXPECT_EQ(back->Ignored, 0);
    EXPECT_EQ(back->SetOnlyValue(), 0);
    EXPECT_EQ(JsonMapper::ToJson(back).ToUtf8(), EverythingText);
}

TEST(JsonMapperTest, IgnoredAndSetterOnlyMembersAreReadOrSkipped) {
    auto e = JsonMapper::ToObject<std::shared_ptr<Everything>>(String(R"({"Ignored":4,"SetOnly":7,"Doubled":100,"Nullable":null})"));
    EXPECT_EQ(e->Ignored, 0);          // ignored: passed over as an unknown member
    EXPECT_EQ(e->SetOnlyValue(), 7);   // no getter, but a setter
    EXPECT_EQ(e->Doubled(), 0);        // no setter: read and dropped
    // Null is a legal value for an optional and leaves it empty; the plain int32_t case in
    // ArraysNullsAndEmptyText is refused instead.
    EXPECT_FALSE(e->Nullable.has_value());
}

// Builds the list from its tail: each new node points at the previous head, and the last one made
// is returned. A length of 0 gives null.
std::shared_ptr<Node> Chain(int length) {
    std::shared_ptr<Node> head;
    for (int i = 0; i < length; ++i) {
        auto n = std::make_shared<Node>();
        n->Next = head;
        head = n;
    }
    return head;
}

TEST(JsonMapperTest, NestingStopsAtTheDepthLimit) {
    // A node's members sit one level below it: 100 nodes reach depth 100, 101 go beyond.
    EXPECT_NO_THROW(JsonMapper::ToJson(Chain(100)));
    // Label is written before Next, so the first value beyond the limit is the Label of node 101.
    // That is why the message names the string type.
    EXPECT_EQ(MessageOf<JsonException>([] { JsonMapper::ToJson(Chain(101)); }),
              "Max allowed object depth reached while trying to export from type " + Name(rttr::type::get<String>()));
    auto node = std::make_shared<Node>();
    // A node that is its own successor would be written without end; the depth limit is what stops
    // it.
    node->Next = node;
    EXPECT_THAT(MessageOf<JsonException>([&] { JsonMapper::ToJson(node); }),
                ::testing::StartsWith("Max allowed object depth reached while trying to export from type "));
    // Breaking the cycle lets the node be freed, since a shared_ptr that owns itself never reaches
    // a count of zero. It also shows that the same object can be written after the failure.
    node->Next = nullptr;
    EXPECT_EQ(JsonMapper::ToJson(node), String(R"({"Label":null,"Next":null})"));
}

// A number without a matching enumerator, such as 7, is accepted and written back unchanged, and
// true counts as 1. Names and fractions are refused as values, although names work as dictionary
// keys.
TEST(JsonMapperTest, EnumsAreTheirIntegralValue) {
    EXPECT_EQ(JsonMapper::ToObject<std::vector<Kind>>(String("[2,7,true]")),
              (std::vector<Kind>{Kind::Large, static_cast<Kind>(7), static_cast<Kind>(1)}));
    EXPECT_EQ(JsonMapper::ToJson(std::vector<Kind>{static_cast<Kind>(7)}), String("[7]"));
    EXPECT_THROW(JsonMapper::ToObject<std::vector<Kind>>(String(R"(["Large"])")), Engine::ArgumentException);
    EXPECT_THROW(JsonMapper::ToObject<std::vector<Kind>>(String("[1.5]")), Engine::ArgumentException);
}

TEST(JsonMapperTest, FloatingMembersReadBackTheirOwnText) {
    EXPECT_EQ(JsonMapper::ToJson(std::vector<float>{1}), String("[1.0]"));
    EXPECT_EQ(JsonMapper::ToObject<std::vector<float>>(String("[1.0]")), std::vector<float>{1});
    // A fraction comes as a float token; a double member reads it again from the text.
    EXPECT_EQ(JsonMapper::ToObject<std::vector<double>>(String("[0.5, 0.1, 1e40, 3]")),
              (std::vector<double>{0.5, 0.1, 1e40, 3}));
    // The writer keeps fifteen digits of a double, so one third comes back as 0.333333333333333
    // and not as the exact value that was written. Doubles needing more digits do not round-trip.
    const double third = 1.0 / 3.0;
    EXPECT_EQ(JsonMapper::ToObject<std::vector<double>>(JsonMapper::ToJson(std::vector<double>{third}))[0],
              0.333333333333333);
    // The trailing zero of 0.10 would be lost through a float, so the decimal has to be built from
    // the number's text. The last value exceeds 32 bits and covers the wider integer path.
    auto decimals = JsonMapper::ToObject<std::vector<Engine::Decimal>>(String("[0.10, 5, 12345678901234]"));
    EXPECT_EQ(decimals[0].ToString(Engine::CultureInfo::InvariantCulture()), String("0.10"));
    EXPECT_EQ(decimals[2].ToString(Engine::CultureInfo::InvariantCulture()), String("12345678901234"));
    EXPECT_EQ(JsonUtil::ToObject<std::vector<double>>(String("[0.5]")), std::vector<double>{0.5});
}

// An impossible conversion is reported with the value, its source type and its target type. For
// 0.5 the source is float, since that is what the reader delivers for a short fraction.
TEST(JsonMapperTest, ScalarConversionErrors) {
    EXPECT_EQ(MessageOf<JsonException>([] { JsonMapper::ToObject<std::vector<int32_t>>(String(R"(["x"])")); }),
              "Can't assign value 'x' (type " + Name(rttr::type::get<String>()) + ") to type " +
                  Name(rttr::type::get<int32_t>()));
    EXPECT_EQ(MessageOf<JsonException>([] { JsonMapper::ToObject<std::vector<int32_t>>(String("[0.5]")); }),
              "Can't assign value '0.5' (type " + Name(rttr::type::get<float>()) + ") to type " +
                  Name(rttr::type::get<int32_t>()));
    // 255 is the largest uint8_t, so 256 is the first value to overflow. The conversion's own
    // exception comes through and is not replaced by a JsonException.
    EXPECT_THROW(JsonMapper::ToObject<std::vector<uint8_t>>(String("[256]")), Engine::OverflowException);
    EXPECT_EQ(JsonMapper::ToObject<std::vector<uint8_t>>(String("[255]")), std::vector<uint8_t>{255});
    // A character member takes a string of one character; two are a format error.
    EXPECT_THROW(JsonMapper::ToObject<std::vector<char16_t>>(String(R"(["ab"])")), Engine::FormatException);
    // A vector string with too few components fails when the missing one is fetched, while surplus
    // ones are ignored: "1,2,9" read as a Vector2 gives (1, 2).
    EXPECT_THROW(JsonMapper::ToObject<std::vector<Engine::Vector3>>(String(R"(["1,2"])")),
                 Engine::IndexOutOfRangeException);
    EXPECT_EQ(JsonMapper::ToObject<std::vector<Engine::Vector2>>(String(R"(["1,2,9"])")),
              std::vector<Engine::Vector2>{Engine::Vector2(1, 2)});
}

// Null is accepted where the element type can express it: a String becomes a null string and an
// optional becomes empty. A plain int32_t cannot hold it, so the whole read fails.
TEST(JsonMapperTest, ArraysNullsAndEmptyText) {
    EXPECT_EQ(MessageOf<JsonException>([] { JsonMapper::ToObject<int32_t>(String("[1]")); }),
              "Type " + Name(rttr::type::get<int32_t>()) + " can't act as an array");
    EXPECT_EQ(JsonMapper::ToObject<std::vector<int32_t>>(String("[1,2]")), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(MessageOf<JsonException>([] { JsonMapper::ToObject<std::vector<int32_t>>(String("[1,null,3]")); }),
              "Can't assign null to an Instance of type " + Name(rttr::type::get<int32_t>()));
    EXPECT_EQ(JsonMapper::ToObject<std::vector<String>>(String(R"(["a",null])")),
              (std::vector<String>{String("a"), String()}));
    EXPECT_EQ(JsonMapper::ToObject<std::vector<std::optional<int32_t>>>(String("[null,1]")),
              (std::vector<std::optional<int32_t>>{std::nullopt, 1}));
    // Empty text holds no value. That reads as a null pointer, but cannot be cast to an int32_t,
    // hence the different outcome on the next line. A null String is an argument error before
    // parsing.
    EXPECT_EQ(JsonMapper::ToObject<std::shared_ptr<Node>>(String("")), nullptr);
    EXPECT_THROW(JsonMapper::ToObject<int32_t>(String("")), Engine::InvalidCastException);
    EXPECT_THROW(JsonMapper::ToObject<std::shared_ptr<Node>>(String()), Engine::ArgumentNullException);
    EXPECT_THROW(JsonMapper::ToObject<std::shared_ptr<Node>>(String("{bad")), JsonException);
    EXPECT_EQ(JsonMapper::ToObject<std::vector<std::vector<int32_t>>>(String("[[1],[],[2,3]]")),
              (std::vector<std::vector<int32_t>>{{1}, {}, {2, 3}}));
}

// "Count" is also the name of a member of the dictionary itself, and must still be stored as an
// ordinary key. Names are converted to the key type, so "7" becomes 7; a repeated key or an
// unknown enum name throws.
TEST(JsonMapperTest, DictionariesTakeEveryNameAsAKey) {
    using Map = Engine::Dictionary<String, String>;
    const Map m = JsonMapper::ToObject<Map>(String(R"({"Count":"1","a":"b"})"));
    EXPECT_EQ(m.Count(), 2);
    EXPECT_EQ(m.At(String("Count")), String("1"));
    EXPECT_EQ((JsonMapper::ToObject<Engine::Dictionary<int32_t, bool>>(String(R"({"7":true})"))).At(7), true);
    EXPECT_THROW(JsonMapper::ToObject<Map>(String(R"({"a":"1","a":"2"})")), Engine::ArgumentException);
    EXPECT_THROW((JsonMapper::ToObject<Engine::Dictionary<Kind, int32_t>>(String(R"({"Huge":1})"))),
                 Engine::ArgumentException);
}

// German numbers use a decimal comma, which would clash with the comma between components:
// 1.5,0,-2 would become 1,5,0,-2 and read as four parts.
TEST(JsonMapperTest, VectorsUseThePointWhateverTheCulture) {
    Testing::CultureScope german("de-DE");
    const auto text = JsonMapper::ToJson(std::vector<Engine::Vector3>{Engine::Vector3(1.5f, 0, -2)});
    EXPECT_EQ(text, String(R"(["1.5,0,-2"])"));
    EXPECT_EQ(JsonMapper::ToObject<std::vector<Engine::Vector3>>(text)[0], Engine::Vector3(1.5f, 0, -2));
}

// The exporter packs a point into one number, 1 * 100 + 2 = 102, and the importer splits it again,
// so 304 becomes X 3 and Y 4.
TEST(JsonMapperTest, CustomExportersAndImporters) {
    JsonMapper::RegisterExporter<Point>([](const Point& p, JsonWriter& w) { w.Write(p.X * 100 + p.Y); });
    JsonMapper::RegisterImporter<int32_t, Point>([](const int32_t& v) { return Point{v / 100, v % 100}; });
    EXPECT_EQ(JsonMapper::ToJson(std::vector<Point>{{1, 2}}), String("[102]"));
    EXPECT_EQ(JsonMapper::ToObject<std::vector<Point>>(String("[304]"))[0].Y, 4);
    // Registrations outlive the test, and others expect a Point to be written as an object with X
    // and Y. After removal that form returns, and a number no longer converts to a Point.
    JsonMapper::UnRegisterExporters();
    JsonMapper::UnRegisterImporters();
    EXPECT_EQ(JsonMapper::ToJson(std::vector<Point>{{1, 2}}), String(R"([{"X":1,"Y":2}])"));
    EXPECT_THROW(JsonMapper::ToObject<std::vector<Point>>(String("[304]")), JsonException);
}

struct Meters {
    double Value = 0;
};
// Multiplying by 1.0 yields a double; the braces would reject the narrowing from int32_t.
Meters MetersFromInt(const int32_t& v) { return Meters{v * 1.0}; }

// With no importer registered for Meters, the mapper falls back on the conversion registered with
// the reflection layer.
TEST(JsonMapperTest, ImplicitConversionOperators) {
    Engine::Reflection::RegisterImplicitConversion<int32_t, Meters>(&MetersFromInt);
    EXPECT_EQ(JsonMapper::ToObject<std::vector<Meters>>(String("[3]"))[0].Value, 3.0);
}

// The outer vector is empty, yet writing it throws instead of giving "[]": the failure depends on
// the element type and not on the content.
TEST(JsonMapperTest, UndescribedContainersFailClearly) {
    struct Unknown {};
    EXPECT_THROW(JsonMapper::ToJson(rttr::variant(std::vector<std::vector<Unknown>>{})), Engine::NotSupportedException);
    EXPECT_THROW(JsonMapper::ToObject(rttr::type::get<std::vector<short>>(), String("[1]")), Engine::NotSupportedException);
}

// Two texts stand back to back in one source. The first call stops after its closing bracket and
// leaves the reader in place for the second. The source stays open, because it belongs to the
// caller.
TEST(JsonMapperTest, ReadsFromACallersSourceOrReader) {
    auto source = std::make_shared<Engine::StringReader>(String("[1,2][3]"));
    JsonReader reader(source);
    EXPECT_EQ(JsonMapper::ToObject<std::vector<int32_t>>(reader), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(JsonMapper::ToObject<std::vector<int32_t>>(reader), (std::vector<int32_t>{3}));
    EXPECT_FALSE(source->IsDisposed());
    auto other = std::make_shared<Engine::StringReader>(String(SaveText));
    EXPECT_EQ(JsonMapper::ToObject<std::shared_ptr<SlotRecord>>(other)->Coin, 120);
}

// Four threads make 2400 ToJson calls on one object that they only read. The parity of i + t mixes
// formatted and compact output, so settings or text leaking between calls would change a result.
// The counter is atomic because all threads may increment it.
TEST(JsonMapperTest, SharedWriterServesManyThreads) {
    auto slot = std::make_shared<SlotRecord>();
    slot->Coin = 120;
    slot->BoxIndex = 1;
    slot->LandDatas.push_back(LandRecord{0, false, 0, 35, 12});
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                if (JsonMapper::ToJson(slot, (i + t) % 2 == 1) != JsonMapper::ToJson(slot, (i + t) % 2 == 1)) ++wrong;
                if (JsonMapper::ToJson(slot).ToUtf8() != SaveText) ++wrong;
            }
        });
    }
    // The threads use locals by reference, and the count is final only after they have ended, so
    // joining comes before the check.
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(JsonMapperTest, DeepTextIsRefused) {
    // 200 arrays are opened and closed in balance, so the refusal cannot come from unfinished
    // text.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    EXPECT_THROW(JsonMapper::ToObject<std::vector<int32_t>>(String(deep)), JsonException);
}

// An array cannot become an int32_t, so the fallback 5 is returned and exactly one error is
// logged. The overload that takes a runtime type carries its fallback in a variant.
TEST(JsonUtilTest, SafeReadsFallBack) {
    Engine::Log::Capture log;
    EXPECT_EQ(JsonUtil::ToObject<int32_t>(String("[1]"), 5), 5);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    const rttr::variant fallback = 9;
    EXPECT_EQ(JsonUtil::ToObject(rttr::type::get<int32_t>(), String("{bad"), fallback).get_value<int32_t>(), 9);
}

TEST(JsonUtilTest, FormatAndMergeOneLine) {
    const String compact(R"({"a":1,"b":[1,2],"c":{"d":"x"}})");
    // Arrays of plain values stay on one line, while object members are broken up and indented
    // with tabs. An empty object gains no line break.
    EXPECT_EQ(JsonUtil::Format(compact), String("{\n\t\"a\":1,\n\t\"b\":[1,2],\n\t\"c\":{\n\t\t\"d\":\"x\"\n\t}\n}"));
    EXPECT_EQ(JsonUtil::Format(String("{}")), String("{}"));
    // MergeOneLine has to undo Format exactly. The second text hides quotes, braces and a comma
    // inside a string, where neither function may change anything.
    for (const char* text : {R"({"a":1,"b":[1,2],"c":{"d":"x"}})", R"({"s":"a \"q\" {x}, y"})", SaveText, "[{}]"}) {
        EXPECT_EQ(JsonUtil::MergeOneLine(JsonUtil::Format(String(text))), String(text)) << text;
    }
    // White space is dropped between tokens but kept inside strings, so the name "a b" retains its
    // space.
    EXPECT_EQ(JsonUtil::MergeOneLine(String("{ \"a b\" :\r\n\t1 }")), String(R"({"a b":1})"));
    // Formatted output from JsonUtil follows the layout of Format, with "[{" kept together, unlike
    // the mapper's own formatting, which starts a new line after the bracket.
    EXPECT_EQ(JsonUtil::ToJson(std::vector<Point>{{1, 2}}, true), String("[{\n\t\"X\":1,\n\t\"Y\":2\n}]"));
}

}  // namespace
}  // namespace Veko::Data::Json
