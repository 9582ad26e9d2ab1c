/*
 * Exercises Boxed, which gives values held in an rttr::variant equality, hash codes, text,
 * run-time type names and checked unboxing. Tables of value pairs and of expected texts cover the
 * broad rules, and single tests cover ownership and null. Equality and hashing are tested together
 * because equal values must hash alike. The animal, colour and constructor types come from the
 * reflection fixture, while two local structs stand for types with no registration of their own.
 */
#include "platform/lang/boxed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/platform/lang/reflection_fixture.h"

using namespace Engine;
using namespace ReflectionFixture;

namespace {

// Equality needs the same value and the same type: int 1 differs from long 1 and from the enum
// whose number is 1. For references the object decides, not the static pointer type. NaN equals
// itself here, unlike with the == operator, so that it can be found again as a key.
TEST(BoxedTest, EqualityTable) {
    auto dog = std::make_shared<Dog>();
    std::shared_ptr<Animal> sameDogAsAnimal = dog;
    const double nan = std::nan("");
    struct Case {
        const char* what;
        rttr::variant a, b;
        bool equal;
    } cases[] = {
        {"int 1 / int 1", int32_t{1}, int32_t{1}, true},
        {"int 1 / long 1", int32_t{1}, int64_t{1}, false},
        {"int 1 / float 1", int32_t{1}, 1.0f, false},
        {"int 1 / int 2", int32_t{1}, int32_t{2}, false},
        {"NaN / NaN", nan, nan, true},
        {"0.0 / -0.0", 0.0, -0.0, true},
        {"float / double", 0.5f, 0.5, false},
        {"bool", true, true, true},
        {"string ordinal", String("a"), String("a"), true},
        {"string case", String("a"), String("A"), false},
        {"string / std::string", String("a"), std::string("a"), false},
        {"null / null", rttr::variant(), rttr::variant(), true},
        {"null / null reference", rttr::variant(), std::shared_ptr<Dog>(), true},
        {"null / 0", rttr::variant(), int32_t{0}, false},
        {"same object", dog, dog, true},
        {"same object, other static type", dog, sameDogAsAnimal, true},
        {"other object", dog, std::make_shared<Dog>(), false},
        {"enum", Color::Red, Color::Red, true},
        {"enum / its number", Color::Red, int32_t{1}, false},
    };
    // Each pair is also compared the other way round, since a type check made on one side alone
    // could give different answers.
    for (const auto& c : cases) {
        EXPECT_EQ(Boxed::Equals(c.a, c.b), c.equal) << c.what;
        EXPECT_EQ(Boxed::Equals(c.b, c.a), c.equal) << c.what << " (swapped)";
        // Hashes are compared just for equal pairs. Unequal values may collide, as Color::Red and
        // int 1 do in the next test.
        if (c.equal) {
            EXPECT_EQ(Boxed::GetHashCode(c.a), Boxed::GetHashCode(c.b)) << c.what;
        }
    }
}

TEST(BoxedTest, HashCodes) {
    EXPECT_EQ(Boxed::GetHashCode(int32_t{-5}), -5);
    EXPECT_EQ(Boxed::GetHashCode(int32_t{7}), 7);
    EXPECT_EQ(Boxed::GetHashCode(int16_t{-2}), -2);
    // The 32 bits are kept and read as signed, so 0xFFFFFFFF becomes -1.
    EXPECT_EQ(Boxed::GetHashCode(uint32_t{0xFFFFFFFFu}), -1);
    // -5 is 0xFFFFFFFF in the high half and 0xFFFFFFFB in the low half, and their exclusive or is
    // 4.
    EXPECT_EQ(Boxed::GetHashCode(int64_t{-5}), 4) << "64 bits fold their halves";
    EXPECT_EQ(Boxed::GetHashCode(true), 1);
    // Negative zero has its sign bit set, so hashing the raw bits would give a nonzero code,
    // although it equals 0.0.
    EXPECT_EQ(Boxed::GetHashCode(-0.0f), 0);
    EXPECT_EQ(Boxed::GetHashCode(-0.0), 0);
    EXPECT_EQ(Boxed::GetHashCode(Color::Red), Boxed::GetHashCode(int32_t{1}));
    // The typed forms agree with the boxed ones.
    auto dog = std::make_shared<Dog>();
    EXPECT_EQ(Boxed::HashCode(int32_t{-5}), Boxed::GetHashCode(int32_t{-5}));
    EXPECT_EQ(Boxed::HashCode(int64_t{-5}), Boxed::GetHashCode(int64_t{-5}));
    EXPECT_EQ(Boxed::HashCode(uint8_t{200}), Boxed::GetHashCode(uint8_t{200}));
    EXPECT_EQ(Boxed::HashCode(char16_t{'a'}), Boxed::GetHashCode(char16_t{'a'}));
    EXPECT_EQ(Boxed::HashCode(1.5f), Boxed::GetHashCode(1.5f));
    EXPECT_EQ(Boxed::HashCode(1.5), Boxed::GetHashCode(1.5));
    EXPECT_EQ(Boxed::HashCode(String("abc")), Boxed::GetHashCode(String("abc")));
    EXPECT_EQ(Boxed::HashCode(Color::Red), Boxed::GetHashCode(Color::Red));
    EXPECT_EQ(Boxed::HashCode(dog), Boxed::GetHashCode(Boxed::Box(dog)));
    // A null reference hashes to 0 instead of throwing.
    EXPECT_EQ(Boxed::HashCode(std::shared_ptr<Dog>()), 0);
    // A variant passed to the typed form is hashed by its content, here the int 3.
    EXPECT_EQ(Boxed::HashCode(rttr::variant(3)), 3);
}

// Floats are written with seven significant digits, so 12345678 becomes 1.234568E+07. Null gives
// empty text, and an enum number without a name, such as 7, is written as the number. Dog's text
// carries the Name set below, while NoDefault falls back to its full type name.
TEST(BoxedTest, DefaultText) {
    auto dog = std::make_shared<Dog>();
    dog->Name = "Rex";
    struct Case {
        rttr::variant value;
        const char* text;
    } cases[] = {
        {true, "True"},
        {false, "False"},
        {int32_t{-3}, "-3"},
        {uint64_t{18446744073709551615ULL}, "18446744073709551615"},
        {uint8_t{200}, "200"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {0.1, "0.1"},
        {1e20, "1E+20"},
        {String("text"), "text"},
        {rttr::variant(), ""},
        {Color::Blue, "Blue"},
        {static_cast<Color>(7), "7"},
        {dog, "Dog Rex"},
        {std::make_shared<NoDefault>(1), "ReflectionFixture.NoDefault"},
    };
    for (const auto& c : cases) EXPECT_EQ(Boxed::ToString(c.value).ToUtf8(), std::string(c.text));
    EXPECT_EQ(Boxed::ToString(char16_t{u'\u00e9'}), String(u"\u00e9"));
}

TEST(BoxedTest, TypeNamesAreRunTimeTypes) {
    EXPECT_EQ(Boxed::TypeName(rttr::variant(int32_t{1})), String("Int32"));
    EXPECT_EQ(Boxed::FullTypeName(rttr::variant(int64_t{1})), String("Engine.Int64"));
    EXPECT_EQ(Boxed::FullTypeName(rttr::variant(1.0f)), String("Engine.Single"));
    EXPECT_EQ(Boxed::TypeName(rttr::variant(String("x"))), String("String"));
    // The pointer is declared as Animal but holds a Dog, so the names below must come from the
    // object and not from the variant's static type.
    std::shared_ptr<Animal> animal = std::make_shared<Dog>();
    EXPECT_EQ(Boxed::TypeName(rttr::variant(animal)), String("Dog"));
    EXPECT_EQ(Boxed::FullTypeName(rttr::variant(animal)), String("ReflectionFixture.Dog"));
    EXPECT_THROW(Boxed::TypeName(rttr::variant()), NullReferenceException);
}

// Unboxing does not convert: an int64 5 is refused as int32 although it would fit. Null is an
// error for a plain value type, but becomes a null String or an empty optional where the target
// can express it.
TEST(BoxedTest, UnboxingIsChecked) {
    EXPECT_EQ(Boxed::Unbox<int32_t>(rttr::variant(int32_t{5})), 5);
    EXPECT_THROW(Boxed::Unbox<int32_t>(rttr::variant(int64_t{5})), InvalidCastException);
    EXPECT_THROW(Boxed::Unbox<float>(rttr::variant(5.0)), InvalidCastException);
    EXPECT_THROW(Boxed::Unbox<int32_t>(rttr::variant()), NullReferenceException);
    EXPECT_TRUE(Boxed::Unbox<String>(rttr::variant()).IsNull());
    EXPECT_THROW(Boxed::Unbox<String>(rttr::variant(int32_t{1})), InvalidCastException);
    EXPECT_EQ(Boxed::Unbox<std::optional<int32_t>>(rttr::variant()), std::nullopt);
    EXPECT_EQ(Boxed::Unbox<std::optional<int32_t>>(rttr::variant(int32_t{2})), 2);
    // The message must name the type found first and the type wanted second, both with their
    // namespace.
    try {
        Boxed::Unbox<int32_t>(rttr::variant(int64_t{5}));
        FAIL();
    } catch (const InvalidCastException& e) {
        EXPECT_EQ(e.Message(), String("Unable to cast object of type 'Engine.Int64' to type 'Engine.Int32'."));
    }
}

TEST(BoxedTest, ReferencesUnboxAlongTheHierarchyAndShareOwnership) {
    auto dog = std::make_shared<Dog>();
    rttr::variant boxed = dog;
    auto asAnimal = Boxed::Unbox<std::shared_ptr<Animal>>(boxed);
    // The Dog pointer is cast to Animal first, so that addresses of the same base part are
    // compared.
    EXPECT_EQ(asAnimal.get(), static_cast<Animal*>(dog.get()));
    // Unboxing adds an owner instead of borrowing the pointer. The count has to be taken before
    // boxedAsAnimal below adds another one.
    EXPECT_EQ(dog.use_count(), 3);  // dog, boxed, asAnimal

    rttr::variant boxedAsAnimal = asAnimal;
    // Going down the hierarchy works because the object really is a Dog.
    EXPECT_EQ(Boxed::Unbox<std::shared_ptr<Dog>>(boxedAsAnimal), dog);
    EXPECT_THROW(Boxed::Unbox<std::shared_ptr<NoDefault>>(boxed), InvalidCastException);
    EXPECT_EQ(Boxed::Unbox<std::shared_ptr<Dog>>(rttr::variant()), nullptr);

    // AsType yields a variant of the requested type, or an invalid one when the value does not
    // fit. Null asked for as String still comes back typed as String.
    EXPECT_TRUE(Boxed::AsType(boxed, rttr::type::get<std::shared_ptr<Animal>>()).is_type<std::shared_ptr<Animal>>());
    EXPECT_FALSE(Boxed::AsType(rttr::variant(int32_t{1}), rttr::type::get<float>()).is_valid());
    EXPECT_TRUE(Boxed::AsType(rttr::variant(), rttr::type::get<String>()).is_type<String>());
}

struct Unregistered {
    int value = 0;
};

// Two separate boxes of one object must be equal, and a box of another object with the same
// content must not be. Unregistered appears in no other test, so the first Box call here meets it
// fresh.
TEST(BoxedTest, BoxRegistersReferenceTypesOnFirstUse) {
    auto object = std::make_shared<Unregistered>();
    rttr::variant a = Boxed::Box(object);
    rttr::variant b = Boxed::Box(object);
    EXPECT_TRUE(Boxed::Equals(a, b));
    EXPECT_FALSE(Boxed::Equals(a, Boxed::Box(std::make_shared<Unregistered>())));
    EXPECT_TRUE(Boxed::IsNull(Boxed::Box(std::shared_ptr<Unregistered>())));
    EXPECT_FALSE(Boxed::IsNull(a));
    EXPECT_EQ(Boxed::Unbox<std::shared_ptr<Unregistered>>(a), object);
}

// Must stay out of Box calls, or the test below would no longer cover a type Box has not met.
struct NeverBoxed {
    int value = 0;
};

// Pointers put in a variant directly, not through Box: null is told without looking through them.
TEST(BoxedTest, NullIsToldForPointersNoRegistrationKnows) {
    NeverBoxed object;
    EXPECT_TRUE(Boxed::IsNull(rttr::variant(std::shared_ptr<NeverBoxed>())));
    EXPECT_FALSE(Boxed::IsNull(rttr::variant(std::make_shared<NeverBoxed>())));
    EXPECT_TRUE(Boxed::IsNull(rttr::variant(static_cast<NeverBoxed*>(nullptr))));
    EXPECT_FALSE(Boxed::IsNull(rttr::variant(&object)));
    EXPECT_TRUE(Boxed::IsNull(rttr::variant(nullptr)));
    // An int 0 is a value, not a null pointer.
    EXPECT_FALSE(Boxed::IsNull(rttr::variant(0)));
}

}  // namespace
