#pragma once
// Depth-first search for a path from a start node to a goal over a graph given by a next-nodes
// function. The path is also the set of nodes that may not be entered again. The start node has
// depth 1; nodes at maxDepth are entered but never tested. One flag is shared by all searches of
// a node type: searches must not overlap or nest.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/lang/exceptions.h"

namespace Veko::Simplify {

template <typename T>
class DFS {
public:
    static inline bool Find = false;

    template <typename Next, typename Goal>
    static std::pair<bool, std::vector<T>> Search(const T& startNode, Next nextNodesGetter, Goal finishPredicate,
                                                  int32_t maxDepth) {
        Find = false;
        std::vector<T> path;
        SearchRecursion(path, startNode, nextNodesGetter, finishPredicate, 1, maxDepth);
        return {Find, std::move(path)};
    }

    // Continues a path the caller began, from its last node, working on the list itself.
    template <typename Next, typename Goal>
    static std::pair<bool, std::vector<T>&> Search(std::vector<T>& startList, Next nextNodesGetter, Goal finishPredicate,
                                                   int32_t maxDepth) {
        if (startList.empty()) throw Engine::ArgumentException("The start list must hold the start node.", "startList");
        Find = false;
        const T start = startList.back();
        SearchRecursion(startList, start, nextNodesGetter, finishPredicate, 1, maxDepth);
        return {Find, startList};
    }

    template <typename Next, typename Goal>
    static void SearchRecursion(std::vector<T>& result, const T& currentNode, Next& nextNodesGetter,
                                Goal& finishPredicate, int32_t depth, int32_t maxDepth) {
        if (!Holds(result, currentNode)) result.push_back(currentNode);
        if (depth >= maxDepth || Find) {
            result.pop_back();
            return;
        }
        if (finishPredicate(currentNode)) {
            Find = true;
            return;
        }
        for (const T& next : nextNodesGetter(currentNode)) {
            if (Holds(result, next)) continue;
            SearchRecursion(result, next, nextNodesGetter, finishPredicate, depth + 1, maxDepth);
            if (Find) return;
        }
        result.pop_back();
    }

private:
    static bool Holds(const std::vector<T>& list, const T& node) {
        return std::find(list.begin(), list.end(), node) != list.end();
    }
};

}  // namespace Veko::Simplify
