#include "platform/core/ClassCast.h"

#include <gtest/gtest.h>

#include <string>

using platform::ClassCast;

namespace {

struct Base {
  virtual ~Base() = default;
};
struct Drawn : Base {};
struct Sprite : Drawn {};
struct Other : Base {};
struct Listed {
  virtual ~Listed() = default;
  int order = 7;
};
struct DrawnAndListed : Drawn, Listed {};

}  // namespace

TEST(ClassCastTest, AnswersAsADynamicCastDoesTheFirstTimeAndAfter) {
  Drawn drawn;
  Sprite sprite;
  Other other;
  DrawnAndListed both;
  struct Case {
    const char* name;
    Base* object;
  };
  for (int round = 0; round < 2; ++round) {  // the second round answers from what the first learnt
    for (const Case& c : {Case{"drawn", &drawn}, Case{"sprite", &sprite}, Case{"other", &other},
                          Case{"drawn and listed", &both}, Case{"none", nullptr}}) {
      SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
      EXPECT_EQ(ClassCast::To<Drawn>(c.object), dynamic_cast<Drawn*>(c.object));
      EXPECT_EQ(ClassCast::To<Sprite>(c.object), dynamic_cast<Sprite*>(c.object));
      EXPECT_EQ(ClassCast::To<Listed>(c.object), dynamic_cast<Listed*>(c.object)) << "a cast across to a second base";
    }
  }
  EXPECT_EQ(ClassCast::To<Listed>(static_cast<Base*>(&both))->order, 7);
}
