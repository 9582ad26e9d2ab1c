#pragma once
// A fresh host and binding state per test; Frame() steps one frame of the host.
#include <gmock/gmock.h>

#include "platform/engine/host.h"
#include "platform/lang/log.h"
#include "uisupport/uisupport.h"

namespace UiTest {

class BindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Veko::DataBinding::BindUpdater::ResetForTests();
        Engine::Host::Reset();
        Engine::Host::Start();
        Veko::DataBinding::BindUpdater::Init();
    }
    void TearDown() override {
        Engine::Host::Reset();
        Veko::DataBinding::BindUpdater::ResetForTests();
    }
    static void Frame() { Engine::Host::Step(1.0f / 60.0f); }
};

}  // namespace UiTest
