#pragma once
// The analytics back-end interface and the built-in back-end, whose reports do nothing. A
// back-end derives from it, overrides the reports and becomes AnalysisManager's Instance (add
// `using AnalysisBase::Pay; using AnalysisBase::Event;` to keep the non-virtual forms visible).
#include <cstdint>
#include <vector>

#include "services/analysis/analysis_types.h"
#include "services/analysis/analysis_util.h"
#include "services/sdk/sdk_pay_info.h"

class AnalysisBase {
public:
    virtual ~AnalysisBase() = default;

    virtual void Init() {}
    virtual void End() {}
    virtual void SetAccount(const Engine::String&, const Engine::String&, AccountType) {}
    virtual void SetServer(const Engine::String&) {}
    virtual void SetLevel(int32_t) {}
    virtual void SetGender(GenderType) {}
    virtual void SetAge(int32_t) {}
    virtual void Pay(const Engine::String&, const Engine::String&, double, double, const Engine::String&) {}
    virtual void PayFail(const Engine::String&, const Engine::String&) {}
    virtual void PaySuccess(const Engine::String&) {}
    virtual void Reward(double, const Engine::String&) {}
    virtual void Purchase(const Engine::String&, int32_t, double) {}
    virtual void Use(const Engine::String&, int32_t) {}
    virtual void LevelStart(const Engine::String&) {}
    virtual void LevelCompleted(const Engine::String&) {}
    virtual void LevelFailed(const Engine::String&) {}
    virtual void MissionStart(const Engine::String&, MissionType) {}
    virtual void MissionCompleted(const Engine::String&) {}
    virtual void MissionFailed(const Engine::String&, const Engine::String&) {}
    virtual void Event(const Engine::String&, const AnalysisParams&) {}

    // The request id, product name, Amount / 100 (as a float), Currency and the pay type's name.
    void Pay(const SDKPayInfoPtr& info);
    // The four common pairs (user id, first-launch date, event time, first-launch version), then
    // the caller's pairs, handed to the dictionary form.
    void Event(const Engine::String& eventID, const std::vector<rttr::variant>& args = {});
};
