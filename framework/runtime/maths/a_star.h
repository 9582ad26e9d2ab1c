#pragma once
// A* over a graph whose nodes compute their own costs and neighbours, with a per-node limit on
// how often a node may be expanded. The state of the current search lives in the static fields
// below, so searches must not run concurrently.
#include <cstdint>
#include <memory>
#include <vector>

namespace Veko::Maths {

enum class AStarItemType : int32_t { Start = 0, End = 1, Normal = 2, Obstacle = 3 };

// A node of the caller's graph. The map owns its nodes; an implementation may hold its parent
// weakly (a search only sets parents to nodes of the same map).
class IAStartItem {
public:
    virtual ~IAStartItem() = default;
    virtual int32_t F() const = 0;
    virtual void F(int32_t value) = 0;
    virtual int32_t G() const = 0;
    virtual void G(int32_t value) = 0;
    virtual int32_t H() const = 0;
    virtual void H(int32_t value) = 0;
    // Expansions in the current search.
    virtual int32_t PassCount() const = 0;
    virtual void PassCount(int32_t value) = 0;
    // Expansions the node allows; the search never writes it.
    virtual int32_t PassLimit() const = 0;
    virtual void PassLimit(int32_t value) = 0;
    virtual int32_t CalcG(const std::shared_ptr<IAStartItem>& start) = 0;
    // `end` is null when the map has no end node.
    virtual int32_t CalcH(const std::shared_ptr<IAStartItem>& end) = 0;
    virtual int32_t CalcF() = 0;
    virtual AStarItemType GetAStarItemType() const = 0;
    virtual std::shared_ptr<IAStartItem> Parent() const = 0;
    virtual void Parent(std::shared_ptr<IAStartItem> value) = 0;
    // `preview` is the node the search most recently opened (null before any), as a hint.
    virtual std::vector<std::shared_ptr<IAStartItem>> GetNeighbors(const std::shared_ptr<IAStartItem>& preview) = 0;
};

using AStarItemPtr = std::shared_ptr<IAStartItem>;
using AStarPath = std::shared_ptr<std::vector<AStarItemPtr>>;

namespace AStar {

inline std::vector<AStarItemPtr> Map;
inline std::vector<AStarItemPtr> OpenList;
inline std::vector<AStarItemPtr> CloseList;
inline AStarItemPtr Start;
inline AStarItemPtr End;

// Between the map's first Start and first End node. A map without a start node is a
// NullReferenceException; without an end node the search runs dry and gives null.
AStarPath Search(const std::vector<AStarItemPtr>& map);
// The path from start to end, both included (just [start] when they are the same node), or
// null when there is none. The first path to reach the end wins.
AStarPath Search(const std::vector<AStarItemPtr>& map, const AStarItemPtr& start, const AStarItemPtr& end);
// The search loop over the static state; End when it was reached, else null.
AStarItemPtr SearchPath();

}  // namespace AStar
}  // namespace Veko::Maths
