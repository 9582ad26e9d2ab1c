/*
 * Answers what minimum, preferred or flexible size an object's layout elements ask for. The named
 * getters each pass a small reader function to GetLayoutProperty, which scans the elements from
 * the LayoutCache and picks one value. The by-axis getters just choose between the width and
 * height versions.
 */
#include "platform/ui/layout_utility.h"

#include <algorithm>
#include <optional>

#include "platform/engine/rect_transform.h"
#include "platform/ui/detail/layout_cache.h"

namespace Engine {

float LayoutUtility::GetLayoutProperty(const Engine::RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    ILayoutElement* source = nullptr;
    return GetLayoutProperty(rect, property, defaultValue, source);
}

float LayoutUtility::GetLayoutProperty(const Engine::RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue, ILayoutElement*& source) {
    source = nullptr;
    // Outside a layout pass this call gets a cache of its own.
    std::optional<Detail::LayoutCache> local;
    // Inside a pass the current cache is reused. The local one has to live until the loop ends, as
    // the element list is read through it.
    if (Detail::LayoutCache::Current() == nullptr) local.emplace();
    float value = defaultValue;
    int32_t best = INT32_MIN;
    for (ILayoutElement* element : Detail::LayoutCache::Of(rect.Owner()).Elements) {
        const int32_t priority = element->LayoutPriority();
        if (priority < best) continue;
        const float v = property(*element);
        // Skipped before `best` is raised, so an element that leaves the value unset does not
        // block one of lower priority. Priority 1 with -1 and priority 0 with 50 give 50; priority
        // 0 with 80 and priority 1 with 30 and 40 give 40.
        if (v < 0.0f) continue;
        if (priority > best) {
            value = v;
            best = priority;
            source = element;
        } else if (v > value) {
            value = v;
            source = element;
        }
    }
    return value;
}

float LayoutUtility::GetMinWidth(const Engine::RectTransform& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f);
}
// Never below the minimum: a minimum of 100 and a preferred 60 give 100. The two lookups are
// separate, so different elements may decide them.
float LayoutUtility::GetPreferredWidth(const Engine::RectTransform& rect) {
    return std::max(GetMinWidth(rect), GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f));
}
float LayoutUtility::GetFlexibleWidth(const Engine::RectTransform& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f);
}
float LayoutUtility::GetMinHeight(const Engine::RectTransform& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}
float LayoutUtility::GetPreferredHeight(const Engine::RectTransform& rect) {
    return std::max(GetMinHeight(rect), GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f));
}
float LayoutUtility::GetFlexibleHeight(const Engine::RectTransform& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

// Axis 0 is horizontal; any other value is taken as vertical.
float LayoutUtility::GetMinSize(const Engine::RectTransform& rect, int axis) { return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect); }
float LayoutUtility::GetPreferredSize(const Engine::RectTransform& rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const Engine::RectTransform& rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace Engine
