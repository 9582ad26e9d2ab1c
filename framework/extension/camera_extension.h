#pragma once
// Camera helpers: screen and world size conversions, screen-to-world without depth, a capture of
// what the camera renders into a new texture, a camera-space clip plane and the depth-buffer
// linearisation parameters. The camera must be live (else the null-reference error).
#include "platform/math/rect.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/render/camera.h"
#include "platform/render/texture2d.h"

namespace Veko::Extension::CameraExtension {

using CameraRef = Engine::Ref<Engine::Camera>;

// The world point of screen (x, y) at the depth of the camera's own world z; the given z is ignored.
Engine::Vector3 ScreenToWorldPointIgnoreDeep(const CameraRef& camera, Engine::Vector3 position);
// Orthographic world units per screen pixel, and the other way round.
float UnitsPerPixel(const CameraRef& camera);
float PixelsPerUnit(const CameraRef& camera);
// A length in pixels of the camera's pixel height as world units at distance clipPlane (the
// perspective camera's), and back.
float ScreenToWorldSize(const CameraRef& camera, float pixelSize, float clipPlane);
float WorldToScreenSize(const CameraRef& camera, float worldSize, float clipPlane);
// Capture of the whole screen.
Engine::Ref<Engine::Texture2D> Caputre(const CameraRef& camera);
// A new RGB24 texture, without mip levels, of what the camera renders inside rect (a rect inside
// the screen); the caller owns it.
Engine::Ref<Engine::Texture2D> Capture(const CameraRef& camera, Engine::Rect rect);
// The world plane through point with normal, in camera space: (n.x, n.y, n.z, -(p . n)).
Engine::Vector4 GetClipPlane(const CameraRef& camera, Engine::Vector3 point, Engine::Vector3 normal);
// From the far and near clip distances; reversed when the platform's depth buffer is.
Engine::Vector4 GetZBufferParams(const CameraRef& camera);

namespace Detail {
// The parameters for near and far clip distances, computed in double precision.
Engine::Vector4 ZBufferParams(double nearClip, double farClip, bool reversedZ);
}  // namespace Detail

}  // namespace Veko::Extension::CameraExtension
