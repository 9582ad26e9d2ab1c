#pragma once
// Binds one Java class of the application by name, fetches its singleton through a static
// no-argument method, and calls members of that instance (or static ones) by name. A thin layer
// over the engine's Java bridge: it checks and catches nothing, so bridge failures reach the caller.
// Main thread only.
#include <memory>
#include <vector>

#include "platform/android/android_java.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/string.h"

namespace Veko::Platform {

class AndroidHelper {
public:
    using JavaArgs = Engine::JavaArgs;

    // Makes exactly one static call, staticMethodName() on packageName, for the instance. When
    // it returns no instance, JavaInstance stays absent and the constructor does not throw.
    AndroidHelper(const Engine::String& packageName, const Engine::String& staticMethodName);

    Engine::String PackageName() const { return packageName_; }
    void PackageName(Engine::String value) { packageName_ = std::move(value); }
    Engine::String StaticMethodName() const { return staticMethodName_; }
    void StaticMethodName(Engine::String value) { staticMethodName_ = std::move(value); }
    // Null when absent.
    std::shared_ptr<Engine::AndroidJavaClass> JavaClass() const { return javaClass_; }
    void JavaClass(std::shared_ptr<Engine::AndroidJavaClass> value) { javaClass_ = std::move(value); }
    // Null when absent; every call below then raises NullReferenceException.
    std::shared_ptr<Engine::AndroidJavaObject> JavaInstance() const { return javaInstance_; }
    void JavaInstance(std::shared_ptr<Engine::AndroidJavaObject> value) { javaInstance_ = std::move(value); }

    void Invoke(const Engine::String& methodName) { Instance().Call<void>(methodName); }
    void Invoke(const Engine::String& methodName, const JavaArgs& args) { Instance().Call<void>(methodName, args); }
    // Calls methodName(methodName, String[] values).
    void Invoke(const Engine::String& methodName, const std::vector<Engine::String>& values);

    template <typename T>
    T Invoke(const Engine::String& methodName) {
        return Instance().Call<T>(methodName);
    }
    template <typename T>
    T Invoke(const Engine::String& methodName, const JavaArgs& args) {
        return Instance().Call<T>(methodName, args);
    }

    // Static members are those of the instance's own class, whatever JavaClass holds.
    void InvokeStatic(const Engine::String& methodName) { Instance().CallStatic<void>(methodName); }
    void InvokeStatic(const Engine::String& methodName, const JavaArgs& args) { Instance().CallStatic<void>(methodName, args); }
    template <typename T>
    T InvokeStatic(const Engine::String& methodName) {
        return Instance().CallStatic<T>(methodName);
    }
    template <typename T>
    T InvokeStatic(const Engine::String& methodName, const JavaArgs& args) {
        return Instance().CallStatic<T>(methodName, args);
    }

    template <typename T>
    T Get(const Engine::String& fieldName) {
        return Instance().Get<T>(fieldName);
    }
    template <typename T>
    void Set(const Engine::String& fieldName, T value) {
        Instance().Set<T>(fieldName, std::move(value));
    }
    template <typename T>
    T GetStatic(const Engine::String& fieldName) {
        return Instance().GetStatic<T>(fieldName);
    }
    template <typename T>
    void SetStatic(const Engine::String& fieldName, T value) {
        Instance().SetStatic<T>(fieldName, std::move(value));
    }

private:
    friend struct AndroidHelperTestAccess;

    Engine::AndroidJavaObject& Instance() const;
    // A Java String[] holding values in order, made through java.lang.reflect.Array.
    static Engine::AndroidJavaObject _javaArrayFromStrings(const std::vector<Engine::String>& values);

    Engine::String packageName_;
    Engine::String staticMethodName_;
    std::shared_ptr<Engine::AndroidJavaClass> javaClass_;
    std::shared_ptr<Engine::AndroidJavaObject> javaInstance_;
};

}  // namespace Veko::Platform
