// Input enumerations, so authored fields (a wait for a key, a touch phase) read them by number.
#include <rttr/registration.h>

#include "platform/engine/input.h"

namespace Engine::Detail {
// Referenced by Input so that this file is linked from the static library.
void InputTypesRegistered() {}
}  // namespace Engine::Detail

// Registers the names and values of TouchPhase and KeyCode with rttr during static initialisation,
// before `main` runs. The short macro builds each KeyCode entry from a single token, using it both
// as the text and as the enumerator, so the two can't drift apart. Its own name is also a key,
// which works because a function-like macro expands only when a parenthesis follows. It is
// undefined at the end to keep such a short name from leaking into later code. An enumerator added
// to either type must be listed here as well, otherwise rttr can't convert it to or from its name.
RTTR_REGISTRATION {
    using namespace Engine;
    using rttr::value;
    rttr::registration::enumeration<TouchPhase>("TouchPhase")(
        value("Began", TouchPhase::Began), value("Moved", TouchPhase::Moved), value("Stationary", TouchPhase::Stationary),
        value("Ended", TouchPhase::Ended), value("Canceled", TouchPhase::Canceled));
#define V(name) value(#name, KeyCode::name)
    rttr::registration::enumeration<KeyCode>("KeyCode")(
        V(None), V(Backspace), V(Tab), V(Clear), V(Return), V(Pause), V(Escape), V(Space), V(Exclaim),
        V(DoubleQuote), V(Hash), V(Dollar), V(Percent), V(Ampersand), V(Quote), V(LeftParen), V(RightParen),
        V(Asterisk), V(Plus), V(Comma), V(Minus), V(Period), V(Slash), V(Alpha0), V(Alpha1), V(Alpha2), V(Alpha3),
        V(Alpha4), V(Alpha5), V(Alpha6), V(Alpha7), V(Alpha8), V(Alpha9), V(Colon), V(Semicolon), V(Less),
        V(Equals), V(Greater), V(Question), V(At), V(LeftBracket), V(Backslash), V(RightBracket), V(Caret),
        V(Underscore), V(BackQuote), V(A), V(B), V(C), V(D), V(E), V(F), V(G), V(H), V(I), V(J), V(K), V(L), V(M),
        V(N), V(O), V(P), V(Q), V(R), V(S), V(T), V(U), V(V), V(W), V(X), V(Y), V(Z), V(Delete), V(Keypad0),
        V(Keypad1), V(Keypad2), V(Keypad3), V(Keypad4), V(Keypad5), V(Keypad6), V(Keypad7), V(Keypad8), V(Keypad9),
        V(KeypadPeriod), V(KeypadDivide), V(KeypadMultiply), V(KeypadMinus), V(KeypadPlus), V(KeypadEnter),
        V(KeypadEquals), V(UpArrow), V(DownArrow), V(RightArrow), V(LeftArrow), V(Insert), V(Home), V(End),
        V(PageUp), V(PageDown), V(F1), V(F2), V(F3), V(F4), V(F5), V(F6), V(F7), V(F8), V(F9), V(F10), V(F11),
        V(F12), V(Numlock), V(CapsLock), V(ScrollLock), V(RightShift), V(LeftShift), V(RightControl),
        V(LeftControl), V(RightAlt), V(LeftAlt), V(RightCommand), V(LeftCommand), V(Menu), V(Mouse0), V(Mouse1),
        V(Mouse2), V(Mouse3), V(Mouse4), V(Mouse5), V(Mouse6));
#undef V
}
