#pragma once
// An ease function shapes a tweener's progress: from a start value, an end value and the elapsed
// fraction of the window it gives the eased value. Functions are shared, stateless instances
// known by an integer key (EaseType); tweeners call them with from 0 and to 1, so the result is
// the factor itself.
#include <rttr/rttr_enable.h>
#include <rttr/type.h>

#include <cstdint>
#include <utility>

#include "platform/lang/string.h"

namespace Veko::Mirel {

class EaseFunction {
public:
    EaseFunction() = default;
    virtual ~EaseFunction() = default;
    EaseFunction(const EaseFunction&) = delete;
    EaseFunction& operator=(const EaseFunction&) = delete;

    // The function's key in EaseType.
    virtual int32_t Type() const = 0;
    // Whether the strength argument changes the result.
    virtual bool SupportStrength() const { return supportStrength_; }
    // The strength the three-argument form uses and the fluent ease setter copies.
    virtual float DefaultStrength() const { return defaultStrength_; }
    virtual float Ease(float from, float to, float delta) const;
    virtual float Ease(float from, float to, float delta, float strength) const;

    RTTR_ENABLE()

private:
    bool supportStrength_ = false;
    float defaultStrength_ = 1.0f;
};

// Placed on each key constant of EaseType (and of any type handed to EaseType::Cache): the class
// to instantiate for the key and its authoring texts.
struct EaseFunctionAttribute {
    EaseFunctionAttribute(rttr::type type, Engine::String displayName, Engine::String menuPath)
        : Type(type), DisplayName(std::move(displayName)), MenuPath(std::move(menuPath)) {}

    rttr::type Type;
    Engine::String DisplayName;
    Engine::String MenuPath;
};

}  // namespace Veko::Mirel
