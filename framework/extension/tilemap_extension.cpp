/*
 * Clears, lists and compares the cells of a tilemap, given either as a tilemap reference or as a
 * read-only view. Both forms meet in shared templates, where an overloaded Deref turns a missing
 * map into the null-reference error. Comparisons run at once, whereas listing returns a generator
 * that reads the map only as it is enumerated.
 */
#include "framework/extension/tilemap_extension.h"

namespace Veko::Extension::TilemapExtension {

namespace {
template <typename Map>
bool SameTile(const Map& tilemap, Engine::Vector3Int position, const Engine::Ref<Engine::TileBase>& tile) {
    // Ref equality: the same live asset, or both absent (a destroyed tile equals null).
    return Detail::Deref(tilemap).GetTile(position) == tile;
}

template <typename Map>
bool Compare(const Map& tilemap, Engine::Vector3Int position, const Engine::Ref<Engine::TileBase>& tile,
             const TileComparer& comparer) {
    // The comparer is also called when the cell is empty or the given tile is absent, so it must
    // cope with empty references.
    const auto& map = Detail::Deref(tilemap);
    if (!comparer) throw Engine::NullReferenceException();
    return comparer(map.GetTile(position), tile);
}
}  // namespace

void ClearTile(const Engine::Ref<Engine::Tilemap>& tilemap, Engine::Vector3Int position) {
    if (!tilemap) throw Engine::NullReferenceException();
    tilemap->SetTile(position, Engine::Ref<Engine::TileBase>());
}

Engine::Generator<UsedTile<Engine::TileBase>> GetUsedTiles(const Engine::Ref<Engine::Tilemap>& tilemap) {
    return Detail::Walk<Engine::TileBase>(tilemap);
}

// Keep turns a null pointer into an empty optional, so this call succeeds and the error appears at
// the first step of the enumeration.
Engine::Generator<UsedTile<Engine::TileBase>> GetUsedTiles(const Engine::ITilemap* tilemap) {
    return Detail::Walk<Engine::TileBase>(Detail::Keep(tilemap));
}

bool IsTile(const Engine::Ref<Engine::Tilemap>& tilemap, Engine::Vector3Int position,
            const Engine::Ref<Engine::TileBase>& tile) {
    return SameTile(tilemap, position, tile);
}

bool IsTile(const Engine::ITilemap* tilemap, Engine::Vector3Int position, const Engine::Ref<Engine::TileBase>& tile) {
    return SameTile(tilemap, position, tile);
}

bool IsTile(const Engine::Ref<Engine::Tilemap>& tilemap, Engine::Vector3Int position,
            const Engine::Ref<Engine::TileBase>& tile, const TileComparer& comparer) {
    return Compare(tilemap, position, tile, comparer);
}

bool IsTile(const Engine::ITilemap* tilemap, Engine::Vector3Int position, const Engine::Ref<Engine::TileBase>& tile,
            const TileComparer& comparer) {
    return Compare(tilemap, position, tile, comparer);
}

}  // namespace Veko::Extension::TilemapExtension
