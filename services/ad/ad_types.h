#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <rttr/variant.h>

#include "platform/lang/string.h"

enum class ADLocationType : int32_t {
    None = -1,
    Banner = 10,
    Interstitial = 20,
    RewardedVideo = 30,
    NativeAd = 40,
};

enum class SourceState : int32_t {
    Unload = 0,
    Loading = 1,
    Ready = 2,
    Showing = 3,
};

// The member's name, or the decimal text of a value without one.
Engine::String ToString(ADLocationType type);

// Answers of loads and shows.
using ADBoolCallback = std::function<void(bool)>;
// Arguments of Init and OnInit (the runtime's object[]).
using ADArgs = std::vector<rttr::variant>;

// args[0] when it holds exactly a T, else null.
template <typename T>
const T* ADArg(const ADArgs& args) {
    if (args.empty() || !args[0].is_type<T>()) return nullptr;
    return &args[0].get_value<T>();
}
