#pragma once
// Fluent setters of one colour of a button's colour block: the block is read, one colour replaced
// and the whole block written back, so the rest (multiplier, fade duration) stays.
#include "platform/ui/button.h"

namespace Veko::Extension::ButtonExtension {

using ButtonRef = Engine::Ref<Engine::Button>;

ButtonRef SetNormalColor(const ButtonRef& button, Engine::Color color);
ButtonRef SetHighLightedColor(const ButtonRef& button, Engine::Color color);
ButtonRef SetPressedColor(const ButtonRef& button, Engine::Color color);
ButtonRef SetDisabledColor(const ButtonRef& button, Engine::Color color);

}  // namespace Veko::Extension::ButtonExtension
