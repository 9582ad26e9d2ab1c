/*
 * Checks path search, large-number shortening and Roman numeral conversion against small
 * hand-worked examples. For the search, rows of text become cells linked to their neighbours;
 * AStar::Search then works on those cells through the IAStartItem interface and leaves costs,
 * parents and pass counts behind in them. The tests read both the returned path and the leftover
 * pass counts, so cell state is part of what is checked. The number tests run tables of input and
 * expected output, followed by inputs that must throw.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/maths/a_star.h"
#include "framework/runtime/maths/big_number.h"
#include "framework/runtime/maths/roman_number.h"
#include "platform/lang/exceptions.h"

namespace Veko::Maths {
namespace {

using Engine::String;

// A grid cell: unit steps, Manhattan estimate, four neighbours.
class Cell : public IAStartItem {
public:
    Cell(int x, int y, AStarItemType type) : X(x), Y(y), type_(type) {}
    int X, Y;
    // Weak, because neighbours point at each other and shared pointers would form cycles that
    // never free the cells.
    std::vector<std::weak_ptr<Cell>> Neighbors;
    int NeighborCalls = 0;

    int32_t F() const override { return f_; }
    void F(int32_t v) override { f_ = v; }
    int32_t G() const override { return g_; }
    void G(int32_t v) override { g_ = v; }
    int32_t H() const override { return h_; }
    void H(int32_t v) override { h_ = v; }
    int32_t PassCount() const override { return passCount_; }
    void PassCount(int32_t v) override { passCount_ = v; }
    int32_t PassLimit() const override { return passLimit_; }
    void PassLimit(int32_t v) override { passLimit_ = v; }
    // The cost is the parent's G plus one step, so the parent must be linked and its G current
    // before this is called. A cell without a parent costs 0.
    int32_t CalcG(const AStarItemPtr&) override {
        auto parent = parent_.lock();
        return parent ? parent->G() + 1 : 0;
    }
    // With no end the estimate is 0, which leaves G alone to rank the cells. Otherwise the
    // estimate never exceeds the true number of steps: from (0,0) to (2,0) it gives 2, while the
    // walled route in the first test takes 6.
    int32_t CalcH(const AStarItemPtr& end) override {
        if (!end) return 0;
        auto* e = static_cast<Cell*>(end.get());
        return std::abs(e->X - X) + std::abs(e->Y - Y);
    }
    int32_t CalcF() override { return g_ + h_; }
    AStarItemType GetAStarItemType() const override { return type_; }
    AStarItemPtr Parent() const override { return parent_.lock(); }
    void Parent(AStarItemPtr v) override { parent_ = v; }
    std::vector<AStarItemPtr> GetNeighbors(const AStarItemPtr&) override {
        ++NeighborCalls;
        std::vector<AStarItemPtr> result;
        // Obstacles are returned as well, so the search has to turn them away itself. lock()
        // yields null once the grid that owns the cells is gone.
        for (auto& n : Neighbors) result.push_back(n.lock());
        return result;
    }

private:
    int32_t f_ = 0, g_ = 0, h_ = 0, passCount_ = 0, passLimit_ = 1;
    std::weak_ptr<IAStartItem> parent_;
    AStarItemType type_;
};

// Rows of 'S' start, 'E' end, '#' wall, '.' free.
struct Grid {
    // Cells keeps the concrete type, and Map shares the same nodes as the interface type in the
    // same order, so one index fits both.
    std::vector<std::shared_ptr<Cell>> Cells;
    std::vector<AStarItemPtr> Map;
    explicit Grid(const std::vector<std::string>& rows) {
        // The width comes from the first row, so there must be at least one row, and none may be
        // shorter than the first.
        const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const char c = rows[size_t(y)][size_t(x)];
                const AStarItemType t = c == 'S' ? AStarItemType::Start
                                        : c == 'E' ? AStarItemType::End
                                        : c == '#' ? AStarItemType::Obstacle
                                                   : AStarItemType::Normal;
                Cells.push_back(std::make_shared<Cell>(x, y, t));
            }
        // Linking needs a second pass, because At can only return cells that already exist. The
        // order is right, left, down, up, and border cells get fewer than four.
        for (auto& cell : Cells) {
            const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                const int nx = cell->X + dx[k], ny = cell->Y + dy[k];
                if (nx >= 0 && ny >= 0 && nx < w && ny < h) cell->Neighbors.push_back(At(nx, ny, w));
            }
        }
        Map.assign(Cells.begin(), Cells.end());
    }
    // w must be the row width the grid was built with; for w = 3, cell (2,1) is index 1 * 3 + 2 =
    // 5.
    std::shared_ptr<Cell> At(int x, int y, int w) const { return Cells[size_t(y * w + x)]; }
};

// The cast relies on each node being a Cell, and the path is dereferenced, so a null result must
// be ruled out first.
std::vector<std::pair<int, int>> Coordinates(const AStarPath& path) {
    std::vector<std::pair<int, int>> out;
    for (auto& n : *path) out.emplace_back(static_cast<Cell*>(n.get())->X, static_cast<Cell*>(n.get())->Y);
    return out;
}

TEST(AStarTest, FindsThePathAroundAWall) {
    // The wall leaves only the bottom row open, so the one route is down, across and up again:
    // seven cells.
    Grid grid({"S#E",
               ".#.",
               "..."});
    const AStarPath path = AStar::Search(grid.Map);
    ASSERT_TRUE(path);
    const std::vector<std::pair<int, int>> expected{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}};
    EXPECT_EQ(Coordinates(path), expected);
    for (auto& c : grid.Cells) EXPECT_LE(c->PassCount(), 1);  // every limit is 1
}

TEST(AStarTest, NoPathNeighbourAndSameNode) {
    Grid walled({"S#E"});
    EXPECT_EQ(AStar::Search(walled.Map), nullptr);
    // The start's only neighbours, (1,0) and (0,1), are both walls, and there are no diagonal
    // steps to slip past them.
    Grid boxed({"S#.",
                "##E"});
    EXPECT_EQ(AStar::Search(boxed.Map), nullptr);

    Grid next({"SE"});
    const AStarPath direct = AStar::Search(next.Map);
    ASSERT_TRUE(direct);
    ASSERT_EQ(direct->size(), 2u);
    EXPECT_EQ((*direct)[0], next.Map[0]);
    EXPECT_EQ((*direct)[1], next.Map[1]);

    // Start and end are passed in here, since one character cannot mark a cell as both. The path
    // is then that single cell, not null.
    Grid one({"S.."});
    const AStarPath same = AStar::Search(one.Map, one.Map[0], one.Map[0]);
    ASSERT_TRUE(same);
    ASSERT_EQ(same->size(), 1u);
    EXPECT_EQ((*same)[0], one.Map[0]);
}

TEST(AStarTest, MissingStartOrEnd) {
    Grid noStart({"..E"});
    EXPECT_THROW(AStar::Search(noStart.Map), Engine::NullReferenceException);
    Grid noEnd({"S.."});
    EXPECT_EQ(AStar::Search(noEnd.Map), nullptr);
    for (auto& c : noEnd.Cells) EXPECT_EQ(c->PassCount(), 1);  // every cell was expanded once
}

TEST(AStarTest, PassLimitTwoExpandsANodeAgain) {
    Grid grid({"S..",
               "...",
               "..E"});
    for (auto& c : grid.Cells) c->PassLimit(2);
    const AStarPath path = AStar::Search(grid.Map);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), grid.Map[0]);
    EXPECT_EQ(path->back(), grid.Map[8]);
    int twice = 0;
    for (auto& c : grid.Cells) {
        EXPECT_LE(c->PassCount(), 2);
        twice += c->PassCount() == 2;
    }
    EXPECT_GT(twice, 0);
    // A second search starts from a clean state.
    for (auto& c : grid.Cells) c->PassLimit(1);
    // Some cells still hold a count of 2 at this point, so the check below passes only if Search
    // resets the counts.
    ASSERT_TRUE(AStar::Search(grid.Map));
    for (auto& c : grid.Cells) EXPECT_LE(c->PassCount(), 1);
}

TEST(BigNumberTest, Formart) {
    struct Case {
        const char* Number;
        bool UseSplit;
        int Retention;
        const char* Expected;
    };
    // Whole groups of three digits are cut off, not rounded, and replaced by a unit. With
    // retention 1, 1234567 shrinks to its leading group, 1 M; with 3 it stops at 1234 K, because 1
    // would be fewer than three digits. Retention 4 still gives the two digits of 12 G, so the
    // value is not simply a minimum length. Past Y the units combine: 28 digits give 1 KY.
    const Case cases[] = {
        {"1234567", false, 1, "1 M"},
        {"1234567", false, 3, "1234 K"},
        {"1234567", true, 3, "1,234 K"},
        {"123", false, 3, "123 "},
        {"123456789", true, 1, "123 M"},
        {"1234567890", true, 3, "1,234 M"},
        {"12345678901", false, 4, "12 G"},
        {"1234567890123456789012345", false, 1, "1 Y"},
        {"1234567890123456789012345678", false, 1, "1 KY"},
        {"", false, 3, " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BigNumber::Formart(c.Number, c.UseSplit, c.Retention), String(c.Expected)) << c.Number << "," << c.Retention;
    // A null String throws, whereas the empty text in the table yields just the separating space.
    EXPECT_THROW(BigNumber::Formart(String(), false, 3), Engine::NullReferenceException);
}

TEST(RomanNumberTest, BothWays) {
    struct Case {
        int Arabic;
        const char* Roman;
    };
    // The ten-thousands digit adds nothing, so 12345 gives the numeral for 2345 and 10000 gives
    // empty text, as 0 and 4000 do.
    const Case cases[] = {{1994, "MCMXCIV"}, {0, ""}, {4, "IV"}, {9, "IX"}, {40, "XL"}, {3999, "MMMCMXCIX"},
                          {2024, "MMXXIV"}, {10000, ""}, {12345, "MMCCCXLV"}, {4000, ""}};
    for (const Case& c : cases) EXPECT_EQ(RomanNumber::ArabicToRoman(c.Arabic), String(c.Roman)) << c.Arabic;
    EXPECT_THROW(RomanNumber::ArabicToRoman(-1), Engine::IndexOutOfRangeException);

    // Reading accepts more than writing produces: IIII adds up to 4, and IC is 100 - 1 = 99. A
    // smaller symbol before a larger one is subtracted, so XIV is 10 - 1 + 5 = 14.
    const Case back[] = {{1994, "MCMXCIV"}, {0, ""}, {5, "V"}, {4, "IIII"}, {99, "IC"}, {3999, "MMMCMXCIX"}, {14, "XIV"}};
    for (const Case& c : back) EXPECT_EQ(RomanNumber::RomanToArabic(c.Roman), c.Arabic) << c.Roman;
    // Null text counts as 0, but an unknown symbol throws, and lower case is unknown.
    EXPECT_EQ(RomanNumber::RomanToArabic(String()), 0);
    EXPECT_THROW(RomanNumber::RomanToArabic("XA"), Engine::KeyNotFoundException);
    EXPECT_THROW(RomanNumber::RomanToArabic("x"), Engine::KeyNotFoundException);
}

}  // namespace
}  // namespace Veko::Maths
