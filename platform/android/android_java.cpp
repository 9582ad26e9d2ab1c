/*
 * Keeps a table of classes by name and a queue of messages bound for scene objects. Object handles
 * store a class name and look the definition up again on each call or field access, so changes to
 * the table reach handles that already exist. Messages go the other way: SendMessage queues them
 * from any thread, and a hook in the input phase delivers them. The mutex covers the queue alone,
 * so the class table is for use from one thread.
 */
#include "platform/android/android_java.h"

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"

namespace Engine {
namespace {
// Built on first use, so classes can be registered during static initialisation whatever order the
// source files start in.
std::map<std::string, JavaClassDefinition>& Classes() {
    static std::map<std::string, JavaClassDefinition> classes;
    return classes;
}

struct Message {
    String Object, Method, Text;
};
struct Queue {
    std::mutex Lock;
    std::vector<Message> Items;
};
Queue& Messages() {
    static Queue queue;
    return queue;
}

// The static's initialiser runs once, even with several threads calling, so there is a single
// hook. Both RegisterClass and SendMessage come through here, and whichever is first installs it.
void EnsureHook() {
    static const bool installed = [] {
        Host::AddHook(HostPhase::Input, [] { JavaBridge::DeliverMessages(); });
        return true;
    }();
    (void)installed;
}
}  // namespace

// On replacement, existing objects keep their fields but use the new methods from their next call.
// Static fields start again from the new definition's values.
void JavaBridge::RegisterClass(JavaClassDefinition definition) {
    EnsureHook();
    std::string name = definition.Name;
    Classes()[name] = std::move(definition);
}

// An unknown name is ignored. Objects of a removed class stay alive, but their next call or field
// access raises ClassNotFoundException.
void JavaBridge::UnregisterClass(const std::string& name) { Classes().erase(name); }
bool JavaBridge::HasClass(const std::string& name) { return Classes().count(name) != 0; }

// The pointer leads into the map and stays valid while other classes come and go, until this one
// is unregistered.
JavaClassDefinition* JavaBridge::Find(const std::string& name) {
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : &it->second;
}

void JavaBridge::SendMessage(const String& objectName, const String& methodName, const String& message) {
    EnsureHook();
    Queue& q = Messages();
    std::scoped_lock lock(q.Lock);
    q.Items.push_back({objectName, methodName, message});
}

void JavaBridge::DeliverMessages() {
    std::vector<Message> items;
    {
        // Swapped out under the lock and delivered outside it: a receiver may queue more.
        Queue& q = Messages();
        std::scoped_lock lock(q.Lock);
        // Messages queued during delivery land in the emptied queue and wait for the next call, so
        // a receiver that answers itself cannot loop here forever. The lock is not recursive, so
        // holding it while delivering would hang such a receiver.
        items.swap(q.Items);
    }
    for (const Message& m : items) {
        // The object is looked up at delivery, not at sending. If it is gone by then, its message
        // is dropped and the rest still go out.
        Ref<SceneObject> target = SceneObject::Find(m.Object);
        if (!target) {
            Log::Error("SendMessage: object " + m.Object + " not found!");
            continue;
        }
        target->SendMessage(m.Method, rttr::variant(m.Text), SendMessageOptions::RequireReceiver);
    }
}

AndroidJavaObject::AndroidJavaObject(const String& className, JavaArgs args) : className_(className.ToUtf8()) {
    // Looked up first, so an unknown class raises before an instance is made. Without a
    // Constructor the arguments are ignored and the instance starts with no fields.
    JavaClassDefinition& def = Definition();
    instance_ = std::make_shared<JavaInstance>();
    instance_->ClassName = className_;
    if (def.Constructor) def.Constructor(*instance_, args);
}

AndroidJavaObject::AndroidJavaObject(JavaInstancePtr instance) : instance_(std::move(instance)) {
    if (!instance_) throw AndroidJavaException("java.lang.NullPointerException: null object");
    className_ = instance_->ClassName;
}

AndroidJavaObject::AndroidJavaObject(StaticOnly, const String& className) : className_(className.ToUtf8()), static_(true) {
    // Called only for its exception: a handle to an unknown class fails here rather than at its
    // first use.
    Definition();
}

JavaClassDefinition& AndroidJavaObject::Definition() const {
    // Dispose clears the name, so an empty one marks a disposed object.
    if (className_.empty()) throw AndroidJavaException("java.lang.NullPointerException: disposed object");
    JavaClassDefinition* def = JavaBridge::Find(className_);
    if (def == nullptr) throw AndroidJavaException(String("java.lang.ClassNotFoundException: ") + className_.c_str());
    return *def;
}

void AndroidJavaObject::BadResult(const String& member, const char* type) {
    throw AndroidJavaException("java.lang.ClassCastException: result of " + member + " is not " + type);
}

rttr::variant AndroidJavaObject::Invoke(const String& methodName, const JavaArgs& args, bool isStatic) {
    JavaClassDefinition& def = Definition();
    const std::string name = methodName.ToUtf8();
    auto& table = isStatic ? def.StaticMethods : def.Methods;
    auto it = table.find(name);
    // Static and instance methods have separate tables, so a static method asked for through Call
    // is not found. The name is checked before the kind of handle: a class handle gets the second
    // error only for an instance method that exists.
    if (it == table.end())
        throw AndroidJavaException(String("java.lang.NoSuchMethodError: no ") + (isStatic ? "static " : "") + "method with name='" +
                                   methodName + "' in class " + className_.c_str());
    if (!isStatic && static_) throw AndroidJavaException("java.lang.NoSuchMethodError: instance method on a class handle: " + methodName);
    // Static methods get a null self even when called through an object.
    return it->second(isStatic ? JavaInstancePtr() : instance_, args);
}

rttr::variant AndroidJavaObject::Field(const String& fieldName, bool isStatic) {
    JavaClassDefinition& def = Definition();
    const std::string name = fieldName.ToUtf8();
    if (isStatic) {
        auto it = def.StaticFields.find(name);
        if (it == def.StaticFields.end()) throw AndroidJavaException("java.lang.NoSuchFieldError: " + fieldName);
        return it->second;
    }
    if (static_ || !instance_) throw AndroidJavaException("java.lang.NoSuchFieldError: " + fieldName);
    auto it = instance_->Fields.find(name);
    if (it == instance_->Fields.end()) throw AndroidJavaException("java.lang.NoSuchFieldError: " + fieldName);
    return it->second;
}

// Writing creates a field that does not exist, while reading one raises NoSuchFieldError. Static
// values live in the class definition and are shared by all its handles; instance values live in
// the instance, which several handles may share.
void AndroidJavaObject::SetField(const String& fieldName, rttr::variant value, bool isStatic) {
    JavaClassDefinition& def = Definition();
    const std::string name = fieldName.ToUtf8();
    if (isStatic) {
        def.StaticFields[name] = std::move(value);
        return;
    }
    if (static_ || !instance_) throw AndroidJavaException("java.lang.NoSuchFieldError: " + fieldName);
    instance_->Fields[name] = std::move(value);
}
}  // namespace Engine
