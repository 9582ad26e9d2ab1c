/*
 * Runs AndroidHelper against fake Java classes registered with JavaBridge, so its binding, calls,
 * field access and string-array arguments can be checked without a Java runtime. SetUp clears the
 * shared Seen log and registers two plug-ins plus the few java.lang classes that the array builder
 * calls. A test then builds a helper from a class name and a factory method name, and calls go
 * through the bridge into the lambdas below. Results are checked from return values, from Seen, or
 * from fields left on the JavaInstance. TearDown unregisters the classes so nothing carries over.
 */
#include "framework/runtime/platform/android_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Veko::Platform {

// Reaches the private array builder.
struct AndroidHelperTestAccess {
    // Declared outside the unnamed namespace on purpose: inside it, this would be a different type
    // from the one AndroidHelper grants access to, and the call to the private builder would no
    // longer compile.
    static Engine::AndroidJavaObject ArrayFromStrings(const std::vector<Engine::String>& values) {
        return AndroidHelper::_javaArrayFromStrings(values);
    }
};

namespace {

using Engine::AndroidJavaClass;
using Engine::AndroidJavaException;
using Engine::AndroidJavaObject;
using Engine::JavaArgs;
using Engine::JavaBridge;
using Engine::JavaClassDefinition;
using Engine::JavaInstance;
using Engine::JavaInstancePtr;
using Engine::String;

constexpr const char* PluginName = "com.Veko.SDK.TestPlugin";
constexpr const char* OtherName = "com.Veko.SDK.OtherPlugin";
constexpr const char* ArrayName = "java.lang.reflect.Array";
constexpr const char* StringName = "java.lang.String";
constexpr const char* StringArrayName = "[Ljava.lang.String;";

// What the stand-in plug-in saw.
struct PluginLog {
    int GetInstanceCalls = 0;
    // Filled by init and report only. The static reset has no receiver worth keeping and adds to
    // Calls alone, so the two vectors can differ in length.
    std::vector<JavaInstancePtr> Receivers;
    std::vector<std::vector<String>> Calls;  // method name, then string arguments
};
PluginLog Seen;

// Flattens a call into strings so that whole call lists compare with one EXPECT_EQ. For example
// report with one String argument becomes {"report", that text}; an argument of another type shows
// up as "<other>" instead of failing the conversion.
std::vector<String> Texts(const std::string& method, const JavaArgs& args) {
    std::vector<String> call{String(method)};
    for (const rttr::variant& a : args) call.push_back(a.is_type<String>() ? a.get_value<String>() : String("<other>"));
    return call;
}

// Builds a plug-in whose numbers depend on version, so a result tells which class answered:
// version 3 gives a static Level of 30, version 9 gives 90.
JavaClassDefinition Plugin(const char* name, int version) {
    JavaClassDefinition def;
    def.Name = name;
    // The lambda captures the pointer, not the text, so name must outlive the registration. The
    // string constants above do; the buffer of a temporary string would not.
    def.StaticMethods["getInstance"] = [name](const JavaInstancePtr&, const JavaArgs&) {
        ++Seen.GetInstanceCalls;
        // A new instance is made on every call, so a helper that ran the factory again would show
        // both a higher count and a different receiver.
        auto instance = std::make_shared<JavaInstance>();
        instance->ClassName = name;
        instance->Fields["Coins"] = rttr::variant(int32_t{7});
        return rttr::variant(instance);
    };
    def.StaticMethods["getNothing"] = [](const JavaInstancePtr&, const JavaArgs&) { return rttr::variant(); };
    def.StaticMethods["version"] = [version](const JavaInstancePtr&, const JavaArgs&) { return rttr::variant(int32_t{version}); };
    def.StaticMethods["reset"] = [](const JavaInstancePtr&, const JavaArgs& args) {
        Seen.Calls.push_back(Texts("reset", args));
        return rttr::variant();
    };
    def.StaticFields["Level"] = rttr::variant(int32_t{version * 10});
    // Returns a handler bound to one method name. That inner lambda outlives this function, so it
    // captures the literal's pointer by value and reaches only the global Seen.
    auto record = [](const char* method) {
        return [method](const JavaInstancePtr& self, const JavaArgs& args) {
            Seen.Receivers.push_back(self);
            Seen.Calls.push_back(Texts(method, args));
            return rttr::variant();
        };
    };
    def.Methods["init"] = record("init");
    def.Methods["report"] = record("report");
    def.Methods["getCount"] = [](const JavaInstancePtr&, const JavaArgs&) { return rttr::variant(int32_t{42}); };
    def.Methods["getName"] = [](const JavaInstancePtr&, const JavaArgs&) { return rttr::variant(String("Veko")); };
    // True only for exactly one String argument equal to "coin_pack". A lost, extra or wrongly
    // typed argument therefore reads as false, and the true case in TypedResults also proves that
    // the argument arrived.
    def.Methods["isOwned"] = [](const JavaInstancePtr&, const JavaArgs& args) {
        return rttr::variant(args.size() == 1 && args[0].is_type<String>() && args[0].get_value<String>() == String("coin_pack"));
    };
    def.Methods["fail"] = [](const JavaInstancePtr&, const JavaArgs&) -> rttr::variant {
        throw AndroidJavaException("java.lang.IllegalStateException: not ready");
    };
    // Leaves Seen alone: these arguments include an array object, which Texts would reduce to
    // "<other>", so they are stored whole on the receiver.
    def.Methods["dispatch"] = [](const JavaInstancePtr& self, const JavaArgs& args) {
        // Keeps what the string-array form passed, for the test to read back.
        self->Fields["DispatchArgs"] = rttr::variant(args);
        return rttr::variant();
    };
    return def;
}

// java.lang.String and java.lang.reflect.Array as far as the array builder needs them.
void RegisterJavaLang() {
    JavaClassDefinition text;
    text.Name = StringName;
    // Takes exactly one String and stores it under "value", the field ArrayTexts reads back.
    text.Constructor = [](JavaInstance& self, const JavaArgs& args) {
        if (args.size() != 1 || !args[0].is_type<String>()) throw AndroidJavaException("java.lang.NoSuchMethodError: String(<init>)");
        self.Fields["value"] = args[0];
    };
    JavaBridge::RegisterClass(std::move(text));

    JavaClassDefinition array;
    array.Name = ArrayName;
    array.StaticMethods["newInstance"] = [](const JavaInstancePtr&, const JavaArgs& args) {
        // The type checks are strict because they pin down what the builder must pass: a class
        // handle for the element type and an int32_t length. Any other shape fails like a missing
        // Java overload.
        if (args.size() != 2 || !args[0].is_type<AndroidJavaClass>() || !args[1].is_type<int32_t>())
            throw AndroidJavaException("java.lang.NoSuchMethodError: newInstance");
        if (args[0].get_value<AndroidJavaClass>().ClassName() != StringName)
            throw AndroidJavaException("java.lang.IllegalArgumentException: component type");
        const int32_t length = args[1].get_value<int32_t>();
        if (length < 0) throw AndroidJavaException("java.lang.NegativeArraySizeException");
        auto result = std::make_shared<JavaInstance>();
        result->ClassName = StringArrayName;
        // The slots start as null pointers, as in a new Java object array. Length 0 is valid and
        // gives an empty vector.
        result->Fields["elements"] = rttr::variant(std::vector<JavaInstancePtr>(static_cast<size_t>(length)));
        return rttr::variant(result);
    };
    array.StaticMethods["set"] = [](const JavaInstancePtr&, const JavaArgs& args) {
        // The element must already be a Java object. Passing a plain Engine::String here is
        // refused, so the builder has to construct a java.lang.String for it first.
        if (args.size() != 3 || !args[0].is_type<JavaInstancePtr>() || !args[1].is_type<int32_t>() || !args[2].is_type<JavaInstancePtr>())
            throw AndroidJavaException("java.lang.NoSuchMethodError: set");
        const JavaInstancePtr& target = args[0].get_value<JavaInstancePtr>();
        // This is a copy of the stored vector, so the changed element has to be written back to
        // the field below; without that the array would stay unset.
        auto elements = target->Fields.at("elements").get_value<std::vector<JavaInstancePtr>>();
        const int32_t index = args[1].get_value<int32_t>();
        if (index < 0 || static_cast<size_t>(index) >= elements.size()) throw AndroidJavaException("java.lang.ArrayIndexOutOfBoundsException");
        elements[static_cast<size_t>(index)] = args[2].get_value<JavaInstancePtr>();
        target->Fields["elements"] = rttr::variant(elements);
        return rttr::variant();
    };
    JavaBridge::RegisterClass(std::move(array));

    JavaClassDefinition stringArray;
    stringArray.Name = StringArrayName;
    JavaBridge::RegisterClass(std::move(stringArray));
}

// The texts of a stand-in String[].
std::vector<std::string> ArrayTexts(const JavaInstancePtr& array) {
    // EXPECT is used here because the ASSERT macros return without a value and so cannot be used
    // in a function that returns one.
    EXPECT_EQ(array->ClassName, StringArrayName);
    std::vector<std::string> texts;
    for (const JavaInstancePtr& e : array->Fields.at("elements").get_value<std::vector<JavaInstancePtr>>()) {
        // A slot that was never set is reported as text, so a builder that skips an index gives a
        // readable mismatch instead of a null dereference.
        if (!e) {
            texts.push_back("<unset>");
            continue;
        }
        EXPECT_EQ(e->ClassName, StringName);
        texts.push_back(e->Fields.at("value").get_value<String>().ToUtf8());
    }
    return texts;
}

class AndroidHelperTest : public testing::Test {
protected:
    void SetUp() override {
        // Seen is a global shared by the tests of this process, so counts from an earlier test
        // would otherwise add to this one.
        Seen = PluginLog{};
        JavaBridge::RegisterClass(Plugin(PluginName, 3));
        JavaBridge::RegisterClass(Plugin(OtherName, 9));
        RegisterJavaLang();
    }
    void TearDown() override {
        // The ArrayFromStrings test has already unregistered ArrayName when this runs, so the loop
        // relies on UnregisterClass accepting a name that is no longer registered.
        for (const char* name : {PluginName, OtherName, ArrayName, StringName, StringArrayName}) JavaBridge::UnregisterClass(name);
    }
};

TEST_F(AndroidHelperTest, ConstructorBindsTheSingletonWithOneStaticCall) {
    AndroidHelper helper(PluginName, "getInstance");
    EXPECT_EQ(Seen.GetInstanceCalls, 1);
    EXPECT_EQ(helper.PackageName(), String(PluginName));
    EXPECT_EQ(helper.StaticMethodName(), String("getInstance"));
    ASSERT_TRUE(helper.JavaClass());
    EXPECT_EQ(helper.JavaClass()->ClassName(), PluginName);
    ASSERT_TRUE(helper.JavaInstance());
    // Taken before the calls, so the receivers recorded later can be compared with the object
    // bound at construction.
    const JavaInstancePtr bound = helper.JavaInstance()->Instance();

    helper.Invoke("init");
    helper.Invoke("report", JavaArgs{rttr::variant(String("{\"level\":3}"))});
    EXPECT_EQ(helper.Invoke<int32_t>("getCount"), 42);
    EXPECT_EQ(Seen.GetInstanceCalls, 1);
    // Three calls were made, but getCount does not record, so two receivers are expected. ASSERT
    // stops the test before the indexing below if there are fewer.
    ASSERT_EQ(Seen.Receivers.size(), 2u);
    EXPECT_EQ(Seen.Receivers[0], bound);
    EXPECT_EQ(Seen.Receivers[1], bound);
    const std::vector<std::vector<String>> calls{{String("init")}, {String("report"), String("{\"level\":3}")}};
    EXPECT_EQ(Seen.Calls, calls);
}

TEST_F(AndroidHelperTest, TypedResults) {
    AndroidHelper helper(PluginName, "getInstance");
    EXPECT_EQ(helper.Invoke<int32_t>("getCount"), 42);
    EXPECT_EQ(helper.Invoke<String>("getName"), String("Veko"));
    EXPECT_TRUE(helper.Invoke<bool>("isOwned", JavaArgs{rttr::variant(String("coin_pack"))}));
    EXPECT_FALSE(helper.Invoke<bool>("isOwned", JavaArgs{rttr::variant(String("gem_pack"))}));
    // A result that does not convert is the bridge's error.
    EXPECT_THROW(helper.Invoke<String>("getCount"), AndroidJavaException);
    EXPECT_THROW(helper.Invoke<bool>("getName", JavaArgs{}), AndroidJavaException);
}

TEST_F(AndroidHelperTest, FieldsOfTheInstanceAndOfItsClass) {
    AndroidHelper helper(PluginName, "getInstance");
    EXPECT_EQ(helper.Get<int32_t>("Coins"), 7);
    helper.Set<int32_t>("Coins", 12);
    EXPECT_EQ(helper.Get<int32_t>("Coins"), 12);
    // Reads the Java object directly, which shows that Set reached it and that Get was not just
    // answering from a value kept in the helper.
    EXPECT_EQ(helper.JavaInstance()->Instance()->Fields.at("Coins").get_value<int32_t>(), 12);
    EXPECT_EQ(helper.GetStatic<int32_t>("Level"), 30);
    helper.SetStatic<int32_t>("Level", 31);
    EXPECT_EQ(helper.GetStatic<int32_t>("Level"), 31);
    // SetStatic changes the definition held by the bridge. SetUp registers the plug-in anew, which
    // brings Level back to 30 for the next test.
    EXPECT_EQ(JavaBridge::Find(PluginName)->StaticFields.at("Level").get_value<int32_t>(), 31);
    EXPECT_THROW(helper.Get<int32_t>("Missing"), AndroidJavaException);
}

TEST_F(AndroidHelperTest, StaticFormsFollowTheInstanceNotJavaClass) {
    AndroidHelper helper(PluginName, "getInstance");
    // OtherName would answer version 9 and Level 90. Getting 3 and 30 below shows that the static
    // forms go by the class of the bound instance and not by this handle.
    helper.JavaClass(std::make_shared<AndroidJavaClass>(OtherName));
    EXPECT_EQ(helper.InvokeStatic<int32_t>("version"), 3);
    EXPECT_EQ(helper.InvokeStatic<int32_t>("version", JavaArgs{}), 3);
    EXPECT_EQ(helper.GetStatic<int32_t>("Level"), 30);
    helper.InvokeStatic("reset");
    helper.InvokeStatic("reset", JavaArgs{rttr::variant(String("all"))});
    const std::vector<std::vector<String>> calls{{String("reset")}, {String("reset"), String("all")}};
    EXPECT_EQ(Seen.Calls, calls);
    // The replaced handle is kept as given.
    EXPECT_EQ(helper.JavaClass()->ClassName(), OtherName);
}

TEST_F(AndroidHelperTest, BridgeFailuresReachTheCaller) {
    // Two separate failures: a class that is not registered, then a registered class without that
    // static method.
    EXPECT_THROW(AndroidHelper("com.Veko.SDK.Missing", "getInstance"), AndroidJavaException);
    EXPECT_THROW(AndroidHelper(PluginName, "noSuchFactory"), AndroidJavaException);
    // The stand-in bridge refuses a null where an object is asked for.

    AndroidHelper helper(PluginName, "getInstance");
    EXPECT_THROW(helper.Invoke("noSuchMethod"), AndroidJavaException);
    EXPECT_THROW(helper.Invoke("fail"), AndroidJavaException);
    // getCount exists only as an instance method, so the static form must not find it.
    EXPECT_THROW(helper.InvokeStatic<int32_t>("getCount"), AndroidJavaException);
}

TEST_F(AndroidHelperTest, FactoryWithoutInstanceLeavesItAbsent) {
    std::unique_ptr<AndroidHelper> helper;
    ASSERT_NO_THROW(helper = std::make_unique<AndroidHelper>(PluginName, "getNothing"));
    // getNothing returns an empty variant. The constructor accepts that as no instance while still
    // keeping the class handle, and the error comes only with the first call.
    EXPECT_EQ(helper->JavaInstance(), nullptr);
    ASSERT_NE(helper->JavaClass(), nullptr);
    EXPECT_THROW(helper->Invoke("init"), Engine::NullReferenceException);
    EXPECT_THROW(helper->Invoke<String>("getName"), Engine::NullReferenceException);
    EXPECT_THROW(helper->Invoke("report", std::vector<String>{"a"}), Engine::NullReferenceException);
    EXPECT_TRUE(Seen.Calls.empty());
    // A factory answering something that is no object is still the bridge's error.
    EXPECT_THROW(AndroidHelper(PluginName, "version"), AndroidJavaException);
}

TEST_F(AndroidHelperTest, AbsentInstanceIsANullReference) {
    AndroidHelper helper(PluginName, "getInstance");
    helper.JavaInstance(nullptr);
    EXPECT_THROW(helper.Invoke("init"), Engine::NullReferenceException);
    EXPECT_THROW(helper.Invoke<int32_t>("getCount"), Engine::NullReferenceException);
    // The static forms throw as well, since they reach the class through the instance that is now
    // null.
    EXPECT_THROW(helper.InvokeStatic("reset"), Engine::NullReferenceException);
    EXPECT_THROW(helper.Get<int32_t>("Coins"), Engine::NullReferenceException);
    EXPECT_THROW(helper.SetStatic<int32_t>("Level", 1), Engine::NullReferenceException);
    EXPECT_THROW(helper.Invoke("dispatch", std::vector<String>{String("a")}), Engine::NullReferenceException);
    EXPECT_TRUE(Seen.Calls.empty());
}

TEST_F(AndroidHelperTest, ArrayFromStrings) {
    struct Case {
        std::vector<String> Values;
        std::vector<std::string> Expected;
    };
    // The empty string must come back as a set element with empty text, not as "<unset>", and an
    // empty list must give an array of length 0.
    const std::vector<Case> cases{
        {{String("a"), String("bb"), String("")}, {"a", "bb", ""}},
        {{}, {}},
        {{String("only")}, {"only"}},
    };
    for (const Case& c : cases) {
        AndroidJavaObject array = AndroidHelperTestAccess::ArrayFromStrings(c.Values);
        EXPECT_EQ(ArrayTexts(array.Instance()), c.Expected);
    }
    // Must come after the loop, which needs the class. With it gone, the builder has to pass the
    // bridge's error on.
    JavaBridge::UnregisterClass(ArrayName);
    EXPECT_THROW(AndroidHelperTestAccess::ArrayFromStrings({String("a")}), AndroidJavaException);
}

TEST_F(AndroidHelperTest, StringArrayFormPassesTheNameThenTheArray) {
    AndroidHelper helper(PluginName, "getInstance");
    helper.Invoke("dispatch", std::vector<String>{String("x"), String("y")});
    const JavaArgs args = helper.JavaInstance()->Instance()->Fields.at("DispatchArgs").get_value<JavaArgs>();
    ASSERT_EQ(args.size(), 2u);
    // The method name travels twice: it selects the Java method and is also its first argument,
    // with the String[] as the second.
    EXPECT_EQ(args[0].get_value<String>(), String("dispatch"));
    ASSERT_TRUE(args[1].is_type<JavaInstancePtr>());
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(ArrayTexts(args[1].get_value<JavaInstancePtr>()), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
}  // namespace Veko::Platform
