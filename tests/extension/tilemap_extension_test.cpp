/*
 * Exercises the tilemap helpers that walk occupied cells, compare a cell's tile and clear a cell,
 * mostly through both a Tilemap reference and an ITilemap view of the same map. Each test fills
 * the fixture's empty map and compares what a helper reports with the cells it set. The walk tests
 * also pin down timing: building a sequence does no work on the map, a started walk keeps the
 * bounds it read, and a missing map is reported when the walk starts. Destroyed tiles count as
 * absent throughout.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/extension/tilemap_extension.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/tilemap/tilemap.h"

using namespace Engine;
namespace TE = Veko::Extension::TilemapExtension;

namespace {

// Adds nothing to Tile; its separate type is what lets the typed walk tell one cell from its
// neighbours.
class Special : public Tile {};

class TilemapExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host's state outlives a fixture object, so it is reset before the map is made and
        // again after the test.
        Host::Reset();
        map = SceneObject::Create("Grid")->AddComponent<Tilemap>();
        grass = Tile::Create("Grass");
        special = Object::Create<Special>();
    }
    void TearDown() override { Host::Reset(); }

    // A template because the typed and untyped walks yield entries with different tile types. Each
    // call runs one complete enumeration and keeps the positions in the order they came.
    template <typename Seq>
    static std::vector<Vector3Int> Positions(const Seq& sequence) {
        std::vector<Vector3Int> out;
        for (const auto& entry : sequence) out.push_back(entry.first);
        return out;
    }

    Ref<Tilemap> map;
    Ref<Tile> grass;
    Ref<Special> special;
};

TEST_F(TilemapExtensionTest, UsedTilesWalkXFastestThenYThenZOnBothForms) {
    // The cells are set out of order on purpose, so the result cannot just repeat insertion order.
    // Row y 0 gives x 1 and 2, row y 1 gives x -1 and 0, and the z 1 layer comes last.
    map->SetTile(Vector3Int(2, 0, 0), grass);
    map->SetTile(Vector3Int(0, 1, 0), special);
    map->SetTile(Vector3Int(1, 0, 0), grass);
    map->SetTile(Vector3Int(0, 0, 1), grass);
    map->SetTile(Vector3Int(-1, 1, 0), grass);
    const std::vector<Vector3Int> expected{Vector3Int(1, 0, 0), Vector3Int(2, 0, 0), Vector3Int(-1, 1, 0),
                                           Vector3Int(0, 1, 0), Vector3Int(0, 0, 1)};
    EXPECT_EQ(Positions(TE::GetUsedTiles(map)), expected);
    ITilemap view(map);
    EXPECT_EQ(Positions(TE::GetUsedTiles(&view)), expected);

    std::vector<std::pair<Vector3Int, Ref<TileBase>>> entries;
    for (const auto& entry : TE::GetUsedTiles(map)) entries.push_back(entry);
    // Index 3 is cell (0, 1, 0), the one that holds the special tile, so positions and tiles are
    // shown to stay paired.
    EXPECT_EQ(entries[3].second, Ref<TileBase>(special));
    EXPECT_EQ(entries[0].second, Ref<TileBase>(grass));
}

TEST_F(TilemapExtensionTest, EmptyMapsAndDestroyedTilesYieldNothing) {
    EXPECT_TRUE(Positions(TE::GetUsedTiles(map)).empty());
    Ref<Tile> doomed = Tile::Create("Doomed");
    map->SetTile(Vector3Int(3, 3, 0), doomed);
    map->SetTile(Vector3Int(4, 3, 0), grass);
    // The two cells become empty by different routes: this one is cleared while its tile lives on,
    // the other still had its tile set when that tile was destroyed.
    TE::ClearTile(map, Vector3Int(4, 3, 0));
    Object::DestroyImmediate(doomed);
    EXPECT_TRUE(Positions(TE::GetUsedTiles(map)).empty());
}

TEST_F(TilemapExtensionTest, TypedWalkKeepsOnlyThatKindAndItsDerivedKinds) {
    map->SetTile(Vector3Int(0, 0, 0), grass);
    map->SetTile(Vector3Int(1, 0, 0), special);
    map->SetTile(Vector3Int(2, 0, 0), grass);
    std::vector<Ref<Special>> specials;
    for (const auto& [position, tile] : TE::GetUsedTiles<Special>(map)) {
        EXPECT_EQ(position, Vector3Int(1, 0, 0));
        specials.push_back(tile);
    }
    EXPECT_EQ(specials, std::vector<Ref<Special>>{special});
    ITilemap view(map);
    EXPECT_EQ(Positions(TE::GetUsedTiles<Special>(&view)), std::vector<Vector3Int>{Vector3Int(1, 0, 0)});
    // Special derives from Tile, so asking for Tile returns all three cells, the special one
    // included.
    EXPECT_EQ(Positions(TE::GetUsedTiles<Tile>(map)).size(), 3u);
}

TEST_F(TilemapExtensionTest, WalkIsLazyFreshEachTimeAndSeesChangesButNotNewBounds) {
    map->SetTile(Vector3Int(0, 0, 0), grass);
    map->SetTile(Vector3Int(2, 0, 0), grass);
    auto sequence = TE::GetUsedTiles(map);
    map->SetTile(Vector3Int(1, 0, 0), grass);  // made before the walk starts: seen

    auto e = sequence.GetEnumerator();
    // From here the walk's range is fixed at x 0 to 2. Cell contents are still read one by one as
    // the walk advances, which is why the clearing below takes effect and the tile at x 5 does
    // not.
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().first, Vector3Int(0, 0, 0));
    TE::ClearTile(map, Vector3Int(1, 0, 0));       // ahead of the walk: skipped
    map->SetTile(Vector3Int(5, 0, 0), grass);  // grows the bounds after they were read: not walked
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().first, Vector3Int(2, 0, 0));
    EXPECT_FALSE(e.MoveNext());
    EXPECT_THROW(e.Reset(), NotSupportedException);

    // A new enumeration reads the bounds anew.
    EXPECT_EQ(Positions(sequence), (std::vector<Vector3Int>{Vector3Int(0, 0, 0), Vector3Int(2, 0, 0), Vector3Int(5, 0, 0)}));
    // Cells at x 2 and x 5 are still ahead when this walk is disposed, so the false result comes
    // from Dispose and not from running out of tiles.
    auto disposed = sequence.GetEnumerator();
    ASSERT_TRUE(disposed.MoveNext());
    disposed.Dispose();
    EXPECT_FALSE(disposed.MoveNext());
}

TEST_F(TilemapExtensionTest, MissingTilemapFailsWhenTheWalkStarts) {
    // Building a sequence from a missing map must not throw; the failure belongs to the
    // enumeration, so a caller's handler has to surround the loop.
    auto fromMap = TE::GetUsedTiles(Ref<Tilemap>());
    // The cast selects the ITilemap overload, which a bare nullptr would not name clearly.
    auto fromView = TE::GetUsedTiles<Special>(static_cast<const ITilemap*>(nullptr));
    EXPECT_THROW(fromMap.GetEnumerator().MoveNext(), NullReferenceException);
    EXPECT_THROW(fromView.GetEnumerator().MoveNext(), NullReferenceException);

    // The sequence is made while the map is alive. Destroying the scene object takes its Tilemap
    // component along, and the walk then treats it like a null map.
    auto gone = TE::GetUsedTiles(map);
    Object::DestroyImmediate(map->SceneObject());
    EXPECT_THROW(gone.GetEnumerator().MoveNext(), NullReferenceException);
}

TEST_F(TilemapExtensionTest, IsTileComparesByIdentityWithAbsentMatchingAbsent) {
    map->SetTile(Vector3Int(0, 0, 0), grass);
    Ref<Tile> doomed = Tile::Create("Doomed");
    map->SetTile(Vector3Int(1, 0, 0), doomed);
    Object::DestroyImmediate(doomed);
    ITilemap view(map);
    struct Case {
        Vector3Int position;
        Ref<TileBase> tile;
        bool expected;
    };
    // A second tile also named Grass does not match, since names play no part. Cell (1, 0, 0)
    // holds a destroyed tile, which equals both null and the destroyed reference itself.
    const Case cases[] = {
        {Vector3Int(0, 0, 0), grass, true},   {Vector3Int(0, 0, 0), Tile::Create("Grass"), false},
        {Vector3Int(0, 0, 0), nullptr, false}, {Vector3Int(9, 9, 0), nullptr, true},
        {Vector3Int(9, 9, 0), grass, false},   {Vector3Int(1, 0, 0), nullptr, true},
        {Vector3Int(1, 0, 0), doomed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.X << "," << c.position.Y);
        EXPECT_EQ(TE::IsTile(map, c.position, c.tile), c.expected);
        EXPECT_EQ(TE::IsTile(&view, c.position, c.tile), c.expected);
    }
    EXPECT_THROW(TE::IsTile(Ref<Tilemap>(), Vector3Int(0, 0, 0), grass), NullReferenceException);
    EXPECT_THROW(TE::IsTile(static_cast<const ITilemap*>(nullptr), Vector3Int(0, 0, 0), grass),
                 NullReferenceException);
}

TEST_F(TilemapExtensionTest, IsTileWithComparerPassesFoundThenGivenAndReturnsItsAnswer) {
    map->SetTile(Vector3Int(0, 0, 0), grass);
    ITilemap view(map);
    std::vector<std::pair<Ref<TileBase>, Ref<TileBase>>> seen;
    // Answers true whatever it is given, so a true result for grass against special can come from
    // the comparer alone and not from an identity check.
    TE::TileComparer record = [&seen](const Ref<TileBase>& a, const Ref<TileBase>& b) {
        seen.emplace_back(a, b);
        return true;
    };
    EXPECT_TRUE(TE::IsTile(map, Vector3Int(0, 0, 0), special, record));
    EXPECT_TRUE(TE::IsTile(&view, Vector3Int(7, 7, 0), grass, record));  // empty cell: no tile first
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, Ref<TileBase>(grass));
    EXPECT_EQ(seen[0].second, Ref<TileBase>(special));
    EXPECT_FALSE(seen[1].first);
    EXPECT_EQ(seen[1].second, Ref<TileBase>(grass));

    TE::TileComparer never = [](const Ref<TileBase>&, const Ref<TileBase>&) { return false; };
    EXPECT_FALSE(TE::IsTile(map, Vector3Int(0, 0, 0), grass, never));
    // The cell holds the very tile being asked about, yet an empty comparer still throws: there is
    // no fallback to identity and no shortcut for equal tiles.
    EXPECT_THROW(TE::IsTile(map, Vector3Int(0, 0, 0), grass, TE::TileComparer()), NullReferenceException);
    EXPECT_THROW(TE::IsTile(&view, Vector3Int(0, 0, 0), grass, TE::TileComparer()), NullReferenceException);
}

TEST_F(TilemapExtensionTest, ClearTileEmptiesACellAndLeavesAnEmptyOneEmpty) {
    map->SetTile(Vector3Int(0, 0, 0), grass);
    TE::ClearTile(map, Vector3Int(0, 0, 0));
    // Clearing a cell that was never set is allowed and leaves the used tile count at 0.
    TE::ClearTile(map, Vector3Int(4, 4, 0));
    EXPECT_FALSE(map->HasTile(Vector3Int(0, 0, 0)));
    EXPECT_FALSE(map->HasTile(Vector3Int(4, 4, 0)));
    EXPECT_EQ(map->GetUsedTilesCount(), 0);
    EXPECT_THROW(TE::ClearTile(Ref<Tilemap>(), Vector3Int(0, 0, 0)), NullReferenceException);
}

}  // namespace
