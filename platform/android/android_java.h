#pragma once
// Stand-in for the engine's Java bridge. "Java" classes are registered from C++ by their fully
// qualified name, with static and instance methods and fields; AndroidJavaClass and
// AndroidJavaObject resolve names against that registry. An unknown class, method or field, or a
// result that does not convert to the asked type, raises AndroidJavaException. An object result
// asked as std::shared_ptr<AndroidJavaObject> may be null (Java's null).
//
// Java answers reach the game as messages to a named scene object: JavaBridge::SendMessage queues
// the object's name, a method name and a text argument, delivered on the main thread in the next
// input phase.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include <rttr/variant.h>
#include "platform/lang/exceptions.h"

namespace Engine {
class AndroidJavaObject;

class AndroidJavaException : public Exception {
public:
    explicit AndroidJavaException(String message) : Exception(std::move(message)) {}
    const char* TypeName() const noexcept override { return "AndroidJavaException"; }
};

// One instance of a stand-in class: its fields.
struct JavaInstance {
    std::string ClassName;
    std::map<std::string, rttr::variant> Fields;
};
using JavaInstancePtr = std::shared_ptr<JavaInstance>;
// Arguments and results are boxed; an object result is a JavaInstancePtr.
using JavaArgs = std::vector<rttr::variant>;
using JavaMethod = std::function<rttr::variant(const JavaInstancePtr& self, const JavaArgs& args)>;

struct JavaClassDefinition {
    std::string Name;
    // Called for `new`; fills the instance's fields from the arguments (may be empty).
    std::function<void(JavaInstance&, const JavaArgs&)> Constructor;
    std::map<std::string, JavaMethod> Methods;        // self is the instance
    std::map<std::string, JavaMethod> StaticMethods;  // self is null
    std::map<std::string, rttr::variant> StaticFields;
};

class JavaBridge {
public:
    // Replaces a class of the same name.
    static void RegisterClass(JavaClassDefinition definition);
    static void UnregisterClass(const std::string& name);
    static bool HasClass(const std::string& name);
    // Thread-safe: queued, then delivered on the main thread to the first active scene object of
    // that name with SendMessage(methodName, message). No such object: logged.
    static void SendMessage(const String& objectName, const String& methodName, const String& message);
    // Delivers queued messages now (the input phase calls it each frame).
    static void DeliverMessages();
    static JavaClassDefinition* Find(const std::string& name);
};

class AndroidJavaObject {
public:
    // `new className(args)`; AndroidJavaException for an unknown class.
    explicit AndroidJavaObject(const String& className, JavaArgs args = {});
    // Wraps an instance a call returned.
    explicit AndroidJavaObject(JavaInstancePtr instance);
    virtual ~AndroidJavaObject() = default;

    template <typename T = void>
    T Call(const String& methodName, JavaArgs args = {}) {
        return Convert<T>(Invoke(methodName, args, false), methodName);
    }
    template <typename T = void>
    T CallStatic(const String& methodName, JavaArgs args = {}) {
        return Convert<T>(Invoke(methodName, args, true), methodName);
    }
    template <typename T>
    T Get(const String& fieldName) { return Convert<T>(Field(fieldName, false), fieldName); }
    template <typename T>
    void Set(const String& fieldName, T value) { SetField(fieldName, rttr::variant(value), false); }
    template <typename T>
    T GetStatic(const String& fieldName) { return Convert<T>(Field(fieldName, true), fieldName); }
    template <typename T>
    void SetStatic(const String& fieldName, T value) { SetField(fieldName, rttr::variant(value), true); }

    // Drops the instance; every later use raises.
    void Dispose() { instance_.reset(); className_.clear(); }
    const std::string& ClassName() const noexcept { return className_; }
    const JavaInstancePtr& Instance() const noexcept { return instance_; }

protected:
    struct StaticOnly {};
    AndroidJavaObject(StaticOnly, const String& className);

private:
    rttr::variant Invoke(const String& methodName, const JavaArgs& args, bool isStatic);
    rttr::variant Field(const String& fieldName, bool isStatic);
    void SetField(const String& fieldName, rttr::variant value, bool isStatic);
    JavaClassDefinition& Definition() const;
    [[noreturn]] static void BadResult(const String& member, const char* type);

    template <typename T>
    static T Convert(const rttr::variant& v, const String& member) {
        if constexpr (std::is_void_v<T>) {
            (void)v;
            (void)member;
            return;
        } else if constexpr (std::is_same_v<T, std::shared_ptr<AndroidJavaObject>>) {
            // Java's null comes back as no object.
            if (!v.is_valid()) return nullptr;
            if (!v.is_type<JavaInstancePtr>()) BadResult(member, "AndroidJavaObject");
            const JavaInstancePtr& instance = v.get_value<JavaInstancePtr>();
            return instance ? std::make_shared<AndroidJavaObject>(instance) : nullptr;
        } else if constexpr (std::is_same_v<T, AndroidJavaObject>) {
            if (!v.is_valid()) BadResult(member, "AndroidJavaObject");
            if (!v.is_type<JavaInstancePtr>()) BadResult(member, "AndroidJavaObject");
            return AndroidJavaObject(v.get_value<JavaInstancePtr>());
        } else {
            if (v.is_type<T>()) return v.get_value<T>();
            if constexpr (std::is_same_v<T, String>) {
                if (!v.is_valid()) return String();
            }
            BadResult(member, typeid(T).name());
        }
    }

    std::string className_;
    JavaInstancePtr instance_;
    bool static_ = false;
};

// A class handle: static calls and fields only.
class AndroidJavaClass : public AndroidJavaObject {
public:
    explicit AndroidJavaClass(const String& className) : AndroidJavaObject(StaticOnly{}, className) {}
};
}  // namespace Engine
