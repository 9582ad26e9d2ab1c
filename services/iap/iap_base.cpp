/*
 * Runs the purchase flow without a store: each request is logged, its callback is stored, and a
 * success answer is fed straight into the matching On method. That method parses the text, calls
 * the stored callback and dispatches the event. A real back-end replaces the requests and reuses
 * the answers, while IAPEditorBase only adds the product to the success.
 */
#include "services/iap/iap_base.h"

#include "framework/runtime/events/u_event.h"
#include "platform/lang/exceptions.h"
#include "services/iap/iap_debug.h"

using Engine::String;

void IAPBase::Init(const std::shared_ptr<IAPInitInfo>&, BoolCallback onDone) {
    if (onDone) OnInited = std::move(onDone);
    // The answer is given within the call, so onDone has run by the time Init returns.
    OnInit(IAPResult::Success()->ToString());
}

void IAPBase::OnInit(String) {
    IsInited = true;
    OnInited(true);
}

// Shared first half of a request. The null check and the JSON come before the slot is written, so
// a rejected request leaves the earlier callback in place. An empty onDone does clear the slot.
String IAPBase::Request(const char* line, const SDKPayInfoPtr& info, ResultCallback& slot, ResultCallback onDone) {
    if (!info) throw Engine::ArgumentNullException("info");
    String json = info->ToJson();
    IAPDebug::Log(line + json);
    slot = std::move(onDone);
    return json;
}

// Shared second half. The requester's callback runs first and the event follows with the same
// result object, so a change made by the callback is visible to listeners. The event goes out even
// when no callback is stored.
void IAPBase::Answer(const char* line, const String& result, const ResultCallback& callback, IAPPEvent event) {
    IAPDebug::Log(line + result);
    auto answer = std::make_shared<IAPResult>(result);
    if (callback) callback(answer);
    Veko::Events::UEvent::Dispatch(event, answer);
}

void IAPBase::Pay(const SDKPayInfoPtr& info, ResultCallback onDone) {
    // Must precede OnPay, which reads the slot filled here; the callback therefore runs before Pay
    // returns.
    Request("Pay ", info, OnPayDone, std::move(onDone));
    OnPay(IAPResult::Success()->ToString());
}

void IAPBase::PayOnce(const SDKPayInfoPtr& info, ResultCallback onDone) {
    Request("Pay Once ", info, OnPayOnceDone, std::move(onDone));
    OnPayOnce(IAPResult::Success()->ToString());
}

void IAPBase::Subscribe(const SDKPayInfoPtr& info, ResultCallback onDone) {
    Request("Subscribe ", info, OnSubscribeDone, std::move(onDone));
    OnSubscribe(IAPResult::Success()->ToString());
}

void IAPBase::RestorePurchase(ResultCallback onDone) {
    IAPDebug::Log("Restore Purchase");
    OnRestoreDone = std::move(onDone);
    OnRestorePurchase(IAPResult::Success()->ToString());
}

// Slot and event must belong to the same kind of request, since this pairing alone decides who
// hears the answer.
void IAPBase::OnPay(String result) { Answer("OnPay :", result, OnPayDone, IAPPEvent::OnPayDone); }

void IAPBase::OnPayOnce(String result) { Answer("OnPayOnce :", result, OnPayOnceDone, IAPPEvent::OnPayOnceDone); }

void IAPBase::OnSubscribe(String result) { Answer("OnSubscribe :", result, OnSubscribeDone, IAPPEvent::OnSubscribeDone); }

void IAPBase::OnRestorePurchase(String result) {
    Answer("OnRestorePurchase :", result, OnRestoreDone, IAPPEvent::OnRestoreDone);
}

// Needs a non-null info; the callers below run Request first, which throws on null.
String IAPEditorBase::SuccessFor(const SDKPayInfoPtr& info) {
    auto answer = IAPResult::Success();
    // Names the product, so that a listener of the event, who never saw the request, can tell what
    // was bought.
    answer->Set("ProductID", info->ProductID);
    return answer->ToString();
}

void IAPEditorBase::Pay(const SDKPayInfoPtr& info, ResultCallback onDone) {
    Request("Pay ", info, OnPayDone, std::move(onDone));
    OnPay(SuccessFor(info));
}

void IAPEditorBase::PayOnce(const SDKPayInfoPtr& info, ResultCallback onDone) {
    Request("Pay Once ", info, OnPayOnceDone, std::move(onDone));
    OnPayOnce(SuccessFor(info));
}

void IAPEditorBase::Subscribe(const SDKPayInfoPtr& info, ResultCallback onDone) {
    Request("Subscribe ", info, OnSubscribeDone, std::move(onDone));
    OnSubscribe(SuccessFor(info));
}
