#pragma once
// Reads the sizes the layout elements on a rectangle's object ask for. Among the enabled
// elements, the highest layout priority decides; among equals the largest value; a negative
// value means "not set" and is passed over.
#include <functional>

#include "platform/ui/ui_interfaces.h"

namespace Engine {

class RectTransform;

class LayoutUtility {
public:
    LayoutUtility() = delete;

    static float GetMinSize(const Engine::RectTransform& rect, int axis);
    static float GetPreferredSize(const Engine::RectTransform& rect, int axis);
    static float GetFlexibleSize(const Engine::RectTransform& rect, int axis);
    static float GetMinWidth(const Engine::RectTransform& rect);
    static float GetPreferredWidth(const Engine::RectTransform& rect);
    static float GetFlexibleWidth(const Engine::RectTransform& rect);
    static float GetMinHeight(const Engine::RectTransform& rect);
    static float GetPreferredHeight(const Engine::RectTransform& rect);
    static float GetFlexibleHeight(const Engine::RectTransform& rect);

    static float GetLayoutProperty(const Engine::RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
    // `source` receives the element that decided (null when none did).
    static float GetLayoutProperty(const Engine::RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue, ILayoutElement*& source);
};

}  // namespace Engine
