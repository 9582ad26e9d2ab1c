#pragma once
// Facts about the device, read from the machine, with the project settings filling what a
// machine without a graphics device cannot tell.
#include <cstdint>

#include "platform/lang/string.h"

namespace Engine {

enum class DeviceType : int32_t { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

enum class GraphicsDeviceType : int32_t { Null = 0, OpenGLCore = 1, OpenGLES3 = 2, Vulkan = 3 };

class SystemInfo {
public:
    static constexpr const char* IdentifierFileName = "DeviceIdentifier";

    // 32 lowercase hex digits, made once per install and kept in the persistent-data folder.
    static String DeviceUniqueIdentifier();
    static String DeviceModel();
    static String DeviceName();
    static Engine::DeviceType DeviceType() { return Engine::DeviceType::Desktop; }
    // Name and version, "Linux 6.1.0 (Debian GNU/Linux 12)".
    static String OperatingSystem();
    // In MB.
    static int32_t SystemMemorySize();
    static String ProcessorType();
    static int32_t ProcessorCount();
    static String GraphicsDeviceName();
    static String GraphicsDeviceVendor();
    static int32_t GraphicsDeviceID() { return 0; }
    static int32_t GraphicsDeviceVendorID() { return 0; }
    // Frames are drawn by no graphics device here.
    static Engine::GraphicsDeviceType GraphicsDeviceType() { return Engine::GraphicsDeviceType::Null; }
    // Whether depth runs from 1 at the near plane to 0 at the far one, as on Vulkan; the OpenGL
    // family (and no device) keep 0 at the near plane.
    static bool UsesReversedZBuffer() { return GraphicsDeviceType() == Engine::GraphicsDeviceType::Vulkan; }
    // In MB.
    static int32_t GraphicsMemorySize();
};

}  // namespace Engine
