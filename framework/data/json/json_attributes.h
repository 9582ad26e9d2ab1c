#pragma once
// Markers the JSON mapper reads from a member's RTTR attributes (Engine::Reflection::Attributes).

namespace Veko::Data::Json {

// The member is neither written nor read.
struct JsonIgnoreAttribute {};

// The property has no getter of its own (RTTR requires one, so it is registered with a
// stand-in): it is never written, and a value read for it is stored through its setter.
struct NoGetterAttribute {};

}  // namespace Veko::Data::Json
