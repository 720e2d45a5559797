#include "ui/AutoAnimateTextColor.h"

#include "ui/Interpolation.h"

void AutoAnimateTextColor::Update() {
  if (!text || colors.size() < 2) return;
  text->color = platform::Color::Lerp(colors[0], colors[1], Tarvel::Helpers::LoopingCurveFactor(curve, speed));
}
