/*
 * Translates between key codes and their text names in both directions. A single pair of maps is
 * filled on first use and then only read, so NameOf and TryParse draw on the same name list. Names
 * are stored without capital letters, because TryParse folds its input to lower case before the
 * lookup.
 */
#include "platform/engine/key_code.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::KeyNames {

namespace {

struct Tables {
    std::unordered_map<int32_t, std::string> names;
    std::unordered_map<std::string, KeyCode> keys;

    // On a repeated name or code, emplace keeps the entry that was added first. The name is copied
    // into keys before it is moved into names, so the two lines cannot be swapped.
    void Add(KeyCode key, std::string name) {
        keys.emplace(name, key);
        names.emplace(static_cast<int32_t>(key), std::move(name));
    }
    // Codes and characters advance together: with first Keypad0 and start '0', i = 3 gives Keypad0
    // + 3 the name "[3]".
    void AddRange(KeyCode first, int count, const std::string& prefix, const std::string& suffix, char start) {
        for (int i = 0; i < count; ++i)
            Add(static_cast<KeyCode>(static_cast<int32_t>(first) + i), prefix + static_cast<char>(start + i) + suffix);
    }

    Tables() {
        Add(KeyCode::Backspace, "backspace");
        Add(KeyCode::Tab, "tab");
        Add(KeyCode::Clear, "clear");
        Add(KeyCode::Return, "return");
        Add(KeyCode::Pause, "pause");
        Add(KeyCode::Escape, "escape");
        Add(KeyCode::Space, "space");
        // Printable keys are named by their character.
        for (int32_t c = 33; c <= 64; ++c) Add(static_cast<KeyCode>(c), std::string(1, static_cast<char>(c)));
        // Codes 65 to 90, the capital letters, are left out: TryParse lowers its input, so a name
        // such as "A" could not be found.
        for (int32_t c = 91; c <= 122; ++c) Add(static_cast<KeyCode>(c), std::string(1, static_cast<char>(c)));
        Add(KeyCode::Delete, "delete");
        AddRange(KeyCode::Keypad0, 10, "[", "]", '0');
        Add(KeyCode::KeypadPeriod, "[.]");
        Add(KeyCode::KeypadDivide, "[/]");
        Add(KeyCode::KeypadMultiply, "[*]");
        Add(KeyCode::KeypadMinus, "[-]");
        Add(KeyCode::KeypadPlus, "[+]");
        Add(KeyCode::KeypadEnter, "enter");
        Add(KeyCode::KeypadEquals, "equals");
        Add(KeyCode::UpArrow, "up");
        Add(KeyCode::DownArrow, "down");
        Add(KeyCode::RightArrow, "right");
        Add(KeyCode::LeftArrow, "left");
        Add(KeyCode::Insert, "insert");
        Add(KeyCode::Home, "home");
        Add(KeyCode::End, "end");
        Add(KeyCode::PageUp, "page up");
        Add(KeyCode::PageDown, "page down");
        // AddRange appends one character, which cannot spell "f10" to "f12", so these names are
        // built with to_string.
        for (int i = 0; i < 12; ++i)
            Add(static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + i), "f" + std::to_string(i + 1));
        Add(KeyCode::Numlock, "numlock");
        Add(KeyCode::CapsLock, "caps lock");
        Add(KeyCode::ScrollLock, "scroll lock");
        Add(KeyCode::RightShift, "right shift");
        Add(KeyCode::LeftShift, "left shift");
        Add(KeyCode::RightControl, "right ctrl");
        Add(KeyCode::LeftControl, "left ctrl");
        Add(KeyCode::RightAlt, "right alt");
        Add(KeyCode::LeftAlt, "left alt");
        Add(KeyCode::RightCommand, "right cmd");
        Add(KeyCode::LeftCommand, "left cmd");
        Add(KeyCode::Menu, "menu");
        AddRange(KeyCode::Mouse0, 7, "mouse ", "", '0');
    }
};

const Tables& T() {
    static const Tables tables;
    return tables;
}

}  // namespace

String NameOf(KeyCode key) {
    auto it = T().names.find(static_cast<int32_t>(key));
    return it == T().names.end() ? String::Empty() : String(it->second);
}

bool TryParse(const String& name, KeyCode& key) {
    if (name.IsNull()) return false;
    std::string lower = name.ToUtf8();
    // Only ASCII letters are folded, whatever the locale; other UTF-8 bytes pass unchanged. On
    // failure key keeps the caller's value.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    auto it = T().keys.find(lower);
    if (it == T().keys.end()) return false;
    key = it->second;
    return true;
}

}  // namespace Engine::KeyNames
