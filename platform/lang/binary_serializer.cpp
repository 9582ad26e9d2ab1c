/*
 * Turns an object graph held in an rttr::variant into tagged little-endian bytes and back.
 * Serialize puts a header (mark, version, flags, payload length) ahead of what Writer emits;
 * Deserialize checks that header and hands the payload to Reader. Writer::Value, Reader::Value and
 * Reader::Skip must agree on the layout behind each tag. Enumerations and records are stored under
 * type names, resolved on reading, and the record and container lookups are cached process-wide
 * under locks, so types should be registered and marked before they are first used here. Reader
 * fits a value to the slot it goes to, which lets a member's type differ from the one written.
 */
#include "platform/lang/binary_serializer.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/lang/boxed.h"
#include "platform/lang/date_time.h"
#include "platform/lang/decimal.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/reflection.h"
#include "platform/lang/time_span.h"
#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/color32.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"
#include "platform/math/vector3_int.h"
#include "platform/math/vector4.h"

namespace Engine {

namespace {
// Holds the types marked at run time, next to those that carry SerializableAttribute. The shared
// mutex lets lookups run side by side while marking takes it alone.
struct Marked {
    std::shared_mutex mutex;
    std::unordered_set<rttr::type::type_id> types;
};
Marked& MarkedTypes() {
    static Marked marked;
    return marked;
}
}  // namespace

// Call this before the type is first written or read: RecordCache asks IsSerializableType once per
// type and keeps the answer. Marking a type twice changes nothing, since the ids form a set.
void MarkSerializable(const rttr::type& type) {
    Marked& m = MarkedTypes();
    std::unique_lock lock(m.mutex);
    m.types.insert(type.get_id());
}

bool IsSerializableType(const rttr::type& type) {
    // The attribute is tried first, so attributed types are answered without touching the lock.
    if (Reflection::HasAttribute<SerializableAttribute>(Reflection::AttributesOf(type))) return true;
    Marked& m = MarkedTypes();
    std::shared_lock lock(m.mutex);
    return m.types.contains(type.get_id());
}

namespace {

// Raw, ReadString and the header code copy memory as it lies, so the machine's byte order becomes
// the order in the data.
static_assert(std::endian::native == std::endian::little, "the layout is little-endian; add byte swaps here");

using Reflection::TypeAdapter;
using Reflection::TypeShape;
using Reflection::AdapterDetail::FindAdapter;

constexpr std::array<uint8_t, 4> Magic = {'V', 'K', 'B', 'S'};

// One byte stands ahead of a value and says how to read what follows. The numbers are part of the
// stored form, so changing or reusing one makes existing data unreadable. A new tag needs a branch
// in Writer and a case in both Reader::Value and Reader::Skip. A bool is told by its tag alone and
// has no bytes after it.
enum class Tag : uint8_t {
    Null = 0x00,
    False = 0x01,
    True = 0x02,
    Char = 0x03,
    SByte = 0x04,
    Byte = 0x05,
    Int16 = 0x06,
    UInt16 = 0x07,
    Int32 = 0x08,
    UInt32 = 0x09,
    Int64 = 0x0A,
    UInt64 = 0x0B,
    Single = 0x0C,
    Double = 0x0D,
    Decimal = 0x0E,
    String = 0x0F,
    DateTime = 0x10,
    TimeSpan = 0x11,
    Enum = 0x20,
    Vector2 = 0x21,
    Vector3 = 0x22,
    Vector4 = 0x23,
    Quaternion = 0x24,
    Color = 0x25,
    Color32 = 0x26,
    Vector2Int = 0x27,
    Vector3Int = 0x28,
    Rect = 0x29,
    Bounds = 0x2A,
    Matrix4x4 = 0x2B,
    List = 0x30,
    Dictionary = 0x31,
    Record = 0x32,
};

// Being [[noreturn]], these let functions such as ContainerFor or Reader::Value end in a failure
// without a dummy return value.
[[noreturn]] void Fail(const String& message) { throw SerializationException(message); }
[[noreturn]] void Fail(const char* message) { throw SerializationException(String(message)); }

String Quoted(const rttr::type& t) { return String("'") + Boxed::FullTypeName(t) + String("'"); }

// ---- names ------------------------------------------------------------------------------------
// Records and enumerations go by their registered name; lists and dictionaries by a name built
// from their parts ("List<Engine.Int32>", "Dictionary<Engine.String,Engine.Object>"); optionals
// and shared references are transparent (their value's name).

String NameOf(const rttr::type& t);

// Recurses through NameOf, so nested parts are spelled out: a list of lists of int32_t becomes
// "List<List<Engine.Int32>>". The text is compared as a whole on reading, so even an added space
// would stop old data from matching.
String NameOfAdapted(const TypeAdapter& a) {
    switch (a.Shape) {
        case TypeShape::List: return String("List<") + NameOf(a.Element) + String(">");
        case TypeShape::Dictionary:
            return String("Dictionary<") + NameOf(a.Key) + String(",") + NameOf(a.Element) + String(">");
        case TypeShape::Optional:
        case TypeShape::Reference: return NameOf(a.Element);
        case TypeShape::Enum: break;
    }
    return Boxed::FullTypeName(a.Type);
}

String NameOf(const rttr::type& t) {
    // A variant slot takes values of differing types, so it gets a fixed name before the adapters
    // are consulted.
    if (t == rttr::type::get<rttr::variant>()) return String("Engine.Object");
    if (const TypeAdapter* a = FindAdapter(t)) return NameOfAdapted(*a);
    return Boxed::FullTypeName(t);
}

// Containers by name, rebuilt when a new description arrives.
class ContainerIndex {
public:
    // Finds the container description for a name read from the data, or null. The usual case needs
    // the shared lock alone. When the generation differs, the exclusive lock is taken and the test
    // repeated, because another thread may have rebuilt the index between the two locks.
    const TypeAdapter* Find(const std::string& name) {
        const uint64_t generation = Reflection::AdapterDetail::AdapterGeneration();
        {
            std::shared_lock lock(mutex_);
            if (generation_ == generation) return Lookup(name);
        }
        std::unique_lock lock(mutex_);
        if (generation_ != generation) {
            byName_.clear();
            // Two descriptions can share a name, as optionals and references are transparent: a
            // list of T and a list of shared references to T are both "List<T>". emplace keeps the
            // first one met.
            for (const TypeAdapter* a : Reflection::AdapterDetail::AllAdapters())
                if (a->Shape == TypeShape::List || a->Shape == TypeShape::Dictionary)
                    byName_.emplace(NameOfAdapted(*a).ToUtf8(), a);
            generation_ = generation;
        }
        return Lookup(name);
    }

private:
    const TypeAdapter* Lookup(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }
    std::shared_mutex mutex_;
    // Starts at the largest value so that the first Find sees a mismatch and builds the index.
    uint64_t generation_ = ~uint64_t{0};
    std::unordered_map<std::string, const TypeAdapter*> byName_;
};

ContainerIndex& Containers() {
    static ContainerIndex index;
    return index;
}

// The written name of a container description, built once (descriptions are never removed).
const std::string& ContainerName(const TypeAdapter& a) {
    static std::shared_mutex mutex;
    static std::unordered_map<const TypeAdapter*, std::string> names;
    {
        std::shared_lock lock(mutex);
        auto it = names.find(&a);
        // The reference stays good after the lock is gone: entries are not erased, and an
        // unordered_map does not move its elements when it grows.
        if (it != names.end()) return it->second;
    }
    std::string name = NameOfAdapted(a).ToUtf8();
    std::unique_lock lock(mutex);
    // The name was built outside the lock, so two threads may arrive with the same one; emplace
    // keeps the first and both get that entry.
    return names.emplace(&a, std::move(name)).first->second;
}

// ---- record members ---------------------------------------------------------------------------

struct RecordInfo {
    rttr::type type = rttr::type::get<void>();
    bool serializable = false;
    std::string name;                                      // registered name, UTF-8
    std::vector<Reflection::Member> members;               // written, in member order
    std::vector<std::string> names;                        // their names, UTF-8
    // Gives an index that is valid in both members and names; Of extends the two vectors together,
    // so they must stay the same length.
    std::unordered_map<std::string, std::size_t> byName;  // first of each name
};

// Per-type record descriptions, built once; by type and by registered name.
class RecordCache {
public:
    // Returns the description of a type, building it on the first request. The building runs
    // without the lock, so two threads may do it at once; the first to store wins and the other
    // copy is discarded. Entries sit behind unique_ptr and are not removed, so the returned
    // reference outlasts growth of the map.
    const RecordInfo& Of(const rttr::type& type) {
        {
            std::shared_lock lock(mutex_);
            auto it = byType_.find(type.get_id());
            if (it != byType_.end()) return *it->second;
        }
        auto info = std::make_unique<RecordInfo>();
        info->type = type;
        // A type that is not serializable still gets an entry, with no members. WriteRecord and
        // ReadRecord look at this flag and refuse it.
        info->serializable = type.is_class() && IsSerializableType(type);
        info->name = Boxed::FullTypeName(type).ToUtf8();
        const auto flags = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;
        if (info->serializable)
            for (const Reflection::Member& m : Reflection::Members(type, flags)) {
                // Reading has to set what writing stored, so members that cannot be written to are
                // left out on both sides.
                if (!m.CanWrite() || m.HasAttribute<NonSerializedAttribute>()) continue;
                std::string name = m.Name().ToUtf8();
                if (info->byName.contains(name)) continue;  // a derived member hides the base one
                info->byName.emplace(name, info->members.size());
                info->members.push_back(m);
                info->names.push_back(std::move(name));
            }
        std::unique_lock lock(mutex_);
        auto [it, added] = byType_.emplace(type.get_id(), std::move(info));
        return *it->second;
    }
    // Null for a name no registered type has.
    const RecordInfo* Named(std::string_view name) {
        {
            std::shared_lock lock(mutex_);
            auto it = byName_.find(std::string(name));
            if (it != byName_.end()) return it->second;
        }
        const rttr::type t = Reflection::FindType(String(name));
        // The shared lock above must be released by now: Of locks the same mutex_, and
        // std::shared_mutex may not be locked again by the thread that holds it.
        const RecordInfo* info = t.is_valid() ? &Of(t) : nullptr;
        std::unique_lock lock(mutex_);
        // A failed search is stored too, as null, and later requests for that name are answered
        // from here. Types must therefore be registered before data naming them is read.
        byName_.emplace(std::string(name), info);
        return info;
    }

private:
    std::shared_mutex mutex_;
    std::unordered_map<rttr::type::type_id, std::unique_ptr<RecordInfo>> byType_;
    // Points into the records owned by byType_, which hold their addresses for the life of the
    // cache.
    std::unordered_map<std::string, const RecordInfo*> byName_;
};

RecordCache& Records() {
    static RecordCache cache;
    return cache;
}

// The type behind a reference (a std::cref of a class, a shared_ptr): the object's run-time type.
rttr::type ValueTypeOf(const rttr::variant& v) {
    const rttr::type t = v.get_type();
    // Asking for the run-time type means that a derived object held through a base reference is
    // written as the derived record, not as its base.
    if (t.is_wrapper() || t.is_pointer()) return Boxed::RuntimeType(v).get_raw_type();
    return t;
}

// Gives a T inside v without copying it, whether v holds the T itself or something rttr can view
// as one, such as a reference. The result points into what v holds, so v must outlive it.
// InvalidCastException is thrown when no such view exists.
template <typename T>
const T& ViewAs(const rttr::variant& v) {
    if (v.get_type() == rttr::type::get<T>()) return v.get_value<T>();
    const T* p = rttr::instance(v).try_convert<T>();
    if (!p) throw InvalidCastException();
    return *p;
}

// ---- writing ----------------------------------------------------------------------------------

class Writer {
public:
    // Appends to the caller's buffer, which already holds the header and must outlive the Writer.
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}

    void Value(const rttr::variant& v) {
        const rttr::type held = v.get_type();
        // Plain numbers and texts (the bulk of most objects) cannot be null references.
        if ((held.is_arithmetic() || held == rttr::type::get<String>()) && WriteScalar(v, held)) return;
        // Nulls are settled before ValueTypeOf, so from here on a reference is taken to have an
        // object behind it.
        if (Boxed::IsNull(v)) return Put(Tag::Null);
        const rttr::type t = ValueTypeOf(v);
        // Second attempt, now with the type behind a reference: a std::cref of an int32_t fails
        // the arithmetic test above and is written here. The math types also come through this
        // call.
        if (WriteScalar(v, t)) return;
        if (t == rttr::type::get<rttr::variant>()) return Value(v.get_value<rttr::variant>());
        const TypeAdapter* a = FindAdapter(t);
        // An optional leaves no mark of its own in the data; what Unwrap yields is written as if
        // it stood alone. Reader wraps it again when the slot calls for it.
        if (a && a->Shape == TypeShape::Optional) return Value(a->Unwrap(v));
        if (t.is_enumeration()) return WriteEnum(v, t, a);
        // Depth counts containers and records. Scalars, enumerations and unwrapped optionals have
        // returned before this point.
        Enter(t);
        if (a && a->Shape == TypeShape::List) WriteContainer(Tag::List, v, *a);
        else if (a && a->Shape == TypeShape::Dictionary) WriteContainer(Tag::Dictionary, v, *a);
        else if (t.is_sequential_container() || t.is_associative_container())
            Fail(String("Type ") + Quoted(t) + String(" is not described for serialisation: call "
                                                      "Engine::Reflection::RegisterType for it."));
        else WriteRecord(v, t);
        // An exception skips this, which does no harm because Serialize creates a Writer for a
        // single call.
        --depth_;
    }

private:
    void Put(Tag tag) { out_.push_back(static_cast<uint8_t>(tag)); }
    template <typename T>
    void Raw(const T& value) {
        // The bytes are taken straight from memory, so sizeof(T) is part of the format: passing a
        // different integer width here changes the layout.
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const uint8_t*>(&value);
        out_.insert(out_.end(), p, p + sizeof(T));
    }
    // The fold over the comma operator runs left to right, so the arguments land in the data in
    // the order given. Reader has to take them in that same order.
    template <typename... F>
    void Floats(Tag tag, F... values) {
        Put(tag);
        (Raw(static_cast<float>(values)), ...);
    }
    void Name(const String& name) { Name(name.ToUtf8()); }
    void Name(const std::string& utf8) {
        // The length goes out as two bytes, so 65535 bytes of UTF-8 is the limit. Without the test
        // the cast would wrap and the reader would lose its place.
        if (utf8.size() > std::numeric_limits<uint16_t>::max()) Fail("A type or member name is too long to write.");
        Raw(static_cast<uint16_t>(utf8.size()));
        out_.insert(out_.end(), utf8.begin(), utf8.end());
    }
    void Count(std::size_t n) {
        if (n > std::numeric_limits<uint32_t>::max()) Fail("A collection is too large to write.");
        Raw(static_cast<uint32_t>(n));
    }
    void Enter(const rttr::type& t) {
        // There is no table of objects already written, so an object reached through two
        // references is written twice, and a cycle would recurse until the stack ran out. This
        // limit ends it with an exception naming the type.
        if (++depth_ > BinarySerializer::MaxDepth)
            Fail(String("Objects nest deeper than 100 levels (a cycle of references?) at type ") + Quoted(t) +
                 String("."));
    }

    // Writes v when t is one of the fixed types and returns true. On false nothing has been
    // appended, which is what allows Value to go on and try other forms.
    bool WriteScalar(const rttr::variant& v, const rttr::type& t) {
        using R = rttr::type;
        if (t == R::get<String>()) {
            const String& s = ViewAs<String>(v);
            // A null String and an empty one are kept apart: null becomes the Null tag, while
            // empty becomes the String tag with a count of 0.
            if (s.IsNull()) {
                Put(Tag::Null);
                return true;
            }
            Put(Tag::String);
            // The count is in UTF-16 units, not bytes: "ab" writes 2 and then 4 bytes. ReadString
            // and Skip double it again.
            Count(s.View().size());
            const auto* p = reinterpret_cast<const uint8_t*>(s.View().data());
            out_.insert(out_.end(), p, p + s.View().size() * sizeof(char16_t));
        } else if (t == R::get<bool>()) Put(ViewAs<bool>(v) ? Tag::True : Tag::False);
        else if (t == R::get<int32_t>()) Fixed(Tag::Int32, ViewAs<int32_t>(v));
        else if (t == R::get<float>()) Fixed(Tag::Single, ViewAs<float>(v));
        else if (t == R::get<double>()) Fixed(Tag::Double, ViewAs<double>(v));
        else if (t == R::get<int64_t>()) Fixed(Tag::Int64, ViewAs<int64_t>(v));
        else if (t == R::get<char16_t>()) Fixed(Tag::Char, static_cast<uint16_t>(ViewAs<char16_t>(v)));
        else if (t == R::get<uint8_t>()) Fixed(Tag::Byte, ViewAs<uint8_t>(v));
        else if (t == R::get<int8_t>()) Fixed(Tag::SByte, ViewAs<int8_t>(v));
        else if (t == R::get<int16_t>()) Fixed(Tag::Int16, ViewAs<int16_t>(v));
        else if (t == R::get<uint16_t>()) Fixed(Tag::UInt16, ViewAs<uint16_t>(v));
        else if (t == R::get<uint32_t>()) Fixed(Tag::UInt32, ViewAs<uint32_t>(v));
        else if (t == R::get<uint64_t>()) Fixed(Tag::UInt64, ViewAs<uint64_t>(v));
        else if (t == R::get<Decimal>()) Fixed(Tag::Decimal, Decimal::GetBits(ViewAs<Decimal>(v)));
        else if (t == R::get<DateTime>()) {
            const DateTime& d = ViewAs<DateTime>(v);
            // Ticks come first and the kind follows as one more byte, the order ReadDateTime
            // expects.
            Fixed(Tag::DateTime, d.Ticks());
            Raw(static_cast<uint8_t>(d.Kind()));
        } else if (t == R::get<TimeSpan>()) Fixed(Tag::TimeSpan, ViewAs<TimeSpan>(v).Ticks());
        else return WriteMath(v, t);
        return true;
    }
    template <typename T>
    void Fixed(Tag tag, const T& value) {
        Put(tag);
        Raw(value);
    }

    bool WriteMath(const rttr::variant& v, const rttr::type& t) {
        using R = rttr::type;
        if (t == R::get<Vector3>()) {
            const auto& p = ViewAs<Vector3>(v);
            Floats(Tag::Vector3, p.X, p.Y, p.Z);
        } else if (t == R::get<Vector2>()) {
            const auto& p = ViewAs<Vector2>(v);
            Floats(Tag::Vector2, p.X, p.Y);
        } else if (t == R::get<Vector4>()) {
            const auto& p = ViewAs<Vector4>(v);
            Floats(Tag::Vector4, p.X, p.Y, p.Z, p.W);
        } else if (t == R::get<Quaternion>()) {
            const auto& p = ViewAs<Quaternion>(v);
            Floats(Tag::Quaternion, p.X, p.Y, p.Z, p.W);
        } else if (t == R::get<Color>()) {
            const auto& p = ViewAs<Color>(v);
            Floats(Tag::Color, p.R, p.G, p.B, p.A);
        } else if (t == R::get<Color32>()) {
            const auto& p = ViewAs<Color32>(v);
            Fixed(Tag::Color32, std::array<uint8_t, 4>{p.R, p.G, p.B, p.A});
        } else if (t == R::get<Vector2Int>()) {
            const auto& p = ViewAs<Vector2Int>(v);
            Fixed(Tag::Vector2Int, std::array<int32_t, 2>{p.X, p.Y});
        } else if (t == R::get<Vector3Int>()) {
            const auto& p = ViewAs<Vector3Int>(v);
            Fixed(Tag::Vector3Int, std::array<int32_t, 3>{p.X, p.Y, p.Z});
        } else if (t == R::get<Rect>()) {
            const auto& p = ViewAs<Rect>(v);
            Floats(Tag::Rect, p.X(), p.Y(), p.Width(), p.Height());
        } else if (t == R::get<Bounds>()) {
            const auto& p = ViewAs<Bounds>(v);
            // Stored as centre and size, the pair that ReadBounds passes to the Bounds
            // constructor.
            const Vector3 c = p.Center(), s = p.Size();
            Floats(Tag::Bounds, c.X, c.Y, c.Z, s.X, s.Y, s.Z);
        } else if (t == R::get<Matrix4x4>()) {
            const auto& m = ViewAs<Matrix4x4>(v);
            // Goes column by column: M00, M10, M20, M30, then M01 and so on. The pointer list in
            // ReadMatrix repeats this order, so the two must change together.
            Floats(Tag::Matrix4x4, m.M00, m.M10, m.M20, m.M30, m.M01, m.M11, m.M21, m.M31, m.M02, m.M12, m.M22,
                   m.M32, m.M03, m.M13, m.M23, m.M33);
        } else {
            return false;
        }
        return true;
    }

    void WriteEnum(const rttr::variant& v, const rttr::type& t, const TypeAdapter* a) {
        if (!a || a->Shape != TypeShape::Enum)
            Fail(String("Enumeration ") + Quoted(t) + String(" is not described for serialisation: call "
                                                             "Engine::Reflection::RegisterType for it."));
        // The layout is tag, type name, number. Constants are stored by number and not by name, so
        // renaming one leaves old data readable while renumbering changes its meaning.
        Put(Tag::Enum);
        Name(Boxed::FullTypeName(t));
        // When v holds a reference, the enumeration value is taken out first so that ToNumber
        // receives a plain one. ReadEnum and Skip expect the number to fill eight bytes.
        Raw(a->ToNumber(v.get_type() == t ? v : v.extract_wrapped_value()));
    }

    void WriteContainer(Tag tag, const rttr::variant& v, const TypeAdapter& a) {
        Put(tag);
        Name(ContainerName(a));
        CountingWalk(v, a);
    }
    // Containers walk once: the count is patched in after the elements.
    void CountingWalk(const rttr::variant& v, const TypeAdapter& a) {
        // Kept as an offset, not a pointer, because the elements appended below can make out_
        // reallocate.
        const std::size_t countAt = out_.size();
        Raw(uint32_t{0});
        Counter counter{*this};
        a.Walk(v, counter);
        if (counter.n > std::numeric_limits<uint32_t>::max()) Fail("A collection is too large to write.");
        const auto n = static_cast<uint32_t>(counter.n);
        std::memcpy(out_.data() + countAt, &n, sizeof n);
    }
    // Receives what a container's Walk visits and sends it back through Writer::Value, which is
    // how containers nest. A pair counts once although two values are written, matching the loop
    // in ReadDictionary. With 64 bits, n can pass the 32-bit limit and be caught afterwards
    // instead of wrapping.
    struct Counter final : Reflection::ElementVisitor {
        explicit Counter(Writer& w) : writer(w) {}
        void Element(const rttr::variant& value) override {
            ++n;
            writer.Value(value);
        }
        void Pair(const rttr::variant& key, const rttr::variant& value) override {
            ++n;
            writer.Value(key);
            writer.Value(value);
        }
        Writer& writer;
        uint64_t n = 0;
    };

    // Writes tag, type name and member count, then a name and a value for each member. The names
    // let ReadRecord match members whatever their order and step over those the type no longer
    // has.
    void WriteRecord(const rttr::variant& v, const rttr::type& t) {
        const RecordInfo& info = Records().Of(t);
        if (!info.serializable) Fail(String("Type ") + Quoted(t) + String(" is not marked as serializable."));
        Put(Tag::Record);
        Name(info.name);
        Count(info.members.size());
        const rttr::instance target(v);
        for (std::size_t i = 0; i < info.members.size(); ++i) {
            Name(info.names[i]);
            // Recurses with the member's own value, so a null member is written as Null and a
            // nested object as a record of its own.
            Value(info.members[i].Property().get_value(target));
        }
    }

    std::vector<uint8_t>& out_;
    int32_t depth_ = 0;
};

// ---- reading ----------------------------------------------------------------------------------

class Reader {
public:
    // Holds a view, not a copy. The bytes must outlive the Reader, and the names returned by
    // NameText point into them.
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Does not underflow, because pos_ is advanced after a check that enough bytes remain.
    std::size_t Left() const { return bytes_.size() - pos_; }

    // A value fitted to `expected` (rttr::variant: any).
    rttr::variant Value(const rttr::type& expected) {
        const Tag tag = static_cast<Tag>(Byte());
        // The byte may be a number that no Tag has. The switch leaves out a default, so such a
        // value falls through to the failure below, where pos_ - 1 is the tag's offset within the
        // payload.
        switch (tag) {
            case Tag::Null: return Fit(rttr::variant(), expected);
            case Tag::False: return Fit(false, expected);
            case Tag::True: return Fit(true, expected);
            case Tag::Char: return Fit(static_cast<char16_t>(Raw<uint16_t>()), expected);
            case Tag::SByte: return Fit(Raw<int8_t>(), expected);
            case Tag::Byte: return Fit(Raw<uint8_t>(), expected);
            case Tag::Int16: return Fit(Raw<int16_t>(), expected);
            case Tag::UInt16: return Fit(Raw<uint16_t>(), expected);
            case Tag::Int32: return Fit(Raw<int32_t>(), expected);
            case Tag::UInt32: return Fit(Raw<uint32_t>(), expected);
            case Tag::Int64: return Fit(Raw<int64_t>(), expected);
            case Tag::UInt64: return Fit(Raw<uint64_t>(), expected);
            case Tag::Single: return Fit(Raw<float>(), expected);
            case Tag::Double: return Fit(Raw<double>(), expected);
            case Tag::Decimal: return Fit(ReadDecimal(), expected);
            case Tag::String: return Fit(ReadString(), expected);
            case Tag::DateTime: return Fit(ReadDateTime(), expected);
            case Tag::TimeSpan: return Fit(TimeSpan(Raw<int64_t>()), expected);
            case Tag::Enum: return Fit(ReadEnum(), expected);
            case Tag::Vector2: return Fit(Vector2{F(), F()}, expected);
            case Tag::Vector3: return Fit(Vector3{F(), F(), F()}, expected);
            case Tag::Vector4: return Fit(Vector4{F(), F(), F(), F()}, expected);
            case Tag::Quaternion: return Fit(Quaternion{F(), F(), F(), F()}, expected);
            case Tag::Color: return Fit(Color{F(), F(), F(), F()}, expected);
            case Tag::Color32: return Fit(Color32{U8(), U8(), U8(), U8()}, expected);
            case Tag::Vector2Int: return Fit(Vector2Int{I32(), I32()}, expected);
            case Tag::Vector3Int: return Fit(Vector3Int{I32(), I32(), I32()}, expected);
            case Tag::Rect: return Fit(Rect{F(), F(), F(), F()}, expected);
            case Tag::Bounds: return Fit(ReadBounds(), expected);
            case Tag::Matrix4x4: return Fit(ReadMatrix(), expected);
            case Tag::List: return Nested([&] { return ReadList(expected); });
            case Tag::Dictionary: return Nested([&] { return ReadDictionary(expected); });
            case Tag::Record: return Nested([&] { return ReadRecord(expected); });
        }
        Fail(String("Unknown value tag ") + String(std::to_string(static_cast<int>(tag))) + String(" at byte ") +
             String(std::to_string(pos_ - 1)) + String("."));
    }

    // Walks a value without creating anything (a member the type lacks).
    void Skip() {
        // The sizes must match what Writer puts behind each tag: Vector3 is three floats, so 12
        // bytes. A wrong size would make the next member name start in the middle of this value.
        const Tag tag = static_cast<Tag>(Byte());
        switch (tag) {
            case Tag::Null:
            case Tag::False:
            case Tag::True: return;
            case Tag::SByte:
            case Tag::Byte: return Need(1);
            case Tag::Char:
            case Tag::Int16:
            case Tag::UInt16: return Need(2);
            case Tag::Int32:
            case Tag::UInt32:
            case Tag::Single:
            case Tag::Color32: return Need(4);
            case Tag::Int64:
            case Tag::UInt64:
            case Tag::Double:
            case Tag::TimeSpan:
            case Tag::Vector2:
            case Tag::Vector2Int: return Need(8);
            // Dates and decimals are run through their readers, so a damaged one is reported even
            // when its member is being passed over.
            case Tag::DateTime: (void)ReadDateTime(); return;
            case Tag::Decimal: (void)ReadDecimal(); return;
            case Tag::Vector3:
            case Tag::Vector3Int: return Need(12);
            case Tag::Vector4:
            case Tag::Quaternion:
            case Tag::Color:
            case Tag::Rect: return Need(16);
            case Tag::Bounds: return Need(24);
            case Tag::Matrix4x4: return Need(64);
            case Tag::String: return Need(2 * static_cast<std::size_t>(CountOf(2)));
            case Tag::Enum:
                (void)NameText();
                return Need(8);
            case Tag::List:
            case Tag::Dictionary:
            case Tag::Record: {
                Enter();
                (void)NameText();
                // The least an entry can take: a list element is at least a tag, a dictionary
                // entry two tags, and a record member a two-byte name length plus a tag.
                const std::size_t perEntry = tag == Tag::List ? 1 : tag == Tag::Dictionary ? 2 : 3;
                const uint32_t n = CountOf(perEntry);
                for (uint32_t i = 0; i < n; ++i) {
                    if (tag == Tag::Record) (void)NameText();
                    else if (tag == Tag::Dictionary) Skip();
                    // For a dictionary this takes the value; the key was passed over just above.
                    Skip();
                }
                --depth_;
                return;
            }
        }
        Fail(String("Unknown value tag ") + String(std::to_string(static_cast<int>(tag))) + String("."));
    }

private:
    void Need(std::size_t n) {
        // Comparing with Left() avoids computing pos_ + n, which could overflow for a huge n.
        if (n > Left()) Fail("The serialised data ends too early (truncated).");
        pos_ += n;
    }
    uint8_t Byte() {
        if (Left() < 1) Fail("The serialised data ends too early (truncated).");
        return bytes_[pos_++];
    }
    template <typename T>
    T Raw() {
        if (Left() < sizeof(T)) Fail("The serialised data ends too early (truncated).");
        T value;
        // Values follow one another without padding, so pos_ may be unaligned for T; memcpy copes
        // with that where a pointer cast would not.
        std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }
    float F() { return Raw<float>(); }
    uint8_t U8() { return Raw<uint8_t>(); }
    int32_t I32() { return Raw<int32_t>(); }

    // A count whose entries take at least `minBytes` each must fit in what is left.
    uint32_t CountOf(std::size_t minBytes) {
        const uint32_t n = Raw<uint32_t>();
        // Multiplied in 64 bits: a count of 0x80000000 with 2 bytes per entry would become 0 in 32
        // bits and pass. Because of this test, ReadString cannot allocate for more text than the
        // data still contains.
        if (static_cast<uint64_t>(n) * minBytes > Left())
            Fail(String("A count of ") + String(std::to_string(n)) +
                 String(" runs past the end of the serialised data."));
        return n;
    }
    std::string_view NameText() {
        const uint16_t n = Raw<uint16_t>();
        if (n > Left()) Fail("A name runs past the end of the serialised data.");
        std::string_view s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    void Enter() {
        if (++depth_ > BinarySerializer::MaxDepth) Fail("The serialised objects nest deeper than 100 levels.");
    }
    template <typename F>
    rttr::variant Nested(F&& read) {
        Enter();
        // If read throws, depth_ stays raised; the exception ends the whole read, so the Reader is
        // not used again.
        rttr::variant v = read();
        --depth_;
        return v;
    }

    String ReadString() {
        const uint32_t n = CountOf(2);
        std::u16string text(n, u'\0');
        std::memcpy(text.data(), bytes_.data() + pos_, 2 * static_cast<std::size_t>(n));
        pos_ += 2 * static_cast<std::size_t>(n);
        return String(std::move(text));
    }
    Decimal ReadDecimal() {
        const auto bits = Raw<std::array<int32_t, 4>>();
        const auto flags = static_cast<uint32_t>(bits[3]);
        // In the fourth word, bits 16 to 23 and bit 31 may be set and the rest must be zero. Bits
        // 16 to 23 may hold at most 28: 0x00020000 passes with 2, while 0x001D0000 holds 29 and
        // fails.
        if ((flags & 0x7F00FFFFu) != 0 || ((flags >> 16) & 0xFF) > 28) Fail("A decimal value is damaged.");
        return Decimal(std::span<const int32_t>(bits));
    }
    DateTime ReadDateTime() {
        const auto ticks = Raw<int64_t>();
        const auto kind = Raw<uint8_t>();
        // Checked before the constructor and the cast to DateTimeKind, so damaged data is reported
        // as a SerializationException.
        if (ticks < 0 || ticks > DateTime::MaxTicks || kind > 2) Fail("A date value is damaged.");
        return DateTime(ticks, static_cast<DateTimeKind>(kind));
    }
    Bounds ReadBounds() {
        // Braces: the reads must happen in order.
        const Vector3 c{F(), F(), F()};
        const Vector3 s{F(), F(), F()};
        return Bounds(c, s);
    }
    Matrix4x4 ReadMatrix() {
        Matrix4x4 m;
        for (float* f : {&m.M00, &m.M10, &m.M20, &m.M30, &m.M01, &m.M11, &m.M21, &m.M31, &m.M02, &m.M12, &m.M22,
                         &m.M32, &m.M03, &m.M13, &m.M23, &m.M33})
            *f = F();
        return m;
    }

    rttr::variant ReadEnum() {
        const std::string_view name = NameText();
        const int64_t number = Raw<int64_t>();
        const rttr::type t = Reflection::FindType(String(name));
        const TypeAdapter* a = t.is_valid() ? FindAdapter(t) : nullptr;
        // The name must belong to a registered enumeration that also has an enum adapter, since
        // FromNumber does the conversion. A record's name found here fails in the same way as an
        // unknown one.
        if (!t.is_valid() || !t.is_enumeration() || !a || a->Shape != TypeShape::Enum)
            Fail(String("Unknown enumeration '") + String(name) + String("'."));
        return a->FromNumber(number);
    }

    // The container to fill: the expected one when it is a container of that shape (its
    // elements are then converted), else the one the bytes name.
    const TypeAdapter& ContainerFor(const rttr::type& expected, TypeShape shape, std::string_view name) {
        // The loop that follows looks through optionals and references, so a slot for an optional
        // list still finds the list. When the slot decides, the stored name is not looked up: a
        // member changed from a list of int32_t to a list of int64_t reads old data, its elements
        // being widened one by one.
        const TypeAdapter* a = expected.is_valid() ? FindAdapter(expected) : nullptr;
        while (a && (a->Shape == TypeShape::Optional || a->Shape == TypeShape::Reference)) a = FindAdapter(a->Element);
        if (a && a->Shape == shape) return *a;
        const TypeAdapter* named = Containers().Find(std::string(name));
        if (!named || named->Shape != shape) Fail(String("Unknown collection type '") + String(name) + String("'."));
        return *named;
    }

    rttr::variant ReadList(const rttr::type& expected) {
        // The name has to be taken before the count, as that is their order in the data.
        const TypeAdapter& a = ContainerFor(expected, TypeShape::List, NameText());
        const uint32_t n = CountOf(1);
        rttr::variant list = a.Create();
        for (uint32_t i = 0; i < n; ++i) {
            rttr::variant e = Value(a.Element);
            a.Append(list, e);
        }
        return Fit(std::move(list), expected);
    }

    rttr::variant ReadDictionary(const rttr::type& expected) {
        const TypeAdapter& a = ContainerFor(expected, TypeShape::Dictionary, NameText());
        const uint32_t n = CountOf(2);
        rttr::variant map = a.Create();
        for (uint32_t i = 0; i < n; ++i) {
            rttr::variant k = Value(a.Key);
            if (Boxed::IsNull(k)) Fail("A dictionary key is null.");
            rttr::variant v = Value(a.Element);
            try {
                // A repeated key shows up as ArgumentException from Add. It is turned into
                // SerializationException so that bad data reaches the caller as one kind of error.
                a.Add(map, k, v);
            } catch (const ArgumentException&) {
                Fail(String("A dictionary key appears twice: '") + Boxed::ToString(k) + String("'."));
            }
        }
        return Fit(std::move(map), expected);
    }

    rttr::variant ReadRecord(const rttr::type& expected) {
        const std::string_view name = NameText();
        const RecordInfo* record = Records().Named(name);
        // Both tests come before CreateInstance, so no constructor runs for a type that is unknown
        // or not marked.
        if (!record) Fail(String("Unknown type '") + String(name) + String("'."));
        if (!record->serializable) Fail(String("Type '") + String(name) + String("' is not marked as serializable."));
        const rttr::type t = record->type;
        const uint32_t n = CountOf(3);
        rttr::variant obj;
        try {
            // The parameterless constructor runs first, so members that the data lacks keep the
            // values it gave them.
            obj = Reflection::CreateInstance(t);
        } catch (const MissingMethodException&) {
            Fail(String("Type '") + String(name) + String("' has no parameterless constructor."));
        }
        const RecordInfo& info = *record;
        // Refers to obj, which must stay where it is until the members have been set; it is moved
        // out in the final return.
        const rttr::instance target(obj);
        std::string member;
        for (uint32_t i = 0; i < n; ++i) {
            member.assign(NameText());
            auto it = info.byName.find(member);
            if (it == info.byName.end()) {
                // The value of an unknown member must still be consumed, or its bytes would be
                // taken for the next member's name.
                Skip();
                continue;
            }
            const Reflection::Member& m = info.members[it->second];
            rttr::variant value = Value(m.Type());
            if (m.Property().set_value(target, value)) continue;  // the value already has the member's type
            try {
                // Fallback for a value that set_value refused. A failure is reported with both
                // member and type names, which the caught exception need not contain.
                m.SetValue(target, value);
            } catch (const ArgumentException&) {
                Fail(String("Member '") + String(member) + String("' of '") + String(name) +
                     String("' cannot hold the value read."));
            }
        }
        return Fit(std::move(obj), expected);
    }

    // ---- fitting a value to the slot it goes to ----

    template <typename T>
    static rttr::variant Fit(T value, const rttr::type& expected) {
        return FitVariant(rttr::variant(std::move(value)), expected);
    }
    static rttr::variant Fit(rttr::variant value, const rttr::type& expected) {
        return FitVariant(std::move(value), expected);
    }

    // Makes v fit a slot of type expected, trying in turn an exact match, null handling, an
    // optional's inner type, unwrapping a reference, Boxed::AsType and finally Widen. An invalid
    // or variant expected type accepts v as it is. When nothing fits it throws, so a returned
    // value has passed one of these steps.
    static rttr::variant FitVariant(rttr::variant v, const rttr::type& expected) {
        if (!expected.is_valid() || expected == rttr::type::get<rttr::variant>()) return v;
        // A wrapper of the right type is held back here because it may contain null; it is
        // returned after the null test.
        if (v.is_valid() && v.get_type() == expected && !expected.is_wrapper()) return v;
        const TypeAdapter* a = FindAdapter(expected);
        // Null has a form in some slots: a null String, an empty optional or reference, a null
        // pointer. A plain value slot such as int32_t has none, so the read fails.
        if (Boxed::IsNull(v)) {
            if (expected == rttr::type::get<String>()) return String();
            if (a && (a->Shape == TypeShape::Optional || a->Shape == TypeShape::Reference)) return a->Create();
            if (expected.is_wrapper() || expected.is_pointer()) return Boxed::AsType(v, expected);
            Fail(String("Null cannot be stored in a ") + Quoted(expected) + String("."));
        }
        if (v.get_type() == expected) return v;
        if (a && a->Shape == TypeShape::Optional) {
            // Fits the inner value first and then wraps it: an int16_t 7 going to an optional
            // int32_t becomes the int32_t 7 and then the optional.
            rttr::variant inner = FitVariant(std::move(v), a->Element);
            return a->Wrap(inner);
        }
        // A record created behind a shared reference, stored by value.
        if (v.get_type().is_wrapper() && v.get_type().get_wrapped_type().get_raw_type() == expected)
            return v.extract_wrapped_value();
        // An invalid result from AsType or Widen means "no conversion", not an error, so the next
        // attempt can follow.
        rttr::variant converted = Boxed::AsType(v, expected);
        if (converted.is_valid()) return converted;
        converted = Widen(v, expected);
        if (converted.is_valid()) return converted;
        Fail(String("A ") + Quoted(ValueTypeOf(v)) + String(" cannot be stored in a ") + Quoted(expected) + String("."));
    }

    // Integers into any integer type that holds the value, integers and floats into wider floats.
    static rttr::variant Widen(const rttr::variant& v, const rttr::type& to) {
        const rttr::type from = v.get_type();
        // The source is put into the 64-bit type of its own signedness, which holds it exactly.
        // Past the chain below exactly one of the two optionals is set, since the other branches
        // return.
        std::optional<int64_t> signedValue;
        std::optional<uint64_t> unsignedValue;
        if (from == rttr::type::get<int8_t>()) signedValue = v.get_value<int8_t>();
        else if (from == rttr::type::get<int16_t>()) signedValue = v.get_value<int16_t>();
        else if (from == rttr::type::get<int32_t>()) signedValue = v.get_value<int32_t>();
        else if (from == rttr::type::get<int64_t>()) signedValue = v.get_value<int64_t>();
        else if (from == rttr::type::get<uint8_t>()) unsignedValue = v.get_value<uint8_t>();
        else if (from == rttr::type::get<uint16_t>()) unsignedValue = v.get_value<uint16_t>();
        else if (from == rttr::type::get<uint32_t>()) unsignedValue = v.get_value<uint32_t>();
        else if (from == rttr::type::get<uint64_t>()) unsignedValue = v.get_value<uint64_t>();
        else if (from == rttr::type::get<float>() && to == rttr::type::get<double>())
            return static_cast<double>(v.get_value<float>());
        else return rttr::variant();
        // The pointer argument carries the type T and is not dereferenced; it spares the callers
        // the template operator() syntax.
        auto as = [&]<typename T>(T*) -> rttr::variant {
            // std::in_range compares by value across signedness. An int32_t 300 fits int16_t but
            // not uint8_t, and -1 is refused for uint32_t where a bare cast would give 4294967295.
            if (signedValue) return std::in_range<T>(*signedValue) ? rttr::variant(static_cast<T>(*signedValue)) : rttr::variant();
            return std::in_range<T>(*unsignedValue) ? rttr::variant(static_cast<T>(*unsignedValue)) : rttr::variant();
        };
        if (to == rttr::type::get<int8_t>()) return as(static_cast<int8_t*>(nullptr));
        if (to == rttr::type::get<int16_t>()) return as(static_cast<int16_t*>(nullptr));
        if (to == rttr::type::get<int32_t>()) return as(static_cast<int32_t*>(nullptr));
        if (to == rttr::type::get<int64_t>()) return as(static_cast<int64_t*>(nullptr));
        if (to == rttr::type::get<uint8_t>()) return as(static_cast<uint8_t*>(nullptr));
        if (to == rttr::type::get<uint16_t>()) return as(static_cast<uint16_t*>(nullptr));
        if (to == rttr::type::get<uint32_t>()) return as(static_cast<uint32_t*>(nullptr));
        if (to == rttr::type::get<uint64_t>()) return as(static_cast<uint64_t*>(nullptr));
        // Integers beyond 2^53 may be rounded here: 9007199254740993 becomes 9007199254740992. No
        // range test applies to floating-point targets.
        const double d = signedValue ? static_cast<double>(*signedValue) : static_cast<double>(*unsignedValue);
        if (to == rttr::type::get<double>()) return d;
        if (to == rttr::type::get<float>()) return static_cast<float>(d);
        // Targets outside the numeric types above, such as bool, give an invalid variant, and
        // FitVariant then fails.
        return rttr::variant();
    }

    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
    int32_t depth_ = 0;
};

// ---- header -----------------------------------------------------------------------------------

struct Header {
    // Number of bytes that follow the header.
    uint32_t payload = 0;
};

Header ReadHeader(std::span<const uint8_t> bytes) {
    // Must come first: the comparisons and copies below read fixed offsets without checking again.
    if (bytes.size() < static_cast<std::size_t>(BinarySerializer::HeaderSize))
        Fail("The data is too short to hold a serialised object (truncated).");
    if (!std::equal(Magic.begin(), Magic.end(), bytes.begin()))
        Fail("The data is not a serialised object (its first bytes are not the format's mark).");
    uint16_t version, flags;
    // Offsets follow the order in which Serialize writes them: the mark at 0, version at 4, flags
    // at 6, payload length at 8.
    std::memcpy(&version, bytes.data() + 4, 2);
    std::memcpy(&flags, bytes.data() + 6, 2);
    // Data of an older version, down to 1, is accepted, so a change of layout must keep the older
    // form readable here or refuse it.
    if (version > BinarySerializer::Version)
        Fail(String("The data was written by a newer version (") + String(std::to_string(version)) +
             String(") of the format than this one (") + String(std::to_string(BinarySerializer::Version)) +
             String(")."));
    if (version == 0 || flags != 0) Fail("The serialised data's header is damaged.");
    Header h;
    std::memcpy(&h.payload, bytes.data() + 8, 4);
    return h;
}

rttr::variant ReadPayload(std::span<const uint8_t> payload) {
    Reader reader(payload);
    // The root has no slot to fit, so variant is passed and the type comes from the data alone.
    rttr::variant v = reader.Value(rttr::type::get<rttr::variant>());
    // Bytes left over mean that the stored length and the value disagree, so the result is
    // refused.
    if (reader.Left() != 0) Fail("The serialised object is followed by stray bytes.");
    return v;
}

}  // namespace

std::vector<uint8_t> BinarySerializer::Serialize(const rttr::variant& graph) {
    std::vector<uint8_t> out(Magic.begin(), Magic.end());
    // The version goes out low byte first, then two zero bytes of flags and four that hold the
    // place of the payload length until it is known.
    out.insert(out.end(), {static_cast<uint8_t>(Version & 0xFF), static_cast<uint8_t>(Version >> 8), 0, 0, 0, 0, 0, 0});
    Writer(out).Value(graph);
    const std::size_t payload = out.size() - HeaderSize;
    if (payload > std::numeric_limits<uint32_t>::max()) Fail("The object is too large to serialise.");
    const auto n = static_cast<uint32_t>(payload);
    // Offset 8 is the length field that ReadHeader reads back.
    std::memcpy(out.data() + 8, &n, sizeof n);
    return out;
}

void BinarySerializer::Serialize(Stream& stream, const rttr::variant& graph) {
    // The graph is turned into bytes completely before the stream is touched, so one that cannot
    // be serialised leaves nothing half written.
    const std::vector<uint8_t> bytes = Serialize(graph);
    stream.Write(std::span<const uint8_t>(bytes));
}

rttr::variant BinarySerializer::Deserialize(std::span<const uint8_t> bytes) {
    const Header h = ReadHeader(bytes);
    const std::span<const uint8_t> payload = bytes.subspan(HeaderSize);
    if (payload.size() < h.payload) Fail("The serialised data ends too early (truncated).");
    // The span must hold exactly one object, so extra bytes are an error here. The stream form
    // instead leaves whatever follows unread.
    if (payload.size() > h.payload) Fail("The serialised object is followed by stray bytes.");
    return ReadPayload(payload);
}

// Takes the header and exactly the payload length it states, so the stream ends up just behind the
// object and several can be read one after another.
rttr::variant BinarySerializer::Deserialize(Stream& stream) {
    std::vector<uint8_t> header(HeaderSize);
    int32_t got = 0;
    // Read may deliver fewer bytes than asked for, so the loop goes on until the header is full or
    // a result of 0 signals the end.
    while (got < HeaderSize) {
        const int32_t n = stream.Read(header, got, HeaderSize - got);
        if (n == 0) break;
        got += n;
    }
    // Cut to what arrived, so that ReadHeader reports a short stream as truncated instead of
    // examining zero bytes.
    header.resize(static_cast<std::size_t>(got));
    const Header h = ReadHeader(header);
    // A stream that knows its length can be refused before the payload is read; others find out in
    // the loop below.
    if (stream.CanSeek() && static_cast<uint64_t>(stream.Length() - stream.Position()) < h.payload)
        Fail("The serialised data ends too early (truncated).");
    // Read in pieces, so a damaged length on an endless stream cannot claim memory up front.
    std::vector<uint8_t> payload;
    constexpr uint32_t Chunk = 1u << 16;
    while (payload.size() < h.payload) {
        // At most 65536 bytes at a time: a payload of 70000 is asked for as 65536 and then 4464.
        const auto want = static_cast<int32_t>(std::min<uint64_t>(Chunk, h.payload - payload.size()));
        const std::size_t at = payload.size();
        payload.resize(at + static_cast<std::size_t>(want));
        const int32_t n = stream.Read(std::span<uint8_t>(payload.data() + at, static_cast<std::size_t>(want)));
        // Gives back the part that Read did not fill, so the next round continues right after the
        // last real byte.
        payload.resize(at + static_cast<std::size_t>(n));
        if (n == 0) Fail("The serialised data ends too early (truncated).");
    }
    return ReadPayload(payload);
}

}  // namespace Engine
