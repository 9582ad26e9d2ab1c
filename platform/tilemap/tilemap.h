#pragma once
// A sparse grid of tiles on the object's plane. Cells are integer positions; the cell bounds are
// the integer box from Origin with Size (the maximum corner exclusive). Setting a tile outside the
// bounds grows them to include the cell; removing tiles never shrinks them until CompressBounds,
// which fits them to the cells that hold a live tile (an empty map: origin 0, size 0). Setting
// Origin or Size drops the tiles that fall outside the new bounds.
//
// Cell (x, y, z) covers the world box from CellToWorld(x, y, z) (its lower corner, through the
// object's transform) along CellSize. A destroyed tile asset reads as an empty cell.
#include <unordered_map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/math/bounds_int.h"
#include "platform/math/vector3.h"
#include "platform/math/vector3_int.h"
#include "platform/tilemap/tile.h"

namespace Engine {

class Tilemap : public Component {
public:
    BoundsInt CellBounds() const { return BoundsInt(origin_, size_); }
    Vector3Int Origin() const noexcept { return origin_; }
    void Origin(Vector3Int value);
    Vector3Int Size() const noexcept { return size_; }
    // ArgumentException for a negative extent.
    void Size(Vector3Int value);
    Vector3 CellSize() const noexcept { return cellSize_; }
    void CellSize(Vector3 value) noexcept { cellSize_ = value; }
    // Where in a cell a tile's sprite is anchored, in cell units.
    Vector3 TileAnchor() const noexcept { return tileAnchor_; }
    void TileAnchor(Vector3 value) noexcept { tileAnchor_ = value; }
    Engine::Color Color() const noexcept { return color_; }
    void Color(Engine::Color value) noexcept { color_ = value; }

    Ref<TileBase> GetTile(Vector3Int position) const;
    // The tile only when it is of kind T (or derived from it).
    template <typename T>
    Ref<T> GetTile(Vector3Int position) const {
        Ref<TileBase> tile = GetTile(position);
        return Ref<T>(dynamic_cast<T*>(tile.Get()));
    }
    bool HasTile(Vector3Int position) const { return static_cast<bool>(GetTile(position)); }
    // An empty tile clears the cell.
    void SetTile(Vector3Int position, const Ref<TileBase>& tile);
    // ArgumentException when the lists differ in length.
    void SetTiles(const std::vector<Vector3Int>& positions, const std::vector<Ref<TileBase>>& tiles);
    void ClearAllTiles();
    void CompressBounds();
    // Cells holding a live tile.
    int32_t GetUsedTilesCount() const;

    // The cell's colour and flags (white and None for an empty cell). SetColor and
    // SetTransformMatrix are ignored on an empty cell and while the cell's flags lock them.
    Engine::Color GetColor(Vector3Int position) const;
    void SetColor(Vector3Int position, Engine::Color value);
    TileFlags GetTileFlags(Vector3Int position) const;
    void SetTileFlags(Vector3Int position, TileFlags flags);
    void AddTileFlags(Vector3Int position, TileFlags flags);
    void RemoveTileFlags(Vector3Int position, TileFlags flags);
    Matrix4x4 GetTransformMatrix(Vector3Int position) const;
    void SetTransformMatrix(Vector3Int position, const Matrix4x4& value);

    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 world) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

private:
    struct Cell {
        Ref<TileBase> Tile;
        Engine::Color Color{1, 1, 1, 1};
        TileFlags Flags = TileFlags::None;
        Matrix4x4 Transform = Matrix4x4::Identity();
    };
    const Cell* LiveCell(Vector3Int position) const;
    Cell* LiveCell(Vector3Int position);
    void Include(Vector3Int position);
    void DropOutside();
    std::unordered_map<Vector3Int, Cell> cells_;
    Vector3Int origin_;
    Vector3Int size_;
    Vector3 cellSize_{1.0f, 1.0f, 0.0f};
    Vector3 tileAnchor_{0.5f, 0.5f, 0.0f};
    Engine::Color color_{1, 1, 1, 1};
};

// The read-only view a tile gets of its map: bounds and lookups, no setter.
class ITilemap {
public:
    explicit ITilemap(Ref<Tilemap> map) : map_(std::move(map)) {}
    BoundsInt CellBounds() const { return Map().CellBounds(); }
    Vector3Int Origin() const { return Map().Origin(); }
    Vector3Int Size() const { return Map().Size(); }
    Ref<TileBase> GetTile(Vector3Int position) const { return Map().GetTile(position); }
    template <typename T>
    Ref<T> GetTile(Vector3Int position) const {
        return Map().GetTile<T>(position);
    }
    Engine::Color GetColor(Vector3Int position) const { return Map().GetColor(position); }
    TileFlags GetTileFlags(Vector3Int position) const { return Map().GetTileFlags(position); }

private:
    // NullReferenceException once the map is gone.
    const Tilemap& Map() const;
    Ref<Tilemap> map_;
};
}  // namespace Engine
