/*
 * Builds splines from point lists and checks length, travel, position and direction against shapes
 * simple enough to work out by hand. Positions are addressed by a percent from 0 to 1 that is
 * shared out evenly between segments, not by distance, and Travel converts a distance into such a
 * percent. Host state is reset around each test because the splines live on scene objects.
 */
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"
#include "platform/spline/spline.h"

using namespace Engine;

namespace {
class SplineTest : public ::testing::Test {
protected:
    void SetUp() override { Host::Reset(); }
    void TearDown() override { Host::Reset(); }
    static Ref<Spline> Make(std::vector<Vector3> points, SplineType type = SplineType::CatmullRom) {
        Ref<Spline> s = SceneObject::Create("Path")->AddComponent<Spline>();
        std::vector<SplinePoint> p;
        for (Vector3 v : points) p.emplace_back(v);
        s->Points(std::move(p));
        s->Type(type);
        return s;
    }
};

TEST_F(SplineTest, StraightLineLengthTravelAndEvaluate) {
    for (SplineType type : {SplineType::CatmullRom, SplineType::Linear, SplineType::Bezier}) {
        SCOPED_TRACE(static_cast<int>(type));
        Ref<Spline> s = Make({Vector3(0, 0, 0), Vector3(0, 0, 4), Vector3(0, 0, 10)}, type);
        EXPECT_NEAR(s->CalculateLength(), 10.0f, 1e-3f);
        EXPECT_NEAR(s->EvaluateLength(0.5), s->CalculateLength(0.0, 0.5), 1e-6f);
        const double at = s->Travel(0.0, 4.0f);
        // Four units along reaches the second point. That is 40% of the length but percent 0.5, as
        // it ends the first of two segments.
        EXPECT_NEAR(s->EvaluatePosition(at).Z, 4.0f, 1e-2f);
        EXPECT_NEAR(at, 0.5, 1e-2);  // the second point is half way in percent
        // Distances beyond either end clamp to 1 or 0 instead of wrapping or failing.
        EXPECT_DOUBLE_EQ(s->Travel(0.2, 100.0f), 1.0);
        EXPECT_DOUBLE_EQ(s->Travel(0.8, 100.0f, SplineDirection::Backward), 0.0);
        const SplineSample end = s->Evaluate(1.0);
        EXPECT_EQ(end.Position, Vector3(0, 0, 10));
        EXPECT_EQ(end.Forward, Vector3(0, 0, 1));
        EXPECT_EQ(end.Up, Vector3(0, 1, 0));
    }
}

TEST_F(SplineTest, CurvePassesThroughPointsClosedLoopAndFollowsItsObject) {
    Ref<Spline> s = Make({Vector3(0, 0, 0), Vector3(1, 0, 1), Vector3(2, 0, 0)});
    EXPECT_EQ(s->EvaluatePosition(0.5), Vector3(1, 0, 1));
    // The two straight chords measure the square root of 2 each, so a curve through the same
    // points must be longer.
    EXPECT_GT(s->CalculateLength(), 2.0f * 1.41421f);

    Ref<Spline> square = Make({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1), Vector3(0, 0, 1)}, SplineType::Linear);
    EXPECT_NEAR(square->CalculateLength(), 3.0f, 1e-4f);
    // Closing adds the fourth side, from the last point back to the first, and percent 1 then
    // lands on the first point.
    square->Close();
    EXPECT_NEAR(square->CalculateLength(), 4.0f, 1e-4f);
    EXPECT_EQ(square->EvaluatePosition(1.0), Vector3(0, 0, 0));
    // With four segments, 0.625 * 4 = 2.5: half way along the third side, from (1, 0, 1) to (0, 0,
    // 1).
    EXPECT_EQ(square->EvaluatePosition(0.625), Vector3(0.5f, 0, 1));

    square->Transform()->LocalScale(Vector3(2, 2, 2));  // local space: the length follows
    EXPECT_NEAR(square->CalculateLength(), 8.0f, 1e-4f);
    // In world space the points ignore the object's scale, so the length returns to 4.
    square->Space(SplineSpace::World);
    EXPECT_NEAR(square->CalculateLength(), 4.0f, 1e-4f);
    // Closing adds no addressable point: the valid indices are still 0 to 3.
    EXPECT_THROW(square->GetPoint(4), ArgumentOutOfRangeException);
    EXPECT_THROW(square->SampleRate(0), ArgumentOutOfRangeException);
}

TEST_F(SplineTest, BezierUsesTheHandles) {
    Ref<Spline> s = Make({Vector3(0, 0, 0), Vector3(3, 0, 0)}, SplineType::Bezier);
    SplinePoint a = s->GetPoint(0), b = s->GetPoint(1);
    // Handles are offsets from their own point, so the control points are (0, 3, 0) and (3, 3, 0).
    // At 0.5 the cubic gives x = (3 * 3 + 3) / 8 = 1.5 and y = (3 * 3 + 3 * 3) / 8 = 2.25.
    a.TangentOut = Vector3(0, 3, 0);
    b.TangentIn = Vector3(0, 3, 0);
    s->SetPoint(0, a);
    s->SetPoint(1, b);
    EXPECT_EQ(s->EvaluatePosition(0.5), Vector3(1.5f, 2.25f, 0));
    EXPECT_EQ(s->Evaluate(0.0).Forward, Vector3(0, 1, 0));
}
}  // namespace
