/*
 * Checks the animator helpers against a controller with one parameter of each of four types and
 * two layers of one state each. Resetting copies the defaults held by the controller back into the
 * animator. The existence checks look names up and report false when there is no controller,
 * whereas the layer helpers turn a name into an index and let the animator reject a bad one.
 */
#include "framework/extension/animator_extension.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/lang/exceptions.h"

namespace {

using namespace Veko::Extension;
using Engine::AnimatorControllerParameterType;
using Engine::Ref;

// Every test gets a fresh controller and animator, so changed parameters and layer weights do not
// carry over.
class AnimatorExtensionTest : public ExtensionTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto idle = Engine::Object::Create<Engine::AnimationClip>("Idle", 2.0f);
        auto wave = Engine::Object::Create<Engine::AnimationClip>("Wave", 1.0f);
        controller = Engine::Object::Create<Engine::AnimatorController>("Hero");
        // The defaults are positional: after name and type come the float, the integer and the
        // bool. Count therefore needs a 0 in the float slot before its 4, and Grounded needs two
        // before its true.
        controller->Parameters = {{"Speed", AnimatorControllerParameterType::Float, 1.5f},
                                  {"Count", AnimatorControllerParameterType::Int, 0, 4},
                                  {"Grounded", AnimatorControllerParameterType::Bool, 0, 0, true},
                                  {"Jump", AnimatorControllerParameterType::Trigger}};
        // Position in this list is the layer index, making Base Layer 0 and Upper 1. The weights
        // differ, 1 and 0, so reading the wrong layer shows up.
        controller->Layers = {{"Base Layer", 1.0f, {{"Idle", idle}}, Engine::String(), {}},
                              {"Upper", 0.0f, {{"Wave", wave}}, Engine::String(), {}}};
        animator = Engine::SceneObject::Create("Hero")->AddComponent<Engine::Animator>();
        // Assigned last, once parameters and layers are filled in, so the animator receives a
        // complete controller.
        animator->RuntimeAnimatorController(controller);
    }
    Ref<Engine::AnimatorController> controller;
    Ref<Engine::Animator> animator;
};

TEST_F(AnimatorExtensionTest, ResetParametersRestoresEveryKind) {
    // Each parameter is first moved off its default, since otherwise a reset that did nothing
    // would pass.
    animator->SetFloat("Speed", 9.0f);
    animator->SetInteger("Count", 1);
    animator->SetBool("Grounded", false);
    animator->SetTrigger("Jump");
    AnimatorExtension::ResetParameters(animator);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Count"), 4);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    // A trigger has no stored default to return to. Resetting clears it, and its pending state is
    // read here through GetBool.
    EXPECT_FALSE(animator->GetBool("Jump")) << "the trigger is reset";
}

TEST_F(AnimatorExtensionTest, ExistenceTests) {
    EXPECT_TRUE(AnimatorExtension::CheckParameterExist(animator, "Jump"));
    EXPECT_FALSE(AnimatorExtension::CheckParameterExist(animator, "jump")) << "exact name";
    // The overload with a type needs both to match: Jump exists as a Trigger, so asking for a Bool
    // of that name is false.
    EXPECT_TRUE(AnimatorExtension::CheckParameterExist(animator, "Jump", AnimatorControllerParameterType::Trigger));
    EXPECT_FALSE(AnimatorExtension::CheckParameterExist(animator, "Jump", AnimatorControllerParameterType::Bool));

    EXPECT_TRUE(AnimatorExtension::CheckClipExist(animator, "Wave"));
    EXPECT_FALSE(AnimatorExtension::CheckClipExist(animator, "Run"));
    EXPECT_TRUE(AnimatorExtension::CheckLayerExist(animator, "Upper"));
    EXPECT_FALSE(AnimatorExtension::CheckLayerExist(animator, "Lower"));

    // An animator without a controller is a normal input for these checks: they answer false and
    // do not throw.
    Ref<Engine::Animator> bare = Engine::SceneObject::Create("Bare")->AddComponent<Engine::Animator>();
    EXPECT_FALSE(AnimatorExtension::CheckClipExist(bare, "Wave")) << "no controller";
    EXPECT_FALSE(AnimatorExtension::CheckParameterExist(bare, "Jump"));
    EXPECT_FALSE(AnimatorExtension::CheckLayerExist(bare, "Upper"));
}

TEST_F(AnimatorExtensionTest, LayerByName) {
    EXPECT_FLOAT_EQ(AnimatorExtension::GetLayerWeight(animator, "Upper"), 0.0f);
    AnimatorExtension::SetLayerWeight(animator, "Upper", 0.75f);
    // Read by index to confirm that the name Upper was resolved to layer 1, independently of the
    // by-name getter used next.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.75f);
    EXPECT_FLOAT_EQ(AnimatorExtension::GetLayerWeight(animator, "Upper"), 0.75f);
    // Each layer reports its own single state, so getting Wave for one and Idle for the other
    // proves that the name chose the layer.
    EXPECT_TRUE(AnimatorExtension::GetCurrentAnimatorStateInfo(animator, "Upper").IsName("Wave"));
    EXPECT_TRUE(AnimatorExtension::GetCurrentAnimatorStateInfo(animator, "Base Layer").IsName("Idle"));
    // The index for an unknown name goes straight on: the animator's own range error.
    EXPECT_THROW(AnimatorExtension::GetLayerWeight(animator, "Lower"), Engine::ArgumentOutOfRangeException);
}

}  // namespace
