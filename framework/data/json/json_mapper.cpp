/*
 * Converts between reflected C++ values and JSON text in both directions. Writing descends through
 * WriteValue, which picks a container walk, a custom or built-in exporter, an enumeration number
 * or a record's members. Reading descends through ReadValue, which takes one token and passes
 * objects, arrays and scalars to their own readers. Both sides share one state object: built-in
 * tables filled once, custom tables under a lock, and member lists cached per type. Each nesting
 * level adds one to a depth that both directions limit.
 */
#include "framework/data/json/json_mapper.h"

#include <rttr/enumeration.h>

#include <atomic>
#include <charconv>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "framework/data/json/json_attributes.h"
#include "framework/data/json/json_exception.h"
#include "framework/data/json/json_reader.h"
#include "framework/data/json/json_writer.h"
#include "platform/lang/convert.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/date_time.h"
#include "platform/lang/decimal.h"
#include "platform/lang/guid.h"
#include "platform/lang/io/text_reader.h"
#include "platform/lang/number_parse.h"
#include "platform/lang/number_text.h"
#include "platform/lang/reflection.h"
#include "platform/lang/serializable.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/render/texture2d.h"

namespace Veko::Data::Json {
using Engine::String;
using Detail::FindAdapter;

namespace {

// ---- metadata of records ------------------------------------------------------------------

struct PropertyMetadata {
    explicit PropertyMetadata(rttr::property info) : Info(info) {}
    rttr::property Info;
    String Name;
    bool IsField = false;
    // A static member is read with an empty instance in place of the record.
    bool IsStatic = false;
    bool CanWrite = false;   // a field, or a property with a setter of any visibility
    // False for a member marked with NoGetterAttribute: it stays out of Written but is still found
    // in Properties when reading.
    bool HasGetter = true;
    rttr::type Type = rttr::type::get<void>();
};

// Written and Properties point into Members, whose buffer moves with the vector.
struct ObjectMetadata {
    std::vector<PropertyMetadata> Members;        // properties, then fields
    // These pointers hold only while Members is neither copied nor grown, so they are taken after
    // its last element is in.
    std::vector<const PropertyMetadata*> Written;  // the members that are written, in order
    std::unordered_map<String, const PropertyMetadata*> Properties;
};

// A cache filled once per type: reads under a shared lock, the value computed outside any lock.
template <typename V>
class TypeCache {
public:
    // Returns a reference that stays valid for the cache's lifetime: entries are not removed, and
    // each value sits behind a unique_ptr, so a rehash does not move it. Two threads may compute
    // the same type at once, so compute must give equal results and have no side effects.
    template <typename Compute>
    const V& Get(const rttr::type& type, Compute compute) {
        {
            std::shared_lock lock(mutex_);
            auto it = entries_.find(type.get_id());
            if (it != entries_.end()) return *it->second;
        }
        // No lock is held here, so a slow computation does not hold up readers of other types.
        auto value = std::make_unique<V>(compute(type));
        std::unique_lock lock(mutex_);
        // Another caller may have added it first: keep theirs.
        auto [it, added] = entries_.try_emplace(type.get_id(), std::move(value));
        return *it->second;
    }

private:
    std::shared_mutex mutex_;
    std::unordered_map<rttr::type::type_id, std::unique_ptr<V>> entries_;
};

bool IsIgnored(const Engine::Reflection::Member& m) {
    for (const auto& a : m.Attributes())
        if (JsonMapper::CheckIgnore(a.get_type())) return true;
    return false;
}

// Collects the public members that are not ignored, properties before fields, and then indexes
// them. The order found here is the order in which a record's members appear in the JSON.
ObjectMetadata ComputeMetadata(const rttr::type& type) {
    ObjectMetadata meta;
    std::vector<PropertyMetadata> fields;
    for (const Engine::Reflection::Member& m : Engine::Reflection::Members(type)) {
        if (!m.IsPublic() || IsIgnored(m)) continue;
        PropertyMetadata p(m.Property());
        p.Name = m.Name();
        p.IsField = m.IsField();
        p.IsStatic = m.IsStatic();
        p.CanWrite = m.CanWrite();
        p.HasGetter = !m.HasAttribute<NoGetterAttribute>();
        p.Type = m.Type();
        // Fields wait in their own list so that they follow the properties. A property called Item
        // is left out, but a field of that name is kept.
        if (p.IsField) {
            fields.push_back(std::move(p));
        } else if (p.Name != String("Item")) {
            meta.Members.push_back(std::move(p));
        }
    }
    // Members must be complete before the next loop takes addresses into it, because a later
    // push_back could move the elements.
    for (auto& f : fields) meta.Members.push_back(std::move(f));
    for (const auto& p : meta.Members) {
        if (p.HasGetter) meta.Written.push_back(&p);
        // A derived member hides a base one of the same name.
        meta.Properties.try_emplace(p.Name, &p);
    }
    return meta;
}

// ---- shared state -------------------------------------------------------------------------

using BaseImporter = rttr::variant (*)(const rttr::variant& value, std::string_view numberText);
using BaseExporter = void (*)(const rttr::variant& value, JsonWriter& writer);

// The factor 31 makes the hash depend on the order of the pair, so a conversion from A to B and
// one from B to A do not collide by design.
struct PairHash {
    std::size_t operator()(const std::pair<rttr::type::type_id, rttr::type::type_id>& p) const noexcept {
        return std::hash<uintptr_t>{}(p.first) * 31 + std::hash<uintptr_t>{}(p.second);
    }
};
using ImporterKey = std::pair<rttr::type::type_id, rttr::type::type_id>;

// The two base tables are filled by the constructor and only read afterwards, so they need no
// lock. The custom tables change at run time and are guarded by customLock; staticWriter belongs
// to whoever holds staticWriterLock.
struct MapperState {
    std::mutex staticWriterLock;
    JsonWriter staticWriter;

    std::unordered_map<rttr::type::type_id, BaseExporter> baseExporters;
    std::unordered_map<ImporterKey, BaseImporter, PairHash> baseImporters;

    std::shared_mutex customLock;
    // Set once anything is registered, so that the common case takes no lock.
    std::atomic<bool> anyCustomExporter{false};
    std::atomic<bool> anyCustomImporter{false};
    std::unordered_map<rttr::type::type_id, ExporterFunc> customExporters;
    std::unordered_map<ImporterKey, ImporterFunc, PairHash> customImporters;

    TypeCache<ObjectMetadata> objectMetadata;

    MapperState();
};

// The state is built on first use, and the language guarantees that threads arriving together wait
// for that one construction.
MapperState& State() {
    static MapperState state;
    return state;
}

// Gives access to the value inside the variant without copying it. The reference points into what
// the variant holds, so it must not outlive it. A type that does not match raises
// InvalidCastException.
template <typename T>
const T& ViewAs(const rttr::variant& v) {
    const T* p = rttr::instance(v).try_convert<T>();
    if (!p) throw Engine::InvalidCastException();
    return *p;
}

const Engine::CultureInfo& Invariant() { return Engine::CultureInfo::InvariantCulture(); }

// ---- base exporters -----------------------------------------------------------------------

std::string FloatText(float f) { return Engine::NumberText::GeneralAscii(f, Engine::NumberText::FloatPrecision); }

// Joins the components with commas into a single JSON string, so three components give two commas
// and no blanks. Components splits the same form again on reading.
template <std::size_t N>
void WriteComponents(JsonWriter& writer, const float (&parts)[N]) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i) text.push_back(',');
        text.append(FloatText(parts[i]));
    }
    writer.Write(String(std::u16string(text.begin(), text.end())));  // ASCII
}

// Serves the types whose whole range fits in int32_t, so the cast loses nothing.
template <typename T>
void ExportAsInt(const rttr::variant& v, JsonWriter& w) {
    w.Write(static_cast<int32_t>(ViewAs<T>(v)));
}
// A uint32_t can exceed the int32_t range, so unsigned types from that size up are written as
// uint64_t.
template <typename T>
void ExportAsULong(const rttr::variant& v, JsonWriter& w) {
    w.Write(static_cast<uint64_t>(ViewAs<T>(v)));
}

// ---- base importers -----------------------------------------------------------------------

template <typename To, typename From>
rttr::variant Checked(const rttr::variant& v, std::string_view) {
    // std::in_range compares the mathematical values whatever the signedness. For a uint8_t target
    // 255 passes, while 300 and -1 raise an overflow error that carries the target type's name; a
    // plain cast would have turned them into 44 and 255.
    const From value = v.get_value<From>();
    if (!std::in_range<To>(value))
        Engine::NumberParser::Throw(Engine::NumberParser::Result::Overflow,
                                    std::is_same_v<To, uint8_t>    ? Engine::NumberParser::ByteName
                                    : std::is_same_v<To, int8_t>   ? Engine::NumberParser::SByteName
                                    : std::is_same_v<To, int16_t>  ? Engine::NumberParser::Int16Name
                                    : std::is_same_v<To, uint16_t> ? Engine::NumberParser::UInt16Name
                                    : std::is_same_v<To, uint32_t> ? Engine::NumberParser::UInt32Name
                                                                   : Engine::NumberParser::UInt64Name);
    return static_cast<To>(value);
}

// Has no range check, because its registered targets cover the range of their sources. Precision
// can still drop: the integer 16777217 becomes 16777216 as a float.
template <typename To, typename From>
rttr::variant Widen(const rttr::variant& v, std::string_view) {
    return static_cast<To>(v.get_value<From>());
}

// A fraction read as a float is read again from its text, so a double member gets every digit
// the text carries.
rttr::variant TextAsDouble(const rttr::variant&, std::string_view text) {
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

// Parses the number's own text, not the float or double made from it, so decimal fractions such as
// 0.1 do not pass through a binary rounding first.
rttr::variant TextAsDecimal(const rttr::variant&, std::string_view text) {
    return Engine::Decimal::Parse(String(text), Engine::NumberStyles::Float, Invariant());
}

template <typename From>
rttr::variant IntegerAsDecimal(const rttr::variant& v, std::string_view) {
    return Engine::Decimal(v.get_value<From>());
}

std::vector<float> Components(const rttr::variant& v, std::size_t count) {
    const std::vector<String> parts = v.get_value<String>().Split(u',');
    // Too few parts are an error, but extra ones are ignored: "1,2,3" read for two components
    // gives 1 and 2, and "1" throws.
    if (parts.size() < count) throw Engine::IndexOutOfRangeException();
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = Engine::Single::Parse(parts[i], Engine::NumberParser::FloatDefault, Invariant());
    return out;
}

MapperState::MapperState() {
    using Engine::Reflection::FindType;
    // The tables are keyed by exact type, and a second registration for the same type would
    // replace the first.
    auto exporter = [this](rttr::type t, BaseExporter f) { baseExporters[t.get_id()] = f; };
    exporter(rttr::type::get<uint8_t>(), ExportAsInt<uint8_t>);
    exporter(rttr::type::get<int8_t>(), ExportAsInt<int8_t>);
    exporter(rttr::type::get<int16_t>(), ExportAsInt<int16_t>);
    exporter(rttr::type::get<uint16_t>(), ExportAsInt<uint16_t>);
    exporter(rttr::type::get<uint32_t>(), ExportAsULong<uint32_t>);
    exporter(rttr::type::get<uint64_t>(), ExportAsULong<uint64_t>);
    exporter(rttr::type::get<char16_t>(), [](const rttr::variant& v, JsonWriter& w) {
        w.Write(String(1, ViewAs<char16_t>(v)));
    });
    // The pattern ends at whole seconds, so fractions of a second are not written. The invariant
    // culture keeps the separators the same on every machine.
    exporter(rttr::type::get<Engine::DateTime>(), [](const rttr::variant& v, JsonWriter& w) {
        w.Write(ViewAs<Engine::DateTime>(v).ToString(String("MM/dd/yyyy HH:mm:ss"), Invariant()));
    });
    exporter(rttr::type::get<Engine::Decimal>(), [](const rttr::variant& v, JsonWriter& w) {
        w.Write(ViewAs<Engine::Decimal>(v));
    });
    exporter(rttr::type::get<Engine::Guid>(), [](const rttr::variant& v, JsonWriter& w) {
        w.Write(ViewAs<Engine::Guid>(v).ToString(String("D")).ToLowerInvariant());
    });
    exporter(rttr::type::get<Engine::Vector2>(), [](const rttr::variant& v, JsonWriter& w) {
        const auto& p = ViewAs<Engine::Vector2>(v);
        WriteComponents(w, {p.X, p.Y});
    });
    exporter(rttr::type::get<Engine::Vector3>(), [](const rttr::variant& v, JsonWriter& w) {
        const auto& p = ViewAs<Engine::Vector3>(v);
        WriteComponents(w, {p.X, p.Y, p.Z});
    });
    exporter(rttr::type::get<Engine::Vector4>(), [](const rttr::variant& v, JsonWriter& w) {
        const auto& p = ViewAs<Engine::Vector4>(v);
        WriteComponents(w, {p.X, p.Y, p.Z, p.W});
    });
    exporter(rttr::type::get<Engine::Quaternion>(), [](const rttr::variant& v, JsonWriter& w) {
        const auto& p = ViewAs<Engine::Quaternion>(v);
        WriteComponents(w, {p.X, p.Y, p.Z, p.W});
    });
    // The order R, G, B, A must match the one the Color importer below uses, since the text
    // carries no component names. The same holds for the vectors and the quaternion.
    exporter(rttr::type::get<Engine::Color>(), [](const rttr::variant& v, JsonWriter& w) {
        const auto& p = ViewAs<Engine::Color>(v);
        WriteComponents(w, {p.R, p.G, p.B, p.A});
    });
    // A texture as the Base64 text of its PNG encoding; a destroyed or missing one as null.
    exporter(rttr::type::get<Engine::Ref<Engine::Texture2D>>(), [](const rttr::variant& v, JsonWriter& w) {
        const auto& texture = ViewAs<Engine::Ref<Engine::Texture2D>>(v);
        w.Write(texture ? Engine::Convert::ToBase64String(texture->EncodeToPNG()) : String());
    });

    // The key is the type the reader produced for the token, followed by the type wanted.
    // ReadScalar builds its key in that order.
    auto importer = [this](rttr::type json, rttr::type value, BaseImporter f) {
        baseImporters[{json.get_id(), value.get_id()}] = f;
    };
    const rttr::type Int = rttr::type::get<int32_t>(), Long = rttr::type::get<int64_t>(),
                     ULong = rttr::type::get<uint64_t>(), Float = rttr::type::get<float>(),
                     Double = rttr::type::get<double>(), Text = rttr::type::get<String>(),
                     Dec = rttr::type::get<Engine::Decimal>();
    // Narrower and unsigned targets go through Checked, so a number that does not fit is an error
    // and not a wrapped value.
    importer(Int, rttr::type::get<uint8_t>(), Checked<uint8_t, int32_t>);
    importer(Int, rttr::type::get<int8_t>(), Checked<int8_t, int32_t>);
    importer(Int, rttr::type::get<int16_t>(), Checked<int16_t, int32_t>);
    importer(Int, rttr::type::get<uint16_t>(), Checked<uint16_t, int32_t>);
    importer(Int, rttr::type::get<uint32_t>(), Checked<uint32_t, int32_t>);
    importer(Int, ULong, Checked<uint64_t, int32_t>);
    importer(Int, Long, Widen<int64_t, int32_t>);
    importer(Int, Float, Widen<float, int32_t>);
    importer(Int, Double, Widen<double, int32_t>);
    importer(Double, Dec, TextAsDecimal);
    importer(Long, rttr::type::get<uint32_t>(), Checked<uint32_t, int64_t>);
    // So that every number the mapper writes reads back into its own member type.
    importer(Int, Dec, IntegerAsDecimal<int32_t>);
    importer(Long, Dec, IntegerAsDecimal<int64_t>);
    importer(ULong, Dec, IntegerAsDecimal<uint64_t>);
    importer(Long, ULong, Checked<uint64_t, int64_t>);
    importer(Long, Float, Widen<float, int64_t>);
    importer(Long, Double, Widen<double, int64_t>);
    importer(ULong, Float, Widen<float, uint64_t>);
    importer(ULong, Double, Widen<double, uint64_t>);
    // These two importers use the number's text and ignore the variant; ReadScalar passes that
    // text along for this purpose.
    importer(Float, Double, TextAsDouble);
    importer(Float, Dec, TextAsDecimal);

    importer(Text, rttr::type::get<char16_t>(), [](const rttr::variant& v, std::string_view) -> rttr::variant {
        const String s = v.get_value<String>();
        // Length counts UTF-16 units, so a character outside the basic plane, which takes a
        // surrogate pair, is refused as well.
        if (s.Length() != 1) throw Engine::FormatException(String("String must be exactly one character long."));
        return s[0];
    });
    importer(Text, rttr::type::get<Engine::DateTime>(), [](const rttr::variant& v, std::string_view) -> rttr::variant {
        return Engine::DateTime::Parse(v.get_value<String>(), Invariant());
    });
    importer(Text, rttr::type::get<Engine::Guid>(), [](const rttr::variant& v, std::string_view) -> rttr::variant {
        return Engine::Guid::Parse(v.get_value<String>());
    });
    importer(Text, rttr::type::get<Engine::Vector2>(), [](const rttr::variant& v, std::string_view) -> rttr::variant {
        auto c = Components(v, 2);
        return Engine::Vector2(c[0], c[1]);
    });
    importer(Text, rttr::type::get<Engine::Vector3>(), [](const rttr::variant& v, std::string_view) -> rttr::variant {
        auto c = Components(v, 3);
        return Engine::Vector3(c[0], c[1], c[2]);
    });
    importer(Text, rttr::type::get<Engine::Vector4>(), [](const rttr::variant& v, std::string_view) -> rttr::variant {
        auto c = Components(v, 4);
        return Engine::Vector4(c[0], c[1], c[2], c[3]);
    });
    importer(Text, rttr::type::get<Engine::Quaternion>(), [](const rttr::variant& v, std::string_view) -> rttr::variant {
        auto c = Components(v, 4);
        return Engine::Quaternion(c[0], c[1], c[2], c[3]);
    });
    importer(Text, rttr::type::get<Engine::Color>(), [](const rttr::variant& v, std::string_view) -> rttr::variant {
        auto c = Components(v, 4);
        return Engine::Color(c[0], c[1], c[2], c[3]);
    });
    // A new 1 x 1 texture into which the decoded image is loaded (bytes that are no image leave it 1 x 1).
    importer(Text, rttr::type::get<Engine::Ref<Engine::Texture2D>>(),
             [](const rttr::variant& v, std::string_view) -> rttr::variant {
                 Engine::Ref<Engine::Texture2D> texture = Engine::Object::Create<Engine::Texture2D>(1, 1);
                 texture->LoadImage(Engine::Convert::FromBase64String(v.get_value<String>()));
                 return texture;
             });
}

// ---- classification -----------------------------------------------------------------------

String TypeText(const rttr::type& t) { return Engine::Boxed::FullTypeName(t); }

// Recognises an optional by its RTTR type name, which also works for one that has no adapter. That
// is the case in which the callers must report a missing description.
bool IsOptionalName(const rttr::type& t) {
    const auto name = t.get_name();
    return t.is_template_instantiation() && std::string_view(name.data(), name.size()).starts_with("std::optional<");
}

// Containers and optionals need a description to be created, filled and walked.
[[noreturn]] void ThrowUndescribed(const rttr::type& t) {
    throw Engine::NotSupportedException(String("Type ") + TypeText(t) +
                                        String(" is not described to the JSON mapper: call "
                                               "Veko::Data::Json::RegisterType for it next to its registration."));
}

bool NeedsDescription(const rttr::type& t) {
    return t.is_sequential_container() || t.is_associative_container() || IsOptionalName(t);
}

// The type behind a reference (std::cref of a class, a shared_ptr): the object's run-time type.
rttr::type ValueType(const rttr::variant& v) {
    const rttr::type t = v.get_type();
    // A reference is resolved to the class of the object it points at, so a derived object held
    // through a base pointer is handled with its derived members.
    if (t.is_wrapper() || t.is_pointer()) return Engine::Boxed::RuntimeType(v).get_raw_type();
    return t;
}

// ---- writing ------------------------------------------------------------------------------

void WriteValue(const rttr::variant& obj, JsonWriter& writer, int32_t depth);

// Links an adapter's Walk to WriteValue: the adapter reports each element or pair, and this class
// writes it. The depth passed in is already that of the children, so nothing is added here.
class ContainerWriter final : public ElementVisitor {
public:
    ContainerWriter(JsonWriter& writer, int32_t depth) : writer_(writer), depth_(depth) {}
    void Element(const rttr::variant& value) override { WriteValue(value, writer_, depth_); }
    void Pair(const rttr::variant& key, const rttr::variant& value) override {
        // JSON keys are text, so a key of any type is written in its string form. ConvertKey turns
        // it back on reading.
        writer_.WritePropertyName(Engine::Boxed::ToString(key));
        WriteValue(value, writer_, depth_);
    }

private:
    JsonWriter& writer_;
    int32_t depth_;
};

// Enumerations are written as numbers, not as names. The adapter's conversion comes first; without
// one, RTTR's own integer conversion is tried, and its failure is reported as a missing
// description.
void WriteEnum(const rttr::variant& obj, const rttr::type& type, const TypeAdapter* adapter, JsonWriter& writer) {
    const rttr::type underlying = type.get_enumeration().get_underlying_type();
    // All eight-byte enumerations take the unsigned form, signed ones included, so a value of -1
    // in one of them is written as 18446744073709551615. The number travels as int64_t in between,
    // and the cast back restores the same bits.
    const bool unsignedForm = underlying.get_sizeof() == 8 || underlying == rttr::type::get<uint32_t>();
    int64_t number = 0;
    if (adapter && adapter->ToNumber) {
        number = adapter->ToNumber(obj);
    } else {
        bool ok = false;
        number = unsignedForm ? static_cast<int64_t>(obj.to_uint64(&ok)) : obj.to_int64(&ok);
        if (!ok) ThrowUndescribed(type);
    }
    if (unsignedForm) writer.Write(static_cast<uint64_t>(number));
    else writer.Write(static_cast<int32_t>(number));
}

// Writes the members of one object in metadata order, each one level deeper than the object
// itself. The type must be the object's run-time type, because it selects the member list.
void WriteRecord(const rttr::variant& obj, const rttr::type& type, JsonWriter& writer, int32_t depth) {
    const ObjectMetadata& meta = State().objectMetadata.Get(type, ComputeMetadata);
    const rttr::instance target(obj);
    writer.WriteObjectStart();
    for (const PropertyMetadata* p : meta.Written) {
        writer.WritePropertyName(p->Name);
        rttr::variant value = p->IsStatic ? p->Info.get_value(rttr::instance()) : p->Info.get_value(target);
        // RTTR reports a failed read as an invalid variant, for instance when the instance is not
        // of the declaring class.
        if (!value.is_valid()) throw Engine::ArgumentException(String("Object does not match target type."), String("obj"));
        WriteValue(value, writer, depth + 1);
    }
    writer.WriteObjectEnd();
}

// The order of the tests decides who handles a value: exact basic types, null, containers and
// optionals, custom exporters, built-in exporters, enumerations, then records. A custom exporter
// can therefore replace a built-in one, such as that for DateTime, but is not asked about an
// int32_t or a described list.
void WriteValue(const rttr::variant& obj, JsonWriter& writer, int32_t depth) {
    // This check also ends the walk through objects that refer back to themselves, as visited
    // objects are not tracked.
    if (depth > JsonMapper::MaxNestingDepth)
        throw JsonException(String("Max allowed object depth reached while ") + String("trying to export from type ") +
                            (Engine::Boxed::IsNull(obj) ? String("null") : Engine::Boxed::FullTypeName(obj)));
    const rttr::type t = obj.get_type();
    static const rttr::type String_ = rttr::type::get<String>(), Float = rttr::type::get<float>(),
                            Double = rttr::type::get<double>(), Int = rttr::type::get<int32_t>(),
                            Bool = rttr::type::get<bool>(), Long = rttr::type::get<int64_t>();
    // A null String writes null as well.
    if (t == String_) return writer.Write(obj.get_value<String>());
    if (t == Float) return writer.Write(obj.get_value<float>());
    if (t == Double) return writer.Write(obj.get_value<double>());
    if (t == Int) return writer.Write(obj.get_value<int32_t>());
    if (t == Bool) return writer.Write(obj.get_value<bool>());
    if (t == Long) return writer.Write(obj.get_value<int64_t>());
    // A null String is what the writer turns into a JSON null. The test must come before
    // ValueType, which looks at the object behind a reference.
    if (Engine::Boxed::IsNull(obj)) {
        writer.Write(String());
        return;
    }

    const rttr::type type = ValueType(obj);
    // Catches a String reached through a reference, which the exact type test above does not
    // match.
    if (type == rttr::type::get<String>()) return writer.Write(ViewAs<String>(obj));
    const TypeAdapter* adapter = FindAdapter(type);
    if (adapter) {
        switch (adapter->Shape) {
        case TypeShape::List: {
            writer.WriteArrayStart();
            ContainerWriter elements(writer, depth + 1);
            adapter->Walk(obj, elements);
            writer.WriteArrayEnd();
            return;
        }
        case TypeShape::Dictionary: {
            writer.WriteObjectStart();
            ContainerWriter pairs(writer, depth + 1);
            adapter->Walk(obj, pairs);
            writer.WriteObjectEnd();
            return;
        }
        case TypeShape::Optional:
            // An optional adds no nesting to the JSON, so its content is written at the same
            // depth.
            return WriteValue(adapter->Unwrap(obj), writer, depth);
        default:
            break;
        }
    } else if (NeedsDescription(type)) {
        ThrowUndescribed(type);
    }

    MapperState& state = State();
    // The acquire load pairs with the release store in AddExporter. While the flag is false, the
    // lock and the lookup are skipped.
    if (state.anyCustomExporter.load(std::memory_order_acquire)) {
        std::shared_lock lock(state.customLock);
        auto custom = state.customExporters.find(type.get_id());
        if (custom != state.customExporters.end()) {
            // The function is copied and the lock released before the call, so an exporter may
            // itself write values or register exporters without blocking on customLock.
            ExporterFunc f = custom->second;
            lock.unlock();
            return f(obj, writer);
        }
    }
    auto base = state.baseExporters.find(type.get_id());
    if (base != state.baseExporters.end()) return base->second(obj, writer);
    if (type.is_enumeration()) return WriteEnum(obj, type, adapter, writer);
    WriteRecord(obj, type, writer, depth);
}

// ---- reading ------------------------------------------------------------------------------

rttr::variant ReadValue(const rttr::type& type, JsonReader& reader, int32_t depth);

// Tells whether a JSON null is acceptable for the type: optionals, references, pointers, strings
// and variants take it, while other types make ReadValue throw.
bool IsNullable(const rttr::type& t, const TypeAdapter* adapter) {
    if (adapter && (adapter->Shape == TypeShape::Optional || adapter->Shape == TypeShape::Reference)) return true;
    return t == rttr::type::get<String>() || t == rttr::type::get<rttr::variant>() || t.is_wrapper() ||
           t.is_pointer() || IsOptionalName(t);
}

// Makes the empty object that ReadObject fills. For a shared reference the class behind it is
// created and then converted to the wrapper type, which fails when that class is created by value.
rttr::variant CreateRecord(const rttr::type& type) {
    if (type.is_wrapper()) {
        rttr::variant created = Engine::Reflection::CreateInstance(type.get_wrapped_type().get_raw_type());
        rttr::variant shared = Engine::Boxed::AsType(created, type);
        if (!shared.is_valid())
            throw Engine::NotSupportedException(String("Type ") + TypeText(type.get_wrapped_type()) +
                                                String(" is created by value, so it cannot be read as a shared reference."));
        return shared;
    }
    rttr::variant created = Engine::Reflection::CreateInstance(type);
    // The type asked for is no wrapper here, so if creation returned one, its content is passed on
    // instead.
    if (created.get_type() != type && created.get_type().is_wrapper()) return created.extract_wrapped_value();
    return created;
}

// Turns a property name into a dictionary key: unchanged for String, by member name for an
// enumeration, and by a culture-independent conversion otherwise, so "7" becomes 7 for an int32_t
// key. An unknown enumeration name throws.
rttr::variant ConvertKey(const String& name, const rttr::type& keyType) {
    if (keyType == rttr::type::get<String>()) return name;
    if (keyType.is_enumeration()) {
        rttr::variant value;
        if (!Engine::Reflection::TryParseEnum(keyType, name, value))
            throw Engine::ArgumentException(String("Requested value '") + name + String("' was not found."));
        return value;
    }
    return Engine::Convert::ChangeType(rttr::variant(name), keyType, Invariant());
}

// Passes over the value of a member the type lacks, a container as a whole.
void SkipValue(JsonReader& reader) {
    // Counts open containers. A scalar leaves the count at 0 and ends the loop after one token;
    // for [1,[2]] it runs 1, 1, 2, 2, 1, 0 and stops at the outer bracket.
    int32_t open = 0;
    while (reader.Read()) {
        const JsonToken t = reader.Token();
        if (t == JsonToken::ObjectStart || t == JsonToken::ArrayStart) ++open;
        else if (t == JsonToken::ObjectEnd || t == JsonToken::ArrayEnd) --open;
        if (open <= 0) return;
    }
}

// Starts with the reader on the opening brace and ends on the matching closing one. Each turn of
// either loop reads a property name, and ReadValue then takes the value that follows. For an
// optional, type is the optional, used in error texts, and valueType is what it contains.
rttr::variant ReadObject(const rttr::type& type, const rttr::type& valueType, const TypeAdapter* adapter,
                         JsonReader& reader, int32_t depth) {
    if (adapter && adapter->Shape == TypeShape::Dictionary) {
        rttr::variant dict = adapter->Create();
        while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
            rttr::variant key = ConvertKey(reader.StringValue().IsNull() ? String::Empty() : reader.StringValue(),
                                           adapter->Key);
            rttr::variant value = ReadValue(adapter->Element, reader, depth + 1);
            adapter->Add(dict, key, value);
        }
        return dict;
    }
    if (!adapter && NeedsDescription(valueType)) ThrowUndescribed(valueType);

    rttr::variant instance = CreateRecord(valueType);
    // The member list comes from the object actually created, which for a shared reference is the
    // class behind it.
    const rttr::type recordType = ValueType(instance);
    const ObjectMetadata& meta = State().objectMetadata.Get(recordType, ComputeMetadata);
    // Refers to the object held by instance, so the setters below change the one that is returned.
    const rttr::instance target(instance);
    while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
        const String& name = reader.StringValue();
        // The member is looked up before its value is read, because reading moves the reader on. A
        // null or empty name counts as unknown.
        auto it = name.IsNull() || name.Length() == 0 ? meta.Properties.end() : meta.Properties.find(name);
        if (it != meta.Properties.end()) {
            const PropertyMetadata& p = *it->second;
            // The value is read even if the member cannot be written, so that the reader stands at
            // the next name. When a name occurs twice, the later value is set over the earlier
            // one.
            rttr::variant value = ReadValue(p.Type, reader, depth + 1);
            if (!p.CanWrite) continue;
            Engine::Reflection::Member(p.Info).SetValue(target, value);
        } else if (reader.SkipNonMembers()) {
            SkipValue(reader);
        } else {
            throw JsonException(String("The type ") + TypeText(type) + String(" doesn't have the ") +
                                String("property '") + (name.IsNull() ? String::Empty() : name) + String("'"));
        }
    }
    return instance;
}

// Starts just after the opening bracket has been read and appends elements until the closing one.
// Only a type described as a list can receive an array.
rttr::variant ReadArray(const rttr::type& type, const rttr::type& valueType, const TypeAdapter* adapter,
                        JsonReader& reader, int32_t depth) {
    if (!adapter || adapter->Shape != TypeShape::List) {
        if (!adapter && NeedsDescription(valueType)) ThrowUndescribed(valueType);
        throw JsonException(String("Type ") + TypeText(type) + String(" can't act as an array"));
    }
    rttr::variant list = adapter->Create();
    for (;;) {
        rttr::variant element = ReadValue(adapter->Element, reader, depth + 1);
        // Both conditions are needed. A null element can also be an invalid variant, but then the
        // token is Null and it is appended; an inner list also leaves the reader on ArrayEnd, but
        // then the element is valid. Token None stops the loop when the text runs out.
        if (!element.is_valid() && (reader.Token() == JsonToken::ArrayEnd || reader.Token() == JsonToken::None)) break;
        adapter->Append(list, element);
    }
    return list;
}

rttr::variant EnumFromNumber(const rttr::type& type, const TypeAdapter* adapter, int64_t number) {
    // The adapter can make any number into the enumeration. Without it, a combination such as 3
    // from flags 1 and 2 matches no member and ends in the exception below.
    if (adapter && adapter->FromNumber) return adapter->FromNumber(number);
    // Without a description only the values that name members can be made.
    for (const auto& member : Engine::Reflection::EnumMembers(type))
        if (member.Number == number || static_cast<int64_t>(member.Bits) == number) return member.Value;
    ThrowUndescribed(type);
}

// Fits one scalar token to the wanted type. The attempts run from an exact match through custom
// importers, built-in importers and enumerations to an implicit conversion; if none applies, a
// JsonException names the value and both types.
rttr::variant ReadScalar(const rttr::type& type, const rttr::type& valueType, const TypeAdapter* adapter,
                         JsonReader& reader) {
    rttr::variant value = reader.Value();
    const rttr::type json = value.get_type();
    // An exact match returns before the importers are consulted, so a custom importer from a type
    // to itself is not called. A variant target takes the value just as the reader produced it.
    if (valueType == json || valueType == rttr::type::get<rttr::variant>()) return value;

    MapperState& state = State();
    const ImporterKey key{json.get_id(), valueType.get_id()};
    if (state.anyCustomImporter.load(std::memory_order_acquire)) {
        std::shared_lock lock(state.customLock);
        auto custom = state.customImporters.find(key);
        if (custom != state.customImporters.end()) {
            // As with exporters, the copy is called without the lock, so an importer may use the
            // mapper again.
            ImporterFunc f = custom->second;
            lock.unlock();
            return f(value);
        }
    }
    auto base = state.baseImporters.find(key);
    if (base != state.baseImporters.end()) return base->second(value, reader.NumberText());

    if (valueType.is_enumeration()) {
        switch (reader.Token()) {
        case JsonToken::Int: return EnumFromNumber(valueType, adapter, reader.IntValue());
        case JsonToken::Long: return EnumFromNumber(valueType, adapter, reader.LongValue());
        // A boolean counts as the number 1 or 0, while fractions and text are refused.
        case JsonToken::Boolean: return EnumFromNumber(valueType, adapter, reader.BoolValue() ? 1 : 0);
        default:
            throw Engine::ArgumentException(
                String("The value passed in must be an enum base or an underlying type for an enum, such as an Int32."),
                String("value"));
        }
    }
    if (const auto* conversion = Engine::Reflection::FindImplicitConversion(json, valueType)) return (*conversion)(value);

    throw JsonException(String("Can't assign value '") + Engine::Boxed::ToString(value) + String("' (type ") +
                        TypeText(json) + String(") to type ") + TypeText(type));
}

// Advances the reader by one token and reads the whole value that starts there. An invalid variant
// means the end of the text, a closing bracket or a null; callers tell these apart by the reader's
// current token.
rttr::variant ReadValue(const rttr::type& type, JsonReader& reader, int32_t depth) {
    if (!reader.Read()) return rttr::variant();
    const JsonToken token = reader.Token();
    // Tested before the depth, because a closing bracket is no value: an empty array at the
    // deepest permitted level asks for an element one level further down and must still be
    // accepted.
    if (token == JsonToken::ArrayEnd) return rttr::variant();
    // Text the writer could not have made; a bound keeps the recursion off the stack's end.
    if (depth > JsonMapper::MaxNestingDepth)
        throw JsonException(String("Max allowed object depth reached while ") + String("trying to import into type ") +
                            TypeText(type));

    const TypeAdapter* adapter = FindAdapter(type);
    rttr::type valueType = type;
    const TypeAdapter* valueAdapter = adapter;
    const bool optional = adapter && adapter->Shape == TypeShape::Optional;
    // The content of an optional is read as its own type and wrapped by finish afterwards. Null is
    // judged by the outer type, so it does not reach the content's reader.
    if (optional) {
        valueType = adapter->Element;
        valueAdapter = FindAdapter(valueType);
    }
    auto finish = [&](rttr::variant v) { return optional ? adapter->Wrap(v) : v; };

    switch (token) {
    case JsonToken::ObjectStart: return finish(ReadObject(type, valueType, valueAdapter, reader, depth));
    case JsonToken::ArrayStart: return finish(ReadArray(type, valueType, valueAdapter, reader, depth));
    case JsonToken::Null:
        if (!IsNullable(type, adapter))
            throw JsonException(String("Can't assign null to an Instance of type ") + TypeText(type));
        // The adapter's Create supplies the type's empty value, so a null for an optional gives an
        // empty optional of the right type and not an untyped variant.
        if (adapter && adapter->Create) return adapter->Create();
        if (type == rttr::type::get<String>()) return String();
        return rttr::variant();
    case JsonToken::Int:
    case JsonToken::Long:
    case JsonToken::Float:
    case JsonToken::Double:
    case JsonToken::String:
    case JsonToken::Boolean: return finish(ReadScalar(type, valueType, valueAdapter, reader));
    default: return rttr::variant();
    }
}

}  // namespace

// Refuses null at the top level, whereas the overload that takes a writer accepts it and writes
// null.
String JsonMapper::ToJson(const rttr::variant& obj, bool pretty) {
    if (Engine::Boxed::IsNull(obj)) throw Engine::ArgumentNullException(String("obj"));
    MapperState& state = State();
    // Held for the whole walk, since all callers share the one writer. A custom exporter running
    // meanwhile must use the writer it is given: this mutex is not recursive, so calling this
    // overload again would not get past it.
    std::scoped_lock lock(state.staticWriterLock);
    JsonWriter& writer = state.staticWriter;
    // Clearing at the start, not at the end, also discards partial text left by an earlier call
    // that threw.
    writer.Reset();
    writer.PrettyPrint(pretty);
    WriteValue(obj, writer, 0);
    // The view points into the shared writer, so it is copied before the lock is released. The
    // text is ASCII, which lets each byte become one UTF-16 unit.
    const std::string_view text = writer.Ascii();
    return String(std::u16string(text.begin(), text.end()));
}

// Adds to whatever the caller's writer already holds, with no reset and no lock. Depth counts from
// 0 again, so a call made inside a custom exporter gets a full nesting limit of its own.
void JsonMapper::ToJson(const rttr::variant& obj, JsonWriter& writer) { WriteValue(obj, writer, 0); }

// Reads the first value of the text only. The result is an invalid variant when the reader finds
// no token.
rttr::variant JsonMapper::ToObject(const rttr::type& type, const String& json) {
    JsonReader reader(json);
    return ReadValue(type, reader, 0);
}

rttr::variant JsonMapper::ToObject(const rttr::type& type, const std::shared_ptr<Engine::TextReader>& reader) {
    JsonReader jsonReader(reader, false);
    return ReadValue(type, jsonReader, 0);
}

// Continues from the reader's current position and takes one value, so a custom caller can mix
// this with its own reading.
rttr::variant JsonMapper::ToObject(const rttr::type& type, JsonReader& reader) { return ReadValue(type, reader, 0); }

// The flag stays set after clearing. Later writes then pay for a lock and a lookup that finds
// nothing, but the result is the same as if nothing had been registered. Importers work alike.
void JsonMapper::UnRegisterExporters() {
    MapperState& state = State();
    std::unique_lock lock(state.customLock);
    state.customExporters.clear();
}

void JsonMapper::UnRegisterImporters() {
    MapperState& state = State();
    std::unique_lock lock(state.customLock);
    state.customImporters.clear();
}

bool JsonMapper::CheckIgnore(const rttr::type& attributeType) {
    return attributeType == rttr::type::get<JsonIgnoreAttribute>() ||
           attributeType == rttr::type::get<Engine::NonSerializedAttribute>();
}

// A second exporter for the same type replaces the first. The flag is raised after the entry is in
// place, so a thread that sees it set will find the entry once it has the lock.
void JsonMapper::AddExporter(const rttr::type& type, ExporterFunc exporter) {
    MapperState& state = State();
    std::unique_lock lock(state.customLock);
    state.customExporters[type.get_id()] = std::move(exporter);
    state.anyCustomExporter.store(true, std::memory_order_release);
}

// The first type is what the reader yields for the token, the second what the member needs;
// swapping them registers the opposite conversion.
void JsonMapper::AddImporter(const rttr::type& json, const rttr::type& value, ImporterFunc importer) {
    MapperState& state = State();
    std::unique_lock lock(state.customLock);
    state.customImporters[{json.get_id(), value.get_id()}] = std::move(importer);
    state.anyCustomImporter.store(true, std::memory_order_release);
}

void JsonMapper::ThrowNullCast(const rttr::type& type) {
    throw Engine::InvalidCastException(String("Null object cannot be converted to a value type ") + TypeText(type) +
                                       String("."));
}

}  // namespace Veko::Data::Json
