#pragma once
// A one-line or multi-line text entry. While focused (selected and activated) it takes typed
// characters through Engine::Input key presses or ProcessText, checks each against its content
// type and character limit, and shows the text in its Text component (masked for passwords and
// pins) or the placeholder when empty. Return ends a single-line edit (OnEndEdit), Escape ends
// it and restores the text it started with.
#include <functional>

#include "platform/engine/key_code.h"
#include "platform/math/color.h"
#include "platform/ui/editor_event.h"
#include "platform/ui/selectable.h"

namespace Engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType : int32_t {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType : int32_t { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class CharacterValidation : int32_t { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    using OnChangeEvent = EditorEvent<String>;
    using SubmitEvent = EditorEvent<String>;
    // Returns the character to insert, or 0 to refuse it.
    using OnValidateInput = std::function<char16_t(const String& text, int32_t charIndex, char16_t addedChar)>;

    // Setting the text checks it like typing does and raises OnValueChanged when it changed.
    String GetText() const { return text_; }
    void SetText(String value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(String value) { SetTextInternal(value, false); }
    int32_t CharacterLimit() const noexcept { return characterLimit_; }
    // 0: no limit; the text is cut to a new limit.
    void CharacterLimit(int32_t value);
    // (The members hide the enumerations' names; `enum ContentType` etc. name them.)
    enum ContentType ContentType() const noexcept { return contentType_; }
    void ContentType(enum ContentType value);
    enum LineType LineType() const noexcept { return lineType_; }
    void LineType(enum LineType value);
    enum CharacterValidation CharacterValidation() const noexcept { return validation_; }
    void CharacterValidation(enum CharacterValidation value);
    Ref<Engine::Text> TextComponent() const { return textComponent_; }
    void TextComponent(Ref<Engine::Text> value);
    Ref<Engine::Graphic> Placeholder() const { return placeholder_; }
    void Placeholder(Ref<Engine::Graphic> value);
    Color CaretColor() const noexcept { return caretColor_; }
    void CaretColor(Color value) noexcept { caretColor_ = value; }
    bool CustomCaretColor() const noexcept { return customCaretColor_; }
    void CustomCaretColor(bool value) noexcept { customCaretColor_ = value; }
    Color SelectionColor() const noexcept { return selectionColor_; }
    void SelectionColor(Color value) noexcept { selectionColor_ = value; }
    bool ReadOnly() const noexcept { return readOnly_; }
    void ReadOnly(bool value) noexcept { readOnly_ = value; }
    char16_t AsteriskChar() const noexcept { return asteriskChar_; }
    void AsteriskChar(char16_t value);
    bool MultiLine() const { return lineType_ != LineType::SingleLine; }
    void SetOnValidateInput(OnValidateInput validator) { onValidateInput_ = std::move(validator); }

    OnChangeEvent& OnValueChanged() noexcept { return onValueChanged_; }
    SubmitEvent& OnEndEdit() noexcept { return onEndEdit_; }
    OnChangeEvent OnValueChangedEvent() const { return onValueChanged_; }
    void SetOnValueChangedEvent(OnChangeEvent value) { onValueChanged_ = value; }
    SubmitEvent OnEndEditEvent() const { return onEndEdit_; }
    void SetOnEndEditEvent(SubmitEvent value) { onEndEdit_ = value; }

    bool IsFocused() const noexcept { return focused_; }
    int32_t CaretPosition() const noexcept { return caret_; }
    // Clamped to the text.
    void CaretPosition(int32_t value);
    void ActivateInputField();
    void DeactivateInputField();
    // Inserts typed text at the caret, character by character, as the keyboard would.
    void ProcessText(const String& typed);
    // Applies a control key (Backspace, Delete, arrows, Home, End, Return, Escape).
    void ProcessKey(KeyCode key);
    // The character the field would accept at charIndex, or 0.
    char16_t Validate(const String& text, int32_t charIndex, char16_t ch) const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTextInternal(const String& value, bool sendCallback);
    void Insert(char16_t c);
    void Changed(bool sendCallback);
    void UpdateLabel();
    void EnforceContentType();

    String text_ = String::Empty();
    String original_ = String::Empty();
    int32_t characterLimit_ = 0;
    enum ContentType contentType_ = ContentType::Standard;
    enum LineType lineType_ = LineType::SingleLine;
    enum CharacterValidation validation_ = CharacterValidation::None;
    Ref<Engine::Text> textComponent_;
    Ref<Engine::Graphic> placeholder_;
    Color caretColor_{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
    bool customCaretColor_ = false;
    Color selectionColor_{168 / 255.0f, 206 / 255.0f, 1, 192 / 255.0f};
    bool readOnly_ = false;
    char16_t asteriskChar_ = u'*';
    OnValidateInput onValidateInput_;
    OnChangeEvent onValueChanged_;
    SubmitEvent onEndEdit_;
    bool focused_ = false;
    int32_t caret_ = 0;
};

}  // namespace Engine
