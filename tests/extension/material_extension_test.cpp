/*
 * Checks how a rendering mode is written to a material as float, integer, keyword and queue
 * settings, and how it is read back. Each test works on a new material made from the Standard
 * shader. The tests move the material through several modes in a row, because what a mode leaves
 * behind matters as much as what it sets.
 */
#include "framework/extension/material_extension.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/render/shader.h"

namespace {

using namespace Veko::Extension;
using MaterialExtension::RenderingMode;

class MaterialExtensionTest : public ExtensionTest::EngineFixture {
protected:
    // The base SetUp runs before the shader is looked up and the material created.
    void SetUp() override {
        EngineFixture::SetUp();
        material = Engine::Object::Create<Engine::Material>(Engine::Shader::Find("Standard"));
    }
    Engine::Ref<Engine::Material> material;
};

TEST_F(MaterialExtensionTest, SetRenderingModeWritesTheModeTable) {
    struct Row {
        RenderingMode mode;
        int src, dst, zWrite;
        bool alphaTest, alphaBlend, premultiply;
        int queue;
    };
    const Row rows[] = {
        {RenderingMode::Opaque, 1, 0, 1, false, false, false, -1},
        {RenderingMode::Cutout, 1, 0, 1, true, false, false, 2450},
        {RenderingMode::Fade, 5, 10, 0, false, true, false, 3000},
        {RenderingMode::Transparent, 1, 10, 0, false, false, true, 3000},
    };
    // Each row from the one before, so keywords left on by an earlier mode must be switched off.
    for (const Row& r : rows) {
        MaterialExtension::SetRenderingMode(material, r.mode);
        const int n = static_cast<int>(r.mode);
        EXPECT_FLOAT_EQ(material->GetFloat("_Mode"), static_cast<float>(n)) << n;
        EXPECT_EQ(material->GetInt("_SrcBlend"), r.src) << n;
        EXPECT_EQ(material->GetInt("_DstBlend"), r.dst) << n;
        EXPECT_EQ(material->GetInt("_ZWrite"), r.zWrite) << n;
        EXPECT_EQ(material->IsKeywordEnabled("_ALPHATEST_ON"), r.alphaTest) << n;
        EXPECT_EQ(material->IsKeywordEnabled("_ALPHABLEND_ON"), r.alphaBlend) << n;
        EXPECT_EQ(material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), r.premultiply) << n;
        EXPECT_EQ(material->RawRenderQueue(), r.queue) << n;
        // Reading back must agree with the mode just written, which ties the setter and the getter
        // to the same numbers.
        EXPECT_EQ(MaterialExtension::GetRenderingMode(material), r.mode) << n;
    }
    // Opaque stores a raw queue of -1, and RenderQueue then answers with the queue of the shader.
    MaterialExtension::SetRenderingMode(material, RenderingMode::Opaque);
    EXPECT_EQ(material->RenderQueue(), Engine::Shader::Find("Standard")->RenderQueue()) << "the shader's own queue";
}

TEST_F(MaterialExtensionTest, UnknownModeOnlyWritesTheModeNumber) {
    // Cutout goes first so that there is a queue of 2450 and an enabled keyword to find again. An
    // unlisted mode changes _Mode alone and keeps the rest from the previous mode.
    MaterialExtension::SetRenderingMode(material, RenderingMode::Cutout);
    MaterialExtension::SetRenderingMode(material, static_cast<RenderingMode>(9));
    EXPECT_FLOAT_EQ(material->GetFloat("_Mode"), 9.0f);
    EXPECT_EQ(material->RawRenderQueue(), 2450);
    EXPECT_TRUE(material->IsKeywordEnabled("_ALPHATEST_ON"));
}

TEST_F(MaterialExtensionTest, GetRenderingModeRoundsTheModeFloat) {
    // 1.6 becomes 2, which is Fade, where cutting off the fraction would give 1. In the same way
    // 0.4 goes down to 0.
    material->SetFloat("_Mode", 1.6f);
    EXPECT_EQ(MaterialExtension::GetRenderingMode(material), RenderingMode::Fade);
    material->SetFloat("_Mode", 0.4f);
    EXPECT_EQ(MaterialExtension::GetRenderingMode(material), RenderingMode::Opaque);
}

}  // namespace
