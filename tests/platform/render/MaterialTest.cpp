#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "support/TestWorld.h"

using platform::Color;
using platform::Material;
using platform::Shader;

TEST(MaterialTest, EveryKindOfValueReadsBackAsSet) {
  Material material;
  auto texture = std::make_shared<platform::Texture2D>(2, 2);
  glm::mat4 matrix = glm::translate(glm::mat4(1.0f), {1, 2, 3});
  material.SetFloat("_LiquidHeight", 0.37f);
  material.SetVector("internalClipAtten", {0.5f, 1, 0, 0});
  material.SetColor("_TintColor", Color(1, 1, 1, 0));
  material.SetMatrix("internalWorldToMaskMatrix", matrix);
  material.SetTexture("_MaskTex", texture);
  material.SetInt("_Mode", 3);

  EXPECT_FLOAT_EQ(material.GetFloat("_LiquidHeight"), 0.37f);
  EXPECT_EQ(material.GetVector("internalClipAtten"), glm::vec4(0.5f, 1, 0, 0));
  EXPECT_EQ(material.GetColor("_TintColor"), Color(1, 1, 1, 0));
  EXPECT_EQ(material.GetMatrix("internalWorldToMaskMatrix"), matrix);
  EXPECT_EQ(material.GetTexture("_MaskTex"), texture);
  EXPECT_EQ(material.GetInt("_Mode"), 3);
  // A colour is a vector of its channels, and the other way round.
  EXPECT_EQ(material.GetVector("_TintColor"), glm::vec4(1, 1, 1, 0));
  EXPECT_EQ(material.GetColor("internalClipAtten"), Color(0.5f, 1, 0, 0));
}

TEST(MaterialTest, NamesAndIdsReachTheSameValue) {
  Material material;
  int id = Shader::PropertyToID("_Alpha");
  EXPECT_EQ(Shader::PropertyToID("_Alpha"), id);
  EXPECT_NE(Shader::PropertyToID("_Color0"), id);
  EXPECT_EQ(Shader::PropertyName(id), "_Alpha");
  material.SetFloat(id, 0.25f);
  EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.25f);
}

TEST(MaterialTest, AValueNeverSetAnswersItsKindsDefault) {
  Material material;
  EXPECT_FALSE(material.HasProperty("_Nothing"));
  EXPECT_EQ(material.GetFloat("_Nothing"), 0.0f);
  EXPECT_EQ(material.GetVector("_Nothing"), glm::vec4(0.0f));
  EXPECT_EQ(material.GetMatrix("_Nothing"), glm::mat4(1.0f));
  EXPECT_EQ(material.GetTexture("_Nothing"), nullptr);
  // Read under another kind than it was set, a value answers that kind's default.
  material.SetFloat("_Height", 2.0f);
  EXPECT_EQ(material.GetVector("_Height"), glm::vec4(0.0f));
}

TEST(MaterialTest, MainTextureAndColourAreNamedProperties) {
  Material material;
  EXPECT_EQ(material.color(), Color::White());
  material.SetColor(Color(0, 0.98f, 0, 1));
  EXPECT_EQ(material.GetColor("_Color"), Color(0, 0.98f, 0, 1));
  auto texture = std::make_shared<platform::Texture2D>(4, 4);
  material.SetTexture("_MainTex", texture);
  EXPECT_EQ(material.mainTexture(), texture);
  material.SetMainTextureScale({1, 0.2f});
  material.SetMainTextureOffset({0, 0.4f});
  EXPECT_EQ(material.GetVector("_MainTex_ST"), glm::vec4(1, 0.2f, 0, 0.4f));
}

struct ShaderCase {
  const char* shader;
  const char* property;
};

class ShaderPropertiesTest : public testing::TestWithParam<ShaderCase> {};

TEST_P(ShaderPropertiesTest, AMaterialStartsWithTheValuesItsShaderReads) {
  Material material(GetParam().shader);
  EXPECT_EQ(material.shader()->name(), GetParam().shader);
  EXPECT_TRUE(material.HasProperty(GetParam().property)) << GetParam().property;
}

INSTANTIATE_TEST_SUITE_P(
    BuiltIn, ShaderPropertiesTest,
    testing::Values(ShaderCase{"Sprites/Default", "_Color"}, ShaderCase{"Sprites/Default", "_MainTex"},
                    ShaderCase{"Liquid/Fill", "_LiquidHeight"}, ShaderCase{"Metaballs/Composite", "_Color0"},
                    ShaderCase{"Metaballs/Composite", "_Color2"}, ShaderCase{"Metaballs/Composite", "_Alpha"},
                    ShaderCase{"UI/AreaMask", "internalWorldToMaskMatrix"},
                    ShaderCase{"UI/AreaMask", "internalClipAtten"}, ShaderCase{"UI/AreaMask", "_MaskTex"},
                    ShaderCase{"UI/AreaMask", "_Offset"}));

TEST(MaterialTest, ALiquidStartsFullAndTheCompositeOpaque) {
  EXPECT_EQ(Material("Liquid/Fill").GetFloat("_LiquidHeight"), 1.0f);
  EXPECT_EQ(Material("Metaballs/Composite").GetFloat("_Alpha"), 1.0f);
  EXPECT_EQ(Material("UI/AreaMask").GetVector("internalClipAtten").y, 0.0f);  // no hole until one is shown
}

TEST(MaterialTest, AnUnknownShaderDrawsPlainAndSaysSo) {
  platform::LogCapture logs;
  Material material("Custom/Nowhere");
  EXPECT_EQ(material.shader(), Shader::Default());
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "Custom/Nowhere"));
}

TEST(MaterialTest, ACopyHasTheValuesButGoesItsOwnWay) {
  Material original("Liquid/Fill");
  original.SetFloat("_LiquidHeight", 0.04f);
  Material copy = original;
  EXPECT_EQ(copy.GetFloat("_LiquidHeight"), 0.04f);
  copy.SetFloat("_LiquidHeight", 0.5f);
  EXPECT_EQ(original.GetFloat("_LiquidHeight"), 0.04f);
}

TEST(MaterialTest, TintingASharedMaterialTintsEveryRendererThatSharesIt) {
  support::TestWorld world;
  auto shared = std::make_shared<Material>();
  auto& left = platform::GameObject::Create("Left").AddComponent<platform::MeshRenderer>();
  auto& right = platform::GameObject::Create("Right").AddComponent<platform::MeshRenderer>();
  left.SetSharedMaterial(shared);
  right.SetSharedMaterial(shared);
  left.sharedMaterial()->SetColor(Color::Red());
  EXPECT_EQ(right.sharedMaterial()->color(), Color::Red());

  // A renderer's own material is a copy made once; changing it leaves the others alone.
  left.material().SetColor(Color::Blue());
  EXPECT_EQ(&left.material(), left.sharedMaterial().get());
  EXPECT_EQ(right.sharedMaterial()->color(), Color::Red());
  EXPECT_EQ(shared->color(), Color::Red());
  left.material().SetColor(Color::Green());
  EXPECT_EQ(left.sharedMaterial()->color(), Color::Green());
}

TEST(MaterialTest, ARendererGivenNoMaterialAnswersAPlainOne) {
  support::TestWorld world;
  auto& quad = platform::GameObject::Create("Tuto").AddComponent<platform::MeshRenderer>();
  ASSERT_TRUE(quad.sharedMaterial());
  EXPECT_EQ(quad.sharedMaterial()->shader(), Shader::Default());
  quad.sharedMaterial()->SetColor(Color::Red());
  EXPECT_EQ(quad.material().color(), Color::Red());
}

TEST(MaterialTest, PublishedTexturesGoWithTheEngine) {
  auto texture = std::make_shared<platform::Texture2D>(2, 2);
  {
    support::TestWorld world;
    Shader::SetGlobalTexture("_MetaballRT", texture);
    EXPECT_EQ(Shader::GetGlobalTexture(Shader::PropertyToID("_MetaballRT")), texture);
  }
  support::TestWorld next;
  EXPECT_EQ(Shader::GetGlobalTexture("_MetaballRT"), nullptr);
}
