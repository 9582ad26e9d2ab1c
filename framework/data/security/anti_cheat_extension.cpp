/*
 * Answers every mapping question from one table, Rows, that pairs each plain type with its
 * scrambled type and the makers of their defaults. Lookups scan the table by one column or the
 * other, and the two public maps are copies of it made at first use. Value conversions find the
 * scrambled type and then call its static method by name through reflection, so they depend on
 * those methods being registered with rttr.
 */
#include "framework/data/security/anti_cheat_extension.h"

#include "framework/data/security/anti_cheat_bool.h"
#include "framework/data/security/anti_cheat_components.h"
#include "framework/data/security/anti_cheat_integer.h"
#include "framework/data/security/anti_cheat_string.h"
#include "platform/lang/boxed.h"
#include "platform/lang/convert.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Security::AntiCheatExtension {

using Engine::String;

namespace {

// The defaults are functions, not stored values, so the text row can throw only when asked and a
// scrambled default is made afresh at each call.
struct Row {
    rttr::type plain;
    rttr::type scrambled;
    rttr::variant (*defaultPlain)();
    rttr::variant (*defaultScrambled)();
};

// Fills both default slots of the text row; the return type is there only to match the function
// pointers.
[[noreturn]] rttr::variant NoDefaultText() {
    throw Engine::NotSupportedException(String("No parameterless constructor defined for type 'Engine.String'."));
}

template <typename Plain, typename Scrambled>
Row MakeRow() {
    if constexpr (std::is_same_v<Plain, String>) {
        return {rttr::type::get<Plain>(), rttr::type::get<Scrambled>(), &NoDefaultText, &NoDefaultText};
    } else {
        return {rttr::type::get<Plain>(), rttr::type::get<Scrambled>(), [] { return rttr::variant(Plain{}); },
                [] {
                    Scrambled value;
                    // The explicit write matters: a cBool that was never written stores 0, while a
                    // written false stores FalseMarker ^ key. Its == compares the stored forms, so
                    // without this line the default would not equal cBool(false).
                    value.Value(Plain{});
                    return rttr::variant(value);
                }};
    }
}

// Filled once, in this order, at the first use.
const std::vector<Row>& Rows() {
    // Each plain and each scrambled type appears once, so a lookup in either direction has a
    // single answer. Types without a row, such as uint16_t, are treated as unmapped.
    static const std::vector<Row> rows{
        MakeRow<bool, cBool>(),
        MakeRow<uint8_t, cByte>(),
        MakeRow<char16_t, cChar>(),
        MakeRow<Engine::Decimal, cDecimal>(),
        MakeRow<double, cDouble>(),
        MakeRow<float, cFloat>(),
        MakeRow<int32_t, cInt>(),
        MakeRow<int64_t, cLong>(),
        MakeRow<int16_t, cShort>(),
        MakeRow<String, cString>(),
        MakeRow<Engine::Color, cColor>(),
        MakeRow<Engine::Quaternion, cQuaternion>(),
        MakeRow<Engine::Vector2, cVector2>(),
        MakeRow<Engine::Vector3, cVector3>(),
        MakeRow<Engine::Vector4, cVector4>(),
    };
    return rows;
}

// The pointer stays valid for the rest of the run, because the table is static and never changes;
// null means the type has no row.
const Row* ByScrambled(const rttr::type& type) {
    for (const Row& row : Rows())
        if (row.scrambled == type) return &row;
    return nullptr;
}

const Row* ByPlain(const rttr::type& type) {
    for (const Row& row : Rows())
        if (row.plain == type) return &row;
    return nullptr;
}

rttr::type None() { return rttr::type::get_by_name(""); }

// The named static of the type applied to the value; null when the type has no such method.
rttr::variant InvokeStatic(const rttr::type& type, const char* name, const rttr::variant& value) {
    const rttr::method method = type.get_method(name);
    if (!method.is_valid()) return rttr::variant();
    // The empty instance stands for "no object", as the method is static. rttr returns an invalid
    // variant when the argument does not fit.
    return method.invoke(rttr::instance(), value);
}

void RequireValue(const rttr::variant& obj) {
    if (Engine::Boxed::IsNull(obj)) throw Engine::NullReferenceException();
}

}  // namespace

const TypeMap& AntiCheatTypeDic() {
    static const TypeMap map = [] {
        TypeMap m;
        // Both maps are derived from Rows, so entry i here and entry i in SourceTypeDic describe
        // the same pair.
        for (const Row& row : Rows()) m.emplace_back(row.plain, row.scrambled);
        return m;
    }();
    return map;
}

const TypeMap& SourceTypeDic() {
    static const TypeMap map = [] {
        TypeMap m;
        for (const Row& row : Rows()) m.emplace_back(row.scrambled, row.plain);
        return m;
    }();
    return map;
}

bool IsAntiCheatValue(const rttr::type& type) {
    if (!type.is_valid()) return false;
    // The mark is read from the type's metadata, not from the table, and counts only when it is a
    // bool that is true.
    const rttr::variant mark = type.get_metadata(std::string(IAntiCheatValueKey));
    return mark.is_valid() && mark.is_type<bool>() && mark.get_value<bool>();
}

rttr::type SourceType(const rttr::type& type) {
    const Row* row = ByScrambled(type);
    return row ? row->plain : None();
}

rttr::type AntiCheatType(const rttr::type& type) {
    const Row* row = ByPlain(type);
    return row ? row->scrambled : None();
}

rttr::type SourceType(const rttr::variant& value) { return SourceType(Engine::Boxed::RuntimeType(value)); }

rttr::type AntiCheatType(const rttr::variant& value) { return AntiCheatType(Engine::Boxed::RuntimeType(value)); }

rttr::variant DefaultSourceValue(const rttr::type& type) {
    // The lookup is by scrambled type: cInt gives a boxed 0, while int32_t itself finds no row and
    // gives null.
    const Row* row = ByScrambled(type);
    return row ? row->defaultPlain() : rttr::variant();
}

rttr::variant DefaultAntiCheatValue(const rttr::type& type) {
    const Row* row = ByScrambled(type);
    return row ? row->defaultScrambled() : rttr::variant();
}

rttr::variant TryParseAntiCheatValue(const rttr::variant& obj) {
    RequireValue(obj);
    // A value that is already scrambled has no plain row and comes back unchanged, so converting
    // twice does no harm.
    const Row* row = ByPlain(obj.get_type());
    return row ? InvokeStatic(row->scrambled, "TryParseAntiCheat", obj) : obj;
}

rttr::variant TryParseAntiCheatValue(const rttr::variant& obj, const rttr::type& targetType) {
    RequireValue(obj);
    const Row* row = ByScrambled(targetType);
    if (!row) return obj;
    // After the change of type the value has exactly the plain type of the row, so the overload
    // above finds the same row again and the result is of targetType.
    return TryParseAntiCheatValue(Engine::Convert::ChangeType(obj, row->plain, Engine::CultureInfo::InvariantCulture()));
}

rttr::variant TryParseSourceValue(const rttr::variant& obj) {
    RequireValue(obj);
    const rttr::type type = obj.get_type();
    // The mark decides here, not the table, so a marked type without a row is converted too; one
    // that lacks TryParseSource gives null.
    return IsAntiCheatValue(type) ? InvokeStatic(type, "TryParseSource", obj) : obj;
}

}  // namespace Veko::Data::Security::AntiCheatExtension
