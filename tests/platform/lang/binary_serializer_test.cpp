/*
 * Pins down the binary format and the objects restored from it. The output is a 12 byte header
 * followed by tagged values. Filled builds an object with many kinds of members and RoundTrip
 * sends a variant through both directions, while Bytes writes input by hand for unknown members,
 * foreign types, wrong tags and false counts. Whatever the damage, reading is expected to end in a
 * SerializationException.
 */
#include "platform/lang/binary_serializer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/lang/boxed.h"
#include "platform/lang/io/memory_stream.h"
#include "tests/platform/lang/serializer_fixture.h"

namespace {

using namespace Engine;
using namespace SerialFixture;

// Hand-made serialised bytes, for the forms the writer never produces.
class Bytes {
public:
    // The writing methods return the object itself, so a payload reads as one chain in the order
    // of its bytes.
    Bytes& U8(uint8_t v) {
        data.push_back(v);
        return *this;
    }
    template <typename T>
    Bytes& Raw(T v) {
        // Copies the value in the machine's own byte order, so the tests rely on a little-endian
        // machine to match the format. T has to be a plain number type.
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        data.insert(data.end(), p, p + sizeof v);
        return *this;
    }
    Bytes& Name(const std::string& s) {
        // A name is a 16 bit byte count and then the bytes, without a terminator, so it must stay
        // below 65536 bytes. String values differ: they have a tag, a 32 bit count and 16 bit
        // characters.
        Raw(static_cast<uint16_t>(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Int32(int32_t v) { return U8(0x08).Raw(v); }
    // Writes only the start of a record: tag, type name and member count. The caller must append
    // that many members, each a name followed by a tagged value.
    Bytes& Record(const std::string& type, uint32_t members) { return U8(0x32).Name(type).Raw(members); }
    // Header (version 1, right payload length) + the payload.
    std::vector<uint8_t> Framed(uint16_t version = 1) const {
        std::vector<uint8_t> out = {'V', 'K', 'B', 'S'};
        Bytes h;
        // The version sits at offset 4, a zero field at 6 and the length at 8, with the payload
        // from 12 on. The length leaves out the header itself.
        h.Raw(version).Raw(uint16_t{0}).Raw(static_cast<uint32_t>(data.size()));
        out.insert(out.end(), h.data.begin(), h.data.end());
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }
    std::vector<uint8_t> data;
};

rttr::variant RoundTrip(const rttr::variant& v) { return BinarySerializer::Deserialize(BinarySerializer::Serialize(v)); }

std::shared_ptr<Everything> Filled() {
    auto e = std::make_shared<Everything>();
    e->B = true;
    e->C = u'\u00e9';
    e->I8 = -8;
    e->U8 = 200;
    e->I16 = -16000;
    e->U16 = 60000;
    e->I32 = -2000000000;
    e->U32 = 4000000000u;
    e->I64 = INT64_MIN;
    e->U64 = UINT64_MAX;
    e->F = 1.25f;
    // 0.1 has no exact binary form, so the exact comparison later shows a loss of even the last
    // bit.
    e->D = 0.1;
    e->Money = Decimal::Parse("-12345.6789");
    e->Text = String(u"caf\u00e9 \xD83D");  // an unpaired surrogate survives
    // Empty and null strings are different values and have to come back as such.
    e->Empty = String("");
    e->Missing = String();
    e->When = DateTime(2024, 2, 29, 13, 14, 15, DateTimeKind::Utc);
    e->Span = TimeSpan(-123456789);
    e->Feeling = static_cast<Mood>(7);  // names no member
    e->V2 = {1, 2};
    e->V3 = {1.5f, 0, -2};
    e->V4 = {1, 2, 3, 4};
    e->Rot = {0.1f, 0.2f, 0.3f, 0.9f};
    e->Tint = {0.25f, 0.5f, 0.75f, 1};
    e->Tint32 = {1, 2, 3, 4};
    e->Cell = {-3, 4};
    e->Cell3 = {5, -6, 7};
    e->Area = Rect(1, 2, 3, 4);
    e->Box = Bounds(Vector3(1, 2, 3), Vector3(4, 6, 8));
    e->Matrix.M00 = 1;
    // M23 and M32 get different values, so that swapped rows and columns would show.
    e->Matrix.M23 = 5;
    e->Matrix.M32 = -2;
    e->Ints = {3, 1, 2};
    e->Inners = {Inner{7, 2.5f}, Inner{}};
    // Added out of alphabetical order, so that a map which sorts its keys would be noticed.
    e->Map.Add(String("b"), 2);
    e->Map.Add(String("a"), 1);
    // Values in this map carry their own type, so a number, text, a list and null can sit side by
    // side.
    e->Objects.Add(String("n"), rttr::variant(42));
    e->Objects.Add(String("s"), rttr::variant(String("x")));
    e->Objects.Add(String("list"), rttr::variant(std::vector<int32_t>{9}));
    e->Objects.Add(String("null"), rttr::variant());
    e->Maybe = 11;
    e->Nothing.reset();
    auto d = std::make_shared<Derived>();
    d->Name = "dog";
    d->Extra = 4;
    // The member is typed as the base, so the type name in the record is what brings back a
    // Derived.
    e->Poly = d;
    e->Held = Inner{3, -1};
    // Differs from the constructor's 0, so that a restored value would show up.
    e->Scratch = 99;
    return e;
}

TEST(BinarySerializer, RoundTripsEveryKindOfMember) {
    const auto e = Filled();
    const auto back = Boxed::Unbox<std::shared_ptr<Everything>>(RoundTrip(e));
    ASSERT_TRUE(back);
    // Reading has to build a new object and not hand back the old pointer.
    EXPECT_NE(back.get(), e.get());
    EXPECT_EQ(back->B, e->B);
    EXPECT_EQ(back->C, e->C);
    EXPECT_EQ(back->I8, e->I8);
    EXPECT_EQ(back->U8, e->U8);
    EXPECT_EQ(back->I16, e->I16);
    EXPECT_EQ(back->U16, e->U16);
    EXPECT_EQ(back->I32, e->I32);
    EXPECT_EQ(back->U32, e->U32);
    EXPECT_EQ(back->I64, e->I64);
    EXPECT_EQ(back->U64, e->U64);
    EXPECT_EQ(back->F, e->F);
    EXPECT_EQ(back->D, e->D);
    EXPECT_EQ(back->Money, e->Money);
    EXPECT_EQ(back->Money.ToString(), String("-12345.6789"));  // the scale survives
    EXPECT_EQ(back->Text, e->Text);
    EXPECT_FALSE(back->Empty.IsNull());
    EXPECT_EQ(back->Empty, String(""));
    EXPECT_TRUE(back->Missing.IsNull());
    EXPECT_EQ(back->When, e->When);
    EXPECT_EQ(back->When.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back->Span, e->Span);
    EXPECT_EQ(back->Feeling, e->Feeling);
    EXPECT_EQ(back->V2.X, 1);
    EXPECT_EQ(back->V3.Z, -2);
    EXPECT_EQ(back->V4.W, 4);
    EXPECT_EQ(back->Rot.W, 0.9f);
    EXPECT_EQ(back->Tint.B, 0.75f);
    EXPECT_EQ(back->Tint32, e->Tint32);
    EXPECT_EQ(back->Cell, e->Cell);
    EXPECT_EQ(back->Cell3, e->Cell3);
    EXPECT_EQ(back->Area, e->Area);
    EXPECT_EQ(back->Box.Center().Y, 2);
    EXPECT_EQ(back->Box.Size().Z, 8);
    EXPECT_EQ(back->Matrix.M23, 5);
    EXPECT_EQ(back->Matrix.M32, -2);
    EXPECT_EQ(back->Ints, e->Ints);
    EXPECT_EQ(back->Inners, e->Inners);
    ASSERT_EQ(back->Map.Count(), 2);
    EXPECT_EQ(back->Map.Keys()[0], String("b"));  // insertion order kept
    EXPECT_EQ(back->Map[String("a")], 1);
    ASSERT_EQ(back->Objects.Count(), 4);
    // Looks up through a const view, so that reading a key cannot alter the map under test.
    auto object = [&](const char* key) -> rttr::variant { return std::as_const(back->Objects)[String(key)]; };
    EXPECT_TRUE(object("n").is_type<int32_t>());
    EXPECT_EQ(object("s").get_value<String>(), String("x"));
    EXPECT_EQ(object("list").get_value<std::vector<int32_t>>(), std::vector<int32_t>{9});
    EXPECT_TRUE(Boxed::IsNull(object("null")));
    EXPECT_EQ(back->Maybe, 11);
    EXPECT_FALSE(back->Nothing.has_value());
    auto poly = std::dynamic_pointer_cast<Derived>(back->Poly);
    ASSERT_TRUE(poly);
    EXPECT_EQ(poly->Name, String("dog"));
    EXPECT_EQ(poly->Extra, 4);
    EXPECT_EQ(back->Held, e->Held);
    EXPECT_EQ(back->Scratch, 0);  // left out, so the constructor's value
}

TEST(BinarySerializer, RoundTripsBareValues) {
    const rttr::variant values[] = {
        rttr::variant(true),          rttr::variant(int8_t{-1}),      rttr::variant(uint16_t{65535}),
        rttr::variant(int32_t{-7}),   rttr::variant(uint64_t{1} << 63), rttr::variant(-0.0f),
        rttr::variant(1e300),         rttr::variant(Decimal(5)),      rttr::variant(String("")),
        rttr::variant(char16_t{'x'}), rttr::variant(Mood::Angry),     rttr::variant(Vector3(1, 2, 3)),
        rttr::variant(std::vector<Inner>{Inner{2, 3}}),
    };
    for (const rttr::variant& v : values) {
        const rttr::variant back = RoundTrip(v);
        EXPECT_EQ(back.get_type(), v.get_type()) << Boxed::FullTypeName(v.get_type());
        // Comparing the bytes is stricter than comparing values: -0.0f and 0.0f are equal as
        // numbers but differ in their sign bit.
        EXPECT_EQ(BinarySerializer::Serialize(back), BinarySerializer::Serialize(v)) << Boxed::FullTypeName(v.get_type());
    }
    EXPECT_TRUE(Boxed::IsNull(RoundTrip(rttr::variant())));
    EXPECT_TRUE(Boxed::IsNull(RoundTrip(rttr::variant(String()))));
}

TEST(BinarySerializer, LayoutIsLittleEndianWithMarkVersionAndLength) {
    const std::vector<uint8_t> bytes = BinarySerializer::Serialize(rttr::variant(int32_t{0x01020304}));
    // After the mark come version 1, the zero field and a payload length of 5: one tag byte and
    // four value bytes, lowest first.
    const std::vector<uint8_t> expected = {'V', 'K', 'B', 'S', 1, 0, 0, 0, 5, 0, 0, 0, 0x08, 4, 3, 2, 1};
    EXPECT_EQ(bytes, expected);
}

TEST(BinarySerializer, AMissingMemberKeepsItsDefaultAndAnUnknownOneIsSkipped) {
    Bytes b;
    // Of the three members announced, Gone and Unknown match nothing in the type. They still have
    // to be parsed to their end, since a record carries no byte length to jump by.
    b.Record("SerialFixture.Versioned", 3).Name("Gone");
    // The unknown member holds a record of a type that does not exist: walked over, not created.
    b.Record("Nowhere.Type", 1).Name("X").Int32(1);
    // Tag 0x30 is a list: its type name, the element count, then each element with its own tag.
    b.Name("Unknown").U8(0x30).Name("List<Engine.Int32>").Raw(uint32_t{2}).Int32(1).Int32(2);
    b.Name("Kept").Int32(42);
    const auto v = Boxed::Unbox<std::shared_ptr<Versioned>>(BinarySerializer::Deserialize(b.Framed()));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Kept, 42);
    // The bytes never mention Added, so 9 is the value from the constructor.
    EXPECT_EQ(v->Added, 9);
}

TEST(BinarySerializer, NumbersWidenIntoTheMemberType) {
    Bytes b;
    // A 32 bit integer goes into a 64 bit member and a float, tag 0x0C, into a double. 0.5 is
    // exact in both types, so it can be compared with ==.
    b.Record("SerialFixture.Everything", 2).Name("I64").Int32(-5).Name("D").U8(0x0C).Raw(0.5f);
    const auto e = Boxed::Unbox<std::shared_ptr<Everything>>(BinarySerializer::Deserialize(b.Framed()));
    EXPECT_EQ(e->I64, -5);
    EXPECT_EQ(e->D, 0.5);
    Bytes tooBig;
    // An unsigned byte ends at 255, so 300 raises an error and is not wrapped to 44.
    tooBig.Record("SerialFixture.Everything", 1).Name("U8").Int32(300);
    EXPECT_THROW(BinarySerializer::Deserialize(tooBig.Framed()), SerializationException);
}

TEST(BinarySerializer, StreamsHoldObjectsOneAfterAnother) {
    MemoryStream stream;
    BinarySerializer::Serialize(stream, rttr::variant(int32_t{1}));
    BinarySerializer::Serialize(stream, rttr::variant(String("two")));
    // Each read uses the length in the header to end exactly where the next object begins.
    stream.Position(0);
    EXPECT_EQ(BinarySerializer::Deserialize(stream).get_value<int32_t>(), 1);
    EXPECT_EQ(BinarySerializer::Deserialize(stream).get_value<String>(), String("two"));
    EXPECT_EQ(stream.Position(), stream.Length());
    EXPECT_THROW(BinarySerializer::Deserialize(stream), SerializationException);  // nothing left
}

TEST(BinarySerializer, RefusesWhatItCannotWrite) {
    try {
        BinarySerializer::Serialize(std::make_shared<Unmarked>());
        FAIL() << "no error";
    } catch (const SerializationException& e) {
        // The message has to name the refused type, or the culprit in a large object would be hard
        // to find.
        EXPECT_NE(std::string(e.what()).find("SerialFixture.Unmarked"), std::string::npos) << e.what();
    }
    // A chain of 101 records is past the nesting limit; 100 is not.
    auto deep = [](int n) {
        // Builds from the inside out: the first node is the innermost and each turn wraps it once
        // more, giving n nodes in all.
        auto head = std::make_shared<Node>();
        for (int i = 1; i < n; ++i) {
            auto next = std::make_shared<Node>();
            next->Next = head;
            head = next;
        }
        return head;
    };
    EXPECT_NO_THROW(RoundTrip(deep(100)));
    EXPECT_THROW(BinarySerializer::Serialize(deep(101)), SerializationException);
    auto cycle = std::make_shared<Node>();
    // A node that points to itself has no finite depth, so it has to be refused as well.
    cycle->Next = cycle;
    EXPECT_THROW(BinarySerializer::Serialize(cycle), SerializationException);
    // Breaks the loop by hand; otherwise the node would hold its own reference count above zero
    // and never be freed.
    cycle->Next.reset();
}

std::vector<uint8_t> Valid() { return BinarySerializer::Serialize(Filled()); }

TEST(BinarySerializer, DamagedOrForeignBytesRaise) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> badMagic = Valid();
    badMagic[0] = 'X';
    std::vector<uint8_t> newer = Valid();
    // Offset 4 is the low byte of the version, which makes it version 2.
    newer[4] = 2;
    std::vector<uint8_t> stray = Valid();
    stray.push_back(0);
    stray[8] += 1;  // the length covers the stray byte
    const std::string json = R"({"Coin":1})";
    Bytes countPastEnd;
    // Announces 1000 elements but holds one.
    countPastEnd.U8(0x30).Name("List<Engine.Int32>").Raw(uint32_t{1000}).Int32(1);
    Bytes longString;
    // Claims 2147483647 characters and brings none.
    longString.U8(0x0F).Raw(uint32_t{0x7FFFFFFF});
    Bytes unknownType;
    unknownType.Record("Nowhere.Type", 0);
    Bytes unmarked;
    // The type exists but is not marked, so reading refuses it just as writing does.
    unmarked.Record("SerialFixture.Unmarked", 1).Name("X").Int32(1);
    Bytes notAClass;
    notAClass.Record("int", 0);
    Bytes unknownTag;
    unknownTag.U8(0x7F);
    Bytes badBool;
    // Widening is for numbers only: an integer 1 is not taken as true.
    badBool.Record("SerialFixture.Everything", 1).Name("B").Int32(1);
    Bytes nullIntoValue;
    // Tag 0x00 is null, which an integer member cannot hold.
    nullIntoValue.Record("SerialFixture.Everything", 1).Name("I32").U8(0x00);
    Bytes badDate;
    // A date is a 64 bit count and one more byte; -1 lies before the earliest date.
    badDate.U8(0x10).Raw(int64_t{-1}).U8(0);
    Bytes badDecimal;
    // The fourth word of a decimal holds the scale from bit 16 up, and 29 is one past the limit.
    badDecimal.U8(0x0E).Raw(int32_t{0}).Raw(int32_t{0}).Raw(int32_t{0}).Raw(int32_t{29 << 16});
    Bytes duplicateKey;
    duplicateKey.U8(0x31).Name("Dictionary<Engine.String,Engine.Int32>").Raw(uint32_t{2});
    // Both entries have the key k, with values 0 and 1. This is an error, and neither entry wins.
    for (int i = 0; i < 2; ++i) duplicateKey.U8(0x0F).Raw(uint32_t{1}).Raw(char16_t{'k'}).Int32(i);
    Bytes unknownEnum;
    unknownEnum.U8(0x20).Name("Nowhere.Enum").Raw(int64_t{1});
    Bytes deep;
    // Each of the 101 lists holds the next one and the innermost holds null, so the nesting limit
    // applies to lists as well as records.
    for (int i = 0; i < 101; ++i) deep.U8(0x30).Name("List<Engine.Object>").Raw(uint32_t{1});
    deep.U8(0x00);

    // Framed gives the hand-made payloads a matching length, so reading gets past the length check
    // to the fault itself.
    const Case cases[] = {
        {"empty", {}},
        {"bad magic", badMagic},
        {"newer version", newer},
        {"version 0", Bytes().Int32(1).Framed(0)},
        {"stray bytes", stray},
        {"a JSON text", std::vector<uint8_t>(json.begin(), json.end())},
        {"count past the end", countPastEnd.Framed()},
        {"string past the end", longString.Framed()},
        {"unknown type", unknownType.Framed()},
        {"not marked serialisable", unmarked.Framed()},
        {"not a class", notAClass.Framed()},
        {"unknown tag", unknownTag.Framed()},
        {"member of another type", badBool.Framed()},
        {"null into a value member", nullIntoValue.Framed()},
        {"date out of range", badDate.Framed()},
        {"decimal scale above 28", badDecimal.Framed()},
        {"duplicate key", duplicateKey.Framed()},
        {"unknown enumeration", unknownEnum.Framed()},
        {"nested past 100", deep.Framed()},
    };
    for (const Case& c : cases)
        EXPECT_THROW(BinarySerializer::Deserialize(c.bytes), SerializationException) << c.name;
}

TEST(BinarySerializer, EveryTruncationRaises) {
    const std::vector<uint8_t> bytes = Valid();
    // Runs from no bytes at all up to one byte short of the whole; at first the header still
    // states the full length.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(BinarySerializer::Deserialize(cut), SerializationException) << n;
        // With the length fixed up, the payload itself is found short.
        if (n > static_cast<std::size_t>(BinarySerializer::HeaderSize)) {
            const auto len = static_cast<uint32_t>(n - BinarySerializer::HeaderSize);
            // Overwrites the length field at offset 8. The check on n makes sure that the cut
            // still holds the whole header, so the write stays inside the vector.
            std::memcpy(cut.data() + 8, &len, 4);
            EXPECT_THROW(BinarySerializer::Deserialize(cut), SerializationException) << n;
        }
    }
}

}  // namespace
