/*
 * Runs ReflectionUtil against a small family of types registered with RTTR at start-up, then
 * checks what it finds there. The registration block decides the results: it gives the types their
 * dotted names, marks some members as fields and attaches Marker attributes, and the tests read
 * all of this back by type, by name or by binding flags. Three functions outside any namespace
 * form a known call chain for the stack lookups. Changing a registration or adding a type under
 * the same name prefix changes expected counts below.
 */
#include "framework/runtime/util/reflection_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <rttr/rttr_enable.h>

#include "platform/lang/reflection_registration.h"

namespace ReflectionUtilFixture {

// Attribute payload that is looked up by its C++ type. The text tells which registration it came
// from: "shape" sits on the class and "grow" on the method Grow.
struct Marker {
    Engine::String Text;
};
// Attached to no registration, so asking for it on Shape, which does carry a Marker, must still
// come back empty.
struct Other {};

// Root of the chain Shape, Square, Tile. It mixes one instance field, one static field, two
// accessor pairs, one static method and one instance method, so each filter has something to keep
// and something to leave out.
class Shape {
public:
    virtual ~Shape() = default;
    int32_t Sides = 0;
    static int32_t Count;
    Engine::String Label() const { return label_; }
    void Label(Engine::String value) { label_ = std::move(value); }
    float Area() const { return area_; }
    void Area(float value) { area_ = value; }
    static int32_t Make() { return 1; }
    int32_t Grow(int32_t by) { return Sides + by; }
    RTTR_ENABLE()
private:
    Engine::String label_;
    float area_ = 0;
};
int32_t Shape::Count = 0;
class Square : public Shape {
    RTTR_ENABLE(Shape)
};
class Tile : public Square {
    RTTR_ENABLE(Square)
};
// Registered without a base class, so it counts for the namespace lookup but not as a subclass of
// Shape.
struct Loose {};

}  // namespace ReflectionUtilFixture

// AsField on Sides and Count is what separates them from the properties Label and Area in the
// lookups below. The casts are needed because getter and setter share one name and the compiler
// has to be told which overload is meant. Square and Tile get no attributes of their own, which
// lets a test show that Shape's Marker is not passed down.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace ReflectionUtilFixture;
    registration::class_<Shape>("ReflectionUtilFixture.Shape")(Attributes(Marker{"shape"}))
        .constructor<>()
        .property("Sides", &Shape::Sides)(AsField())
        .property("Count", &Shape::Count)(AsField())
        .property("Label", static_cast<Engine::String (Shape::*)() const>(&Shape::Label),
                  static_cast<void (Shape::*)(Engine::String)>(&Shape::Label))
        .property("Area", static_cast<float (Shape::*)() const>(&Shape::Area), static_cast<void (Shape::*)(float)>(&Shape::Area))
        .method("Make", &Shape::Make)
        .method("Grow", &Shape::Grow)(Attributes(Marker{"grow"}));
    Engine::Boxed::RegisterSharedOwner<Shape>();
    registration::class_<Square>("ReflectionUtilFixture.Square").constructor<>();
    Engine::Boxed::RegisterSharedOwner<Square>();
    registration::class_<Tile>("ReflectionUtilFixture.Tile").constructor<>();
    Engine::Boxed::RegisterSharedOwner<Tile>();
    registration::class_<Loose>("ReflectionUtilFixture.Loose");
}

// Named functions with external linkage, so the stack names them.
[[gnu::noinline]] Veko::Util::StackMethod ReflectionUtilFixtureCurrent() {
    auto m = Veko::Util::ReflectionUtil::GetCurrentMethod();
    // Work left after the call keeps the compiler from turning it into a tail call. A tail call
    // would drop this function's frame, and the stack lookup would then name another function.
    asm volatile("" ::: "memory");
    return m;
}
[[gnu::noinline]] Veko::Util::StackMethod ReflectionUtilFixtureInner() {
    // The father is the caller of the function that asks, so a call from
    // ReflectionUtilFixtureOuter has to yield Outer and not Inner.
    auto m = Veko::Util::ReflectionUtil::GetFatherMethod();
    asm volatile("" ::: "memory");
    return m;
}
[[gnu::noinline]] Veko::Util::StackMethod ReflectionUtilFixtureOuter() {
    auto m = ReflectionUtilFixtureInner();
    // Outer's frame must still be on the stack while Inner looks for its caller, hence the same
    // barrier here.
    asm volatile("" ::: "memory");
    return m;
}

namespace Veko::Util {
namespace {

using namespace ReflectionUtilFixture;
using Engine::BindingFlags;
using Engine::String;

bool Has(const std::vector<rttr::type>& types, const rttr::type& t) { return std::find(types.begin(), types.end(), t) != types.end(); }

TEST(ReflectionUtilTest, SubClasses) {
    const rttr::type shape = rttr::type::get<Shape>(), square = rttr::type::get<Square>(), tile = rttr::type::get<Tile>();
    EXPECT_TRUE(ReflectionUtil::IsSubClass(square, shape));
    // Tile derives from Shape through Square, so indirect bases count.
    EXPECT_TRUE(ReflectionUtil::IsSubClass(tile, shape));
    // The relation is strict: a type is no subclass of itself, and GetSubClasses leaves out the
    // base it was given for the same reason.
    EXPECT_FALSE(ReflectionUtil::IsSubClass(shape, shape));
    EXPECT_FALSE(ReflectionUtil::IsSubClass(shape, square));
    EXPECT_FALSE(ReflectionUtil::IsSubClass(rttr::type::get<Loose>(), shape));

    const auto subs = ReflectionUtil::GetSubClasses(shape);
    EXPECT_TRUE(Has(subs, square));
    EXPECT_TRUE(Has(subs, tile));
    EXPECT_FALSE(Has(subs, shape));
    // Compares whole vectors, so naming the assembly of Shape must give the same types in the same
    // order as leaving it out.
    EXPECT_EQ(ReflectionUtil::GetSubClasses(shape, Types::AssemblyOf(shape)), subs);
    EXPECT_EQ(ReflectionUtil::GetSubClasses(tile).size(), 0u);

    const auto inNamespace = ReflectionUtil::GetClassesInNamespace("ReflectionUtilFixture.");
    // The four are Shape, Square, Tile and Loose. Marker and Other live in the same C++ namespace
    // but have no registered name here.
    EXPECT_EQ(inNamespace.size(), 4u);
    EXPECT_TRUE(Has(inNamespace, rttr::type::get<Loose>()));
    EXPECT_TRUE(ReflectionUtil::GetClassesInNamespace("NoSuchNamespaceAnywhere").empty());
}

TEST(ReflectionUtilTest, FieldsMethodsAndAttributes) {
    const rttr::type shape = rttr::type::get<Shape>();
    const auto statics = ReflectionUtil::GetAllStaticFields(shape, BindingFlags::Static | BindingFlags::Public);
    // Just Count: Sides belongs to an instance, and Label and Area were not registered as fields.
    ASSERT_EQ(statics.size(), 1u);
    EXPECT_EQ(statics[0].Name(), String("Count"));
    // The flags decide: with Instance the instance field comes too.
    EXPECT_EQ(ReflectionUtil::GetAllStaticFields(shape, BindingFlags::Static | BindingFlags::Instance | BindingFlags::Public).size(), 2u);

    const auto methods = ReflectionUtil::GetStaticMethods(shape, BindingFlags::Static | BindingFlags::Public);
    ASSERT_TRUE(methods.has_value());
    // Make is the one static method; Grow needs an object and is filtered out.
    ASSERT_EQ(methods->size(), 1u);
    EXPECT_EQ(methods->front().get_name(), "Make");
    // A type without methods gives an empty optional, not an optional holding an empty list.
    EXPECT_FALSE(ReflectionUtil::GetStaticMethods(rttr::type::get<int32_t>(), BindingFlags::All).has_value());

    const auto onType = ReflectionUtil::GetAttribute<Marker>(shape);
    ASSERT_TRUE(onType.has_value());
    EXPECT_EQ(onType->Text, String("shape"));
    EXPECT_FALSE(ReflectionUtil::GetAttribute<Marker>(rttr::type::get<Square>()).has_value());  // not inherited
    EXPECT_FALSE(ReflectionUtil::GetAttribute<Other>(shape).has_value());
    const auto onMethod = ReflectionUtil::GetAttribute<Marker>(shape.get_method("Grow"));
    ASSERT_TRUE(onMethod.has_value());
    EXPECT_EQ(onMethod->Text, String("grow"));
}

TEST(ReflectionUtilTest, PropertiesByName) {
    auto square = std::make_shared<Square>();
    // The variant holds a pointer to the base while the object is a Square. Both share one object,
    // so what SetValue writes shows up through square.
    const rttr::variant target(std::static_pointer_cast<Shape>(square));
    EXPECT_TRUE(ReflectionUtil::SetValue<String>(target, "Label", "box"));
    EXPECT_EQ(square->Label(), String("box"));
    EXPECT_EQ(ReflectionUtil::GetValue<String>(target, "Label"), String("box"));
    square->Area(2.5f);
    // 2.5 has an exact float representation, so widening it to double brings in no rounding error.
    EXPECT_DOUBLE_EQ(ReflectionUtil::GetValue<double>(target, "Area"), 2.5);  // converted
    EXPECT_EQ(ReflectionUtil::GetValue<String>(target, "Area"), String("2.5"));
    // Fields are no properties; unknown names and null targets give the default.
    EXPECT_EQ(ReflectionUtil::GetValue<int32_t>(target, "Sides"), 0);
    // A refused write is reported through the return value and raises no exception.
    EXPECT_FALSE(ReflectionUtil::SetValue<int32_t>(target, "Sides", 3));
    EXPECT_EQ(ReflectionUtil::GetValue<int32_t>(target, "Nothing"), 0);
    EXPECT_FALSE(ReflectionUtil::SetValue<int32_t>(target, "Nothing", 3));
    EXPECT_EQ(ReflectionUtil::GetValue<String>(rttr::variant(), "Label"), String());
    // This variant does hold a value, a null shared pointer, unlike the empty variant in the line
    // before. Both count as no target.
    EXPECT_FALSE(ReflectionUtil::SetValue<String>(rttr::variant(std::shared_ptr<Shape>()), "Label", "x"));
}

TEST(ReflectionUtilTest, MethodsOnTheStack) {
    const StackMethod current = ReflectionUtilFixtureCurrent();
    // Searches for the name instead of comparing it, so a parameter list or other text around it
    // does not matter.
    EXPECT_NE(current.Name().ToUtf8().find("ReflectionUtilFixtureCurrent"), std::string::npos) << current.Name().ToUtf8();
    // The address is the entry point of the function, not the place inside it where the stack was
    // read.
    EXPECT_EQ(current.Address(), reinterpret_cast<const void*>(&ReflectionUtilFixtureCurrent));
    const StackMethod father = ReflectionUtilFixtureOuter();
    EXPECT_NE(father.Name().ToUtf8().find("ReflectionUtilFixtureOuter"), std::string::npos) << father.Name().ToUtf8();
}

}  // namespace
}  // namespace Veko::Util
