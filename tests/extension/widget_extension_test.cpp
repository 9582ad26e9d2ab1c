/*
 * Checks two kinds of component helper. The button setters must each replace one colour in the
 * button's colour block and keep the rest, and the agent check must report arrival when the
 * remaining distance is within the stopping distance and the agent is enabled.
 */
#include "framework/extension/button_extension.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "framework/extension/nav_mesh_agent_extension.h"

namespace {

using namespace Veko::Extension;
using Engine::Color;
using Engine::ColorBlock;

class WidgetExtensionTest : public ExtensionTest::EngineFixture {};

TEST_F(WidgetExtensionTest, ButtonSettersReplaceOneColour) {
    auto button = Engine::SceneObject::Create("Buy")->AddComponent<Engine::Button>();
    ColorBlock start;
    // The multiplier and fade duration are part of the comparison below, so a setter that loses
    // them when writing the block back fails.
    start.ColorMultiplier = 2.5f;
    start.FadeDuration = 0.4f;
    button->Colors(start);
    const Color red(1, 0, 0, 1);
    // Pairs a setter with the member it should write, so the loop can build the expected block
    // without naming the colour.
    struct Setter {
        Engine::Ref<Engine::Button> (*set)(const Engine::Ref<Engine::Button>&, Color);
        Color ColorBlock::*slot;
    };
    const Setter setters[] = {
        {ButtonExtension::SetNormalColor, &ColorBlock::NormalColor},
        {ButtonExtension::SetHighLightedColor, &ColorBlock::HighlightedColor},
        {ButtonExtension::SetPressedColor, &ColorBlock::PressedColor},
        {ButtonExtension::SetDisabledColor, &ColorBlock::DisabledColor},
    };
    for (const Setter& s : setters) {
        // Restores the starting block, or the red from the previous setter would still be there.
        button->Colors(start);
        EXPECT_EQ(s.set(button, red), button);
        ColorBlock expected = start;
        expected.*s.slot = red;
        EXPECT_EQ(button->Colors(), expected) << "only that colour changes";
    }
}

TEST_F(WidgetExtensionTest, AgentArrivesWithinItsStoppingDistance) {
    auto agent = Engine::SceneObject::Create("Walker")->AddComponent<Engine::NavMeshAgent>();
    agent->StoppingDistance(2.0f);
    // The agent stands at the origin, so 3 units remain against a stopping distance of 2.
    ASSERT_TRUE(agent->SetDestination(Engine::Vector3(3.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(NavMeshAgentExtension::IsArrive(agent));
    ASSERT_TRUE(agent->SetDestination(Engine::Vector3(2.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(NavMeshAgentExtension::IsArrive(agent)) << "remaining distance equal to the stopping distance";
    // With the target at the agent's own position the distance cannot be the reason for the false
    // result; being disabled is.
    agent->SetDestination(Engine::Vector3::Zero());
    agent->Enabled(false);
    EXPECT_FALSE(NavMeshAgentExtension::IsArrive(agent)) << "disabled, even on its target";
}

}  // namespace
