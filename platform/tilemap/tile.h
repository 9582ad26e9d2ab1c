#pragma once
// Tile assets. A tile is shared: every cell that shows it refers to the same asset; the cell takes
// the tile's colour, flags and transform when the tile is set and keeps its own copies after that.
#include <cstdint>

#include "platform/engine/object.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"

namespace Engine {

enum class TileFlags : int32_t {
    None = 0,
    LockColor = 1,      // SetColor on the cell is ignored
    LockTransform = 2,  // SetTransformMatrix on the cell is ignored
    InstantiateSceneObjectRuntimeOnly = 4,  // the tile's scene object is made only while playing
    KeepSceneObjectRuntimeOnly = 8,         // and kept only while playing
    LockAll = 3,
};
constexpr TileFlags operator|(TileFlags a, TileFlags b) { return TileFlags(int32_t(a) | int32_t(b)); }
constexpr TileFlags operator&(TileFlags a, TileFlags b) { return TileFlags(int32_t(a) & int32_t(b)); }
constexpr TileFlags operator~(TileFlags a) { return TileFlags(~int32_t(a)); }

class TileBase : public Object {
public:
    ~TileBase() override = default;
    virtual Engine::Color Color() const { return Engine::Color(1, 1, 1, 1); }
    virtual TileFlags Flags() const { return TileFlags::LockColor; }
    virtual Matrix4x4 TransformMatrix() const { return Matrix4x4::Identity(); }

protected:
    TileBase() = default;
};

class Tile : public TileBase {
public:
    Tile() = default;
    static Ref<Tile> Create(const String& name);
    Engine::Color Color() const override { return color_; }
    void Color(Engine::Color value) noexcept { color_ = value; }
    TileFlags Flags() const override { return flags_; }
    void Flags(TileFlags value) noexcept { flags_ = value; }
    Matrix4x4 TransformMatrix() const override { return transform_; }
    void TransformMatrix(const Matrix4x4& value) noexcept { transform_ = value; }

private:
    Engine::Color color_{1, 1, 1, 1};
    TileFlags flags_ = TileFlags::LockColor;
    Matrix4x4 transform_ = Matrix4x4::Identity();
};
}  // namespace Engine
