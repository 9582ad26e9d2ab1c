/*
 * Turns a look-at request into an ordinary rotation tween for a transform or a rigidbody. The
 * overloads taking a target object reduce it to its position and call the point overloads, which
 * compute the final rotation once through LookFrom and hand it to Swoop::Rotation as the end
 * value, leaving the start to be read from the animated object.
 */
#include "tween/facade/extensions/component_extensions.h"

namespace Veko::Mirel {

namespace {
// The direction runs from the first point to the second: from (1, 0, 0) to (1, 0, 5) gives (0, 0,
// 5). Equal points give a zero direction, which is passed on as it is.
Engine::Quaternion LookFrom(Engine::Vector3 from, Engine::Vector3 to) {
    return Engine::Quaternion::LookRotation(to - from, Engine::Vector3::Up());
}
}  // namespace

namespace TransformExtension {
std::shared_ptr<Mirel::TweenRotation> TweenLookAt(const Engine::Ref<Engine::Transform>& transform,
                                                  const Engine::Ref<Engine::Transform>& target, float duration) {
    return TweenLookAt(transform, target->Position(), duration);
}
std::shared_ptr<Mirel::TweenRotation> TweenLookAt(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 target,
                                                  float duration) {
    return Swoop::Rotation(transform, LookFrom(transform->Position(), target), duration, SpaceMode::World);
}
std::shared_ptr<std::vector<Engine::Ref<SwoopAnimation>>> GetTweenAnimations(const Engine::Ref<Engine::Transform>&) {
    return nullptr;
}
std::shared_ptr<std::vector<Engine::Ref<SwoopAnimation>>> GetTweenAnimations(
    const std::vector<Engine::Ref<Engine::Transform>>&) {
    return nullptr;
}
}  // namespace TransformExtension

namespace RigidbodyExtension {
std::shared_ptr<Mirel::TweenRigidbodyRotation> TweenLookAt(const Engine::Ref<Engine::Rigidbody>& body,
                                                           const Engine::Ref<Engine::Transform>& target, float duration) {
    return TweenLookAt(body, target->Position(), duration);
}
std::shared_ptr<Mirel::TweenRigidbodyRotation> TweenLookAt(const Engine::Ref<Engine::Rigidbody>& body, Engine::Vector3 target,
                                                           float duration) {
    return Swoop::Rotation(body, LookFrom(body->Position(), target), duration);
}
}  // namespace RigidbodyExtension

}  // namespace Veko::Mirel
