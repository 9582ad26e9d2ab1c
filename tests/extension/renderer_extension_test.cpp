// Scene-object queries over renderers, particles and trails, and the renderer, mesh-filter, line,
// sprite and texture helpers.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "framework/extension/line_renderer_extension.h"
#include "framework/extension/mesh_filter_extension.h"
#include "framework/extension/renderer_extension.h"
#include "framework/extension/scene_object_extension.h"
#include "framework/extension/sprite_renderer_extension.h"
#include "framework/extension/texture2d_extension.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/lang/gzip_stream.h"
#include "platform/lang/io/directory.h"
#include "platform/lang/io/file.h"
#include "platform/lang/io/path.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/trail_renderer.h"
#include "tests/platform/engine/temp_folder.h"

namespace {

using namespace Veko::Extension;
using Engine::Bounds;
using Engine::Ref;
using Engine::SceneObject;
using Engine::String;
using Engine::Vector3;

// Builds scene objects with just the components a test needs. The texture tests derive from it for
// the same engine setup.
class RendererExtensionTest : public ExtensionTest::EngineFixture {
protected:
    // A null parent is passed on as a null transform instead of being dereferenced. The position
    // is set only once the object has its parent.
    static Ref<SceneObject> Object(const char* name, const Ref<SceneObject>& parent = nullptr, Vector3 at = Vector3::Zero()) {
        Ref<SceneObject> o = Make(name, parent ? parent->Transform() : nullptr)->SceneObject();
        o->Transform()->Position(at);
        return o;
    }
    // The lifetime of 1 is shorter than the durations used in these tests, so the duration alone
    // decides the expected result.
    static Ref<Engine::ParticleSystem> Particles(const Ref<SceneObject>& o, bool loop, float duration) {
        auto ps = o->AddComponent<Engine::ParticleSystem>();
        ps->Main().Loop = loop;
        ps->Main().Duration = duration;
        ps->Main().StartLifetime = 1.0f;
        return ps;
    }
    // The mesh sits on the filter and the renderer goes on the same object, so both the renderer
    // and the mesh-filter bounds can be tested on one cube.
    static Ref<Engine::MeshRenderer> Cube(const Ref<SceneObject>& o) {
        o->AddComponent<Engine::MeshFilter>()->SharedMesh(Engine::Mesh::CreatePrimitive(Engine::PrimitiveType::Cube));
        return o->AddComponent<Engine::MeshRenderer>();
    }
};

TEST_F(RendererExtensionTest, HasComponentTests) {
    Ref<SceneObject> o = Object("O");
    EXPECT_FALSE(SceneObjectExtension::HasRigidbody(o));
    EXPECT_FALSE(SceneObjectExtension::HasAnimation(o));
    EXPECT_FALSE(SceneObjectExtension::HasAnimator(o));
    o->AddComponent<Engine::Rigidbody>();
    o->AddComponent<Engine::Animation>();
    auto animator = o->AddComponent<Engine::Animator>();
    EXPECT_TRUE(SceneObjectExtension::HasRigidbody(o));
    EXPECT_TRUE(SceneObjectExtension::HasAnimation(o));
    EXPECT_TRUE(SceneObjectExtension::HasAnimator(o));
    // Destruction takes effect within the call, so the check can follow without a frame in
    // between, even though the variable still holds its reference.
    Engine::Object::DestroyImmediate(animator);
    EXPECT_FALSE(SceneObjectExtension::HasAnimator(o)) << "a destroyed one does not count";
}

// The longest duration among the systems found is the result. The value -1 stands both for no
// system at all and for a looping one.
TEST_F(RendererExtensionTest, ParticleDurationOverTheHierarchy) {
    Ref<SceneObject> root = Object("Root");
    Ref<SceneObject> a = Object("A", root);
    Ref<SceneObject> b = Object("B", root);
    Particles(a, false, 2.0f);
    Particles(b, false, 4.0f);
    // After the object, the arguments say in turn whether to search children, include inactive
    // objects and accept looping systems.
    EXPECT_FLOAT_EQ(SceneObjectExtension::GetParticleDuration(root, false), -1.0f) << "no own system";
    EXPECT_FLOAT_EQ(SceneObjectExtension::GetParticleDuration(root), 4.0f);
    // With B switched off its 4 seconds drop out and A's 2 remain, until the third argument brings
    // B back.
    b->SetActive(false);
    EXPECT_FLOAT_EQ(SceneObjectExtension::GetParticleDuration(root), 2.0f) << "inactive ones left out";
    EXPECT_FLOAT_EQ(SceneObjectExtension::GetParticleDuration(root, true, true), 4.0f);

    Ref<SceneObject> looping = Object("Loop");
    Particles(looping, true, 3.0f);
    EXPECT_FLOAT_EQ(SceneObjectExtension::GetParticleDuration(looping), -1.0f);
    // The last argument makes a looping system report its own duration of 3 in place of -1.
    EXPECT_FLOAT_EQ(SceneObjectExtension::GetParticleDuration(looping, true, false, true), 3.0f);
    EXPECT_FLOAT_EQ(SceneObjectExtension::GetParticleDuration(Object("None")), -1.0f);
}

// The longest trail counts, 2.0 over 0.5. When no trail is found the result is 0, unlike the -1 of
// the particle query.
TEST_F(RendererExtensionTest, TrailTimeOverTheHierarchy) {
    Ref<SceneObject> root = Object("Root");
    Object("A", root)->AddComponent<Engine::TrailRenderer>()->Time(0.5f);
    Object("B", root)->AddComponent<Engine::TrailRenderer>()->Time(2.0f);
    EXPECT_FLOAT_EQ(SceneObjectExtension::GetTraiRendererTime(root, true), 2.0f);
    EXPECT_FLOAT_EQ(SceneObjectExtension::GetTraiRendererTime(root, false), 0.0f) << "no own trail";
    // The root now has a trail of its own, and with children excluded B's longer 2.0 must not
    // affect the result.
    root->AddComponent<Engine::TrailRenderer>()->Time(1.0f);
    EXPECT_FLOAT_EQ(SceneObjectExtension::GetTraiRendererTime(root, false), 1.0f);
}

TEST_F(RendererExtensionTest, BoundsOfRenderersAndMeshes) {
    Ref<SceneObject> bare = Object("Bare", nullptr, Vector3(1, 2, 3));
    // With nothing to measure, the box has no size but still sits at the object's position instead
    // of the world origin.
    const Bounds none = SceneObjectExtension::GetBounds(bare);
    EXPECT_EQ(none.Center(), Vector3(1, 2, 3));
    EXPECT_EQ(none.Size(), Vector3::Zero());

    // Unit cubes at the origin and at (10, 0, 0) below it.
    Ref<SceneObject> root = Object("Root");
    Ref<Engine::MeshRenderer> rootRenderer = Cube(root);
    Ref<SceneObject> far = Object("Far", root, Vector3(10, 0, 0));
    Ref<Engine::MeshRenderer> farRenderer = Cube(far);
    const Bounds own = RendererExtension::GetBounds(farRenderer, false);
    EXPECT_EQ(own.Center(), Vector3(10, 0, 0));
    // Each cube reaches 0.5 from its centre, so the joined box runs from -0.5 to 10 + 0.5 = 10.5
    // along X.
    const Bounds all = SceneObjectExtension::GetBounds(root);
    EXPECT_EQ(all.Min(), Vector3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(all.Max(), Vector3(10.5f, 0.5f, 0.5f));
    far->SetActive(false);
    EXPECT_EQ(RendererExtension::GetBounds(rootRenderer).Max(), Vector3(0.5f, 0.5f, 0.5f)) << "active descendants only";
    // Switched on again because the mesh filter checks below run over the same hierarchy and
    // expect the far cube to count.
    far->SetActive(true);

    // The mesh filter's box: the mesh's own without children, moved into the world with them.
    Ref<Engine::MeshFilter> farFilter = far->GetComponent<Engine::MeshFilter>();
    // The object stands at X = 10, yet the centre is zero. The two modes answer in different
    // spaces, so their boxes must not be mixed.
    EXPECT_EQ(MeshFilterExtension::GetBounds(farFilter, false).Center(), Vector3::Zero());
    const Bounds meshes = MeshFilterExtension::GetBounds(root->GetComponent<Engine::MeshFilter>());
    EXPECT_EQ(meshes.Max(), Vector3(10.5f, 0.5f, 0.5f));

    // There is a filter but no renderer here. The top lands at 5 + 0.5 = 5.5, which shows that the
    // fallback box is in world space too.
    Ref<SceneObject> meshOnly = Object("MeshOnly", nullptr, Vector3(0, 5, 0));
    meshOnly->AddComponent<Engine::MeshFilter>()->SharedMesh(Engine::Mesh::CreatePrimitive(Engine::PrimitiveType::Cube));
    EXPECT_EQ(SceneObjectExtension::GetBounds(meshOnly).Max(), Vector3(0.5f, 5.5f, 0.5f)) << "falls back to the filter";
}

TEST_F(RendererExtensionTest, VisibleInsideTheFrustum) {
    // The unrotated camera at Z = -10 looks towards positive Z, so the cube at the origin is ahead
    // of it and the one at -20 behind.
    auto camera = Object("Eye", nullptr, Vector3(0, 0, -10))->AddComponent<Engine::Camera>();
    Ref<Engine::MeshRenderer> ahead = Cube(Object("Ahead"));
    Ref<Engine::MeshRenderer> behind = Cube(Object("Behind", nullptr, Vector3(0, 0, -20)));
    // The near plane lies 0.3 ahead of the camera, at Z = -9.7. This cube's centre, -10.1, is
    // behind the camera, but its front face reaches -9.6 and so crosses the plane by 0.1.
    Ref<Engine::MeshRenderer> edge = Cube(Object("Edge", nullptr, Vector3(0, 0, -10 + 0.3f - 0.4f)));
    EXPECT_TRUE(RendererExtension::IsVisible(ahead, camera));
    EXPECT_FALSE(RendererExtension::IsVisible(behind, camera));
    EXPECT_TRUE(RendererExtension::IsVisible(edge, camera)) << "crossing the near plane counts";
}

TEST_F(RendererExtensionTest, LineAndSpriteHelpers) {
    auto line = Object("Line")->AddComponent<Engine::LineRenderer>();
    // Gives Clear something to remove; on a new line a count of zero would prove nothing.
    const std::vector<Vector3> five(5, Vector3(1, 1, 1));
    LineRendererExtension::SetPath(line, five);
    EXPECT_EQ(LineRendererExtension::Clear(line), line);
    EXPECT_EQ(line->PositionCount(), 0);
    const Vector3 three[] = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)};
    // The path can also be given as a span. The line was cleared just before, so the count of 3
    // comes from this call alone.
    LineRendererExtension::SetPath(line, std::span<const Vector3>(three));
    ASSERT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), Vector3(2, 0, 0));

    auto sprite = Object("Sprite")->AddComponent<Engine::SpriteRenderer>();
    sprite->Color(Engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Each setter changes one channel and returns the renderer, so the inner call sets G and the
    // outer one A, while R and B keep 0.1 and 0.3.
    SpriteRendererExtension::SetColorA(SpriteRendererExtension::SetColorG(sprite, 0.9f), 1.0f);
    EXPECT_TRUE(sprite->Color().Equals(Engine::Color(0.1f, 0.9f, 0.3f, 1.0f)));
    // Starts from the colour left by the calls above, so G is still 0.9 and A still 1.
    SpriteRendererExtension::SetColorB(SpriteRendererExtension::SetColorR(sprite, 0.0f), 0.5f);
    EXPECT_TRUE(sprite->Color().Equals(Engine::Color(0.0f, 0.9f, 0.5f, 1.0f)));
}

// Texture files go to a fresh temporary folder for each test, removed afterwards.
class Texture2DExtensionTest : public RendererExtensionTest {
protected:
    String PathOf(const char* name) const { return Engine::Path::Combine(dir_, String(name)); }
    // Must stay declared before dir_: members are initialised in declaration order, and dir_ reads
    // this folder's path.
    Engine::Testing::TempFolder folder_;
    String dir_{folder_.Path().string()};
};

TEST_F(Texture2DExtensionTest, RotateAQuarter) {
    const Engine::Color32 a(255, 0, 0, 255), b(0, 0, 255, 255);
    auto source = Engine::Object::Create<Engine::Texture2D>(2, 1);
    // Pixels run from left to right and rows from the bottom up, so a is the left pixel and b the
    // right one.
    source->SetPixels32({a, b});
    // Clockwise is the default. The left pixel moves to the top and the right one to the bottom,
    // and width and height change places.
    auto cw = Texture2DExtension::Rotate(source);
    ASSERT_EQ(cw->Width(), 1);
    ASSERT_EQ(cw->Height(), 2);
    EXPECT_EQ(cw->GetPixels32(), (std::vector<Engine::Color32>{b, a})) << "bottom b, top a";
    // Turning the other way puts the left pixel at the bottom, which reverses the order.
    EXPECT_EQ(Texture2DExtension::Rotate(source, false)->GetPixels32(), (std::vector<Engine::Color32>{a, b}));
    EXPECT_EQ(source->Width(), 2) << "the source stays";

    // A 3 x 2 image turned four times comes back as it was.
    auto big = Engine::Object::Create<Engine::Texture2D>(3, 2);
    std::vector<Engine::Color32> pixels;
    // Each pixel gets its own red value, so two that changed places would show up in the
    // comparison.
    for (uint8_t i = 0; i < 6; ++i) pixels.emplace_back(i, 0, 0, 255);
    big->SetPixels32(pixels);
    // Copies only the reference. Rotate returns a new texture, so big still has its own pixels for
    // the last check.
    auto turned = big;
    for (int i = 0; i < 4; ++i) turned = Texture2DExtension::Rotate(turned);
    EXPECT_EQ(turned->GetPixels32(), pixels);
    // One turn each way must cancel out, passing through a 2 x 3 image in between.
    EXPECT_EQ(Texture2DExtension::Rotate(Texture2DExtension::Rotate(big), false)->GetPixels32(), pixels);
}

TEST_F(Texture2DExtensionTest, SaveAndLoadFiles) {
    auto source = Engine::Object::Create<Engine::Texture2D>(3, 2);
    std::vector<Engine::Color32> pixels(6, Engine::Color32(10, 200, 30, 255));
    source->SetPixels32(pixels);
    const String png = PathOf("a.png"), tga = PathOf("a.tga"), exr = PathOf("a.exr"), jpg = PathOf("a.jpg");
    // Puts three bytes that are no image under the name first, so the save has an existing file to
    // replace.
    Engine::File::WriteAllBytes(png, std::vector<uint8_t>{1, 2, 3});
    EXPECT_EQ(Texture2DExtension::SaveToFile(source, png), source);
    // Comparing with a second encoding relies on the encoder giving the same bytes for the same
    // pixels.
    EXPECT_EQ(Engine::File::ReadAllBytes(png), source->EncodeToPNG()) << "an old file is replaced";
    Texture2DExtension::SaveToFileTGA(source, tga);
    EXPECT_EQ(Engine::File::ReadAllBytes(tga), source->EncodeToTGA());
    Texture2DExtension::SaveToFileEXR(source, exr);
    EXPECT_EQ(Engine::File::ReadAllBytes(exr), source->EncodeToEXR());
    Texture2DExtension::SaveToFileJPG(source, jpg);
    EXPECT_EQ(Engine::File::ReadAllBytes(jpg), source->EncodeToJPG());

    // Begins at 1 x 1, so a size of 3 x 2 can only come from the file.
    auto loaded = Engine::Object::Create<Engine::Texture2D>(1, 1);
    EXPECT_EQ(Texture2DExtension::LoadFromFile(loaded, png), loaded);
    EXPECT_EQ(loaded->Width(), 3) << "takes the image's size";
    EXPECT_EQ(loaded->GetPixels32(), pixels);
    // JPG is lossy, so only the size is checked after this load, while the lossless PNG above had
    // to match pixel for pixel.
    Texture2DExtension::LoadFromFile(loaded, jpg);
    EXPECT_EQ(loaded->Height(), 2);

    // Three bytes cannot be decoded as an image. The width check after the throw shows that the
    // failed load did not resize the texture.
    Engine::File::WriteAllBytes(PathOf("junk.png"), std::vector<uint8_t>{1, 2, 3});
    EXPECT_THROW(Texture2DExtension::LoadFromFile(loaded, PathOf("junk.png")), Engine::InvalidDataException);
    EXPECT_EQ(loaded->Width(), 3) << "unchanged";
    EXPECT_THROW(Texture2DExtension::LoadFromFile(loaded, PathOf("missing.png")), Engine::FileNotFoundException);
    // Saving does not create missing folders, so the target folder has to exist beforehand.
    EXPECT_THROW(Texture2DExtension::SaveToFile(source, PathOf("no/such/folder.png")), Engine::DirectoryNotFoundException);
}

}  // namespace
