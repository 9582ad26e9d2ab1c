/*
 * Keeps tiles in a hash map keyed by cell position, beside an integer box that contains every
 * stored entry. SetTile grows the box before it writes, and the Origin and Size setters remove
 * entries the new box leaves out, so that rule holds after each call. Per-cell reads and edits go
 * through LiveCell, which hides entries whose tile reference has gone empty. The conversions
 * between cells and world points scale by the cell size and then use the owner's transform.
 */
#include "platform/tilemap/tilemap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"

namespace Engine {
namespace {
// The upper edge is exclusive: origin 0 with size 2 holds 0 and 1 but not 2. A zero extent on one
// axis therefore holds nothing.
bool Inside(const BoundsInt& b, Vector3Int p) {
    return p.X >= b.XMin() && p.X < b.XMax() && p.Y >= b.YMin() && p.Y < b.YMax() && p.Z >= b.ZMin() && p.Z < b.ZMax();
}
// The default cell size has Z 0, so a flat map divides by zero here on each lookup; returning 0
// puts that axis in cell 0.
float SafeDiv(float v, float size) { return size != 0.0f ? v / size : 0.0f; }
}  // namespace

Ref<Tile> Tile::Create(const String& name) {
    Ref<Tile> tile = Object::Create<Tile>();
    tile->Name(name);
    return tile;
}

const Tilemap::Cell* Tilemap::LiveCell(Vector3Int position) const {
    auto it = cells_.find(position);
    // An entry can outlive its tile. It then stays in the map, unseen, until it is overwritten,
    // erased or pruned.
    return it != cells_.end() && it->second.Tile ? &it->second : nullptr;
}
Tilemap::Cell* Tilemap::LiveCell(Vector3Int position) {
    return const_cast<Cell*>(static_cast<const Tilemap*>(this)->LiveCell(position));
}

// Moves the box, not the tiles. With size 3, going from origin 0 to 1 makes the box 1 to 3 and
// drops a tile at 0.
void Tilemap::Origin(Vector3Int value) {
    origin_ = value;
    DropOutside();
}

void Tilemap::Size(Vector3Int value) {
    // Checked before the assignment, so a rejected size leaves the map as it was. Zero is accepted
    // and empties it.
    if (value.X < 0 || value.Y < 0 || value.Z < 0) throw ArgumentException("Tilemap size cannot be negative", "value");
    size_ = value;
    DropOutside();
}

void Tilemap::DropOutside() {
    const BoundsInt b = CellBounds();
    std::erase_if(cells_, [&](const auto& entry) { return !Inside(b, entry.first); });
}

void Tilemap::Include(Vector3Int p) {
    // An empty box holds no cells, so its origin must not count: a first tile at X 5 gives a box
    // of width 1, not one stretching from 0.
    if (size_.X == 0 || size_.Y == 0 || size_.Z == 0) {  // empty bounds: the cell alone
        origin_ = p;
        size_ = Vector3Int(1, 1, 1);
        return;
    }
    const Vector3Int lo(std::min(origin_.X, p.X), std::min(origin_.Y, p.Y), std::min(origin_.Z, p.Z));
    // The 1 is added because the far edge is exclusive. Origin 0, size 2 and a cell at -3 give lo
    // -3, hi 2 and size 5.
    const Vector3Int hi(std::max(origin_.X + size_.X, p.X + 1), std::max(origin_.Y + size_.Y, p.Y + 1),
                        std::max(origin_.Z + size_.Z, p.Z + 1));
    origin_ = lo;
    size_ = Vector3Int(hi.X - lo.X, hi.Y - lo.Y, hi.Z - lo.Z);
}

Ref<TileBase> Tilemap::GetTile(Vector3Int position) const {
    const Cell* c = LiveCell(position);
    return c != nullptr ? c->Tile : Ref<TileBase>();
}

void Tilemap::SetTile(Vector3Int position, const Ref<TileBase>& tile) {
    if (!tile) {
        cells_.erase(position);
        return;
    }
    Include(position);
    // Replaces the whole cell, so an earlier colour, flags and transform are lost even where the
    // old flags locked them.
    cells_[position] = Cell{tile, tile->Color(), tile->Flags(), tile->TransformMatrix()};
}

void Tilemap::SetTiles(const std::vector<Vector3Int>& positions, const std::vector<Ref<TileBase>>& tiles) {
    if (positions.size() != tiles.size())
        throw ArgumentException("The number of positions and tiles must be the same", "tiles");
    // Applied in order, so the last of several equal positions wins and an empty tile clears its
    // cell.
    for (size_t i = 0; i < positions.size(); ++i) SetTile(positions[i], tiles[i]);
}

void Tilemap::ClearAllTiles() {
    cells_.clear();
    origin_ = Vector3Int();
    size_ = Vector3Int();
}

void Tilemap::CompressBounds() {
    // Entries without a live tile go first, or they would still stretch the box rebuilt below.
    std::erase_if(cells_, [](const auto& entry) { return !entry.second.Tile; });
    origin_ = Vector3Int();
    size_ = Vector3Int();
    for (const auto& [p, cell] : cells_) Include(p);
}

int32_t Tilemap::GetUsedTilesCount() const {
    return static_cast<int32_t>(std::count_if(cells_.begin(), cells_.end(), [](const auto& e) { return static_cast<bool>(e.second.Tile); }));
}

Color Tilemap::GetColor(Vector3Int position) const {
    const Cell* c = LiveCell(position);
    return c != nullptr ? c->Color : Engine::Color(1, 1, 1, 1);
}
void Tilemap::SetColor(Vector3Int position, Engine::Color value) {
    Cell* c = LiveCell(position);
    // Tiles start with LockColor set, so this does nothing until that flag is removed from the
    // cell or the tile was set without it.
    if (c != nullptr && (c->Flags & TileFlags::LockColor) == TileFlags::None) c->Color = value;
}
TileFlags Tilemap::GetTileFlags(Vector3Int position) const {
    const Cell* c = LiveCell(position);
    return c != nullptr ? c->Flags : TileFlags::None;
}
void Tilemap::SetTileFlags(Vector3Int position, TileFlags flags) {
    if (Cell* c = LiveCell(position)) c->Flags = flags;
}
void Tilemap::AddTileFlags(Vector3Int position, TileFlags flags) {
    if (Cell* c = LiveCell(position)) c->Flags = c->Flags | flags;
}
void Tilemap::RemoveTileFlags(Vector3Int position, TileFlags flags) {
    // Clears just the given bits: LockAll (3) without LockColor (1) leaves 2, LockTransform.
    if (Cell* c = LiveCell(position)) c->Flags = c->Flags & ~flags;
}
Matrix4x4 Tilemap::GetTransformMatrix(Vector3Int position) const {
    const Cell* c = LiveCell(position);
    return c != nullptr ? c->Transform : Matrix4x4::Identity();
}
void Tilemap::SetTransformMatrix(Vector3Int position, const Matrix4x4& value) {
    Cell* c = LiveCell(position);
    if (c != nullptr && (c->Flags & TileFlags::LockTransform) == TileFlags::None) c->Transform = value;
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    // With the default Z size of 0, cells that differ only in Z map to the same point.
    const Vector3 local(cell.X * cellSize_.X, cell.Y * cellSize_.Y, cell.Z * cellSize_.Z);
    return Owner().TransformRef().TransformPoint(local);
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    const Vector3 local = Owner().TransformRef().InverseTransformPoint(world);
    // A tiny bias keeps points on a cell's lower edge in that cell despite rounding.
    auto axis = [](float v, float size) {
        // Floor, not a plain cast, which would round towards zero: -0.25 belongs to cell -1, and a
        // cast would give 0.
        return static_cast<int32_t>(std::floor(SafeDiv(v, size) + 1e-5f));
    };
    return Vector3Int(axis(local.X, cellSize_.X), axis(local.Y, cellSize_.Y), axis(local.Z, cellSize_.Z));
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    // The anchor is added before scaling: cell 2, anchor 0.5 and size 2 give 5. The result is the
    // cell's middle only while the anchor is 0.5.
    const Vector3 local((cell.X + tileAnchor_.X) * cellSize_.X, (cell.Y + tileAnchor_.Y) * cellSize_.Y,
                        (cell.Z + tileAnchor_.Z) * cellSize_.Z);
    return Owner().TransformRef().TransformPoint(local);
}

const Tilemap& ITilemap::Map() const {
    if (!map_) throw NullReferenceException("The tilemap of this view no longer exists");
    return *map_;
}
}  // namespace Engine
