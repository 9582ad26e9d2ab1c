#pragma once
// While a layout pass runs, what each object's components are to layout (found once per
// object instead of once per question: groups ask each child's sizes many times a pass).
#include <unordered_map>
#include <vector>

#include "platform/ui/ui_interfaces.h"

namespace Engine {
class SceneObject;
}

namespace Engine::Detail {

struct LayoutComponents {
    std::vector<ILayoutElement*> Elements;        // enabled
    std::vector<ILayoutController*> Controllers;  // enabled
    bool HasGroup = false;                        // enabled or not
};

class LayoutCache {
public:
    // The cache of the pass under way, or null outside one.
    static LayoutCache* Current();
    // What the object's components are to layout (computed now when there is no pass).
    static const LayoutComponents& Of(const SceneObject& object);

    // Makes this the current cache until it is destroyed.
    LayoutCache();
    ~LayoutCache();
    LayoutCache(const LayoutCache&) = delete;
    LayoutCache& operator=(const LayoutCache&) = delete;

private:
    static void Fill(const SceneObject& object, LayoutComponents& out);
    LayoutCache* previous_;
    std::unordered_map<const SceneObject*, LayoutComponents> entries_;
};

}  // namespace Engine::Detail
