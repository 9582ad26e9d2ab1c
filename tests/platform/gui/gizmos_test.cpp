/*
 * Checks that shapes drawn by a component are recorded with the colour and matrix set at that
 * moment. DrawGizmosOf runs the drawing methods of the marker and the shapes land in a static
 * list, so the test clears the list and the host at both ends.
 */
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/gui/gizmos.h"

using namespace Engine;

namespace {
class Marker : public ScriptComponent, public IGizmoReceiver {
public:
    void OnDrawGizmos() override {
        Gizmos::Color(Color::Red());
        Gizmos::DrawWireCube(Vector3(1, 2, 3), Vector3::One());
        // Set after the cube is drawn, so the sphere carries it and the cube does not.
        Gizmos::Matrix(Matrix4x4::Translate(Vector3(5, 0, 0)));
        Gizmos::DrawSphere(Vector3::Zero(), 2.0f);
    }
    void OnDrawGizmosSelected() override { Gizmos::DrawRay(Vector3::Zero(), Vector3::Up()); }
};

TEST(GizmosTest, RecordsShapesWithTheColourAndMatrixInForce) {
    Host::Reset();
    Gizmos::ClearCalls();
    Ref<Marker> m = SceneObject::Create("Marked")->AddComponent<Marker>();
    Gizmos::DrawGizmosOf(m->Owner(), true);
    const std::vector<GizmoCall>& calls = Gizmos::Calls();
    // Two shapes come from OnDrawGizmos and the ray from OnDrawGizmosSelected, which runs because
    // true is passed above.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Shape, GizmoShape::WireCube);
    EXPECT_EQ(calls[0].Color, Color::Red());
    // For a cube, From holds the centre and To the size.
    EXPECT_EQ(calls[0].From, Vector3(1, 2, 3));
    EXPECT_EQ(calls[0].To, Vector3::One());
    EXPECT_EQ(calls[1].Shape, GizmoShape::Sphere);
    EXPECT_FLOAT_EQ(calls[1].Radius, 2.0f);
    EXPECT_EQ(calls[1].Matrix, Matrix4x4::Translate(Vector3(5, 0, 0)));
    // Each receiver call starts from white and identity.
    EXPECT_EQ(calls[2].Shape, GizmoShape::Ray);
    EXPECT_EQ(calls[2].Color, Color::White());
    EXPECT_TRUE(calls[2].Matrix.IsIdentity());
    Gizmos::ClearCalls();
    Host::Reset();
}
}  // namespace
