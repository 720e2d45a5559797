#include "services/JSONNode.h"

#include <gtest/gtest.h>

#include <memory>

#include "services/JSONObjectClass.h"

using Brannock::Libs::JSON::JSONNode;
using Brannock::Libs::JSON::JSONNodeKind;
using Brannock::Libs::JSON::JSONObjectClass;
using platform::Json;

namespace {

class Clue : public JSONObjectClass {
 public:
  void Init(const Json& json) override { label = json.value("label", ""); }
  Json ToJSON() const override { return {{"label", label}}; }
  std::string label;
};

}  // namespace

TEST(JSONNodeTest, PlainDocumentsComeBackUnchangedAndInOrder) {
  const Json document = Json::parse(R"({"z":[1,{"b":true,"a":null}],"y":"text","x":2.5})");

  EXPECT_EQ(JSONNode(document).ToJson().dump(), document.dump());
}

TEST(JSONNodeTest, KindsOfNodes) {
  struct Case {
    Json json;
    JSONNodeKind kind;
  };
  const Case cases[] = {{Json(), JSONNodeKind::Null},         {Json::object(), JSONNodeKind::Object},
                        {Json::array(), JSONNodeKind::Array}, {Json("a"), JSONNodeKind::String},
                        {Json(3), JSONNodeKind::Number},      {Json(true), JSONNodeKind::Boolean}};
  for (const Case& test : cases) EXPECT_EQ(JSONNode(test.json).Kind(), test.kind) << test.json.dump();

  EXPECT_EQ(JSONNode(std::make_shared<Clue>()).Kind(), JSONNodeKind::Object);
  EXPECT_TRUE(JSONNode(std::shared_ptr<Clue>()).IsNull());
}

TEST(JSONNodeTest, ARecordInADocumentIsWrittenAsItsJSON) {
  JSONNode document(Json::parse(R"({"found":[0,1],"count":2})"));
  auto clue = std::make_shared<Clue>();
  clue->label = "knife";
  (*(*document.AsMembers())[0].second.AsArray())[1] = JSONNode(clue);

  EXPECT_EQ(document.ToJson().dump(), R"({"found":[0,{"label":"knife"}],"count":2})");
  EXPECT_EQ((*(*document.AsMembers())[0].second.AsArray())[1].AsRecord(), clue);
}

TEST(JSONNodeTest, ReadAsAnObject) {
  auto clue = std::make_shared<Clue>();
  clue->label = "rope";

  EXPECT_EQ(JSONNode(clue).AsObject(), clue->ToJSON());
  EXPECT_EQ(JSONNode(Json{{"a", 1}}).AsObject(), (Json{{"a", 1}}));
  EXPECT_TRUE(JSONNode(Json::array({1})).AsObject().is_null());
  EXPECT_TRUE(JSONNode(Json("a")).AsObject().is_null());
  EXPECT_EQ(JSONNode(clue).AsMembers(), nullptr) << "a record has no members of its own";
}
