/*
 * Feeds short comma-separated texts through the resource registry into UpgradeManager and checks
 * the rows, levels and coins that result. A text registered under "Config/" plus the row class
 * name is parsed into row objects by matching header cells to reflected fields. Load parses the
 * registered text at each call, while GetInfo keeps one table per row class in a static cache.
 * Resources and cache both outlive a test, so the fixture clears them around each one. The upgrade
 * tests then follow the level from row to row, with coins for the paid class and without them for
 * the free one.
 */
#include <gmock/gmock.h>

#include <rttr/registration.h>

#include "game/core/save_manager.h"
#include "game/store/upgrade_manager.h"
#include "platform/engine/resources.h"
#include "platform/engine/text_asset.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/reflection_registration.h"
#include "tests/game/store/store_fixture.h"

namespace UpgradeTest {

// A paid row with a field of every kind the tables fill, and one they leave alone.
class BoxUpgrade : public CostUpgradeData {
    RTTR_ENABLE(CostUpgradeData)
public:
    float Speed = 0.0f;
    Engine::String Label;
    bool Flag = true;
};

// A free row.
class RangeUpgrade : public UpgradeData {
    RTTR_ENABLE(UpgradeData)
};

}  // namespace UpgradeTest

// The loader finds fields by these names, so a header cell has to spell the property name exactly,
// and a property left out here would be reported as an unknown column. The class name matters too:
// it is the last part of the resource path the tables are registered under.
RTTR_REGISTRATION {
    using Engine::Reflection::AsField;
    rttr::registration::class_<UpgradeTest::BoxUpgrade>("BoxUpgrade")
        .constructor<>()
        .property("Speed", &UpgradeTest::BoxUpgrade::Speed)(AsField())
        .property("Label", &UpgradeTest::BoxUpgrade::Label)(AsField())
        .property("Flag", &UpgradeTest::BoxUpgrade::Flag)(AsField());
    rttr::registration::class_<UpgradeTest::RangeUpgrade>("RangeUpgrade").constructor<>();
}

namespace UpgradeTest {
namespace {

using testing::HasSubstr;

class UpgradeTables : public StoreTest::StoreFixture {
protected:
    // The cache is emptied after the base setup and before a test registers its text; otherwise
    // GetInfo could answer with a table built from another test's text.
    void SetUp() override {
        StoreFixture::SetUp();
        UpgradeManager::ResetConfigDic();
    }
    // Registering null takes the text away again, so a later Load of the class fails instead of
    // reading a leftover table. The base teardown comes last, mirroring the setup order.
    void TearDown() override {
        UpgradeManager::ResetConfigDic();
        Engine::Resources::Register("Config/BoxUpgrade", nullptr);
        Engine::Resources::Register("Config/RangeUpgrade", nullptr);
        StoreFixture::TearDown();
    }
    // Replaces the text for one row class. It does not touch the cache: a table that GetInfo
    // already built stays as it was until ResetConfigDic runs.
    static void Table(const char* name, const char* text) {
        Engine::Resources::Register(Engine::String("Config/") + name, Engine::TextAsset::FromText(name, text));
    }
};

// Expected values for one parsed row. Flag has no place here because it is expected to stay true
// in each case.
struct Row {
    int32_t id;
    int32_t value;
    int32_t cost;
    float speed;
    std::string label;
};

// The cases share one test without a cache reset between them, which works because Load parses
// anew: the second case yields two rows right after the first yielded none.
TEST_F(UpgradeTables, TextsGiveRows) {
    const struct {
        const char* name;
        const char* text;
        std::vector<Row> rows;
    } cases[] = {
        {"header only", "ID,Value,Cost", {}},
        {"blank lines, CR and trailing spaces", "ID,Value,Cost,Speed,Label\r\n\r\n1,10,100,1.5,a  \r\n   \n2, 20,250,2,b c\r\n",
         {{1, 10, 100, 1.5f, "a"}, {2, 20, 250, 2.0f, "b c"}}},
        {"a blank first line: no header, the row keeps its defaults", "\n1,10,100", {{0, 0, 0, 0.0f, ""}}},
        {"cells past the header are ignored, the header's order is kept", "Cost,ID\n100,1,x,y", {{1, 0, 100, 0.0f, ""}}},
        {"a field of another type keeps its default", "ID,Flag\n1,false", {{1, 0, 0, 0.0f, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table("BoxUpgrade", c.text);
        auto info = UpgradeManager::Load<BoxUpgrade>();
        // Stops the test on a wrong count, since the loop below indexes DataList by the expected
        // number of rows.
        ASSERT_EQ(info->Count(), static_cast<int32_t>(c.rows.size()));
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const auto& row = (*info->DataList)[i];
            EXPECT_EQ(row->ID, c.rows[i].id);
            EXPECT_EQ(row->Value, c.rows[i].value);
            EXPECT_EQ(row->Cost, c.rows[i].cost);
            EXPECT_FLOAT_EQ(row->Speed, c.rows[i].speed);
            EXPECT_EQ(row->Label.ToUtf8(), c.rows[i].label);
            // Flag starts as true and the last case has "false" in its cell, so this check would
            // fail if the loader began to fill bool fields.
            EXPECT_TRUE(row->Flag);
        }
    }
}

TEST_F(UpgradeTables, BadTextsFailWithTheirKindAndAClearMessage) {
    // The last argument serves only to carry the exception type into the catch clause through
    // decltype; its value is not used. An exception of an unrelated type passes the catch and
    // fails the whole test.
    const auto fails = [](const char* text, const char* part, auto kind) {
        Table("BoxUpgrade", text);
        try {
            UpgradeManager::Load<BoxUpgrade>();
            ADD_FAILURE() << "no failure for: " << text;
        } catch (const decltype(kind)& e) {
            EXPECT_THAT(e.Message().ToUtf8(), HasSubstr(part)) << text;
        }
    };
    fails("ID,Value,Cost\n1,10", "line 2: 2 cells where the header names 3", Engine::IndexOutOfRangeException());
    fails("ID,Value\n1,10\n1,20", "two rows with the ID 1", Engine::ArgumentException());
    fails("ID,ID\n1,2", "the header names \"ID\" twice", Engine::ArgumentException());
    fails("ID,Value\n1,ten", "\"ten\"", Engine::FormatException());
    fails("ID,Speed\n1,fast", "Speed", Engine::FormatException());
    // With an empty header no cell reaches the ID field, so both rows keep ID 0 and collide. A
    // single such row would load.
    fails("\n1,10\n2,20", "two rows with the ID 0", Engine::ArgumentException());
    fails("ID,Power\n1,5", "\"Power\" names no public field of BoxUpgrade", Engine::ArgumentException());
    Engine::Resources::Register("Config/BoxUpgrade", nullptr);
    EXPECT_THROW(UpgradeManager::Load<BoxUpgrade>(), Engine::ArgumentNullException);
}

// Header names are looked up while a data row is being filled. With no data row, the unknown
// "Power" is never looked up and the table loads empty.
TEST_F(UpgradeTables, AnUnknownHeaderCellFailsOnlyAtTheFirstDataRow) {
    Table("BoxUpgrade", "ID,Power");
    EXPECT_EQ(UpgradeManager::Load<BoxUpgrade>()->Count(), 0);
}

// The level starts at 1 even when there is no row for it. Zero rows count as the maximum being
// reached, so Upgrade returns false before it needs a current row.
TEST_F(UpgradeTables, AHeaderOnlyTableCannotUpgrade) {
    Table("BoxUpgrade", "ID,Value,Cost");
    auto info = UpgradeManager::GetInfo<BoxUpgrade>();
    EXPECT_EQ(info->Count(), 0);
    EXPECT_EQ(info->Level.Value(), 1);
    EXPECT_TRUE(info->IsMaxLevel());
    EXPECT_FALSE(info->CanUpgrade());
    EXPECT_FALSE(info->Upgrade());
    EXPECT_EQ(info->Level.Value(), 1);
}

// The price comes from the row being left, not the one being entered: going from level 1 to 2
// costs the 100 of row 1, and the 250 of row 2 is not charged because no third row exists.
TEST_F(UpgradeTables, ThePaidExampleUpgradesOnceAndStoresCoinsAndLevelTogether) {
    Table("BoxUpgrade", "ID,Value,Cost\n1,10,100\n2,20,250");
    auto save = Coins(100);
    auto info = UpgradeManager::GetInfo<BoxUpgrade>();
    EXPECT_EQ(info->Current()->ID, 1);
    EXPECT_TRUE(info->CanUpgrade()) << "exactly Cost coins is enough";
    EXPECT_TRUE(info->Upgrade());
    EXPECT_EQ(save->Coin(), 0);
    EXPECT_EQ(info->Level.Value(), 2);
    EXPECT_EQ(info->Current()->ID, 2);
    EXPECT_TRUE(info->IsMaxLevel());
    EXPECT_FALSE(info->CanUpgrade());
    EXPECT_FALSE(info->Upgrade());

    // What storage holds after the upgrade, as a restart reads it.
    Engine::Preferences::Reload();
    // Together with the reload above, this drops the save data held in memory, so the coin check
    // below reads the stored record and not the object changed by the upgrade.
    Veko::Data::Persistent::SaveData::Reset();
    EXPECT_EQ(SaveSlotData::Load("SaveSlotData")->Coin, 0);
    // Without this reset GetInfo would return the same info object as before, and the level check
    // would say nothing about storage.
    UpgradeManager::ResetConfigDic();
    EXPECT_EQ(UpgradeManager::GetInfo<BoxUpgrade>()->Level.Value(), 2);
}

// One coin below the price. Upgrade is called in spite of CanUpgrade being false, to show that it
// checks the coins itself and leaves both coins and level alone.
TEST_F(UpgradeTables, TooFewCoinsRefuseThePaidUpgrade) {
    Table("BoxUpgrade", "ID,Value,Cost\n1,10,100\n2,20,250");
    auto save = Coins(99);
    auto info = UpgradeManager::GetInfo<BoxUpgrade>();
    EXPECT_FALSE(info->CanUpgrade());
    EXPECT_FALSE(info->Upgrade());
    EXPECT_EQ(save->Coin(), 99);
    EXPECT_EQ(info->Level.Value(), 1);
}

// RangeUpgrade derives from the base without a cost, so this test sets up no coins. The level goes
// from 1 to 2 to 3, and the third call fails because level 3 is the last row, whose Value is 5.
TEST_F(UpgradeTables, AFreeRowUpgradesWithoutARecord) {
    Table("RangeUpgrade", "ID,Value\n1,3\n2,4\n3,5");
    auto info = UpgradeManager::GetInfo<RangeUpgrade>();
    EXPECT_TRUE(info->Upgrade());
    EXPECT_TRUE(info->Upgrade());
    EXPECT_FALSE(info->Upgrade()) << "three rows allow two upgrades";
    EXPECT_EQ(info->Current()->IntValue(), 5);
}

// The IDs 7 to 9 differ from the positions 0 to 2, which keeps the two lookups apart. GetData with
// a number takes a position and clamps it, so -5 becomes 0 and 6 becomes 2. The index operator
// takes an ID and throws when no row has it, even for 1, which is a valid position.
TEST_F(UpgradeTables, LookupsClampFilterAndFail) {
    Table("RangeUpgrade", "ID,Value\n7,3\n8,4\n9,5");
    auto info = UpgradeManager::GetInfo<RangeUpgrade>();
    EXPECT_EQ(info->GetData(-5)->ID, 7);
    EXPECT_EQ(info->GetData(1)->ID, 8);
    EXPECT_EQ(info->GetData(info->Count() + 3)->ID, 9);
    EXPECT_EQ((*info)[8]->Value, 4);
    EXPECT_THROW((*info)[1], Engine::KeyNotFoundException);
    EXPECT_EQ(info->GetDatas(nullptr), info->DataList) << "the table's own list";
    auto big = info->GetDatas([](const auto& r) { return r->Value >= 4; });
    ASSERT_EQ(big->size(), 2u);
    EXPECT_NE(big, info->DataList);
    // Rows 8 and 9 both match; the first in table order wins. When nothing matches, the result is
    // null and not an exception, so callers have to check it.
    EXPECT_EQ(info->GetData([](const auto& r) { return r->Value > 3; })->ID, 8);
    EXPECT_EQ(info->GetData([](const auto& r) { return r->Value > 9; }), nullptr);
    EXPECT_EQ(UpgradeManager::GetData<RangeUpgrade>(-1)->ID, 7);
    EXPECT_EQ(UpgradeManager::GetDatas<RangeUpgrade>(nullptr), info->DataList);
}

// Level 1 belongs to the first row, so 0 and -2 point before the table. Unlike the positional
// GetData, Current does not clamp, and Upgrade throws as well instead of returning false.
TEST_F(UpgradeTables, ASavedLevelWithoutARowFails) {
    Table("RangeUpgrade", "ID,Value\n1,3\n2,4");
    auto info = UpgradeManager::GetInfo<RangeUpgrade>();
    for (int32_t level : {0, -2}) {
        info->Level.Value(level);
        EXPECT_THROW(info->Current(), Engine::ArgumentOutOfRangeException) << level;
        EXPECT_THROW(info->Upgrade(), Engine::ArgumentOutOfRangeException) << level;
    }
}

TEST_F(UpgradeTables, OneTablePerRowClassForTheRun) {
    Table("RangeUpgrade", "ID,Value\n1,3");
    auto first = UpgradeManager::GetInfo<RangeUpgrade>();
    // The second text has two rows, so a count of 1 below proves that the first table is still in
    // use.
    Table("RangeUpgrade", "ID,Value\n1,3\n2,4");
    EXPECT_EQ(UpgradeManager::GetInfo<RangeUpgrade>(), first) << "the cache is not read again";
    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(UpgradeManager::ConfigDic().Count(), 1);
}

}  // namespace
}  // namespace UpgradeTest
