/*
 * Checks the helpers that work on boxed values and runtime types: conversion, text, inheritance,
 * access to members by name, attributes and copying. Values enter as rttr variants, and an empty
 * variant stands for null throughout. A log capture is opened before the calls whose log lines
 * matter, so its entries belong to those calls alone. Conversion comes in two styles that callers
 * must tell apart, one that logs and returns a default and one that can throw.
 */
#include "framework/extension/object_extension.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/extension/method_info_extension.h"
#include "framework/extension/t_extension.h"
#include "framework/extension/type_extension.h"
#include "object_fixture.h"
#include "platform/lang/collections.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/log.h"

namespace {

using namespace Veko::Extension;
using Engine::String;
using ObjectFixture::Marker;
using ObjectFixture::Sample;

// The variant holds the shared pointer, so changes made through it are seen by whoever keeps the
// original pointer.
rttr::variant Box(std::shared_ptr<Sample> s) { return Engine::Boxed::Box(std::move(s)); }

TEST(ObjectExtensionCastType, NumbersAndBooleansBecomeInvariantText) {
    Engine::Log::Capture log;
    EXPECT_EQ(ObjectExtension::CastType<String>(rttr::variant(1)), String("1"));
    EXPECT_EQ(ObjectExtension::CastType<String>(rttr::variant(2.5f)), String("2.5"));
    EXPECT_EQ(ObjectExtension::CastType<String>(rttr::variant(true)), String("True"));
    EXPECT_EQ(ObjectExtension::CastType<int32_t>(rttr::variant(String("-1"))), -1);
    // Spaces around a number are accepted, and the words for booleans are matched without regard
    // to case.
    EXPECT_EQ(ObjectExtension::CastType<int32_t>(String(" 0 ")), 0);
    EXPECT_EQ(ObjectExtension::CastType<bool>(String("tRUE")), true);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(ObjectExtensionCastType, FailuresLogOneInformationLineAndGiveTheDefault) {
    struct Case {
        rttr::variant value;
    };
    // Text that is no number, a null object, a null string and 2 to the power 40, which is outside
    // int32_t, all fail in the same quiet way: a result of 0 and no exception.
    for (const auto& c : {Case{rttr::variant(String("abc"))}, Case{rttr::variant()}, Case{rttr::variant(String())},
                          Case{rttr::variant(int64_t{1} << 40)}}) {
        // A new capture for each case keeps the count at one per failure and stops lines from
        // adding up over the loop.
        Engine::Log::Capture log;
        EXPECT_EQ(ObjectExtension::AsInt(c.value), 0);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].Type, Engine::LogType::Log);
    }
    Engine::Log::Capture log;
    EXPECT_EQ(ObjectExtension::CastType<int32_t>(String()), 0);  // a null text is a null object
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(ObjectExtensionCastType, NullToTextIsNullWithoutALogLine) {
    Engine::Log::Capture log;
    // Null is a proper value for a string, so this is a successful cast and not a failure with a
    // default.
    EXPECT_TRUE(ObjectExtension::CastType<String>(rttr::variant()).IsNull());
    EXPECT_FALSE(ObjectExtension::CastType(rttr::variant(), rttr::type::get<String>()).is_valid());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(ObjectExtensionCastType, BoxedFormGivesTheTypesDefaultAndKeepsOpaqueValues) {
    Engine::Log::Capture log;
    // The failed cast still returns a variant of the requested type holding its default, so the
    // caller can read a double from it without a further test.
    const rttr::variant zero = ObjectExtension::CastType(rttr::variant(String("x")), rttr::type::get<double>());
    ASSERT_TRUE(zero.is_type<double>());
    EXPECT_EQ(zero.get_value<double>(), 0.0);
    const rttr::variant opaque(ObjectFixture::Opaque{5});
    // A value that already has the target type passes through untouched, even though it has no
    // conversion to text or number.
    EXPECT_EQ(ObjectExtension::CastType(opaque, opaque.get_type()).get_value<ObjectFixture::Opaque>().V, 5);
    EXPECT_EQ(ObjectExtension::CastType(opaque, rttr::type::get<int32_t>()).get_value<int32_t>(), 0);
    EXPECT_EQ(log.Entries().size(), 2u);  // the two failures
}

TEST(ObjectExtensionConvertTo, UsesTextConvertersAndFallsBackToTheDefault) {
    // The fallback is used when the value is null or its type can't be converted. Text that a
    // converter accepts but can't parse throws FormatException and doesn't use the fallback.
    EXPECT_EQ(ObjectExtension::ConvertTo<int32_t>(rttr::variant(), 9), 9);
    EXPECT_EQ(ObjectExtension::ConvertTo<int32_t>(rttr::variant(ObjectFixture::Opaque{}), 9), 9);
    EXPECT_EQ(ObjectExtension::ConvertTo<int32_t>(rttr::variant(String("12"))), 12);
    EXPECT_EQ(ObjectExtension::ConvertTo<String>(rttr::variant(3)), String("3"));
    EXPECT_EQ(ObjectExtension::ConvertTo<int32_t>(rttr::variant(7)), 7);
    EXPECT_THROW(ObjectExtension::ConvertTo<int32_t>(rttr::variant(String("x"))), Engine::FormatException);
    EXPECT_TRUE(ObjectExtension::CanConvertTo<double>(rttr::variant(String("1"))));
    EXPECT_FALSE(ObjectExtension::CanConvertTo<double>(rttr::variant(ObjectFixture::Opaque{})));
    // Null can't be converted to anything here, not even to a string, although CastType accepts
    // that pair.
    EXPECT_FALSE(ObjectExtension::CanConvertTo<String>(rttr::variant()));
}

TEST(ObjectExtensionText, AsStringForms) {
    EXPECT_TRUE(ObjectExtension::AsString(rttr::variant()).IsNull());
    // The invariant form turns null into an empty string, so its result can be joined to other
    // text without a null test.
    EXPECT_EQ(ObjectExtension::AsInvariantString(rttr::variant()), String(""));
    EXPECT_EQ(ObjectExtension::AsString(rttr::variant(2.5)), String("2.5"));
    // The culture decides the decimal separator, which is a comma for German.
    EXPECT_EQ(ObjectExtension::AsString(rttr::variant(2.5), Engine::CultureInfo::GetCultureInfo(String("de-DE"))),
              String("2,5"));
}

TEST(ObjectExtensionTypes, InheritanceAndAssignability) {
    auto s = Box(std::make_shared<Sample>());
    // A type counts as inheriting from itself.
    EXPECT_TRUE(ObjectExtension::IsInherits(s, rttr::type::get<Sample>()));
    EXPECT_TRUE(ObjectExtension::IsInherits(s, rttr::type::get<ObjectFixture::Base>()));
    EXPECT_FALSE(ObjectExtension::IsInherits(s, rttr::type::get<ObjectFixture::Unrelated>()));
    EXPECT_TRUE(ObjectExtension::IsAssignableTo<std::shared_ptr<ObjectFixture::Base>>(s));
    EXPECT_FALSE(ObjectExtension::IsAssignableTo<std::shared_ptr<ObjectFixture::Unrelated>>(s));
    // Null fits a type that can be null and doesn't fit a plain number.
    EXPECT_TRUE(ObjectExtension::IsAssignableTo<String>(rttr::variant()));
    EXPECT_FALSE(ObjectExtension::IsAssignableTo<int32_t>(rttr::variant()));
}

TEST(ObjectExtensionMembers, GetSetAndInvokeByName) {
    auto sample = std::make_shared<Sample>();
    auto s = Box(sample);
    ObjectExtension::SetField(s, String("Count"), rttr::variant(4));
    ObjectExtension::SetProperty(s, String("Level"), rttr::variant(6));
    ObjectExtension::SetField(s, String("Missing"), rttr::variant(1));  // nothing happens
    // Read from the original object, which proves that the setters wrote to it and not to a copy
    // inside the variant.
    EXPECT_EQ(sample->Count, 4);
    EXPECT_EQ(sample->Level(), 6);
    EXPECT_EQ(ObjectExtension::GetField(s, String("Count")).get_value<int32_t>(), 4);
    EXPECT_EQ(ObjectExtension::GetProperty(s, String("Level")).get_value<int32_t>(), 6);
    EXPECT_FALSE(ObjectExtension::GetField(s, String("Level")).is_valid());  // a property, not a field
    EXPECT_FALSE(ObjectExtension::GetProperty(s, String("Nope")).is_valid());
    // A value of the wrong type is an error here. No conversion is tried and nothing is logged,
    // unlike in CastType, while a missing name is ignored.
    EXPECT_THROW(ObjectExtension::SetField(s, String("Count"), rttr::variant(String("x"))), Engine::ArgumentException);

    EXPECT_EQ(ObjectExtension::InvokeMethod(s, String("Twice"), {rttr::variant(21)}).get_value<int32_t>(), 42);
    EXPECT_EQ(ObjectExtension::InvokeMethod(s, String("Run")).get_value<int32_t>(), 6);
    EXPECT_FALSE(ObjectExtension::InvokeMethod(s, String("Nope")).is_valid());
    // The method exists but its argument is missing, so this throws, whereas an unknown method
    // name gives an empty result.
    EXPECT_THROW(ObjectExtension::InvokeMethod(s, String("Twice")), Engine::ArgumentException);
    // Run is private, so flags that ask for public members don't find it, while InvokeMethod above
    // reaches it with its default search.
    EXPECT_FALSE(ObjectExtension::GetMethod(s, String("Run"), Engine::BindingFlags::Instance |
                                                                  Engine::BindingFlags::Public)
                     .has_value());
}

TEST(ObjectExtensionMembers, AttributesOnMembersAndTypes) {
    auto s = Box(std::make_shared<Sample>());
    const auto props = ObjectExtension::GetPropertiesWithAttribute<Marker>(s);
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(props[0].Name(), String("Level"));
    // "Ratio" carries two markers.
    EXPECT_THROW(ObjectExtension::GetFieldsWithAttribute<Marker>(s), AmbiguousMatchException);

    // The lookup on the type returns each field together with all its markers, so two on one field
    // are no conflict here.
    const auto table = TypeExtension::GetFieldsWithAttribute<Marker>(rttr::type::get<Sample>());
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].first.Name(), String("Count"));
    ASSERT_EQ(table[1].second.size(), 2u);
    EXPECT_EQ(table[1].second[1].Id, 3);

    EXPECT_EQ(ObjectExtension::GetAttribute<Marker>(s)->Id, 7);
    // A boxed type is looked up as that type, so it gives the same marker as an instance does.
    EXPECT_EQ(ObjectExtension::GetAttribute<Marker>(rttr::variant(rttr::type::get<Sample>()))->Id, 7);
    EXPECT_TRUE(ObjectExtension::GetAttribute<ObjectFixture::Other>(s).has_value());
    EXPECT_FALSE(ObjectExtension::GetAttribute<ObjectFixture::Other>(s, false).has_value());
}

TEST(ObjectExtensionCopy, CopiesPublicMembersSkippingNames) {
    auto source = std::make_shared<Sample>();
    source->Count = 1;
    source->Label = String("a");
    source->Ratio = 0.5f;
    source->BaseValue = 3;
    source->Level(8);
    auto target = std::make_shared<Sample>();
    // The trailing name is left out of the copy, so Label keeps its null. Level stays 0 because it
    // is a property and this call copies fields only.
    ObjectExtension::CopyFieldsFrom(Box(target), Box(source), String("Label"));
    EXPECT_EQ(target->Count, 1);
    EXPECT_TRUE(target->Label.IsNull());
    EXPECT_EQ(target->Ratio, 0.5f);
    EXPECT_EQ(target->BaseValue, 3);
    EXPECT_EQ(target->Level(), 0);

    auto full = std::make_shared<Sample>();
    ObjectExtension::CopyPropertiesAndFieldsFrom(Box(full), Box(source));
    EXPECT_EQ(full->Label, String("a"));
    EXPECT_EQ(full->Level(), 8);

    auto other = std::make_shared<ObjectFixture::Unrelated>();
    try {
        // The types are compared before anything is written. Unrelated has a Count as well, and it
        // is still 0 afterwards although the source holds 1.
        ObjectExtension::CopyFieldsFrom(Engine::Boxed::Box(other), Box(source));
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(e.Message(), String("The source type must be the same as the target"));
    }
    EXPECT_EQ(other->Count, 0);
}

TEST(TypeExtensionTest, DefaultsNullabilityAndElementTypes) {
    EXPECT_EQ(TypeExtension::DefaultValue(rttr::type::get<int32_t>()).get_value<int32_t>(), 0);
    // The default of a type that can be null is an empty variant, while a value type gives a
    // variant holding a default object.
    EXPECT_FALSE(TypeExtension::DefaultValue(rttr::type::get<String>()).is_valid());
    EXPECT_FALSE(TypeExtension::DefaultValue(rttr::type::get<std::shared_ptr<Sample>>()).is_valid());
    EXPECT_TRUE(TypeExtension::DefaultValue(rttr::type::get<Marker>()).is_type<Marker>());
    EXPECT_FALSE(TypeExtension::IsNullableType(rttr::type::get<double>()));
    EXPECT_TRUE(TypeExtension::IsNullableType(rttr::type::get<String>()));
    // A class registered as a shared reference defaults to null; a value class does not.
    EXPECT_TRUE(TypeExtension::IsNullableType(rttr::type::get<Sample>()));
    EXPECT_FALSE(TypeExtension::IsNullableType(rttr::type::get<Marker>()));
    EXPECT_FALSE(TypeExtension::DefaultValue(rttr::type::get<Sample>()).is_valid());
    {
        Engine::Log::Capture capture;
        EXPECT_FALSE(ObjectExtension::CastType(rttr::variant(), rttr::type::get<Sample>()).is_valid());
        EXPECT_TRUE(capture.Entries().empty()) << "null is a value of a reference class: no error line";
    }

    // For a dictionary the element type is that of its values, not of a key and value pair.
    EXPECT_EQ((TypeExtension::GetEnumerableElementType<Engine::Dictionary<String, int32_t>>()),
              rttr::type::get<int32_t>());
    EXPECT_EQ(TypeExtension::GetEnumerableElementType<std::vector<String>>(), rttr::type::get<String>());
    // A string is not treated as a sequence of characters, so it has no element type, just like a
    // number.
    EXPECT_FALSE(TypeExtension::GetEnumerableElementType<String>().is_valid());
    EXPECT_FALSE(TypeExtension::GetEnumerableElementType<int32_t>().is_valid());

    const auto subs = TypeExtension::GetSubTypes(rttr::type::get<ObjectFixture::Base>());
    // The base type itself is not part of its own subtypes.
    ASSERT_EQ(subs.size(), 1u);
    EXPECT_EQ(subs[0], rttr::type::get<Sample>());
    const auto ints = TypeExtension::GetFieldsWithType(rttr::type::get<Sample>(), rttr::type::get<int32_t>());
    ASSERT_EQ(ints.size(), 2u);  // Count, BaseValue
    EXPECT_EQ(TypeExtension::GetPropertiesWithType(rttr::type::get<Sample>(), rttr::type::get<int32_t>()).size(), 1u);
}

TEST(MethodInfoExtensionTest, SignatureAndRun) {
    const rttr::type t = rttr::type::get<Sample>();
    EXPECT_EQ(MethodInfoExtension::GetSignature(t.get_method("Run")), String("private Int32 Run()"));
    // The word static appears only for static methods, and parameters are joined by a comma
    // without a space. A method that wasn't found gives an empty text, so a failed lookup can be
    // passed straight in.
    EXPECT_EQ(MethodInfoExtension::GetSignature(t.get_method("AddTo")),
              String("public static Int32 AddTo(Sample s,Int32 x)"));
    EXPECT_EQ(MethodInfoExtension::GetSignature(std::nullopt), String(""));
    auto s = std::make_shared<Sample>();
    // AddTo is static and takes two parameters, but the list holds only x. The target is passed as
    // the first one.
    EXPECT_NO_THROW(MethodInfoExtension::Run(t.get_method("AddTo"), rttr::variant(*s), {rttr::variant(1)}));
    EXPECT_THROW(MethodInfoExtension::Run(t.get_method("Twice"), Box(s)), Engine::ArgumentException);
}

TEST(TExtensionTest, EmptinessNullableAndFlags) {
    EXPECT_TRUE(TExtension::IsEmpty(String()));
    EXPECT_TRUE(TExtension::IsEmpty(String("")));
    EXPECT_TRUE(TExtension::IsNotEmpty(String("a")));
    EXPECT_TRUE(TExtension::IsEmpty(std::vector<int>{}));
    // One element makes the list non-empty, even if that element is a default. A bare 0 counts as
    // empty.
    EXPECT_FALSE(TExtension::IsEmpty(std::vector<int>{0}));
    EXPECT_TRUE(TExtension::IsEmpty(std::shared_ptr<Sample>()));
    EXPECT_FALSE(TExtension::IsEmpty(std::make_shared<Sample>()));
    EXPECT_TRUE(TExtension::IsEmpty(0));
    EXPECT_FALSE(TExtension::IsEmpty(3));

    EXPECT_EQ(TExtension::ToNullable(5), std::optional<int>(5));
    // A null string becomes an absent value, not a present optional that holds null.
    EXPECT_FALSE(TExtension::ToNullable(String()).has_value());
    EXPECT_EQ(TExtension::ToNullable(String("x")), std::optional<String>(String("x")));

    enum class Bits : uint8_t { None = 0, A = 1, B = 2, C = 4 };
    const auto ab = static_cast<Bits>(3);
    EXPECT_TRUE(TExtension::HasFlags(ab, Bits::A));
    EXPECT_TRUE(TExtension::HasFlags(ab, static_cast<Bits>(3)));
    // 5 asks for bits 1 and 4, and 3 holds only the first of them, so one shared bit is not
    // enough. Asking for no bits succeeds with any value.
    EXPECT_FALSE(TExtension::HasFlags(ab, static_cast<Bits>(5))) << "every bit";
    EXPECT_TRUE(TExtension::HasFlags(ab, Bits::None));
}

TEST(TExtensionTest, EqualsAnyAndNone) {
    const std::vector<int> values{1, 2, 3};
    EXPECT_TRUE(TExtension::EqualsAny(2, values));
    EXPECT_FALSE(TExtension::EqualsAny(4, values));
    // A null list contains nothing, so EqualsAny is false and EqualsNone is true, and the two stay
    // opposites.
    EXPECT_FALSE(TExtension::EqualsAny(1, static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(TExtension::EqualsNone(1, static_cast<const std::vector<int>*>(nullptr)));
    // IsNull tells a null string from an empty one, while IsEmpty accepts both.
    EXPECT_TRUE(TExtension::IsNull(String()));
    EXPECT_TRUE(TExtension::IsNotNull(String("")));
}

}  // namespace
