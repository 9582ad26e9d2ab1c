#pragma once
// Tweeners whose Value is one getter and setter pair of the target, or a part of one, or two of
// them seen as one value. Shared by the scene, UI and text families.
#include <rttr/rttr_enable.h>

#include "platform/math/vector2.h"
#include "platform/math/vector4.h"
#include "tween/engine/tween_value.h"

// Value is the target's Member.
#define VEKO_MIREL_MEMBER_TWEENER(Name, Base, TargetT, Member)                \
    class Name : public Base<TargetT> {                                         \
    public:                                                                     \
        ValueType Value() override { return this->Target->Member(); }         \
        void Value(ValueType value) override { this->Target->Member(value); } \
        RTTR_ENABLE(Base<TargetT>)                                              \
    };

// Value is one float part of the target's Member; a write reads Member back and replaces only
// that part (the alpha of a colour, the width of a size).
#define VEKO_MIREL_PART_TWEENER(Name, TargetT, Member, Part)      \
    class Name : public TweenValueFloat<TargetT> {                 \
    public:                                                        \
        float Value() override { return this->Target->Member().Part; } \
        void Value(float value) override {                         \
            auto whole = this->Target->Member();                   \
            whole.Part = value;                                    \
            this->Target->Member(whole);                           \
        }                                                          \
        RTTR_ENABLE(TweenValueFloat<TargetT>)                      \
    };

// Value is (First, Second) of two float members; a write sets First, then Second.
#define VEKO_MIREL_PAIR_TWEENER(Name, TargetT, First, Second)                         \
    class Name : public TweenValueVector2<TargetT> {                                  \
    public:                                                                           \
        Engine::Vector2 Value() override {                                            \
            return Engine::Vector2(this->Target->First(), this->Target->Second());    \
        }                                                                             \
        void Value(Engine::Vector2 value) override {                                  \
            this->Target->First(value.X);                                             \
            this->Target->Second(value.Y);                                            \
        }                                                                             \
        RTTR_ENABLE(TweenValueVector2<TargetT>)                                       \
    };

// Value is (Low.x, Low.y, High.x, High.y) of two 2-vector members; a write sets Low, then High.
#define VEKO_MIREL_CORNERS_TWEENER(Name, TargetT, Low, High)                           \
    class Name : public TweenValueVector4<TargetT> {                                    \
    public:                                                                             \
        Engine::Vector4 Value() override {                                              \
            const Engine::Vector2 low = this->Target->Low();                            \
            const Engine::Vector2 high = this->Target->High();                          \
            return Engine::Vector4(low.X, low.Y, high.X, high.Y);                       \
        }                                                                               \
        void Value(Engine::Vector4 value) override {                                    \
            this->Target->Low(Engine::Vector2(value.X, value.Y));                       \
            this->Target->High(Engine::Vector2(value.Z, value.W));                      \
        }                                                                               \
        RTTR_ENABLE(TweenValueVector4<TargetT>)                                         \
    };
