#include <gtest/gtest.h>

#include "platform/android/android_java.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/haptics/haptics.h"

using namespace Engine;

namespace {
// Keeps the delivered texts in order, so a test can check both whether and when a message arrived.
class Receiver : public ScriptComponent {
public:
    void OnResult(String text) { got.push_back(text); }
    std::vector<String> got;
};

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        JavaClassDefinition sdk;
        sdk.Name = "com.Veko.SDK.SDKManager";
        // Builds a new instance on each call with version 3, so a field changed through one object
        // does not carry over to the next.
        sdk.StaticMethods["getInstance"] = [](const JavaInstancePtr&, const JavaArgs&) -> rttr::variant {
            ++instances;
            auto self = std::make_shared<JavaInstance>();
            self->ClassName = "com.Veko.SDK.SDKManager";
            self->Fields["version"] = 3;
            return self;
        };
        sdk.Methods["getChannel"] = [](const JavaInstancePtr&, const JavaArgs&) -> rttr::variant { return String("google"); };
        // Answers as a callback would: the first argument goes to the object "SDK" and its method
        // OnResult, and the call itself returns an empty variant. Calling it without arguments
        // makes at(0) throw.
        sdk.Methods["login"] = [](const JavaInstancePtr&, const JavaArgs& args) -> rttr::variant {
            JavaBridge::SendMessage("SDK", "OnResult", args.at(0).get_value<String>());
            return rttr::variant();
        };
        // The definition is moved away here, so all its members must be filled in before this
        // line.
        JavaBridge::RegisterClass(std::move(sdk));
    }
    void TearDown() override {
        JavaBridge::UnregisterClass("com.Veko.SDK.SDKManager");
        Host::Reset();
    }
    static inline int instances = 0;
};

TEST_F(JavaBridgeTest, StaticCallGivesAnInstanceWithTypedResults) {
    AndroidJavaClass cls("com.Veko.SDK.SDKManager");
    AndroidJavaObject sdk = cls.CallStatic<AndroidJavaObject>("getInstance");
    EXPECT_EQ(sdk.Call<String>("getChannel"), String("google"));
    EXPECT_EQ(sdk.Get<int>("version"), 3);
    sdk.Set<int>("version", 4);
    EXPECT_EQ(sdk.Get<int>("version"), 4);
    EXPECT_THROW(sdk.Call<int>("getChannel"), AndroidJavaException);  // wrong result type
    sdk.Dispose();
    // A disposed object refuses even a call that worked before.
    EXPECT_THROW(sdk.Call<String>("getChannel"), AndroidJavaException);
}

TEST_F(JavaBridgeTest, UnknownClassOrMethodRaises) {
    // An unknown class already fails in the constructor, while a missing method or field fails
    // only when it is used.
    EXPECT_THROW(AndroidJavaClass("com.Nope.Missing"), AndroidJavaException);
    AndroidJavaClass cls("com.Veko.SDK.SDKManager");
    EXPECT_THROW(cls.CallStatic("noSuchMethod"), AndroidJavaException);
    EXPECT_THROW(cls.GetStatic<int>("noField"), AndroidJavaException);
}

TEST_F(JavaBridgeTest, AnswersArriveAsQueuedMessagesOnTheNextFrame) {
    // Messages name their method as text, so OnResult must be registered before the bridge can
    // find it.
    RegisterComponent<Receiver>("JavaBridgeTestReceiver").method("OnResult", &Receiver::OnResult);
    // The scene object's name has to match the target that login sends to.
    auto receiver = SceneObject::Create("SDK")->AddComponent<Receiver>();
    AndroidJavaObject sdk = AndroidJavaClass("com.Veko.SDK.SDKManager").CallStatic<AndroidJavaObject>("getInstance");
    sdk.Call("login", {rttr::variant(String("{\"ok\":true}"))});
    // Still empty although login has returned: the message is queued, not delivered inside the
    // call.
    EXPECT_TRUE(receiver->got.empty());
    Host::Step(0.02f);
    ASSERT_EQ(receiver->got.size(), 1u);
    EXPECT_EQ(receiver->got[0], String("{\"ok\":true}"));
}

TEST(HapticsTest, RecordsTheSevenTypesOnly) {
    // The log is shared static state, so entries of earlier plays must go first.
    Haptics::ClearPlayed();
    Haptics::Play(HapticTypes::LightImpact);
    Haptics::Play(HapticTypes::None);
    // The cast makes a value outside the playable types. Like None, it leaves no entry, and the
    // two valid plays keep their order.
    Haptics::Play(static_cast<HapticTypes>(9));
    Haptics::Play(HapticTypes::Selection);
    EXPECT_EQ(Haptics::Played(), (std::vector<HapticTypes>{HapticTypes::LightImpact, HapticTypes::Selection}));
    Handheld::ResetVibrationCount();
    Handheld::Vibrate();
    EXPECT_EQ(Handheld::VibrationCount(), 1);
}
}  // namespace
