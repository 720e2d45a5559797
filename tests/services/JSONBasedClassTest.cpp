#include "services/JSONBasedClass.h"

#include <gtest/gtest.h>

#include <string>

#include "services/JSONObjectClass.h"
#include "services/ServiceExceptions.h"

using Brannock::Libs::JSON::JSONNodeKind;
using Brannock::Libs::JSON::JSONObjectClass;
using platform::Json;

namespace {

// A record that only reads its data, so the id form must reach this one.
class Witness : public JSONObjectClass {
 public:
  void Init(const Json& json) override {
    name = json.value("name", "");
    ++initCalls;
  }
  Json ToJSON() const override { return {{"name", name}, {"age", 40}}; }

  std::string name;
  int initCalls = 0;
};

}  // namespace

TEST(JSONBasedClassTest, InitWithAnIdReadsTheDataThroughInit) {
  Witness witness;
  static_cast<Brannock::Libs::JSON::JSONBasedClass&>(witness).Init(Json{{"name", "Ada"}}, "w1");

  EXPECT_EQ(witness.name, "Ada");
  EXPECT_EQ(witness.initCalls, 1);
}

TEST(JSONBasedClassTest, AsANodeItIsAnObjectMadeByToJSON) {
  Witness witness;
  witness.name = "Ada";

  EXPECT_EQ(witness.Kind(), JSONNodeKind::Object);
  EXPECT_EQ(witness.AsObject(), witness.ToJSON());
  EXPECT_EQ(witness.ToString(), R"({"name":"Ada","age":40})");
  EXPECT_EQ(witness.Value(), witness.ToString());
  EXPECT_EQ(witness.ToString(2), witness.ToJSON().dump(2));
}

TEST(JSONBasedClassTest, NodeEditsAndOtherViewsDoNothing) {
  Witness witness;
  witness.name = "Ada";
  const std::string before = witness.ToString();

  witness.Add(Json(1));
  witness.Add("name", Json("Bob"));
  EXPECT_TRUE(witness.Remove("name").IsNull());
  EXPECT_TRUE(witness.Remove(0).IsNull());

  EXPECT_EQ(witness.ToString(), before);
  EXPECT_TRUE(witness["name"].IsNull());
  EXPECT_TRUE(witness[0].IsNull());
  EXPECT_EQ(witness.Count(), 0);
  EXPECT_EQ(witness.AsInt(), 0);
  EXPECT_EQ(witness.AsDouble(), 0.0);
  EXPECT_FALSE(witness.AsBool());
  EXPECT_EQ(witness.AsArray(), nullptr);
}

TEST(JSONBasedClassTest, DefaultRecordOperations) {
  Witness witness;
  Witness other;

  EXPECT_FALSE(witness.IsSame(witness));
  EXPECT_FALSE(witness.IsSame(other));
  EXPECT_TRUE(witness.Update(other));
  EXPECT_THROW(witness.GetPageIndex("page"), Brannock::Services::NotImplementedException);
}
