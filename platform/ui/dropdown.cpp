/*
 * Keeps a chosen index into a shared option list, mirrors that option in the caption, and builds a
 * pop-up list on demand. Set clamps a new index, refreshes the caption and raises the event. Show
 * copies the template, clones its item once per option and wires each clone's Toggle to
 * OnSelectItem, which sets the value and calls Hide. list_ is what marks the dropdown as open.
 * options_ must not be null, as it is read without a check.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/lang/log.h"
#include "platform/math/mathf.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_data.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Engine {

void Dropdown::Awake() {
    Selectable::Awake();
    // Relative targets of persistent calls start at this object once it is the holder.
    onValueChanged_.Holder(Ref<Engine::SceneObject>(&Owner()));
    if (Engine::RectTransform* t = template_.Get()) t->SceneObject()->SetActive(false);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list normally hangs under the root canvas, so disabling this object would not hide it.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Template(Ref<Engine::RectTransform> value) {
    template_ = value;
    if (Engine::RectTransform* t = template_.Get()) t->SceneObject()->SetActive(false);
}

void Dropdown::CaptionText(Ref<Engine::Text> value) {
    captionText_ = value;
    RefreshShownValue();
}

void Dropdown::CaptionImage(Ref<Engine::Image> value) {
    captionImage_ = value;
    RefreshShownValue();
}

void Dropdown::Options(std::vector<OptionData> value) {
    options_ = std::make_shared<OptionList>(std::move(value));
    RefreshShownValue();
}

void Dropdown::OptionListObject(std::shared_ptr<OptionList> list) {
    options_ = list ? std::move(list) : std::make_shared<OptionList>();
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_->insert(options_->end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<String>& options) {
    for (const String& s : options) options_->emplace_back(s);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Ref<Sprite>>& options) {
    for (const Ref<Sprite>& s : options) options_->emplace_back(String::Empty(), s);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_->clear();
    // Written directly, so going back to 0 raises no OnValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int32_t value, bool sendCallback) {
    // With 3 options, 7 becomes 2 and -1 becomes 0. The clamped result is what gets compared, so
    // asking for 7 while 2 is chosen does nothing and sends no event.
    const int32_t clamped = options_->empty() ? 0 : Mathf::Clamp(value, 0, static_cast<int32_t>(options_->size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    // The value and caption are updated before the event, so a listener that reads them sees the
    // new choice.
    RefreshShownValue();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // Clamped again because the shared list can shrink without Set being called: with value_ 4 and
    // 2 options left, option 1 is shown while value_ stays 4.
    const OptionData shown = options_->empty() ? OptionData() : (*options_)[static_cast<size_t>(Mathf::Clamp(value_, 0, static_cast<int32_t>(options_->size()) - 1))];
    if (Engine::Text* caption = captionText_.Get()) caption->SetText(shown.Text.IsNull() ? String::Empty() : shown.Text);
    if (Engine::Image* image = captionImage_.Get()) {
        image->Sprite(shown.Image);
        image->Enabled(static_cast<bool>(shown.Image));
    }
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || IsExpanded()) return;
    Engine::RectTransform* templ = template_.Get();
    if (templ == nullptr) {
        Log::Error(String("Dropdown '") + Owner().Name() + String("': the dropdown template is not assigned."));
        return;
    }
    Ref<Toggle> itemToggle = templ->SceneObject()->GetComponentInChildren<Toggle>(true);
    if (!itemToggle) {
        Log::Error(String("Dropdown '") + Owner().Name() + String("': the template has no item with a Toggle."));
        return;
    }
    // Item paths are later measured from the Toggle's object, so text outside it would have no
    // counterpart in the clones.
    if (itemText_ && !itemText_->Transform()->IsChildOf(itemToggle->Transform())) {
        Log::Error(String("Dropdown '") + Owner().Name() + String("': the item text must sit under the item's Toggle."));
        return;
    }
    Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    Ref<Engine::Transform> under = canvas ? canvas->RootCanvas()->Transform() : Transform();

    // The blocker covers the canvas behind the list; a click on it closes the list.
    Ref<Engine::SceneObject> blocker = Engine::SceneObject::Create("Blocker");
    Ref<Engine::RectTransform> brt = blocker->AddComponent<Engine::RectTransform>();
    brt->SetParent(under, false);
    brt->AnchorMin(Vector2::Zero());
    brt->AnchorMax(Vector2::One());
    brt->SizeDelta(Vector2::Zero());
    blocker->AddComponent<Engine::Image>()->Color(Color(0, 0, 0, 0));
    Ref<Button> blockerButton = blocker->AddComponent<Button>();
    // Holds a Ref instead of this, so a click after the dropdown is gone finds null and does
    // nothing.
    blockerButton->OnClick().AddListener([self = Ref<Dropdown>(this)] {
        if (Dropdown* d = self.Get()) d->Hide();
    });

    // The list: a copy of the template at the template's place, drawn after the blocker.
    Ref<Engine::SceneObject> list = Object::Instantiate(templ->SceneObject());
    list->Name("Dropdown List");
    Engine::RectTransform& lrt = static_cast<Engine::RectTransform&>(list->TransformRef());
    // SetParent with false keeps local values, which mean another place under the new parent, so
    // the world position is read first and put back afterwards.
    const Vector3 world = templ->Position();
    lrt.SetParent(under, false);
    lrt.Position(world);
    list->SetActive(true);
    RectTransformLayout::Sync(lrt);

    // Find the copy's item by the template item's path.
    std::vector<String> path;
    // Climbs from the Toggle to the template, putting each name in front. An item at
    // Viewport/Content/Item yields those three names in that order; a Toggle on the template
    // itself yields none, and the copy's root is the item.
    for (Engine::Transform* t = &itemToggle->Owner().TransformRef(); t != nullptr && t != templ; t = t->ParentPtr())
        path.insert(path.begin(), t->Owner().Name());
    Engine::Transform* item = &lrt;
    for (const String& name : path) {
        Ref<Engine::Transform> next = item->Find(name);
        item = next.Get();
        if (item == nullptr) break;
    }
    Ref<Toggle> copyToggle = item != nullptr ? item->Owner().GetComponent<Toggle>() : Ref<Toggle>();
    if (!copyToggle) {
        // list_ and blocker_ are not set yet, so Hide could not remove these two.
        Object::Destroy(Ref<Object>(list));
        Object::Destroy(Ref<Object>(blocker));
        return;
    }
    // Relative paths of the item's text and image inside the item.
    // Null when there is no such component; empty for the item itself.
    auto relativePath = [&](const Component* c) {
        // A text at Row/Label below the Toggle's object gives "Row/Label".
        if (c == nullptr) return String();
        String p = String::Empty();
        for (const Engine::Transform* t = &c->Owner().TransformRef(); t != nullptr && t != &itemToggle->Owner().TransformRef(); t = t->ParentPtr())
            p = p.Length() == 0 ? t->Owner().Name() : t->Owner().Name() + String("/") + p;
        return p;
    };
    const String textPath = relativePath(itemText_.Get());
    const String imagePath = relativePath(itemImage_.Get());
    Ref<Engine::SceneObject> itemTemplate(&copyToggle->Owner());
    Ref<Engine::Transform> itemParent = itemTemplate->Transform()->Parent();
    for (size_t i = 0; i < options_->size(); ++i) {
        Ref<Engine::SceneObject> o = Object::Instantiate(itemTemplate, itemParent, false);
        o->Name(String("Item ") + String(std::to_string(i)) + String(": ") + (*options_)[i].Text);
        o->SetActive(true);
        auto find = [&](const String& p) -> Engine::Transform* {
            if (p.IsNull()) return nullptr;
            if (p.Length() == 0) return &o->TransformRef();
            return o->Transform()->Find(p).Get();
        };
        if (Engine::Transform* t = find(textPath))
            if (Ref<Engine::Text> text = t->Owner().GetComponent<Engine::Text>()) text->SetText((*options_)[i].Text);
        if (Engine::Transform* t = find(imagePath))
            if (Ref<Engine::Image> image = t->Owner().GetComponent<Engine::Image>()) {
                image->Sprite((*options_)[i].Image);
                image->Enabled(static_cast<bool>((*options_)[i].Image));
            }
        Ref<Toggle> toggle = o->GetComponent<Toggle>();
        // Set silently and before the listener is added, so marking the current option does not
        // select it.
        toggle->SetIsOnWithoutNotify(static_cast<int32_t>(i) == value_);
        // The bool is ignored, so switching a toggle off counts as well: clicking the option
        // already chosen leaves the value alone and still closes the list.
        toggle->OnValueChanged().AddListener([self = Ref<Dropdown>(this), index = static_cast<int32_t>(i)](bool) {
            if (Dropdown* d = self.Get()) d->OnSelectItem(index);
        });
    }
    itemTemplate->SetActive(false);
    list_ = list;
    blocker_ = blocker;
}

void Dropdown::OnSelectItem(int32_t index) {
    Value(index);
    Hide();
}

void Dropdown::Hide() {
    if (list_) Object::Destroy(Ref<Object>(list_));
    if (blocker_) Object::Destroy(Ref<Object>(blocker_));
    list_.Reset();
    blocker_.Reset();
    // Selection returns to the dropdown here, even when no list was open.
    if (IsActive()) Select();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

}  // namespace Engine
