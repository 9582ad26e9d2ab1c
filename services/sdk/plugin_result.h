#pragma once
// One answer of the native plug-in, a JSON object text: "code" (a JSON string holding a whole
// number; "0" is success), "reason" (read only on failure) and further string entries.
// The common part of SDKResult and IAPResult.
#include <cstdint>
#include <exception>
#include <functional>

#include "framework/data/json/j_object.h"
#include "platform/lang/string.h"

class PluginResult {
public:
    // Parses the text (an unparsable or non-object text reads as an empty object). A missing or
    // non-string "code", or on failure "reason", is the token tree's invalid-type error.
    explicit PluginResult(const Engine::String& result);
    virtual ~PluginResult() = default;

    int32_t Code = 0;
    Engine::String Reason;

    bool IsSuccess() const { return Code == 0; }
    const Veko::Data::Json::JObjectPtr& JsonObject() const { return json_; }

    // The text stored under key; def when there is none (absent, null or not a text).
    Engine::String Get(const Engine::String& key, const Engine::String& def) const;
    Engine::String operator()(const Engine::String& key, const Engine::String& def) const { return Get(key, def); }
    // The compact JSON text of the parsed object.
    Engine::String ToString() const;

    static constexpr const char* SuccessText = R"({"code":"0"})";
    // With an empty reason: a failure without one does not parse.
    static constexpr const char* FailText = R"({"code":"-1","reason":""})";

protected:
    Veko::Data::Json::JObjectPtr json_;
};

namespace PluginResultDetail {

struct Logs {
    void (*Success)(const Engine::String&);
    void (*Failure)(const Engine::String&);
};

// The answer's name without any "On" ("OnPay" gives "Pay").
Engine::String Label(const Engine::String& answerName);
// The text of any exception: Message() for the engine's, what() for others.
Engine::String MessageOf(const std::exception& error);

// Parses `result` as R and reports it: the failure line and onFail(code, reason), or the success
// line and onSuccess(result). Anything thrown while parsing or in a callback is caught and
// written as one "Execute fail" line. `parsed` runs right after parsing, before the code test.
template <typename R>
void Report(const Engine::String& answerName, const Engine::String& result, const Logs& logs,
            const std::function<void(const std::shared_ptr<R>&)>& onSuccess,
            const std::function<void(int32_t, const Engine::String&)>& onFail,
            const std::function<void(const std::shared_ptr<R>&)>& parsed = nullptr) {
    const Engine::String label = Label(answerName);
    try {
        auto answer = std::make_shared<R>(result);
        if (parsed) parsed(answer);
        if (answer->Code != 0) {
            logs.Failure(label + " Fail ! \t Code : " + Engine::String(std::to_string(answer->Code)) + "\t Reason : " +
                         answer->Reason);
            if (onFail) onFail(answer->Code, answer->Reason);
            return;
        }
        logs.Success(label + " Success !");
        if (onSuccess) onSuccess(answer);
    } catch (const std::exception& error) {
        logs.Failure(label + " Execute fail ! \t " + result + " Msg : " + MessageOf(error));
    } catch (...) {
        logs.Failure(label + " Execute fail ! \t " + result + " Msg : unknown error");
    }
}

}  // namespace PluginResultDetail
