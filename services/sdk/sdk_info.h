#pragma once
// Records sent to the plug-in as compact JSON (the object mapper: readable properties first,
// then fields, own members before inherited ones).
#include <memory>

#include <rttr/rttr_enable.h>

#include "platform/lang/string.h"

class SDKInfo {
    RTTR_ENABLE()
public:
    virtual ~SDKInfo() = default;

    // The record as compact JSON, written as its run-time class.
    virtual Engine::String ToJson();
    Engine::String ToString() { return ToJson(); }
};
