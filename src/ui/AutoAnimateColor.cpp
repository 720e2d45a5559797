#include "ui/AutoAnimateColor.h"

#include "ui/Interpolation.h"

void AutoAnimateColor::Update() {
  if (!img || colors.size() < 2) return;
  img->color = platform::Color::Lerp(colors[0], colors[1], Tarvel::Helpers::LoopingCurveFactor(curve, speed));
}
