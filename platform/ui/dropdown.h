#pragma once
// A button that opens a list of options and shows the chosen one in its caption. Show builds the
// list from the template (an inactive child holding a Toggle item with a Text and optionally an
// Image), one item per option, under the root canvas with a blocker behind it that closes the
// list when clicked; choosing an item sets Value (OnValueChanged hears it) and closes the list.
#include <memory>
#include <vector>

#include "platform/ui/editor_event.h"
#include "platform/ui/selectable.h"

namespace Engine {

class Image;
class Sprite;
class Text;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        String Text;
        Ref<Sprite> Image;
        OptionData() = default;
        OptionData(String text, Ref<Sprite> image = nullptr) : Text(std::move(text)), Image(std::move(image)) {}
        friend bool operator==(const OptionData& a, const OptionData& b) { return a.Text == b.Text && a.Image == b.Image; }
    };
    using DropdownEvent = EditorEvent<int32_t>;

    Ref<Engine::RectTransform> Template() const { return template_; }
    void Template(Ref<Engine::RectTransform> value);
    Ref<Engine::Text> CaptionText() const { return captionText_; }
    void CaptionText(Ref<Engine::Text> value);
    Ref<Engine::Image> CaptionImage() const { return captionImage_; }
    void CaptionImage(Ref<Engine::Image> value);
    Ref<Engine::Text> ItemText() const { return itemText_; }
    void ItemText(Ref<Engine::Text> value) { itemText_ = value; }
    Ref<Engine::Image> ItemImage() const { return itemImage_; }
    void ItemImage(Ref<Engine::Image> value) { itemImage_ = value; }

    using OptionList = std::vector<OptionData>;
    const std::vector<OptionData>& Options() const noexcept { return *options_; }
    // Replaces the list with a new list object.
    void Options(std::vector<OptionData> value);
    // The one list object the dropdown shows; the setter keeps the object it is given (null gives a
    // new empty list), so a binder can tell a replaced list from one edited in place.
    const std::shared_ptr<OptionList>& OptionListObject() const noexcept { return options_; }
    void OptionListObject(std::shared_ptr<OptionList> list);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<String>& options);
    void AddOptions(const std::vector<Ref<Sprite>>& options);
    void ClearOptions();
    // The options as a value, for reflection.
    std::vector<OptionData> GetOptionList() const { return *options_; }
    void SetOptionList(std::vector<OptionData> value) { Options(std::move(value)); }

    // Clamped to the options (0 without options).
    int32_t Value() const noexcept { return value_; }
    void Value(int32_t value) { Set(value, true); }
    void SetValueWithoutNotify(int32_t value) { Set(value, false); }
    DropdownEvent& OnValueChanged() noexcept { return onValueChanged_; }
    DropdownEvent OnValueChangedEvent() const { return onValueChanged_; }
    void SetOnValueChangedEvent(DropdownEvent value) { onValueChanged_ = value; }

    // Shows the chosen option's text and image in the caption.
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The list while it is shown.
    Ref<Engine::SceneObject> List() const { return list_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int32_t value, bool sendCallback);
    void OnSelectItem(int32_t index);

    Ref<Engine::RectTransform> template_;
    Ref<Engine::Text> captionText_;
    Ref<Engine::Image> captionImage_;
    Ref<Engine::Text> itemText_;
    Ref<Engine::Image> itemImage_;
    std::shared_ptr<OptionList> options_ = std::make_shared<OptionList>();
    int32_t value_ = 0;
    DropdownEvent onValueChanged_;
    Ref<Engine::SceneObject> list_;
    Ref<Engine::SceneObject> blocker_;
};

}  // namespace Engine
