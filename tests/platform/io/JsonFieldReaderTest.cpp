// The reader of outside JSON: how deep a text may nest, and how one value reads as a type.
#include "platform/io/JsonFieldReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using platform::Json;

std::string Nested(int levels, const std::string& open = "[", const std::string& close = "]") {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

TEST(JsonFieldReaderTest, ParseRefusesTextNestedPastTheLimitBeforeWalkingIt) {
  const struct {
    const char* what;
    std::string text;
    bool accepted;
  } cases[] = {
      {"64 lists", Nested(64), true},
      {"65 lists", Nested(65), false},
      {"64 levels of objects and lists", "{\"a\":" + Nested(63) + "}", true},
      {"65 levels of objects and lists", "{\"a\":" + Nested(64) + "}", false},
      {"100000 lists", Nested(100000), false},
      {"100000 objects, never closed", std::string(100000, '{'), false},
      {"brackets inside texts do not count", "[\"" + std::string(1000, '[') + "\"]", true},
      {"an escaped quote does not end a text", "[\"\\\"" + std::string(1000, '{') + "\"]", true},
      {"an escaped backslash ends before the quote", "[\"\\\\\"," + Nested(64) + "]", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const std::optional<Json> parsed = JsonFieldReader::Parse(c.text, error);
    EXPECT_EQ(parsed.has_value(), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_EQ(error, "nested deeper than 64 levels");
    }
  }
}

TEST(JsonFieldReaderTest, ParseAnswersWhyTextIsNotJson) {
  for (const char* text : {"", "{\"a\":", "[1,]", "1e400", "{\"a\":1} trailing"}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(JsonFieldReader::Parse(text, error));
    EXPECT_EQ(error.rfind("not JSON: ", 0), 0u) << error;
  }
}

TEST(JsonFieldReaderTest, AValueReadsOnlyAsATypeItFits) {
  int32_t i32 = 0;
  uint32_t u32 = 0;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  bool b = false;
  std::string s;
  EXPECT_TRUE(JsonFieldReader::Value(Json(-2147483648LL), i32));
  EXPECT_FALSE(JsonFieldReader::Value(Json(2147483648LL), i32));
  EXPECT_FALSE(JsonFieldReader::Value(Json(-1), u32));
  EXPECT_FALSE(JsonFieldReader::Value(Json(4294967296ULL), u32));
  EXPECT_TRUE(JsonFieldReader::Value(Json(-9000000000LL), i64));
  EXPECT_FALSE(JsonFieldReader::Value(Json(18446744073709551615ULL), i64));
  EXPECT_TRUE(JsonFieldReader::Value(Json(18446744073709551615ULL), u64));
  EXPECT_FALSE(JsonFieldReader::Value(Json(1.5), i32));
  EXPECT_TRUE(JsonFieldReader::Value(Json(2), f));
  EXPECT_EQ(f, 2.0f);
  EXPECT_FALSE(JsonFieldReader::Value(Json(1e300), f));
  EXPECT_TRUE(JsonFieldReader::Value(Json(1e300), d));
  EXPECT_FALSE(JsonFieldReader::Value(Json(true), i32));
  EXPECT_FALSE(JsonFieldReader::Value(Json(1), b));
  EXPECT_FALSE(JsonFieldReader::Value(Json(3), s));
  EXPECT_TRUE(JsonFieldReader::Value(Json("x"), s));
}

TEST(JsonFieldReaderTest, ARequiredFieldThatIsMissingIsAnError) {
  const Json object = {{"present", 3}};
  JsonFieldReader reader(object, "entry");
  int64_t value = 0;
  EXPECT_TRUE(reader.Required("present", value));
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(reader.Required("absent", value));
  EXPECT_EQ(reader.error(), "entry.absent: missing");
}

}  // namespace
