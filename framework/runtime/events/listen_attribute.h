#pragma once
// Listen declarations, attached to listener methods through ListenClass (listen_class.h).
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "framework/runtime/events/event_key.h"

namespace Veko::Events {

// One key with priority and interrupt flag, or several keys (priority 0, no interrupt).
struct ListenAttribute {
    std::vector<rttr::variant> Types;
    int32_t Priority = 0;
    bool Interrupt = false;

    template <typename K>
        requires(!std::is_same_v<std::remove_cvref_t<K>, std::vector<rttr::variant>>)
    explicit ListenAttribute(const K& eventType, int32_t priority = 0, bool interrupt = false)
        : Types{BoxKey(eventType)}, Priority(priority), Interrupt(interrupt) {}
    template <typename K>
    ListenAttribute(std::initializer_list<K> eventTypes) {
        for (const K& k : eventTypes) Types.push_back(BoxKey(k));
    }
    explicit ListenAttribute(std::vector<rttr::variant> eventTypes) : Types(std::move(eventTypes)) {}
};

// Every value of an enumeration (registered with RTTR), in ascending order of the values taken
// as unsigned numbers.
struct ListenTypeAttribute {
    rttr::type Type;
    int32_t Priority = 0;
    bool Interrupt = false;

    explicit ListenTypeAttribute(rttr::type enumType, int32_t priority = 0, bool interrupt = false)
        : Type(enumType), Priority(priority), Interrupt(interrupt) {}
    template <typename E>
        requires std::is_enum_v<E>
    static ListenTypeAttribute Of(int32_t priority = 0, bool interrupt = false) {
        return ListenTypeAttribute(rttr::type::get<E>(), priority, interrupt);
    }
};

// One key as a member of a handler group.
struct ListenGroupAttribute {
    rttr::variant Type;
    rttr::variant Group;
    int32_t Priority = 0;
    bool Interrupt = false;

    template <typename K>
    ListenGroupAttribute(const K& eventType, rttr::variant group, int32_t priority = 0, bool interrupt = false)
        : Type(BoxKey(eventType)), Group(std::move(group)), Priority(priority), Interrupt(interrupt) {}
};

// Marks an enumeration whose values are event keys (metadata of its RTTR registration, through
// Engine::Reflection::Attributes). Nothing reads it at run time.
struct EventEnumAttribute {};

}  // namespace Veko::Events
