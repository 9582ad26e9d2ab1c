/*
 * Turns purchase callbacks and events into lines of text in one list, so a test can compare both
 * what arrived and in which order.
 */
#pragma once
// Purchase tests: the ad-free services frames plus a recorder of the IAPPEvent dispatches.
#include <string>
#include <vector>

#include "framework/runtime/events/u_event.h"
#include "services/iap/iap_base.h"
#include "tests/services/services_fixture.h"

namespace ServicesTest {

class IAPFrames : public ServiceFrames {
protected:
    void SetUp() override {
        ServiceFrames::SetUp();
        using Veko::Events::UEvent;
        // The numeric value of an event appears in its recorded line and also picks its slot in
        // tokens_, so the values used here must stay below five.
        for (IAPPEvent e : {IAPPEvent::OnInit, IAPPEvent::OnPayDone, IAPPEvent::OnPayOnceDone, IAPPEvent::OnSubscribeDone,
                            IAPPEvent::OnRestoreDone}) {
            UEvent::Listen(e, UEvent::ActionArgs::FromLambda(&tokens_[static_cast<int>(e)], [this, e](const Veko::Events::EventArgs& args) {
                std::string line = "event " + std::to_string(static_cast<int>(e));
                for (const auto& a : args)
                    line += a.is_type<IAPResultPtr>() ? " " + a.get_value<IAPResultPtr>()->ToString().ToUtf8() : " ?";
                Events.push_back(line);
            }));
        }
    }
    void TearDown() override {
        // The listeners hold a pointer to this fixture and must be gone before it is destroyed.
        Veko::Events::EventManager::GetDispatcher<IAPPEvent>().RemoveAllListener();
        ServiceFrames::TearDown();
    }
    // A callback that records "<name> <result json>".
    IAPBase::ResultCallback Record(std::string name) {
        // The callback writes into the fixture, so it must not be run after the test has ended.
        return [this, name](const IAPResultPtr& r) { Events.push_back(name + " " + (r ? r->ToString().ToUtf8() : "null")); };
    }
    std::vector<std::string> Take() { return std::exchange(Events, {}); }

    std::vector<std::string> Events;

private:
    // Only the addresses matter: each listener gets its own. The contents are not read.
    char tokens_[5] = {};
};

}  // namespace ServicesTest
