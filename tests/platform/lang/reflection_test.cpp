/*
 * Exercises the reflection layer over the registered fixture: finding types by name, creating
 * instances, reading and writing members, listing them under binding flags, and reading
 * attributes, enum values and conversions. Instances travel as rttr variants and values come back
 * boxed, so the tests unbox them to the exact type. Static members and registered conversions
 * outlive a single test, unlike the objects each test creates.
 */
#include "platform/lang/reflection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/lang/reflection_fixture.h"

using namespace Engine;
using namespace ReflectionFixture;
using ::testing::ElementsAre;

namespace {

// Keeps the order of the list, so ElementsAre checks the sequence as well as the content.
std::vector<std::string> Names(const std::vector<Reflection::Member>& members) {
    std::vector<std::string> names;
    for (const auto& m : members) names.push_back(m.Name().ToUtf8());
    return names;
}

TEST(ReflectionTest, RoundTripByTypeName) {
    rttr::type type = Reflection::FindType("ReflectionFixture.Dog");
    ASSERT_TRUE(type.is_valid());
    rttr::variant dog = Reflection::CreateInstance(type);
    Reflection::SetValue(dog, "Alpha", 3.5f);
    Reflection::SetValue(dog, "Name", String("Rex"));
    Reflection::SetValue(dog, "Legs", int32_t{3});    // inherited field
    Reflection::SetValue(dog, "Key", String("k9"));   // setter that is not public
    EXPECT_EQ(Boxed::Unbox<float>(Reflection::GetValue(dog, "Alpha")), 3.5f);
    EXPECT_EQ(Boxed::Unbox<String>(Reflection::GetValue(dog, "Name")), String("Rex"));
    EXPECT_EQ(Boxed::Unbox<String>(Reflection::GetValue(dog, "Key")), String("k9"));

    // The variant holds a shared_ptr, so typed refers to the same object and sees the write to
    // Legs.
    auto typed = Boxed::Unbox<std::shared_ptr<Dog>>(dog);
    EXPECT_EQ(typed->Legs, 3);
    // The name selects Dog while the template argument sets the pointer type returned. This is a
    // new object, so Legs has its initial 4 and not the 3 written above.
    EXPECT_EQ(Reflection::Create<Animal>("ReflectionFixture.Dog")->Legs, 4);
    EXPECT_FALSE(Reflection::FindType("ReflectionFixture.Cat").is_valid());
    EXPECT_TRUE(Reflection::FindType("Engine.String").is_valid());
}

TEST(ReflectionTest, WriteFailuresAreReported) {
    rttr::variant dog = Reflection::CreateInstance(String("ReflectionFixture.Dog"));
    // No numeric conversion takes place: an int32_t is refused for a float member.
    EXPECT_THROW(Reflection::SetValue(dog, "Alpha", int32_t{3}), ArgumentException);
    EXPECT_THROW(Reflection::SetValue(dog, "Size", int32_t{3}), ArgumentException);
    // An unknown member, a read-only member and an empty target are told apart by exception type.
    // Creation makes a similar split: a known type without a default constructor is a missing
    // method, an unknown name a bad argument.
    EXPECT_THROW(Reflection::SetValue(dog, "Missing", int32_t{3}), MissingMemberException);
    EXPECT_THROW(Reflection::GetValue(dog, "Missing"), MissingMemberException);
    EXPECT_THROW(Reflection::GetValue(rttr::variant(), "Alpha"), NullReferenceException);
    EXPECT_THROW(Reflection::CreateInstance(String("ReflectionFixture.NoDefault")), MissingMethodException);
    EXPECT_THROW(Reflection::CreateInstance(String("Nowhere.Nothing")), ArgumentException);
    // A null string is a valid value for a string member.
    Reflection::SetValue(dog, "Name", rttr::variant());
    EXPECT_TRUE(Boxed::Unbox<String>(Reflection::GetValue(dog, "Name")).IsNull());
}

TEST(ReflectionTest, MemberOrderIsOwnThenInheritedInRegistrationOrder) {
    rttr::type dog = rttr::type::get<Dog>();
    // Without flags the list holds public members. Dog's own static Count appears, but Animal's
    // static Created does not, since inherited statics need FlattenHierarchy.
    EXPECT_THAT(Names(Reflection::Members(dog)), ElementsAre("Zeta", "Alpha", "Name", "Cache", "Count", "Size", "Key", "Legs"));
    EXPECT_THAT(Names(Reflection::Fields(dog)), ElementsAre("Zeta", "Alpha", "Name", "Cache", "Count", "Legs"));
    EXPECT_THAT(Names(Reflection::Properties(dog)), ElementsAre("Size", "Key"));
    // Inherited: protected members show with NonPublic, private ones never; static ones only flattened.
    EXPECT_THAT(Names(Reflection::Fields(dog, BindingFlags::All)),
                ElementsAre("Zeta", "Alpha", "Name", "Cache", "Count", "Legs", "Age"));
    EXPECT_THAT(Names(Reflection::Fields(dog, BindingFlags::All | BindingFlags::FlattenHierarchy)),
                ElementsAre("Zeta", "Alpha", "Name", "Cache", "Count", "Legs", "Created", "Age"));
    // Asked on Animal itself, secret is a declared member and is listed; through Dog it stays
    // hidden.
    EXPECT_THAT(Names(Reflection::Fields(rttr::type::get<Animal>(), BindingFlags::All)),
                ElementsAre("Legs", "Created", "secret", "Age"));
    // Leaving out Static drops Count, and DeclaredOnly drops the inherited Legs.
    EXPECT_THAT(Names(Reflection::Fields(dog, BindingFlags::Instance | BindingFlags::Public | BindingFlags::DeclaredOnly)),
                ElementsAre("Zeta", "Alpha", "Name", "Cache"));
}

TEST(ReflectionTest, MemberDescriptions) {
    rttr::type dog = rttr::type::get<Dog>();
    // The lookup goes through Dog, yet the member reports Animal as its declaring type. CanWrite
    // and IsSetterPublic answer separate questions: this setter can be used through reflection
    // although it is private.
    auto key = Reflection::FindMember(dog, "Key");
    ASSERT_TRUE(key);
    EXPECT_FALSE(key->IsField());
    EXPECT_TRUE(key->CanWrite());
    EXPECT_FALSE(key->IsSetterPublic());
    EXPECT_EQ(key->DeclaringType(), rttr::type::get<Animal>());

    auto size = Reflection::FindMember(dog, "Size");
    ASSERT_TRUE(size);
    EXPECT_FALSE(size->CanWrite());

    auto cache = Reflection::FindMember(dog, "Cache");
    ASSERT_TRUE(cache);
    EXPECT_TRUE(cache->HasAttribute<IgnoreAttribute>());
    EXPECT_FALSE(Reflection::FindMember(dog, "Alpha")->HasAttribute<IgnoreAttribute>());
    EXPECT_THAT(Names(Reflection::MembersWithAttribute<IgnoreAttribute>(dog)), ElementsAre("Cache"));

    // Static members need no target.
    auto count = Reflection::FindMember(dog, "Count");
    ASSERT_TRUE(count && count->IsStatic());
    count->SetValue(rttr::instance(), int32_t{12});
    EXPECT_EQ(Dog::Count, 12);
    EXPECT_EQ(Boxed::Unbox<int32_t>(count->GetValue(rttr::instance())), 12);
    // Count is shared by the whole process, so it is put back to its initial value.
    Dog::Count = 0;
}

TEST(ReflectionTest, MethodsWithAttribute) {
    auto methods = Reflection::MethodsWithAttribute<ListenAttribute>(rttr::type::get<Dog>());
    ASSERT_EQ(methods.size(), 1u);
    EXPECT_EQ(methods[0].get_name(), "OnHit");
    auto listen = Reflection::FindAttribute<ListenAttribute>(Reflection::AttributesOf(methods[0]));
    ASSERT_TRUE(listen);
    EXPECT_EQ(listen->Event, "hit");

    auto dog = std::make_shared<Dog>();
    methods[0].invoke(dog);
    // Ten shows that OnHit ran; Bark would have added one.
    EXPECT_EQ(dog->Barks, 10);
}

// Sorting uses the underlying bits as unsigned: Neg is -1, or 0xFFFFFFFF, and comes after 0, 1 and
// 5.
TEST(ReflectionTest, EnumMembersAscendByUnsignedValue) {
    auto members = Reflection::EnumMembers<Color>();
    std::vector<std::string> names;
    for (const auto& m : members) names.push_back(m.Name.ToUtf8());
    EXPECT_THAT(names, ElementsAre("Green", "Red", "Blue", "Neg"));
    EXPECT_EQ(members.back().Number, -1);
    EXPECT_EQ(members.back().Bits, 0xFFFFFFFFu);

    Color c = Color::Red;
    EXPECT_TRUE(Reflection::TryParseEnum("Blue", c));
    EXPECT_EQ(c, Color::Blue);
    // Matching is exact: case matters, numbers are not taken as values and blanks are not trimmed.
    // Resetting to Red on each pass proves that a failure overwrites the output.
    for (const char* bad : {"blue", "5", "", " Blue"}) {
        c = Color::Red;
        EXPECT_FALSE(Reflection::TryParseEnum(bad, c)) << bad;
        EXPECT_EQ(c, Color::Green) << bad;  // the zero value
    }
    EXPECT_THROW(Reflection::TryParseEnum(String(), c), ArgumentNullException);
    EXPECT_EQ(Reflection::EnumName(Color::Neg), String("Neg"));
    // A number without a registered name gives a null string, not an exception.
    EXPECT_TRUE(Reflection::EnumName(static_cast<Color>(9)).IsNull());
    EXPECT_THROW(Reflection::EnumMembers<int32_t>(), ArgumentException);
}

TEST(ReflectionTest, ImplicitConversions) {
    // This lookup has to come before the registration, because it expects the pair to be unknown.
    EXPECT_EQ(Reflection::FindImplicitConversion(rttr::type::get<int32_t>(), rttr::type::get<Meters>()), nullptr);
    Reflection::RegisterImplicitConversion<int32_t, Meters>(&Meters::FromInt);
    auto* convert = Reflection::FindImplicitConversion(rttr::type::get<int32_t>(), rttr::type::get<Meters>());
    ASSERT_NE(convert, nullptr);
    EXPECT_EQ((*convert)(rttr::variant(int32_t{4})).get_value<Meters>().Value, 4.0);
    // The source type must match exactly; an int64_t is not narrowed to reach the int32_t
    // conversion.
    EXPECT_EQ(Reflection::FindImplicitConversion(rttr::type::get<int64_t>(), rttr::type::get<Meters>()), nullptr);
}

}  // namespace
