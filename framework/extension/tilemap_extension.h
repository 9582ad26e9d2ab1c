#pragma once
// Tilemap helpers: clearing a cell, walking the cells that hold a live tile, and testing a cell's
// tile by identity or by the caller's comparison. Each works on a tilemap and on the read-only
// view a tile is handed. A missing tilemap is the null-reference error (for GetUsedTiles when the
// walk starts).
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/generator.h"
#include "platform/math/vector3_int.h"
#include "platform/tilemap/tilemap.h"

namespace Veko::Extension::TilemapExtension {

// The caller's test of whether two tiles count as the same (tileA, tileB).
using TileComparer = std::function<bool(const Engine::Ref<Engine::TileBase>&, const Engine::Ref<Engine::TileBase>&)>;

template <typename TTile>
using UsedTile = std::pair<Engine::Vector3Int, Engine::Ref<TTile>>;

namespace Detail {
inline const Engine::Tilemap& Deref(const Engine::Ref<Engine::Tilemap>& tilemap) {
    if (!tilemap) throw Engine::NullReferenceException();
    return *tilemap;
}
inline const Engine::ITilemap& Deref(const Engine::ITilemap* tilemap) {
    if (tilemap == nullptr) throw Engine::NullReferenceException();
    return *tilemap;
}
// A walk keeps its own copy of the view, so the caller's may go away.
inline const Engine::ITilemap& Deref(const std::optional<Engine::ITilemap>& tilemap) {
    if (!tilemap) throw Engine::NullReferenceException();
    return *tilemap;
}
inline std::optional<Engine::ITilemap> Keep(const Engine::ITilemap* tilemap) {
    return tilemap == nullptr ? std::nullopt : std::optional<Engine::ITilemap>(*tilemap);
}

// Bounds read once when the walk starts; x fastest, then y, then z; lookups see later changes.
template <typename TTile, typename Map>
Engine::Generator<UsedTile<TTile>> Walk(Map tilemap) {
    return Engine::Generator<UsedTile<TTile>>([tilemap]() -> typename Engine::Generator<UsedTile<TTile>>::Body {
        Engine::BoundsInt bounds = Deref(tilemap).CellBounds();
        Engine::Vector3Int min = bounds.Min();
        Engine::Vector3Int max = bounds.Max();
        for (int32_t z = min.Z; z < max.Z; ++z) {
            for (int32_t y = min.Y; y < max.Y; ++y) {
                for (int32_t x = min.X; x < max.X; ++x) {
                    Engine::Vector3Int position(x, y, z);
                    Engine::Ref<TTile> tile;
                    if constexpr (std::is_same_v<TTile, Engine::TileBase>) {
                        tile = Deref(tilemap).GetTile(position);
                    } else {
                        tile = Deref(tilemap).template GetTile<TTile>(position);
                    }
                    if (tile) co_yield UsedTile<TTile>(position, tile);
                }
            }
        }
    });
}
}  // namespace Detail

// Sets the cell to no tile.
void ClearTile(const Engine::Ref<Engine::Tilemap>& tilemap, Engine::Vector3Int position);

// Lazy: nothing runs until enumerated, and each enumeration walks anew.
Engine::Generator<UsedTile<Engine::TileBase>> GetUsedTiles(const Engine::Ref<Engine::Tilemap>& tilemap);
Engine::Generator<UsedTile<Engine::TileBase>> GetUsedTiles(const Engine::ITilemap* tilemap);

// Only the cells whose tile is a TTile (or derived from it).
template <typename TTile>
Engine::Generator<UsedTile<TTile>> GetUsedTiles(const Engine::Ref<Engine::Tilemap>& tilemap) {
    return Detail::Walk<TTile>(tilemap);
}
template <typename TTile>
Engine::Generator<UsedTile<TTile>> GetUsedTiles(const Engine::ITilemap* tilemap) {
    return Detail::Walk<TTile>(Detail::Keep(tilemap));
}

// Whether the cell's tile is that tile (the same asset, or both absent; a destroyed tile is absent).
bool IsTile(const Engine::Ref<Engine::Tilemap>& tilemap, Engine::Vector3Int position,
            const Engine::Ref<Engine::TileBase>& tile);
bool IsTile(const Engine::ITilemap* tilemap, Engine::Vector3Int position, const Engine::Ref<Engine::TileBase>& tile);
// comparer(the cell's tile, the given tile); a missing comparer is the null-reference error.
bool IsTile(const Engine::Ref<Engine::Tilemap>& tilemap, Engine::Vector3Int position,
            const Engine::Ref<Engine::TileBase>& tile, const TileComparer& comparer);
bool IsTile(const Engine::ITilemap* tilemap, Engine::Vector3Int position, const Engine::Ref<Engine::TileBase>& tile,
            const TileComparer& comparer);

}  // namespace Veko::Extension::TilemapExtension
