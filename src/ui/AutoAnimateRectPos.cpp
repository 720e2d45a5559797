#include "ui/AutoAnimateRectPos.h"

#include "ui/Interpolation.h"

void AutoAnimateRectPos::Update() {
  if (!rect || poses.size() < 2) return;
  rect->SetAnchoredPosition(
      Tarvel::Helpers::Lerp(poses[0], poses[1], Tarvel::Helpers::LoopingCurveFactor(curve, speed)));
}
