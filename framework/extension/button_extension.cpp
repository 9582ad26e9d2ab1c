/*
 * Each setter passes a pointer to one ColorBlock member to a shared helper, which edits a local
 * copy of the button's colours and returns the same reference, so calls can be chained.
 */
#include "framework/extension/button_extension.h"

namespace Veko::Extension::ButtonExtension {

namespace {

ButtonRef Replace(const ButtonRef& button, Engine::Color Engine::ColorBlock::*slot, Engine::Color color) {
    Engine::ColorBlock block = button->Colors();
    block.*slot = color;
    // The edit above touched only the local copy; the button takes the new colour through this
    // call.
    button->Colors(block);
    return button;
}

}  // namespace

ButtonRef SetNormalColor(const ButtonRef& button, Engine::Color color) {
    return Replace(button, &Engine::ColorBlock::NormalColor, color);
}
ButtonRef SetHighLightedColor(const ButtonRef& button, Engine::Color color) {
    return Replace(button, &Engine::ColorBlock::HighlightedColor, color);
}
ButtonRef SetPressedColor(const ButtonRef& button, Engine::Color color) {
    return Replace(button, &Engine::ColorBlock::PressedColor, color);
}
ButtonRef SetDisabledColor(const ButtonRef& button, Engine::Color color) {
    return Replace(button, &Engine::ColorBlock::DisabledColor, color);
}

}  // namespace Veko::Extension::ButtonExtension
