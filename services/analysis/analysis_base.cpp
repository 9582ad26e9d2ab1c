/*
 * Reduces the two convenience forms, a payment record and a flat list of pairs, to the virtual
 * reports that a back-end overrides.
 */
#include "services/analysis/analysis_base.h"

#include "platform/lang/exceptions.h"
#include "services/analysis/analysis_manager.h"

void AnalysisBase::Pay(const SDKPayInfoPtr& info) {
    if (!info) throw Engine::ArgumentNullException("info");
    // The price is widened from float, so 0.01 arrives as about 0.0099999998.
    Pay(info->RequestID, info->ProductName, static_cast<double>(info->PriceCNY()),
        static_cast<double>(info->Currency()), ToString(info->PayType));
}

void AnalysisBase::Event(const Engine::String& eventID, const std::vector<rttr::variant>& args) {
    // Read in this order, so the first event stores both first-launch keys.
    std::vector<rttr::variant> pairs;
    // Four common pairs make eight items.
    pairs.reserve(8 + args.size());
    pairs.emplace_back(Engine::String("UserID"));
    pairs.emplace_back(AnalysisManager::UserID());
    pairs.emplace_back(Engine::String("RegisterTime"));
    pairs.emplace_back(AnalysisManager::RegisterTime());
    pairs.emplace_back(Engine::String("EventTime"));
    pairs.emplace_back(AnalysisManager::EventTime());
    pairs.emplace_back(Engine::String("RegisterVersion"));
    pairs.emplace_back(AnalysisManager::RegisterVersion());
    pairs.insert(pairs.end(), args.begin(), args.end());
    // The caller's keys share one dictionary with the common ones, so passing "UserID" again is a
    // duplicate-key error. With three caller items the list has eleven, and the last is dropped.
    Event(eventID, AnalysisUtil::ParamToDic(pairs));
}
