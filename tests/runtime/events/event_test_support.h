#pragma once
// Shared fixture of the event tests: a clean, playing engine and an empty registry for the key
// types a test uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime/events/u_event.h"
#include "framework/runtime/events/u_event_callback.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_manager.h"

namespace RuntimeTest {

// Key types of the event tests; each test clears the dispatchers it touches.
enum class Signal { Ready = 0, Start = 1, Pause = 2, Win = 3, Lose = 4, UpgradeBox = 5 };
enum class Other { A = 0, B = 1 };

struct Message {
    int Value = 0;
};

// Token of test lambdas.
inline const int Token = 0;

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class EventFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Engine::Host::Start();
        Clear();
        errorHooks_ = Veko::Events::UEventCallback::OnError().Handlers();
    }
    void TearDown() override {
        Clear();
        auto& hook = Veko::Events::UEventCallback::OnError();
        hook.Clear();
        for (const auto& h : errorHooks_) hook.Add(h);
        Engine::Host::Reset();
    }
    static void Clear() {
        Calls().clear();
        Veko::Events::EventManager::GetDispatcher<Signal>().RemoveAllListener();
        Veko::Events::EventManager::GetDispatcher<Other>().RemoveAllListener();
        Veko::Events::EventManager::GetDispatcher<Engine::String>().RemoveAllListener();
        Veko::Events::EventManager::GetDispatcher<Message>().RemoveAllListener();
        Veko::Events::EventManager::GetDispatcher<rttr::type>().RemoveAllListener();
    }

private:
    std::vector<Veko::Events::UEventCallback::ErrorHook::Handler> errorHooks_;
};

// A callback that records `label` (its token is the label's address, so equal labels are equal
// callbacks).
inline Veko::Events::UEvent::Callback Record(const char* label) {
    return Veko::Events::UEvent::Callback::FromLambda(label, [label] { Calls().emplace_back(label); });
}

}  // namespace RuntimeTest
