#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "support/TestWorld.h"
#include "ui/MaterialBlink.h"

using platform::Color;

namespace {

class MaterialBlinking : public ::testing::Test {
 protected:
  MaterialBlinking() {
    world.Step();
    object.SetActive(false);
    blink.m_mat = material;
    blink.m_speed = 3.0f;
  }
  support::TestWorld world;
  std::shared_ptr<platform::Material> material = std::make_shared<platform::Material>();
  platform::GameObject& object = platform::GameObject::Create("Glow");
  Tarvel::MaterialBlink& blink = object.AddComponent<Tarvel::MaterialBlink>();
};

TEST_F(MaterialBlinking, KeepsTheTintClearWhileItsPhaseAdvances) {
  object.SetActive(true);
  EXPECT_EQ(material->GetColor("_TintColor"), Color(1, 1, 1, 0));
  material->SetColor("_TintColor", Color(1, 0, 0, 1));
  world.Step(10);
  EXPECT_EQ(material->GetColor("_TintColor"), Color(1, 1, 1, 0));
  EXPECT_NEAR(blink.phase(), 10 * 3.0f / 60.0f, 1e-4f);
}

TEST_F(MaterialBlinking, EnablingAgainStartsThePhaseOver) {
  object.SetActive(true);
  world.Step(10);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(blink.phase(), 0.0f);
}

}  // namespace
