/*
 * Reaches a Java singleton by name: the constructor asks a static factory for the instance, and
 * later calls go through Instance(), which raises when there is none. Invoke with a list of
 * strings first copies them into a Java array, then passes that array as one argument.
 */
#include "framework/runtime/platform/android_helper.h"

#include <cstdint>

namespace Veko::Platform {

using Engine::AndroidJavaClass;
using Engine::AndroidJavaObject;
using Engine::String;

AndroidHelper::AndroidHelper(const String& packageName, const String& staticMethodName)
    : packageName_(packageName), staticMethodName_(staticMethodName) {
    javaClass_ = std::make_shared<AndroidJavaClass>(packageName);
    // A factory that gives no instance leaves it absent; every later call then raises.
    javaInstance_ = javaClass_->CallStatic<std::shared_ptr<AndroidJavaObject>>(staticMethodName);
}

AndroidJavaObject& AndroidHelper::Instance() const {
    if (!javaInstance_) throw Engine::NullReferenceException();
    return *javaInstance_;
}

void AndroidHelper::Invoke(const String& methodName, const std::vector<String>& values) {
    // Taken first, so an absent instance raises before any Java array is built.
    AndroidJavaObject& instance = Instance();
    AndroidJavaObject array = _javaArrayFromStrings(values);
    // The method receives its own name as first argument and the array as second.
    instance.Call<void>(methodName, {rttr::variant(methodName), rttr::variant(array.Instance())});
}

// Java objects travel through the bridge as its instance handles, classes as class handles.
AndroidJavaObject AndroidHelper::_javaArrayFromStrings(const std::vector<String>& values) {
    AndroidJavaClass arrays("java.lang.reflect.Array");
    const auto count = static_cast<int32_t>(values.size());
    // An empty list still gives an array, of length zero, rather than null.
    AndroidJavaObject result =
        arrays.CallStatic<AndroidJavaObject>("newInstance", {rttr::variant(AndroidJavaClass("java.lang.String")), rttr::variant(count)});
    // For {"a", "b"} this sets index 0 to "a" and index 1 to "b".
    for (int32_t i = 0; i < count; ++i) {
        AndroidJavaObject text("java.lang.String", {rttr::variant(values[static_cast<size_t>(i)])});
        arrays.CallStatic<void>("set", {rttr::variant(result.Instance()), rttr::variant(i), rttr::variant(text.Instance())});
    }
    return result;
}

}  // namespace Veko::Platform
