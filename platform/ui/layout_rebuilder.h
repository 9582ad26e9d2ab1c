#pragma once
// Runs layout over a rectangle's subtree: the sizes elements ask for are computed children
// first, then controllers place and size top-down, first horizontally, then vertically.
// The canvas update lays out every layout root of each canvas before drawing, every frame.
namespace Engine {

class RectTransform;

class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    // Lays out the rectangle's subtree now.
    static void ForceRebuildLayoutImmediate(Engine::RectTransform& layoutRoot);
    // Asks for layout at the next canvas update (which lays out every root anyway; kept for
    // callers that want to say so).
    static void MarkLayoutForRebuild(Engine::RectTransform& rect);
    // Lays out every layout root below (and at) the rectangle: the topmost rectangles with a
    // layout controller that no controller chain above reaches.
    static void RebuildLayoutRoots(Engine::RectTransform& root);
};

}  // namespace Engine
