/*
 * Places tiles in a grid and checks the bounds, typed lookup, cell colours and conversion between
 * cells and world positions. The map refers to shared tile assets but keeps colour and flags per
 * cell, so changing a cell leaves the asset alone. Bounds grow when tiles are set and shrink only
 * on request. Each test gets a new map and one plain tile from a reset host.
 */
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"
#include "platform/tilemap/tilemap.h"

using namespace Engine;

namespace {
// A distinct subtype with nothing of its own, used to tell typed lookups apart.
class Special : public Tile {};

class TilemapTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        map = SceneObject::Create("Grid")->AddComponent<Tilemap>();
        grass = Tile::Create("Grass");
    }
    void TearDown() override { Host::Reset(); }
    Ref<Tilemap> map;
    Ref<Tile> grass;
};

TEST_F(TilemapTest, BoundsGrowWithTilesAndCompressToTheLiveOnes) {
    EXPECT_EQ(map->CellBounds().Size(), Vector3Int(0, 0, 0));
    map->SetTile(Vector3Int(2, 0, 0), grass);
    map->SetTile(Vector3Int(-1, 3, 0), grass);
    EXPECT_EQ(map->Origin(), Vector3Int(-1, 0, 0));
    // x runs from -1 to 2 and y from 0 to 3, both ends included, which makes 4 by 4.
    EXPECT_EQ(map->Size(), Vector3Int(4, 4, 1));
    EXPECT_TRUE(map->HasTile(Vector3Int(2, 0, 0)));
    EXPECT_FALSE(map->HasTile(Vector3Int(0, 0, 0)));

    map->SetTile(Vector3Int(-1, 3, 0), Ref<TileBase>());  // removal keeps the bounds
    EXPECT_EQ(map->Size(), Vector3Int(4, 4, 1));
    map->CompressBounds();
    EXPECT_EQ(map->Origin(), Vector3Int(2, 0, 0));
    EXPECT_EQ(map->Size(), Vector3Int(1, 1, 1));

    // A destroyed tile reads as empty and is compressed away.
    Ref<Tile> doomed = Tile::Create("Doomed");
    map->SetTile(Vector3Int(5, 5, 0), doomed);
    Object::DestroyImmediate(Ref<Object>(doomed.Get()));
    // The map reports the cell as empty without being told of the destruction, though the bounds
    // still cover it until they are compressed.
    EXPECT_FALSE(map->HasTile(Vector3Int(5, 5, 0)));
    map->CompressBounds();
    EXPECT_EQ(map->CellBounds().Size(), Vector3Int(1, 1, 1));

    map->Size(Vector3Int(0, 1, 1));  // shrinking the bounds drops the tiles outside
    // A size of zero along one axis leaves no cells, so the last grass tile goes too. Zero is
    // allowed, while a negative size throws.
    EXPECT_EQ(map->GetUsedTilesCount(), 0);
    EXPECT_THROW(map->Size(Vector3Int(-1, 1, 1)), ArgumentException);
}

TEST_F(TilemapTest, TypedLookupSetTilesAndClear) {
    Ref<Special> special = Object::Create<Special>();
    map->SetTiles({Vector3Int(0, 0, 0), Vector3Int(1, 0, 0)}, {Ref<TileBase>(grass.Get()), Ref<TileBase>(special.Get())});
    EXPECT_EQ(map->GetTile(Vector3Int(0, 0, 0)), grass);
    // A tile of another type gives an empty reference, not an exception, and asking for a base
    // type also finds derived tiles.
    EXPECT_FALSE(map->GetTile<Special>(Vector3Int(0, 0, 0)));
    EXPECT_EQ(map->GetTile<Special>(Vector3Int(1, 0, 0)), special);
    EXPECT_EQ(map->GetTile<Tile>(Vector3Int(1, 0, 0)), special);
    // Positions and tiles are paired by index, so lists of different lengths are refused.
    EXPECT_THROW(map->SetTiles({Vector3Int(0, 0, 0)}, {}), ArgumentException);
    // The view reads through to the map: it sees the later clear, and it throws once the map's
    // owner is destroyed.
    ITilemap view(map);
    EXPECT_EQ(view.GetTile(Vector3Int(1, 0, 0)), special);
    map->ClearAllTiles();
    EXPECT_EQ(map->GetUsedTilesCount(), 0);
    EXPECT_EQ(view.CellBounds().Size(), Vector3Int(0, 0, 0));
    Object::DestroyImmediate(Ref<Object>(&map->Owner()));
    EXPECT_THROW(view.GetTile(Vector3Int()), NullReferenceException);
}

TEST_F(TilemapTest, CellColourFollowsTheFlags) {
    grass->Color(Color::Green());  // tiles lock their colour by default
    map->SetTile(Vector3Int(0, 0, 0), grass);
    EXPECT_EQ(map->GetColor(Vector3Int(0, 0, 0)), Color::Green());
    map->SetColor(Vector3Int(0, 0, 0), Color::Red());
    // While the colour is locked, setting it is silently ignored, so the flag has to be removed
    // from the cell first.
    EXPECT_EQ(map->GetColor(Vector3Int(0, 0, 0)), Color::Green());
    map->RemoveTileFlags(Vector3Int(0, 0, 0), TileFlags::LockColor);
    map->SetColor(Vector3Int(0, 0, 0), Color::Red());
    EXPECT_EQ(map->GetColor(Vector3Int(0, 0, 0)), Color::Red());
    EXPECT_EQ(grass->Color(), Color::Green());  // the shared asset is untouched
    // A cell without a tile reports no flags and does not throw.
    EXPECT_EQ(map->GetTileFlags(Vector3Int(9, 9, 0)), TileFlags::None);
}

TEST_F(TilemapTest, CellAndWorldConvertThroughTheTransform) {
    map->Transform()->Position(Vector3(10, 0, 0));
    map->CellSize(Vector3(2, 0.5f, 0));
    // x = 10 + 1 * 2 and y = 4 * 0.5. The centre below adds half a cell, (1, 0.25).
    EXPECT_EQ(map->CellToWorld(Vector3Int(1, 4, 0)), Vector3(12, 2, 0));
    EXPECT_EQ(map->GetCellCenterWorld(Vector3Int(1, 4, 0)), Vector3(13, 2.25f, 0));
    struct Case {
        Vector3 world;
        Vector3Int cell;
    };
    // Conversion rounds down, not towards zero: x 13.9 gives 3.9 / 2 = 1.95, cell 1, and x 9.9
    // gives -0.05, cell -1.
    for (const Case& c : {Case{{12, 2, 0}, {1, 4, 0}}, Case{{13.9f, 2.4f, 0}, {1, 4, 0}}, Case{{9.9f, -0.1f, 0}, {-1, -1, 0}}})
        EXPECT_EQ(map->WorldToCell(c.world), c.cell) << c.world.X << "," << c.world.Y;
}
}  // namespace
