#pragma once
// Ease curves for tweens: each maps the elapsed fraction t of a tween (0 at its start, 1 at its
// end) to the fraction of the change to apply. Every ease starts exactly at 0 and ends exactly
// at 1, so a finished tween lands on its target.
namespace platform {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased fraction for t, which is held to [0, 1].
float EaseValue(Ease ease, float t);

// As above, with the shape of the elastic eases chosen: `amplitude` is the height of the
// overshoot as a fraction of the change (values below 1 count as 1) and `period` the length of
// one swing as a fraction of the tween (0 picks 0.3, or 0.45 for InOutElastic). The other eases
// ignore both.
float EaseValue(Ease ease, float t, float amplitude, float period);

// The shape of a punch: the offset, as a fraction of the punch, at fraction t of its duration.
//   Punch(t) = (1 - t) * w(sin(2 * pi * vibrato * t)),  where w(x) = x for x >= 0, elasticity * x below 0
// It is a sine of `vibrato` full swings (at least 1) under a linear decay, so it starts and ends
// at 0 and each swing is smaller than the last. `elasticity` (held to [0, 1]) scales the swings
// back past the start: 0 swings only between the start and the punch, 1 as far back as forward.
float Punch(float t, int vibrato, float elasticity);

}  // namespace platform
