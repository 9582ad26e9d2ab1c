/*
 * Gives tests tweeners they can drive directly: Stored keeps the tweened value in a public field
 * and needs no target to read or write it, while PositionTweener passes both Value overloads on to
 * its Target's world position.
 */
#pragma once
// Small concrete tweeners over the value bases: the value is a plain stored field (target-less),
// or a transform's world position.
#include <rttr/rttr_enable.h>

#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "tween/engine/tween_value.h"

namespace TweenTests {

template <class Base>
class Stored : public Base {
public:
    using V = typename Base::ValueType;
    V Live{};
    // Goes up on each call of the setter, even when the value is unchanged; assigning Live
    // directly leaves it alone, so a test can seed a start without counting it.
    int Writes = 0;
    V Value() override { return Live; }
    void Value(V value) override {
        Live = value;
        ++Writes;
    }
    RTTR_ENABLE(Base)
};

using StoredFloat = Stored<Veko::Mirel::TweenValueFloat<Engine::Object>>;
using StoredInteger = Stored<Veko::Mirel::TweenValueInteger<Engine::Object>>;
using StoredLong = Stored<Veko::Mirel::TweenValueLong<Engine::Object>>;

class ColorTweener : public Stored<Veko::Mirel::TweenValueColor<Engine::Object>> {
    RTTR_ENABLE(Stored<Veko::Mirel::TweenValueColor<Engine::Object>>)
};

class PositionTweener : public Veko::Mirel::TweenValueVector3<Engine::Transform> {
public:
    Engine::Vector3 Value() override { return Target->Position(); }
    void Value(Engine::Vector3 value) override { Target->Position(value); }
    RTTR_ENABLE(Veko::Mirel::TweenValueVector3<Engine::Transform>)
};

}  // namespace TweenTests
