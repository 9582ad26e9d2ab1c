#pragma once
// The project's settings, read from "ProjectSettings.json" at the asset root: product, screen and
// device settings, the 32 layer names, tag names, the layer collision matrix and the input table.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

enum class InputAxisType : int32_t { KeyOrMouseButton = 0, MouseMovement = 1, JoystickAxis = 2 };

// One row of the input table. Several rows may share a name; the input then combines them.
struct InputAxisSetting {
    String Name;
    String DescriptiveName;
    String NegativeButton;
    String PositiveButton;
    String AltNegativeButton;
    String AltPositiveButton;
    float Gravity = 0.0f;      // units per second back to 0 when no button is held
    float Dead = 0.0f;         // magnitudes below this read as 0
    float Sensitivity = 1.0f;  // units per second towards the target (buttons) or the scale (movement)
    bool Snap = false;         // jump to 0 when the opposite button is pressed
    bool Invert = false;
    InputAxisType Type = InputAxisType::KeyOrMouseButton;
    int32_t Axis = 0;  // movement: 0 horizontal, 1 vertical, 2 scroll wheel
};

// Which layer pairs collide; every pair does unless the settings say otherwise. Symmetric.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { masks_.fill(~0u); }
    // ArgumentOutOfRangeException outside 0..31.
    bool Collides(int32_t a, int32_t b) const;
    void Collides(int32_t a, int32_t b, bool collide);
    // Bit b is set when `layer` collides with layer b.
    uint32_t CollisionMask(int32_t layer) const;

private:
    std::array<uint32_t, 32> masks_{};
};

struct ScreenSettings {
    int32_t Width = 1080;
    int32_t Height = 1920;
    float Dpi = 440.0f;
    bool FullScreen = true;
    int32_t RefreshRate = 60;
};

// Device facts that the machine cannot tell; empty texts are read from the machine.
struct DeviceSettings {
    String DeviceModel;
    String DeviceName;
    String GraphicsDeviceName = "Software Renderer";
    String GraphicsDeviceVendor = "Veko";
    int32_t GraphicsMemorySize = 0;
};

class ProjectSettings {
public:
    static constexpr const char* FileName = "ProjectSettings.json";
    static constexpr int32_t LayerCount = 32;

    String ProductName = "Veko";
    String CompanyName = "Veko";
    String Version = "1.0";
    String Identifier = "com.Veko.Veko";
    bool RunInBackground = false;
    // Empty: a folder per product under the user's data folder.
    String PersistentDataPath;
    ScreenSettings Screen;
    DeviceSettings Device;
    std::array<String, LayerCount> LayerNames{};
    std::vector<String> Tags;
    LayerCollisionMatrix LayerCollisions;
    std::vector<InputAxisSetting> InputAxes;

    ProjectSettings();

    // The settings in use: read from the asset root on first use. A missing or damaged file is
    // logged and the defaults above are used for what could not be read.
    static const ProjectSettings& Current();
    // Replaces the settings in use (programs and tests) and hands the layer names to LayerMask.
    static void Current(ProjectSettings settings);
    // Counts replacements, so users that cache derived state can notice a change.
    static uint64_t Generation();
    // Mutable access for run-time edits of the collision matrix (physics).
    static LayerCollisionMatrix& LayerCollisionsInUse();

    // Parses settings text; every problem is logged with `sourceName` and the field, and the
    // field keeps its default.
    static ProjectSettings FromJson(std::string_view json, const String& sourceName);

    // Folder the assets are read from: the override when set, else the VEKO_ASSETS_DIR
    // environment variable, else the project's assets folder when it exists, else "./assets".
    static String AssetRoot();
    // Overrides the asset root; a null or empty path removes the override.
    static void AssetRoot(const String& path);
};

}  // namespace Engine
