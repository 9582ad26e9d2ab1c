#pragma once
// Registered types in a declared assembly and in the default one, with type metadata.
#include <rttr/rttr_enable.h>

namespace TypeCachesFixture {

struct Mark {};
class IShape {
public:
    virtual ~IShape() = default;
    RTTR_ENABLE()
};
class Square : public IShape {
    RTTR_ENABLE(IShape)
};
class Tile : public Square {
    RTTR_ENABLE(Square)
};
struct Helpers {};
struct Loose {};

}  // namespace TypeCachesFixture
