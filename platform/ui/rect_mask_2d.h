#pragma once
// Clips the maskable graphics below to its rectangle (less its padding) and culls those wholly
// outside it; pointer raycasts outside the rectangle miss everything below.
#include "platform/math/vector2_int.h"
#include "platform/math/vector4.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_interfaces.h"

namespace Engine {

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    // Left, bottom, right, top; positive values shrink the clip rectangle.
    Vector4 Padding() const noexcept { return padding_; }
    void Padding(Vector4 value) noexcept { padding_ = value; }
    Vector2Int Softness() const noexcept { return softness_; }
    void Softness(Vector2Int value) noexcept { softness_ = value; }

    // The clip rectangle in the space of the root canvas's RectTransform.
    Rect CanvasRect(const Engine::RectTransform& rootCanvasRect) const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();
    Vector4 padding_;
    Vector2Int softness_;
};

}  // namespace Engine
