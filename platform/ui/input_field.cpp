/*
 * Keeps an editable string with a caret and passes added characters through a filter before
 * storing them. Key presses polled in OnUpdateSelected and strings given to ProcessText both end
 * in Insert or ProcessKey, which act at the caret, while SetText rebuilds the whole string through
 * Validate. Changed then refreshes the label before it tells listeners. An edit runs from
 * ActivateInputField to DeactivateInputField, and keys have no effect outside it; the text at its
 * start is kept so that Escape can bring it back.
 */
#include "platform/ui/input_field.h"

#include <string_view>

#include "platform/engine/input.h"
#include "platform/ui/event_data.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Engine {

namespace {
// Letters and digits are ASCII only here, so Validate refuses a character such as 'é' under the
// Alphanumeric and Name rules.
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
char16_t ToUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }
char16_t ToLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// The character a key press types (shift for capitals), or 0.
char16_t TypedBy(KeyCode key, bool shift) {
    // Keys are compared by number: letters and digits count up from A and Alpha0, and the
    // punctuation keys below carry their own character code. Shift affects letters alone, so shift
    // with Alpha1 still types '1'.
    const int32_t k = static_cast<int32_t>(key);
    if (k >= static_cast<int32_t>(KeyCode::A) && k <= static_cast<int32_t>(KeyCode::Z)) {
        const char16_t c = static_cast<char16_t>(u'a' + (k - static_cast<int32_t>(KeyCode::A)));
        return shift ? ToUpper(c) : c;
    }
    if (k >= static_cast<int32_t>(KeyCode::Alpha0) && k <= static_cast<int32_t>(KeyCode::Alpha9))
        return static_cast<char16_t>(u'0' + (k - static_cast<int32_t>(KeyCode::Alpha0)));
    if (key == KeyCode::Space) return u' ';
    if (k == '.' || k == ',' || k == '-' || k == '@' || k == '_') return static_cast<char16_t>(k);
    return 0;
}
}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    onValueChanged_.Holder(Ref<Engine::SceneObject>(&Owner()));
    onEndEdit_.Holder(Ref<Engine::SceneObject>(&Owner()));
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit first, so disabling the field in mid-edit raises OnEndEdit with the text
    // typed so far.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::CharacterLimit(int32_t value) {
    characterLimit_ = value < 0 ? 0 : value;
    // Going through SetText clamps the caret and raises OnValueChanged: with a limit of 3, "hello"
    // becomes "hel". A limit of 0 leaves the text alone.
    if (characterLimit_ > 0 && text_.Length() > characterLimit_) SetText(text_.Substring(0, characterLimit_));
}

void InputField::ContentType(enum ContentType value) {
    contentType_ = value;
    EnforceContentType();
    // Filters the text already present by the new rule. SetText skips the label when the text
    // comes out the same, so UpdateLabel must follow: switching to Password has to mask an
    // unchanged text.
    SetText(text_);
    UpdateLabel();
}

void InputField::LineType(enum LineType value) {
    lineType_ = value;
    // The other content types are tied to a single line, so a multi-line choice turns them into
    // Custom. The validation stays as it was: a former IntegerNumber field is still checked as
    // Integer.
    if (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected && value != LineType::SingleLine)
        contentType_ = ContentType::Custom;
}

void InputField::CharacterValidation(enum CharacterValidation value) {
    validation_ = value;
    contentType_ = ContentType::Custom;
    SetText(text_);
}

void InputField::EnforceContentType() {
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password: validation_ = CharacterValidation::None; break;
        case ContentType::IntegerNumber:
        case ContentType::Pin: validation_ = CharacterValidation::Integer; break;
        case ContentType::DecimalNumber: validation_ = CharacterValidation::Decimal; break;
        case ContentType::Alphanumeric: validation_ = CharacterValidation::Alphanumeric; break;
        case ContentType::Name: validation_ = CharacterValidation::Name; break;
        case ContentType::EmailAddress: validation_ = CharacterValidation::EmailAddress; break;
        // Custom returns early to keep both the validation and the line type as they were set.
        case ContentType::Custom: return;
    }
    if (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected) lineType_ = LineType::SingleLine;
}

void InputField::TextComponent(Ref<Engine::Text> value) {
    textComponent_ = value;
    UpdateLabel();
}

void InputField::Placeholder(Ref<Engine::Graphic> value) {
    placeholder_ = value;
    UpdateLabel();
}

void InputField::AsteriskChar(char16_t value) {
    asteriskChar_ = value;
    UpdateLabel();
}

// The caret sits between characters, from 0 to the length inclusive. ProcessKey leans on this
// clamp when an arrow key steps left from 0 or right from the end.
void InputField::CaretPosition(int32_t value) { caret_ = value < 0 ? 0 : (value > text_.Length() ? text_.Length() : value); }

char16_t InputField::Validate(const String& text, int32_t pos, char16_t ch) const {
    // The rules apply only while the field is active and enabled; otherwise the character comes
    // back unchanged.
    if (validation_ == CharacterValidation::None || !IsActiveAndEnabled() || ch == 0) return ch;
    const std::u16string_view t = text.View();
    switch (validation_) {
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            // A sign only in front, and only before any digit; one decimal point.
            const bool signHere = pos == 0 && (t.empty() || t[0] != u'-');
            const bool caretAfterSign = !t.empty() && t[0] == u'-' && pos == 0;
            // Nothing may go in front of a leading minus: in "-5" even a digit is refused at
            // position 0, while position 1 takes one.
            if (caretAfterSign) return 0;
            if (IsDigit(ch)) return ch;
            if (ch == u'-' && signHere) return ch;
            if ((ch == u'.' || ch == u',') && validation_ == CharacterValidation::Decimal && t.find(u'.') == std::u16string_view::npos &&
                t.find(u',') == std::u16string_view::npos)
                return ch;
            return 0;
        }
        case CharacterValidation::Alphanumeric: return IsLetter(ch) || IsDigit(ch) ? ch : 0;
        case CharacterValidation::Name: {
            const char16_t before = pos > 0 ? t[static_cast<size_t>(pos - 1)] : u' ';
            // The case follows the character before: typing "john o'neil" gives "John O'neil",
            // since a space or hyphen starts a capital but an apostrophe does not.
            if (IsLetter(ch)) return before == u' ' || before == u'-' ? ToUpper(ch) : ToLower(ch);
            // A space, apostrophe or hyphen only after a letter, never doubled.
            if ((ch == u' ' || ch == u'\'' || ch == u'-') && pos > 0 && IsLetter(before)) return ch;
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            static constexpr std::u16string_view kAllowed = u"!#$%&'*+-/=?^_`{|}~";
            if (IsLetter(ch) || IsDigit(ch) || kAllowed.find(ch) != std::u16string_view::npos) return ch;
            if (ch == u'@' && t.find(u'@') == std::u16string_view::npos && pos > 0) return ch;
            const char16_t before = pos > 0 ? t[static_cast<size_t>(pos - 1)] : 0;
            // A dot can't come first or follow another dot or the '@', so typing "a..b" leaves
            // "a.b".
            if (ch == u'.' && pos > 0 && before != u'.' && before != u'@') return ch;
            return 0;
        }
        case CharacterValidation::None: break;
    }
    return ch;
}

void InputField::SetTextInternal(const String& value, bool sendCallback) {
    const String input = value.IsNull() ? String::Empty() : value;
    std::u16string accepted;
    String soFar = String::Empty();
    for (char16_t c : input.View()) {
        if (characterLimit_ > 0 && static_cast<int32_t>(accepted.size()) >= characterLimit_) break;
        if (c == u'\n' && !MultiLine()) continue;
        // Each character is checked against what has been accepted so far, not against the raw
        // input. Under Integer, "1-2a" becomes "12": the minus is no longer in front and the
        // letter is refused.
        const char16_t ok = Validate(soFar, static_cast<int32_t>(accepted.size()), c);
        if (ok == 0) continue;
        accepted.push_back(ok);
        soFar = String(accepted);
    }
    const String next(accepted);
    // Setting an equal text raises no event, which also stops a listener that sets the same text
    // again from looping.
    if (next == text_) return;
    text_ = next;
    // The new text may be shorter, so the caret is clamped before listeners can read it.
    CaretPosition(caret_);
    Changed(sendCallback);
}

void InputField::Changed(bool sendCallback) {
    UpdateLabel();
    if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::UpdateLabel() {
    const bool empty = text_.Length() == 0;
    if (Engine::Graphic* p = placeholder_.Get()) p->Enabled(empty);
    Engine::Text* label = textComponent_.Get();
    if (label == nullptr) return;
    // The mask has one character per character of text, so the label shows the length but not the
    // content.
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) label->SetText(String(text_.Length(), asteriskChar_));
    else label->SetText(text_);
}

void InputField::Insert(char16_t c) {
    if (readOnly_ || c == 0) return;
    if (characterLimit_ > 0 && text_.Length() >= characterLimit_) return;
    // A custom validator replaces Validate for typed characters, and may swap the character or
    // refuse it with 0. SetTextInternal does not consult it.
    if (onValidateInput_) c = onValidateInput_(text_, caret_, c);
    else c = Validate(text_, caret_, c);
    if (c == 0) return;
    text_ = text_.Insert(caret_, String(1, c));
    // The caret moves past the new character before listeners run: 'b' put into "ac" at 1 gives
    // "abc" with the caret at 2.
    ++caret_;
    Changed(true);
}

void InputField::ProcessText(const String& typed) {
    if (!focused_ || typed.IsNull()) return;
    for (char16_t c : typed.View()) {
        if (c == u'\n' || c == u'\r') {
            if (lineType_ == LineType::MultiLineNewline) Insert(u'\n');
            else ProcessKey(KeyCode::Return);
            // Return may have ended the edit, and then the rest is dropped: "ab\ncd" in a
            // single-line field adds only "ab".
            if (!focused_) return;
            continue;
        }
        Insert(c);
    }
}

void InputField::ProcessKey(KeyCode key) {
    if (!focused_) return;
    switch (key) {
        case KeyCode::Backspace:
            if (!readOnly_ && caret_ > 0) {
                text_ = text_.Remove(caret_ - 1, 1);
                --caret_;
                Changed(true);
            }
            break;
        case KeyCode::Delete:
            if (!readOnly_ && caret_ < text_.Length()) {
                text_ = text_.Remove(caret_, 1);
                Changed(true);
            }
            break;
        case KeyCode::LeftArrow: CaretPosition(caret_ - 1); break;
        case KeyCode::RightArrow: CaretPosition(caret_ + 1); break;
        case KeyCode::Home: caret_ = 0; break;
        case KeyCode::End: caret_ = text_.Length(); break;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            if (lineType_ == LineType::MultiLineNewline) Insert(u'\n');
            else DeactivateInputField();
            break;
        case KeyCode::Escape:
            // Leaving with Escape gives back the text the edit started with.
            if (!(text_ == original_)) {
                // Restored before the edit ends, so OnEndEdit receives the original text.
                text_ = original_;
                Changed(true);
            }
            DeactivateInputField();
            break;
        default: break;
    }
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    // Taken once per edit; the early return above keeps a second activation from overwriting it
    // with half-edited text.
    original_ = text_;
    caret_ = text_.Length();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again returns at once and
    // OnEndEdit is raised once per edit.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    if (!focused_) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    static constexpr KeyCode kControls[] = {KeyCode::Backspace, KeyCode::Delete, KeyCode::LeftArrow, KeyCode::RightArrow,
                                            KeyCode::Home,      KeyCode::End,    KeyCode::Return,    KeyCode::KeypadEnter,
                                            KeyCode::Escape};
    for (KeyCode k : kControls) {
        // Return, Escape or a listener may end the edit, after which further keys of this update
        // are ignored.
        if (!focused_) break;
        if (Input::GetKeyDown(k)) ProcessKey(k);
    }
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // Characters come after the control keys: Backspace and X pressed in the same update turn "ab"
    // with the caret at its end into "ax". TypedBy gives 0 for keys that type nothing, so those
    // are skipped.
    for (int32_t k = 0; k < 512 && focused_; ++k) {
        const char16_t c = TypedBy(static_cast<KeyCode>(k), shift);
        if (c != 0 && Input::GetKeyDown(static_cast<KeyCode>(k))) Insert(c);
    }
    eventData.Use();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

}  // namespace Engine
