#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

using platform::Image;
using platform::RectTransform;
using platform::UIMesh;

namespace {

using Method = Image::FillMethod;

// A 200 x 100 image centred on the origin: 20000 square units.
class ImageFixture : public ::testing::Test {
 protected:
  ImageFixture() {
    auto& go = platform::GameObject::CreateWith<RectTransform>("Image");
    static_cast<RectTransform&>(go.transform()).SetSizeDelta({200, 100});
    image = &go.AddComponent<Image>();
  }

  UIMesh Mesh() {
    UIMesh mesh;
    image->OnPopulateMesh(mesh);
    return mesh;
  }

  void Fill(Method method, int origin, bool clockwise, float amount) {
    image->type = Image::Type::Filled;
    image->fillMethod = method;
    image->fillOrigin = origin;
    image->fillClockwise = clockwise;
    image->SetFillAmount(amount);
  }

  static glm::vec2 Lowest(const UIMesh& mesh) {
    glm::vec2 low(1e9f);
    for (auto& v : mesh.vertices()) low = glm::min(low, glm::vec2(v.position));
    return low;
  }
  // The top-right corner of the first quad of a mesh.
  static glm::vec2 FirstQuadMax(const UIMesh& mesh) {
    glm::vec2 high(-1e9f);
    for (int i = 0; i < 4; ++i) high = glm::max(high, glm::vec2(mesh.vertices()[i].position));
    return high;
  }
  static glm::vec2 Highest(const UIMesh& mesh) {
    glm::vec2 high(-1e9f);
    for (auto& v : mesh.vertices()) high = glm::max(high, glm::vec2(v.position));
    return high;
  }

  support::TestWorld world;
  Image* image = nullptr;
};

struct FillCase {
  const char* name;
  Method method;
  int origin;
  bool clockwise;
  float amount;
  float area;
};

}  // namespace

TEST_F(ImageFixture, AFillCoversItsShareOfTheRectangle) {
  const FillCase cases[] = {
      {"horizontal from the left", Method::Horizontal, 0, true, 0.3f, 6000},
      {"vertical from the top", Method::Vertical, 1, true, 0.5f, 10000},
      {"full turn, a quarter", Method::Radial360, 0, true, 0.25f, 5000},
      {"full turn, a quarter from the left, anticlockwise", Method::Radial360, 3, false, 0.25f, 5000},
      {"full turn, an eighth", Method::Radial360, 2, true, 0.125f, 2500},
      {"full turn, half", Method::Radial360, 1, true, 0.5f, 10000},
      {"full turn, whole", Method::Radial360, 0, true, 1.0f, 20000},
      {"half turn from the bottom, half", Method::Radial180, 0, true, 0.5f, 10000},
      {"half turn from the right, whole", Method::Radial180, 3, false, 1.0f, 20000},
      {"quarter turn from a corner, half", Method::Radial90, 2, true, 0.5f, 10000},
      {"nothing", Method::Radial360, 0, true, 0.0f, 0},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(c.method, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(Mesh().Area(), c.area, 0.5f);
  }
}

TEST_F(ImageFixture, AFillGrowsFromItsOriginInItsDirection) {
  Fill(Method::Horizontal, 1, true, 0.3f);
  EXPECT_NEAR(Lowest(Mesh()).x, 40.0f, 1e-3f) << "from the right edge";

  Fill(Method::Radial360, 0, true, 0.25f);
  EXPECT_LE(Highest(Mesh()).x, 1e-3f) << "clockwise from the bottom: the bottom-left quarter";
  EXPECT_LE(Highest(Mesh()).y, 1e-3f);

  Fill(Method::Radial360, 0, false, 0.25f);
  EXPECT_GE(Lowest(Mesh()).x, -1e-3f) << "anticlockwise from the bottom: the bottom-right quarter";

  Fill(Method::Radial180, 0, true, 0.5f);
  EXPECT_LE(Highest(Mesh()).x, 1e-3f) << "half of a half turn from the bottom: the left half";
}

TEST_F(ImageFixture, TheFillAmountStaysWithinZeroAndOne) {
  image->SetFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-2.0f);
  EXPECT_EQ(image->fillAmount(), 0.0f);
  image->SetFillAmount(std::nanf(""));
  EXPECT_EQ(image->fillAmount(), 0.0f) << "a broken amount shows nothing rather than garbage";
}

TEST_F(ImageFixture, ASlicedImageKeepsItsBordersAtTheirSize) {
  auto texture = std::make_shared<platform::Texture2D>(30, 30);
  image->sprite = platform::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  image->type = Image::Type::Sliced;
  UIMesh mesh = Mesh();
  EXPECT_EQ(mesh.triangleCount(), 18) << "nine quads";
  EXPECT_NEAR(mesh.Area(), 20000, 1e-2f);
  // The bottom-left corner quad is 10 x 10 and shows the sprite's bottom-left third.
  EXPECT_EQ(FirstQuadMax(mesh), glm::vec2(-90, -40));
  float maxU = 0;
  for (int i = 0; i < 4; ++i) maxU = std::max(maxU, mesh.vertices()[i].uv.x);
  EXPECT_NEAR(maxU, 1.0f / 3.0f, 1e-5f);

  image->fillCenter = false;
  EXPECT_NEAR(Mesh().Area(), 20000 - 180 * 80, 1e-2f) << "a frame without its middle";

  static_cast<RectTransform&>(image->transform()).SetSizeDelta({12, 12});
  image->fillCenter = true;
  UIMesh small = Mesh();
  EXPECT_EQ(FirstQuadMax(small), glm::vec2(0, 0)) << "borders shrink together to fit";
}

TEST_F(ImageFixture, APreservedAspectFitsTheSpriteInsideTheRectangle) {
  auto texture = std::make_shared<platform::Texture2D>(100, 25);
  image->sprite = platform::Sprite::FromTexture(texture);
  image->preserveAspect = true;
  UIMesh mesh = Mesh();
  EXPECT_EQ(Lowest(mesh), glm::vec2(-100, -25));
  EXPECT_EQ(Highest(mesh), glm::vec2(100, 25));
}

TEST_F(ImageFixture, TheNativeSizeIsTheSpritesPixelsAtItsDensity) {
  auto texture = std::make_shared<platform::Texture2D>(64, 32);
  image->sprite = platform::Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f}, 200);
  image->SetNativeSize();
  EXPECT_EQ(static_cast<RectTransform&>(image->transform()).sizeDelta(), glm::vec2(32, 16));
  EXPECT_EQ(image->preferredWidth(), 32.0f);
}

TEST_F(ImageFixture, AnAlphaThresholdLetsPointersThroughTransparentParts) {
  auto texture = std::make_shared<platform::Texture2D>(2, 1);
  texture->SetPixel(0, 0, platform::Color(1, 1, 1, 0));
  texture->SetPixel(1, 0, platform::Color(1, 1, 1, 1));
  image->sprite = platform::Sprite::FromTexture(texture);
  image->alphaHitTestMinimumThreshold = 0.5f;
  // The image lies on an overlay canvas position: world units are screen pixels.
  EXPECT_FALSE(image->IsRaycastLocationValid({-90, 0}, nullptr));
  EXPECT_TRUE(image->IsRaycastLocationValid({90, 0}, nullptr));
}
