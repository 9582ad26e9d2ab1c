/*
 * Finds a path by repeatedly expanding the open node with the lowest F until the end node has been
 * opened. Search stores its arguments in the shared static state, resets each node and runs
 * SearchPath, which links nodes through Parent; Search then follows those links back from End. The
 * static lists keep their nodes alive until a later search replaces them.
 */
#include "framework/runtime/maths/a_star.h"

#include <algorithm>
#include <unordered_set>

#include "platform/lang/exceptions.h"

namespace Veko::Maths::AStar {

namespace {
bool Contains(const std::vector<AStarItemPtr>& list, const AStarItemPtr& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
IAStartItem& Deref(const AStarItemPtr& item) {
    if (!item) throw Engine::NullReferenceException();
    return *item;
}
AStarItemPtr FirstOfType(const std::vector<AStarItemPtr>& map, AStarItemType type) {
    for (const AStarItemPtr& item : map)
        if (Deref(item).GetAStarItemType() == type) return item;
    return nullptr;
}
}  // namespace

AStarPath Search(const std::vector<AStarItemPtr>& map) {
    return Search(map, FirstOfType(map, AStarItemType::Start), FirstOfType(map, AStarItemType::End));
}

AStarPath Search(const std::vector<AStarItemPtr>& map, const AStarItemPtr& start, const AStarItemPtr& end) {
    Map = map;
    Start = start;
    End = end;
    OpenList.clear();
    CloseList.clear();
    for (const AStarItemPtr& item : Map) {
        IAStartItem& node = Deref(item);
        // A parent left from an earlier search would mislead the walk back from End, and a used-up
        // PassCount would block the node.
        node.Parent(nullptr);
        node.G(0);
        node.H(0);
        node.F(0);
        node.PassCount(0);
    }
    // Left to the loop, a start that is also the end is closed before anything can reach it
    // again, and the search would report no path.
    if (start && start == end) return std::make_shared<std::vector<AStarItemPtr>>(1, start);
    if (!SearchPath()) return nullptr;
    auto path = std::make_shared<std::vector<AStarItemPtr>>();
    std::unordered_set<const IAStartItem*> seen;
    // The walk leaves out the node that has no parent, so Start is put in front afterwards.
    for (AStarItemPtr node = End; node && node->Parent(); node = node->Parent()) {
        // Parents are the caller's to keep: a chain that comes back on itself would never end.
        if (!seen.insert(node.get()).second) throw Engine::InvalidOperationException("The parents of the path form a loop.");
        path->insert(path->begin(), node);
    }
    path->insert(path->begin(), Start);
    return path;
}

AStarItemPtr SearchPath() {
    OpenList.push_back(Start);
    AStarItemPtr preview;
    while (true) {
        if (OpenList.empty()) return nullptr;
        // The comparator dereferences without a check, so a null entry, such as a missing start,
        // must raise here.
        for (const AStarItemPtr& item : OpenList) Deref(item);
        std::sort(OpenList.begin(), OpenList.end(), [](const AStarItemPtr& a, const AStarItemPtr& b) { return a->F() < b->F(); });
        // A copy, because the erase and push_back below would invalidate a reference into
        // OpenList.
        const AStarItemPtr current = OpenList.front();
        current->PassCount(current->PassCount() + 1);
        // With a limit of 3 a node stays open for three expansions; a limit of 0 still allows one,
        // since the count is raised first.
        if (current->PassCount() >= current->PassLimit()) OpenList.erase(OpenList.begin());
        if (!Contains(CloseList, current)) CloseList.push_back(current);
        for (const AStarItemPtr& neighbor : current->GetNeighbors(preview)) {
            IAStartItem& node = Deref(neighbor);
            if (node.GetAStarItemType() == AStarItemType::Obstacle) continue;
            if (Contains(CloseList, neighbor) && node.PassCount() >= node.PassLimit()) continue;
            if (Contains(OpenList, neighbor)) {
                const int32_t g = node.CalcG(Start);
                if (g < node.G()) {
                    node.Parent(current);
                    node.G(g);
                    node.F(node.CalcF());
                }
            } else {
                OpenList.push_back(neighbor);
                // CalcG may read the new parent, and CalcF the new G and H, so this order matters.
                node.Parent(current);
                node.G(node.CalcG(Start));
                node.H(node.CalcH(End));
                node.F(node.CalcF());
                preview = neighbor;
            }
        }
        // End is returned once it is open, not when it has the lowest F, so a cheaper route may
        // remain unexplored.
        if (End && Contains(OpenList, End)) return End;
    }
}

}  // namespace Veko::Maths::AStar
