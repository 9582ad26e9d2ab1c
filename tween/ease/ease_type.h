#pragma once
// The ease keys and the registry from key to shared function. Each key constant is registered as
// a static field carrying an EaseFunctionAttribute; the registry is built from those at first use
// and read-only afterwards (main thread).
#include <rttr/type.h>

#include <cstdint>
#include <memory>

#include "platform/lang/collections.h"
#include "tween/ease/ease_function.h"

namespace Veko::Mirel {

struct EaseType {
    static constexpr int32_t Custom = -1;
    static constexpr int32_t Linear = 0;
    static constexpr int32_t Circular = 1;
    static constexpr int32_t InQuad = 2;
    static constexpr int32_t OutQuad = 3;
    static constexpr int32_t InOutQuad = 4;
    static constexpr int32_t InCubic = 5;
    static constexpr int32_t OutCubic = 6;
    static constexpr int32_t InOutCubic = 7;
    static constexpr int32_t InQuart = 8;
    static constexpr int32_t OutQuart = 9;
    static constexpr int32_t InOutQuart = 10;
    static constexpr int32_t InQuint = 11;
    static constexpr int32_t OutQuint = 12;
    static constexpr int32_t InOutQuint = 13;
    static constexpr int32_t InSine = 14;
    static constexpr int32_t OutSine = 15;
    static constexpr int32_t InOutSine = 16;
    static constexpr int32_t InExpo = 17;
    static constexpr int32_t OutExpo = 18;
    static constexpr int32_t InOutExpo = 19;
    static constexpr int32_t InCirc = 20;
    static constexpr int32_t OutCirc = 21;
    static constexpr int32_t InOutCirc = 22;
    static constexpr int32_t Spring = 23;
    static constexpr int32_t InBack = 24;
    static constexpr int32_t OutBack = 25;
    static constexpr int32_t InOutBack = 26;
    static constexpr int32_t Punch = 27;
    static constexpr int32_t InBounce = 28;
    static constexpr int32_t OutBounce = 29;
    static constexpr int32_t InOutBounce = 30;
    static constexpr int32_t InElastic = 31;
    static constexpr int32_t OutElastic = 32;
    static constexpr int32_t InOutElastic = 33;
    static constexpr int32_t Sin = 101;
    static constexpr int32_t Cos = 102;
    static constexpr int32_t Flash = 103;
    static constexpr int32_t Step = 104;
    static constexpr int32_t Parabola = 105;

    using FunctionMap = Engine::Dictionary<int32_t, std::shared_ptr<EaseFunction>>;
    using InfoMap = Engine::Dictionary<int32_t, EaseFunctionAttribute>;

    // Key to shared function; At() of a missing key is a KeyNotFoundException.
    static const FunctionMap& FunctionDic();
    // Key to the attribute that registered it (authoring tools).
    static const InfoMap& FunctionInfoDic();

    // Registers every public field of `type` that carries an EaseFunctionAttribute: the field's
    // value is the key, a new instance of the attribute's class the function. A key already
    // present is the dictionary's duplicate-key ArgumentException; a class that is no
    // EaseFunction is an InvalidCastException.
    static void Cache(const rttr::type& type);
};

}  // namespace Veko::Mirel
