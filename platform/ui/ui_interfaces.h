#pragma once
// Interfaces through which the UI update, raycasts, masks and layout find their components.
#include <cstdint>

#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace Engine {

class Camera;
class RectTransform;
class Transform;
class VertexHelper;

// The stages of a canvas update, in order.
enum class CanvasUpdate : int32_t { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4, MaxUpdateValue = 5 };

// Something the canvas update rebuilds (graphics, and widgets whose visuals follow their value).
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
};

// A component that can refuse a pointer raycast at a screen point (masks, canvas groups).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

// A component beside a graphic that rewrites the graphic's vertices after it built them.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vertexHelper) = 0;
};

// A graphic that a RectMask2D clips.
class IClippable {
public:
    virtual ~IClippable() = default;
    virtual void RecalculateClipping() = 0;
    // Hides the element when it lies wholly outside the clip rectangle (canvas space).
    virtual void Cull(const Rect& clipRect, bool validRect) = 0;
    virtual void SetClipRect(const Rect& value, bool validRect) = 0;
    virtual void SetClipSoftness(Vector2 clipSoftness) = 0;
};

// A graphic that a Mask above it masks.
class IMaskable {
public:
    virtual ~IMaskable() = default;
    virtual void RecalculateMasking() = 0;
};

// Layout: sizes an element asks for. The calculate calls run children first; the getters
// then read what they computed.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    // The element with the highest priority on an object decides each value it sets (>= 0).
    virtual int32_t LayoutPriority() const = 0;
};

// Layout: something that places or sizes rectangles; parents run before their children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places its children.
class ILayoutGroup : public ILayoutController {};
// A controller that sizes its own rectangle.
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups leave out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engine
