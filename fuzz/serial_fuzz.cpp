// Fuzz target of the binary object reader: any bytes must either read as an object or fail with
// SerializationException (nothing else, no crash, no unbounded allocation); an object read must
// write again, and what it writes must read back and write to the same bytes.
#include <rttr/registration.h>
#include <rttr/rttr_enable.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/lang/binary_serializer.h"
#include "platform/lang/collections.h"
#include "platform/lang/reflection_registration.h"

namespace FuzzSerial {

enum class Kind : int32_t { A = 1, B = 2 };

struct Cell {
    int32_t X = 0;
    float Y = 0;
};

class Node {
    RTTR_ENABLE()

public:
    virtual ~Node() = default;
    Engine::String Name;
    int64_t Count = 0;
    Kind Type = Kind::A;
    std::vector<Cell> Cells;
    Engine::Dictionary<Engine::String, rttr::variant> Data;
    std::shared_ptr<Node> Next;
    std::optional<double> Maybe;
};

}  // namespace FuzzSerial

RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace FuzzSerial;
    registration::enumeration<Kind>("FuzzSerial.Kind")(value("A", Kind::A), value("B", Kind::B));
    registration::class_<Cell>("FuzzSerial.Cell")(Attributes(Engine::SerializableAttribute{}))
        .constructor<>()(policy::ctor::as_object)
        .property("X", &Cell::X)(AsField())
        .property("Y", &Cell::Y)(AsField());
    registration::class_<Node>("FuzzSerial.Node")(Attributes(Engine::SerializableAttribute{}))
        .constructor<>()
        .property("Name", &Node::Name)(AsField())
        .property("Count", &Node::Count)(AsField())
        .property("Type", &Node::Type)(AsField())
        .property("Cells", &Node::Cells)(AsField())
        .property("Data", &Node::Data)(AsField())
        .property("Next", &Node::Next)(AsField())
        .property("Maybe", &Node::Maybe)(AsField());
    Engine::Boxed::RegisterSharedOwner<Node>();
    RegisterType<Kind>();
    RegisterType<std::vector<Cell>>();
    RegisterType<std::vector<int32_t>>();
    RegisterType<std::vector<rttr::variant>>();
    RegisterType<Engine::Dictionary<Engine::String, rttr::variant>>();
    RegisterType<Engine::Dictionary<int32_t, Engine::String>>();
    RegisterType<std::shared_ptr<Node>>();
    RegisterType<std::optional<double>>();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    rttr::variant object;
    try {
        object = Engine::BinarySerializer::Deserialize(std::span<const uint8_t>(data, size));
    } catch (const Engine::SerializationException&) {
        return 0;
    }
    // Whatever was read can be written; the second writing equals the first.
    const std::vector<uint8_t> once = Engine::BinarySerializer::Serialize(object);
    const std::vector<uint8_t> twice = Engine::BinarySerializer::Serialize(Engine::BinarySerializer::Deserialize(once));
    if (once != twice) std::abort();
    return 0;
}
