#pragma once
// Base of everything a canvas draws. A graphic generates its vertices (OnPopulateMesh into a
// VertexHelper), lets the mesh modifiers beside it rewrite them, and keeps the result as its
// mesh until something marks it dirty. The canvas update rebuilds dirty graphics before drawing;
// ForceUpdateCanvases or Rebuild do it at once.
//
// The colour is baked into the vertices. CrossFadeColor / CrossFadeAlpha animate a separate tint
// (the renderer colour) that the drawing multiplies in, as selectables' colour transitions want.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector4.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_interfaces.h"
#include "platform/ui/vertex_helper.h"

namespace Engine {

class Canvas;
class Material;
class Texture2D;

class Graphic : public UIBehaviour, public ICanvasElement {
public:
    ~Graphic() override;

    Engine::Color Color() const noexcept { return color_; }
    void Color(Engine::Color value);
    bool RaycastTarget() const noexcept { return raycastTarget_; }
    void RaycastTarget(bool value) noexcept { raycastTarget_ = value; }
    // Shrinks the raycast area: left, bottom, right, top.
    Vector4 RaycastPadding() const noexcept { return raycastPadding_; }
    void RaycastPadding(Vector4 value) noexcept { raycastPadding_ = value; }
    // Empty: the canvas's default material.
    Ref<Engine::Material> Material() const { return material_; }
    void Material(Ref<Engine::Material> value);
    virtual Ref<Engine::Material> MaterialForRendering() const { return material_; }
    virtual Ref<Texture2D> MainTexture() const;

    // The nearest enabled canvas above (or on) the object; empty outside every canvas.
    Ref<Engine::Canvas> Canvas() const;
    // Place in its canvas's draw order (higher draws later, on top); -1 until first drawn.
    int32_t Depth() const noexcept { return depth_; }
    // The tint the drawing multiplies in, animated by the cross fades.
    Engine::Color CanvasRendererColor() const noexcept { return rendererColor_; }
    void CanvasRendererColor(Engine::Color value) noexcept { rendererColor_ = value; }
    // Whether a mask's clipping hides the graphic entirely.
    bool Culled() const noexcept { return culled_; }

    // The generated vertices (rebuilt by the canvas update when dirty).
    const UIMesh& Mesh() const noexcept { return mesh_; }
    bool IsVerticesDirty() const noexcept { return vertsDirty_; }
    bool IsMaterialDirty() const noexcept { return materialDirty_; }

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    // Callbacks raised whenever the graphic is marked dirty (binders, effects).
    void RegisterDirtyVerticesCallback(std::function<void()> action) { dirtyVerticesCallbacks_.push_back(std::move(action)); }

    // Builds the dirty parts now.
    void Rebuild(CanvasUpdate update) override;

    // Whether a pointer at the screen point hits the graphic, after the rectangle test:
    // the raycast filters on this object and above (masks, canvas groups) have their say.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera);

    void CrossFadeColor(Engine::Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The rectangle, snapped to pixels on pixel-perfect canvases.
    Rect GetPixelAdjustedRect() const;
    Vector2 PixelAdjustPoint(Vector2 point) const;
    virtual void SetNativeSize() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnCanvasGroupChanged() override;

    // Engine access: the canvas update advances the cross fades and assigns draw order.
    static void AdvanceCrossFades();
    void AssignDrawState(int32_t depth) noexcept { depth_ = depth; }
    void SetCulled(bool value) noexcept { culled_ = value; }
    // Raises OnRectTransformDimensionsChange when the rectangle's size or pivot moved since the
    // last check.
    void CheckRectDimensions();

protected:
    Graphic();

    // Fills the vertices; the base makes one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // OnPopulateMesh, then every enabled mesh modifier on the object, into Mesh().
    virtual void UpdateGeometry();
    virtual void UpdateMaterial() {}
    // Marks the graphic for the next canvas update.
    void QueueRebuild();

    Engine::Color color_{1, 1, 1, 1};
    UIMesh mesh_;

private:
    struct Fade {
        Engine::Color From, To;
        float Duration = 0, Elapsed = 0;
        bool IgnoreTimeScale = false, UseRGB = true, UseAlpha = true;
    };
    void StartFade(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB);

    bool raycastTarget_ = true;
    Vector4 raycastPadding_;
    Ref<Engine::Material> material_;
    Engine::Color rendererColor_{1, 1, 1, 1};
    int32_t depth_ = -1;
    bool culled_ = false;
    bool vertsDirty_ = true;
    bool materialDirty_ = true;
    bool queued_ = false;
    bool fading_ = false;
    Fade fade_;
    Vector2 lastSize_{-1, -1};
    Vector2 lastPivot_{-1, -1};
    std::vector<std::function<void()>> dirtyVerticesCallbacks_;
};

}  // namespace Engine
