/*
 * Declares component and data-asset classes with public fields of many kinds: numbers, text,
 * lists, a nested struct, and references to objects and other assets. The two Awake overrides
 * count their calls, so a test can tell a woken instance from a template.
 */
#pragma once
// Component and data-asset classes that the resource tests load from assets/Tests/Resources.
#include <vector>

#include "platform/engine/data_asset.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_asset.h"
#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/math/layer_mask.h"

namespace Engine::Testing {

struct AssetTestRow {
    int32_t Point = 0;
    String Name;
};

class AssetTestSettings : public DataAsset {
public:
    float RunSpeed = 1.0f;
    String Title;
    std::vector<int32_t> Levels;
    std::vector<AssetTestRow> Rows;
    Color Tint;
    // Not among the registered properties, so it counts Awake calls and takes nothing from an
    // asset.
    int32_t Awakened = 0;
    void Awake() override { ++Awakened; }
};

// Declared ahead because AssetTestMover and AssetTestSpinner hold references to each other.
class AssetTestSpinner;

class AssetTestMover : public ScriptComponent {
public:
    float Speed = 1.0f;
    int32_t Lives = 3;
    String Label;
    Vector3 Offset;
    Color Tint;
    LayerMask Mask;
    AnimationCurve Curve;
    KeyCode Key = KeyCode::None;
    std::vector<int32_t> Steps;
    AssetTestRow Row;
    Ref<Engine::Transform> Target;
    Ref<AssetTestSpinner> Spinner;
    Ref<AssetTestMover> Self;
    Ref<Engine::SceneObject> Partner;
    std::vector<Ref<Engine::SceneObject>> Waypoints;
    Ref<TextAsset> Table;
    Ref<AssetTestSettings> Settings;
    int32_t Awakened = 0;
    void Awake() override { ++Awakened; }
};

class AssetTestSpinner : public ScriptComponent {
public:
    float Rate = 0.0f;
    Ref<AssetTestMover> Owner;
};

}  // namespace Engine::Testing
