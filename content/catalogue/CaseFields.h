#pragma once
// Field readers the case files share beyond the strict reader's own: a picture that must
// exist among the game's pictures, a point on the crime scene, an index within a range.
// Each records its error on the reader, as the reader's own fields do.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/io/JsonFieldReader.h"

namespace content {

class CaseFields {
 public:
  // Whether the game can show the picture at this resource path.
  static bool PictureExists(const std::string& path);
  // From the first call to the second, whether each picture file exists is asked of the disk
  // once: checking the whole catalogue asks for the same backgrounds and props again and again.
  static void RememberPictureFiles();
  static void ForgetPictureFiles();
  // Meanwhile, the pictures asked for since the last call, each with its answer.
  static std::vector<std::pair<std::string, bool>> TakeAskedPictures();

  static bool Picture(JsonFieldReader& fields, std::string_view key, std::string& out);
  static bool Pictures(JsonFieldReader& fields, std::string_view key, std::vector<std::string>& out);
  // Written as [x, y], in world units.
  static bool Point(JsonFieldReader& fields, std::string_view key, glm::vec2& out);
  // An index of a list of `count` things.
  static bool Index(JsonFieldReader& fields, std::string_view key, int32_t count, int32_t& out);

  // The value of an enumeration numbered 0 to kCount - 1 whose name is `name`, for the
  // reader's `Name` field.
  template <class E, std::string (*NameOf)(E), int kCount>
  static std::optional<E> FromName(std::string_view name) {
    for (int i = 0; i < kCount; ++i) {
      if (NameOf(static_cast<E>(i)) == name) return static_cast<E>(i);
    }
    return std::nullopt;
  }
};

}  // namespace content
