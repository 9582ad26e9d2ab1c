/*
 * Reads a plug-in answer into a code, a reason and a JSON object that stays available for further
 * entries. The helpers below prepare the text for the log lines that Report writes.
 */
#include "services/sdk/plugin_result.h"

#include "framework/extension/object_extension.h"
#include "platform/lang/exceptions.h"

using Veko::Data::Json::JObject;
using Veko::Data::Json::JType;

PluginResult::PluginResult(const Engine::String& result) : json_(JObject::OptParse(result)) {
    // The code travels as text and is converted here: "-1" becomes -1, which makes IsSuccess()
    // false.
    Code = Veko::Extension::ObjectExtension::CastType<int32_t>(rttr::variant(json_->Item(Engine::String("code"))->AsString()));
    Reason = Code != 0 ? json_->Item(Engine::String("reason"))->AsString() : Engine::String("");
}

Engine::String PluginResult::Get(const Engine::String& key, const Engine::String& def) const {
    auto token = json_->Item(key);
    // The type is tested before the text is read, so a number or nested object under the key gives
    // def instead of an error.
    Engine::String text = token && token->Type() == JType::String ? token->AsString() : Engine::String();
    return text.IsNull() ? def : text;
}

Engine::String PluginResult::ToString() const { return json_->ToString(); }

namespace PluginResultDetail {

Engine::String Label(const Engine::String& answerName) { return answerName.Replace("On", ""); }

Engine::String MessageOf(const std::exception& error) {
    if (auto* engine = dynamic_cast<const Engine::Exception*>(&error)) return engine->Message();
    return Engine::String(error.what());
}

}  // namespace PluginResultDetail
