#pragma once
// Binary object serialisation: one object (and everything it holds) as a self-describing byte
// sequence that a user may edit. The layout is in docs/architecture.md ("Binary serialisation").
//
// Written and read: null, bool, char, the integer widths, float, double, Decimal, String (null
// apart from empty), DateTime, TimeSpan, enumerations (by registered name and value), the math
// value types, lists and dictionaries described with Reflection::RegisterType, and records of
// classes marked SerializableAttribute (by registered name; members by name).
//
// Reading creates only types marked serialisable, checks every count and length against the bytes
// left and stops nesting at MaxDepth; a member the type lacks is skipped, one the bytes lack keeps
// the value the parameterless constructor gave it. Bytes that are no such object (damaged,
// truncated, foreign, of a newer version) and objects that cannot be written raise
// SerializationException. Shared references are written as copies: a read gives a tree.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/lang/io/stream.h"
#include "platform/lang/serializable.h"
#include "platform/lang/type_adapter.h"

namespace Engine {

class BinarySerializer {
public:
    static constexpr uint16_t Version = 1;
    static constexpr int32_t MaxDepth = 100;
    static constexpr int32_t HeaderSize = 12;

    static std::vector<uint8_t> Serialize(const rttr::variant& graph);
    // Writes at the stream's position.
    static void Serialize(Stream& stream, const rttr::variant& graph);
    // The bytes must hold exactly one object.
    static rttr::variant Deserialize(std::span<const uint8_t> bytes);
    // Reads one object from the stream's position, leaving it just past that object.
    static rttr::variant Deserialize(Stream& stream);

    // Typed forms: T (its containers, optionals, enumerations) is described first.
    template <typename T>
    static std::vector<uint8_t> Serialize(const T& graph) {
        Reflection::RegisterType<T>();
        return Serialize(rttr::variant(graph));
    }
    template <typename T>
    static void Serialize(Stream& stream, const T& graph) {
        Reflection::RegisterType<T>();
        Serialize(stream, rttr::variant(graph));
    }
    // The object as a T: null gives null for a text, optional or shared reference (and
    // NullReferenceException for another value type); an object of another kind is an
    // InvalidCastException.
    template <typename T>
    static T DeserializeAs(std::span<const uint8_t> bytes) {
        Reflection::RegisterType<T>();
        rttr::variant v = Deserialize(bytes);
        return Reflection::AdapterDetail::Take<T>(v);
    }
    template <typename T>
    static T DeserializeAs(Stream& stream) {
        Reflection::RegisterType<T>();
        rttr::variant v = Deserialize(stream);
        return Reflection::AdapterDetail::Take<T>(v);
    }
};

}  // namespace Engine
