// Faces are cut into five horizontal strips that the mugshot puts together from
// different culprits; the generator measures every face it draws, and these checks
// read those measurements.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

constexpr int kStrips = 5;
// Outline positions may differ by antialiasing, never by more.
constexpr int kTolerance = 1;

nlohmann::json LoadFaces() {
  std::ifstream in(std::string(DETECTIVE_BINARY_DIR) + "/tools/artgen/face_strips.json");
  if (!in) return nlohmann::json::array();
  return nlohmann::json::parse(in);
}

class FaceStripsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    faces = LoadFaces();
    ASSERT_GT(faces.size(), 45u) << "face measurements missing: build the `assets` target";
  }
  nlohmann::json faces;
};

}  // namespace

TEST_F(FaceStripsTest, EveryFaceHasTheSameFiveEqualStrips) {
  const nlohmann::json& strips = faces[0]["strips"];
  ASSERT_EQ(strips.size(), static_cast<size_t>(kStrips));
  const int height = faces[0]["height"].get<int>();
  EXPECT_EQ(strips[0][0].get<int>(), 0);
  EXPECT_EQ(strips[kStrips - 1][1].get<int>(), height - 1);
  for (int s = 0; s < kStrips; ++s) {
    EXPECT_EQ(strips[s][1].get<int>() - strips[s][0].get<int>() + 1, height / kStrips) << "strip " << s;
    if (s > 0) {
      EXPECT_EQ(strips[s][0].get<int>(), strips[s - 1][1].get<int>() + 1) << "strip " << s;
    }
  }
  for (const auto& face : faces) {
    EXPECT_EQ(face["height"], faces[0]["height"]) << face["path"];
    EXPECT_EQ(face["strips"], strips) << face["path"];
  }
}

TEST_F(FaceStripsTest, EveryPartStaysInItsStrip) {
  for (const auto& face : faces) {
    const nlohmann::json& strips = face["strips"];
    for (const auto& [name, part] : face["parts"].items()) {
      const int strip = part["strip"].get<int>();
      if (strip < 0 || part["rows"].is_null()) continue;  // the head spans them all; a part may be absent
      EXPECT_GE(part["rows"][0].get<int>(), strips[strip][0].get<int>()) << face["path"] << " " << name;
      EXPECT_LE(part["rows"][1].get<int>(), strips[strip][1].get<int>()) << face["path"] << " " << name;
    }
    EXPECT_FALSE(face["parts"]["head"]["rows"].is_null()) << face["path"];
    EXPECT_FALSE(face["parts"]["eyes"]["rows"].is_null()) << face["path"];
    EXPECT_FALSE(face["parts"]["mouth"]["rows"].is_null()) << face["path"];
  }
}

// Where two strips of different faces meet, the head outline is in the same place.
TEST_F(FaceStripsTest, OutlinesMeetAtEveryStripBoundary) {
  const nlohmann::json& reference = faces[0]["outline"];
  ASSERT_EQ(reference.size(), static_cast<size_t>(2 * (kStrips - 1)));
  for (const auto& face : faces) {
    const nlohmann::json& outline = face["outline"];
    ASSERT_EQ(outline.size(), reference.size()) << face["path"];
    for (size_t i = 0; i < outline.size(); ++i) {
      EXPECT_EQ(outline[i]["row"], reference[i]["row"]);
      EXPECT_GE(outline[i]["left"].get<int>(), 0) << face["path"] << " row " << outline[i]["row"];
      EXPECT_LE(std::abs(outline[i]["left"].get<int>() - reference[i]["left"].get<int>()), kTolerance)
          << face["path"] << " row " << outline[i]["row"];
      EXPECT_LE(std::abs(outline[i]["right"].get<int>() - reference[i]["right"].get<int>()), kTolerance)
          << face["path"] << " row " << outline[i]["row"];
    }
  }
}
