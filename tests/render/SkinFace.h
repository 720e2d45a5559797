#pragma once
// The face of a generated skin picture: the colour in the middle of the picture, where a
// button's label or a plate's title sits. Tests that look for a skin on screen, or weigh a
// label against it, read it here from the picture the game draws, so a new shade of a skin
// needs no second edit in the tests.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Color32.h"
#include "platform/render/PixelBuffer.h"
#include "platform/sdl/SdlImageLoader.h"

namespace skintest {

// `skin` is the name under ui/ ("button_blue", "title_bar" ...); transparent black when the
// picture is missing, with a failure.
inline platform::Color32 FaceOf(const std::string& skin) {
  const std::string file = std::string(DETECTIVE_BINARY_DIR) + "/assets/ui/" + skin + ".png";
  platform::SdlImageLoader loader;
  const platform::PixelBuffer picture = loader.Load(file);
  if (picture.width() == 0) {
    ADD_FAILURE() << "no picture " << file;
    return {};
  }
  return picture.At(picture.width() / 2, picture.height() / 2);
}

}  // namespace skintest
