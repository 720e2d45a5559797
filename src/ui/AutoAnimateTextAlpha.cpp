#include "ui/AutoAnimateTextAlpha.h"

#include "ui/Interpolation.h"

void AutoAnimateTextAlpha::Start() {
  if (text) currentColor = text->color;
}

void AutoAnimateTextAlpha::Update() {
  if (!text || alphas.size() < 2) return;
  const float alpha = Tarvel::Helpers::Lerp(alphas[0], alphas[1], Tarvel::Helpers::LoopingCurveFactor(curve, speed));
  text->color = currentColor.WithAlpha(alpha);
}
