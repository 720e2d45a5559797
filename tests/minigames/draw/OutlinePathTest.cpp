// The outline's path text: read into the knots of the chalk's path, and the same text as
// the art generator draws the outline's picture with, so the chalk follows the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/minigames/draw/DrawStep.h"
#include "content/minigames/draw/OutlinePath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Spline.h"
#include "support/TestEngine.h"

namespace drawtest {
namespace {

using content::OutlinePath;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_FLOAT_EQ(actual.z, 0.0f);
}

TEST(OutlinePath, LinesAndCurvesBecomeKnotsRoundThePictureCentreWithYUp) {
  // A picture 10 units across: design (0, 0) is its top-left corner, (5, -5) in the step.
  const content::OutlineKnots out = OutlinePath::Parse("M 0 0 L 100 0 C 100 50 50 100 0 100", 10.0f);
  ASSERT_EQ(out.knots.size(), 3u);
  EXPECT_FALSE(out.closed);
  ExpectNear(out.knots[0].position, {-5, 5, 0});
  ExpectNear(out.knots[1].position, {5, 5, 0});
  ExpectNear(out.knots[2].position, {-5, -5, 0});
  // A straight line's handles lie a third of the way along it; a curve's are its own points.
  ExpectNear(out.knots[0].tangentOut, {10.0f / 3.0f, 0, 0});
  ExpectNear(out.knots[1].tangentIn, {-10.0f / 3.0f, 0, 0});
  ExpectNear(out.knots[1].tangentOut, {0, -5, 0});
  ExpectNear(out.knots[2].tangentIn, {5, 0, 0});
}

TEST(OutlinePath, ACloseJoinsTheEndToTheStart) {
  struct Case {
    const char* name;
    const char* path;
    size_t knots;
  };
  const Case cases[] = {
      {"back on the start: the last knot is the first", "M 0 0 L 100 0 L 100 100 L 0 0 Z", 3},
      {"short of the start: a straight line closes it", "M 0 0 L 100 0 L 100 100 Z", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    support::TestEngine world;
    const content::OutlineKnots out = OutlinePath::Parse(c.path, 10.0f);
    EXPECT_TRUE(out.closed);
    ASSERT_EQ(out.knots.size(), c.knots);
    // The closing side runs from (5, -5) back to (-5, 5).
    ExpectNear(out.knots[0].tangentIn, glm::vec3(10, -10, 0) / 3.0f);
    auto& spline = platform::GameObject::Create("Path").AddComponent<platform::Spline>();
    spline.SetKnots(out.knots, out.closed);
    EXPECT_NEAR(spline.GetLength(), 20.0f + 10.0f * std::sqrt(2.0f), 1e-3f);
  }
}

TEST(OutlinePath, TextItCannotReadStopsWithALogLine) {
  struct Case {
    const char* path;
    size_t knots;
  };
  const Case cases[] = {{"L 10 10", 0}, {"M 0 0 L 10", 1}, {"M 0 0 Q 1 1 2 2", 1}, {"M 0 0 L 5 5 M 9 9", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    support::TestEngine world;
    const content::OutlineKnots out = OutlinePath::Parse(c.path, 10.0f);
    EXPECT_EQ(out.knots.size(), c.knots);
    EXPECT_FALSE(out.closed);
    EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "OutlinePath - cannot read the outline"));
  }
}

TEST(OutlinePath, TheBodyThePlayerTracesIsThePictureOnTheFloor) {
  std::ifstream file(std::string(DETECTIVE_SOURCE_DIR) + "/tools/artgen/props.json");
  ASSERT_TRUE(file);
  const nlohmann::json props = nlohmann::json::parse(file);
  const content::DrawStepParams params;
  ASSERT_EQ(params.outlinePicture, "props/chalk_body");
  EXPECT_EQ(props.at("chalk_body").at("shapes").at(0).at("path").get<std::string>(), params.outlinePath);

  support::TestEngine world;
  const content::OutlineKnots body = OutlinePath::Parse(params.outlinePath, content::DrawStep::kOutlineSize);
  EXPECT_TRUE(body.closed);
  EXPECT_EQ(body.knots.size(), 23u);  // one for each line and curve, the last back on the first
  EXPECT_TRUE(world.logs().Lines().empty());
  ExpectNear(body.knots[0].position, {0.0f, 2.7f, 0.0f});  // the top of the head
}

}  // namespace
}  // namespace drawtest
