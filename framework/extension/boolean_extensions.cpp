/*
 * Turns a boolean into Yes or No, from two strings built once, on first call.
 */
#include "framework/extension/boolean_extensions.h"

namespace Veko::Extension::BooleanExtensions {

Engine::String ToYesNoString(bool boolean) {
    static const Engine::String yes("Yes");
    static const Engine::String no("No");
    return boolean ? yes : no;
}

}  // namespace Veko::Extension::BooleanExtensions
