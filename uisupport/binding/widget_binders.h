/*
 * Connects widgets to data keys in two layers: a runtime binder that reads and writes one value of
 * a live widget, and a scene component that holds the settings and drives that binder. Enabling
 * the component binds the binder and then updates its source and target sides; disabling unbinds
 * it but keeps it, so later enables do not look at the settings again. A widget's changes are
 * noticed by polling or through its value-changed event, as the chosen base class decides. Binders
 * reach the widget through a reference that is checked on each use, so they may outlive it.
 */
#pragma once
// Components that bind one value of a widget to a data key without code. Each owns one runtime
// binder, made on the first enable from the settings it has then, bound while enabled.
#include <memory>

#include "platform/engine/script_component.h"
#include "platform/lang/delegate.h"
#include "platform/lang/format.h"
#include "platform/lang/log.h"
#include "platform/render/texture2d.h"
#include "platform/text/mesh_text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "uisupport/binding/runtime_binders.h"

namespace Veko::DataBinding {

// A runtime binder over one value of a widget; inert once the widget is gone.
template <typename TComponent, typename TValue>
class WidgetDataBinder : public DataBinder<Engine::Ref<TComponent>, TValue> {
public:
    // The pointer is fetched afresh on each call. Once the widget is gone the result is TValue{},
    // for example 0 for a float or false for a bool, which a caller cannot tell from a real value.
    // The this-> is required because Target lives in a base that depends on the template
    // parameters.
    TValue Value() override {
        TComponent* widget = this->Target.Get();
        return widget ? Read(*widget) : TValue{};
    }
    // A write to a lost widget is dropped without an error, and the value is not kept for later.
    void Value(TValue value) override {
        if (TComponent* widget = this->Target.Get()) Write(*widget, std::move(value));
    }

protected:
    // Read and Write get a reference because Value has already ruled out null, so overrides need
    // no check of their own.
    virtual TValue Read(TComponent& widget) = 0;
    virtual void Write(TComponent& widget, TValue value) = 0;
};

// Tested by the updater.
template <typename TComponent, typename TValue>
class PolledWidgetBinder : public WidgetDataBinder<TComponent, TValue> {
public:
    // Stays true even after the widget is gone; Value then answers with the default.
    bool NeedUpdate() const override { return true; }
};

// Told by the widget's value-changed event.
template <typename TComponent, typename TValue>
class EventWidgetBinder : public WidgetDataBinder<TComponent, TValue> {
public:
    using Handler = Engine::Delegate<void(TValue)>;

    // Without a widget nothing is added and no handler is made. The handler is created once and
    // reused, so RemoveListener passes the same delegate that was added here.
    void AddListener() override {
        TComponent* widget = this->Target.Get();
        if (widget == nullptr) return;
        if (!handler_) {
            // Self() hands out a shared_ptr, so the binder must already be owned by one, as it is
            // after make_shared in CreateDataBinder. A strong binding would let the widget's event
            // list keep the binder alive. The cast selects the base that the callback is named
            // through.
            auto self = std::static_pointer_cast<DataBinder<TValue>>(this->Self());
            handler_ = Handler::BindWeak(self, &DataBinder<TValue>::OnValueChangedCallback);
        }
        widget->OnValueChanged().AddListener(handler_);
    }
    // The handler is empty until an AddListener has found a widget, so an earlier removal does
    // nothing. It is kept afterwards for the next AddListener.
    void RemoveListener() override {
        if (TComponent* widget = this->Target.Get(); widget != nullptr && handler_) widget->OnValueChanged().RemoveListener(handler_);
    }

private:
    Handler handler_;
};

// The two expressions are pasted into methods where the widget is called w and the new value v, so
// rows must use exactly those names. A comma outside parentheses would split an argument, so a
// type with two template arguments needs an alias first.
#define VEKO_WIDGET_BINDER(Name, Base, Component, Type, ReadExpr, WriteExpr)             \
    class Name : public Base<Component, Type> {                                          \
    protected:                                                                           \
        Type Read(Component& w) override { return ReadExpr; }                            \
        void Write(Component& w, Type v) override { WriteExpr; }                         \
    };
// The base chosen in a row sets how changes are noticed. EventWidgetBinder requires a component
// whose OnValueChanged() accepts a Delegate<void(Type)>, as the slider does with float; the other
// rows are polled.
VEKO_WIDGET_BINDER(RuntimeCanvasGroupBinder, PolledWidgetBinder, Engine::CanvasGroup, float, w.Alpha(), w.Alpha(v))
VEKO_WIDGET_BINDER(RuntimeColorBinder, PolledWidgetBinder, Engine::Graphic, Engine::Color, w.Color(), w.Color(v))
VEKO_WIDGET_BINDER(RuntimeDropdownBinder, EventWidgetBinder, Engine::Dropdown, int32_t, w.Value(), w.Value(v))
VEKO_WIDGET_BINDER(RuntimeImageBinder, PolledWidgetBinder, Engine::Image, Engine::Ref<Engine::Sprite>, w.Sprite(), w.Sprite(v))
VEKO_WIDGET_BINDER(RuntimeImageFillAmountBinder, PolledWidgetBinder, Engine::Image, float, w.FillAmount(), w.FillAmount(v))
VEKO_WIDGET_BINDER(RuntimeInputDataBinder, EventWidgetBinder, Engine::InputField, Engine::String, w.GetText(), w.SetText(v))
VEKO_WIDGET_BINDER(RuntimeRawImageBinder, PolledWidgetBinder, Engine::RawImage, Engine::Ref<Engine::Texture2D>, w.Texture(), w.Texture(v))
VEKO_WIDGET_BINDER(RuntimeScrollbarBinder, EventWidgetBinder, Engine::Scrollbar, float, w.Value(), w.Value(v))
VEKO_WIDGET_BINDER(RuntimeSliderBinder, EventWidgetBinder, Engine::Slider, float, w.Value(), w.Value(v))
VEKO_WIDGET_BINDER(RuntimeTextBinder, PolledWidgetBinder, Engine::Text, Engine::String, w.GetText(), w.SetText(v))
VEKO_WIDGET_BINDER(RuntimeTextFontSizeBinder, PolledWidgetBinder, Engine::Text, int32_t, w.FontSize(), w.FontSize(v))
VEKO_WIDGET_BINDER(ToggleDataBinder, EventWidgetBinder, Engine::Toggle, bool, w.IsOn(), w.IsOn(v))
VEKO_WIDGET_BINDER(RuntimeTMPTextBinder, PolledWidgetBinder, Engine::MeshText, Engine::String, w.Text(), w.Text(v))
#undef VEKO_WIDGET_BINDER

// The dropdown's option list object: replacing it is a change, editing it in place is not.
using DropdownOptionList = std::shared_ptr<Engine::Dropdown::OptionList>;
// Repeats the null checks of WidgetDataBinder because it derives from DataBinderList and not from
// that template.
class RuntimeDropdownListBinder : public DataBinderList<Engine::Ref<Engine::Dropdown>, DropdownOptionList> {
public:
    bool NeedUpdate() const override { return true; }
    DropdownOptionList Value() override {
        Engine::Dropdown* widget = Target.Get();
        return widget ? widget->OptionListObject() : nullptr;
    }
    void Value(DropdownOptionList list) override {
        if (Engine::Dropdown* widget = Target.Get()) widget->OptionListObject(std::move(list));
    }
};

// Publishes the number last written; writes the widget's text as String::Format of `Text` with
// the value, in the current culture. A malformed format throws FormatException (the text stays).
template <typename TComponent>
class FormatValueBinder : public PolledWidgetBinder<TComponent, float> {
public:
    // Used at each write, so a new format shows from the next value on. The default keeps two
    // decimals: 3.14159 reads 3.14 in a culture with a decimal point.
    Engine::String Text = Engine::String("{0:F2}");

    // Comes from the stored number and not from the widget's text, so rounding in the display is
    // not fed back: 1.239 shown as 1.24 is still published as 1.239. Before the first write it is
    // 0.
    float Value() override { return _value; }
    // The number is stored first, so it is up to date even when the widget is gone or the format
    // throws.
    void Value(float value) override {
        _value = value;
        TComponent* widget = this->Target.Get();
        if (widget == nullptr) return;
        Engine::String text = Engine::String::Format(Text, value);
        // The two text classes name their setters differently. The choice must be made at compile
        // time, since an ordinary if would also compile the call that TComponent does not have.
        if constexpr (std::is_same_v<TComponent, Engine::Text>) widget->SetText(text);
        else widget->Text(text);
    }

protected:
    // Both Value overloads are overridden above and bypass this pair. It exists because the base
    // declares the two methods pure, and it leads to the same stored number.
    float Read(TComponent&) override { return _value; }
    void Write(TComponent&, float value) override { Value(value); }
    float _value = 0;
};
class RuntimeTextFormatValueBinder : public FormatValueBinder<Engine::Text> {};
class RuntimeTMPTextFormatValueBinder : public FormatValueBinder<Engine::MeshText> {};

// The component base: settings, and the binder's life cycle driven by enable and disable.
template <typename TComponent, typename TValue, typename TDataBinder>
class ComponentBinder : public Engine::ScriptComponent {
public:
    // CreateDataBinder copies these settings into the binder. Changing them later does not affect
    // a binder that already exists.
    Engine::String Context = Engine::String("Default");
    Engine::String Key;
    DataDirection Direction = DataDirection::Target;
    DataBinding::UpdateType UpdateType = DataBinding::UpdateType::Frame;
    Engine::Ref<TComponent> Target;

    const std::shared_ptr<TDataBinder>& Binder() const noexcept { return binder_; }
    // Swaps the pointer only: the old binder is not unbound and the new one is not bound. A binder
    // set before the first enable is used in place of a created one, so the settings are then not
    // applied to it.
    void Binder(std::shared_ptr<TDataBinder> binder) { binder_ = std::move(binder); }
    // The component's own flag; it is not copied to the binder, which answers its own NeedUpdate.
    virtual bool NeedUpdate() const { return needUpdate_; }
    virtual void NeedUpdate(bool value) { needUpdate_ = value; }
    // Null while there is no binder; otherwise the binder's raw pointer, which the caller does not
    // own.
    DataBinding::DataContext* DataContext() const { return binder_ ? binder_->DataContext : nullptr; }
    bool IsSource() const noexcept { return Direction == DataDirection::Source || Direction == DataDirection::Both; }
    bool IsDestination() const noexcept {
        return Direction == DataDirection::Target || Direction == DataDirection::Both;
    }

    void OnEnable() override {
        if (!binder_) {
            binder_ = CreateDataBinder();
            // A binder without a target is still kept and bound. The check sits inside the
            // creation branch, so the warning appears once per created binder and not at every
            // enable.
            if (!binder_->IsAlive())
                Engine::Log::Warning(Engine::String("Data binding: ") + TypeName() + Engine::String(" on ") +
                                     SceneObject()->Name() + Engine::String(" for \"") + Key +
                                     Engine::String("\" has no target; it binds nothing"));
        }
        // Runs at every enable, since both sides may have changed while unbound. With the
        // direction Both the source side is updated before the target side.
        binder_->Bind();
        binder_->UpdateSource();
        binder_->UpdateTarget();
    }
    // The test covers a component that is disabled before it has a binder.
    void OnDisable() override {
        if (binder_) binder_->UnBind();
    }
    // Fills in settings and does not bind; OnEnable does that. Overrides must return a non-null
    // pointer, because OnEnable uses the result unchecked.
    virtual std::shared_ptr<TDataBinder> CreateDataBinder() {
        auto binder = std::make_shared<TDataBinder>();
        binder->Target = Target;
        // Records the template argument and not the widget's actual class: ColorBinder registers
        // Engine::Graphic whatever kind of graphic it is given.
        binder->TargetType(rttr::type::get<TComponent>());
        binder->Context = Context;
        binder->Direction = Direction;
        binder->UpdateType = UpdateType;
        binder->Key = Key;
        return binder;
    }
    // The editor's reset, for tools and tests: the first TComponent here or below.
    virtual void Reset() { Target = SceneObject()->template GetComponentInChildren<TComponent>(true); }

private:
    std::shared_ptr<TDataBinder> binder_;
    bool needUpdate_ = false;
};

template <typename TComponent, typename TValue, typename TDataBinder>
class PolledComponentBinder : public ComponentBinder<TComponent, TValue, TDataBinder> {
public:
    // A virtual call made in a constructor stops at the class being built, so an override of this
    // setter in a derived class is not reached here.
    PolledComponentBinder() { this->NeedUpdate(true); }
};

// The base here has to agree with the runtime binder's: event-driven widgets such as the slider
// use ComponentBinder directly and leave the flag false, while polled ones use
// PolledComponentBinder.
class CanvasGroupBinder : public PolledComponentBinder<Engine::CanvasGroup, float, RuntimeCanvasGroupBinder> {};
class ColorBinder : public PolledComponentBinder<Engine::Graphic, Engine::Color, RuntimeColorBinder> {};
class DropdownBinder : public ComponentBinder<Engine::Dropdown, int32_t, RuntimeDropdownBinder> {};
class DropdownListBinder : public PolledComponentBinder<Engine::Dropdown, DropdownOptionList, RuntimeDropdownListBinder> {};
class ImageBinder : public PolledComponentBinder<Engine::Image, Engine::Ref<Engine::Sprite>, RuntimeImageBinder> {};
class ImageFillAmountBinder : public PolledComponentBinder<Engine::Image, float, RuntimeImageFillAmountBinder> {};
class InputFieldBinder : public ComponentBinder<Engine::InputField, Engine::String, RuntimeInputDataBinder> {};
class RawImageBinder : public PolledComponentBinder<Engine::RawImage, Engine::Ref<Engine::Texture2D>, RuntimeRawImageBinder> {};
class ScrollbarBinder : public ComponentBinder<Engine::Scrollbar, float, RuntimeScrollbarBinder> {};
class SliderBinder : public ComponentBinder<Engine::Slider, float, RuntimeSliderBinder> {};
class TextBinder : public PolledComponentBinder<Engine::Text, Engine::String, RuntimeTextBinder> {};
class TextFontSizeBinder : public PolledComponentBinder<Engine::Text, int32_t, RuntimeTextFontSizeBinder> {};
class ToggleBinder : public ComponentBinder<Engine::Toggle, bool, ToggleDataBinder> {};
class TMPTextBinder : public PolledComponentBinder<Engine::MeshText, Engine::String, RuntimeTMPTextBinder> {};

// Format-value components: `Text` is passed on; UpdateType is not (they poll at Frame).
template <typename TComponent, typename TDataBinder>
class FormatValueComponentBinder : public PolledComponentBinder<TComponent, float, TDataBinder> {
public:
    Engine::String Text = Engine::String("{0:F2}");
    // Replaces the base version without calling it, so a setting added there must be added here
    // too.
    std::shared_ptr<TDataBinder> CreateDataBinder() override {
        auto binder = std::make_shared<TDataBinder>();
        binder->Target = this->Target;
        binder->Context = this->Context;
        binder->Direction = this->Direction;
        binder->Key = this->Key;
        binder->Text = Text;
        return binder;
    }
    void Reset() override { Text = Engine::String("{0:F2}"); }
};
class TextFormatValueBinder : public FormatValueComponentBinder<Engine::Text, RuntimeTextFormatValueBinder> {};
class TMPTextFormatValueBinder : public FormatValueComponentBinder<Engine::MeshText, RuntimeTMPTextFormatValueBinder> {};

// Binds the member named `Property` of any component; UpdateType is not passed on.
class PropertyBinder : public PolledComponentBinder<Engine::Component, rttr::variant, RuntimePropertyBinder<>> {
public:
    Engine::String Property;
    std::shared_ptr<RuntimePropertyBinder<>> CreateDataBinder() override {
        auto binder = std::make_shared<RuntimePropertyBinder<>>();
        // BindTarget here is the handle type that wraps the reference, since a property binder
        // works on objects of any class. The member's type is known only at run time, hence the
        // rttr::variant value.
        binder->Target = BindTarget(Target);
        binder->Property = Property;
        binder->Context = Context;
        binder->Direction = Direction;
        binder->Key = Key;
        return binder;
    }
    // Clears the target instead of searching: with Engine::Component as the type, the base's
    // search would accept a component of any kind.
    void Reset() override { Target = nullptr; }
};

}  // namespace Veko::DataBinding
