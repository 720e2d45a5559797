/*
 * Turns a seed into the full set of choices for one face. FromSeed takes them from one random
 * sequence in a fixed order, so adding, removing or moving a draw changes the faces that existing
 * seeds give. The other makers start from its result and overwrite fields, which leaves the
 * remaining choices as the seed set them.
 */
#include "tools/artgen/FaceRecipe.h"

#include "tools/artgen/Rng.h"

namespace artgen {

FaceRecipe FaceRecipe::FromSeed(uint64_t seed, bool famous) {
  Rng rng(seed);
  FaceRecipe f;
  f.skin = rng.Pick(Palette::SkinTones());
  f.hair = rng.Pick(Palette::HairColours());
  f.cloth = rng.Pick(Palette::ClothColours());
  f.hat = rng.Pick(Palette::ClothColours());
  f.iris = rng.Pick(std::vector<std::string>{"blue", "green_dark", "brown", "teal", "hair_brown"});
  f.crownTop = rng.Range(9.0, 12.0);
  f.crownRound = rng.Range(14.0, 21.0);
  f.temple = rng.Range(4.0, 8.0);
  f.cheek = rng.Range(5.0, 9.0);
  f.jawHandle = rng.Range(5.0, 10.0);
  f.jaw = rng.Below(4);

  // Famous culprits wear their trademarks more often: hats, dark glasses, scars, gold.
  const double flair = famous ? 0.35 : 0.0;
  // Styles 8 to 10 are picked with chance 0.2, or 0.55 for the famous; otherwise one of 0 to 7.
  f.hairStyle = rng.Chance(0.2 + flair) ? 8 + rng.Below(3) : rng.Below(8);
  f.brows = rng.Below(7);
  f.eyes = rng.Below(6);
  f.gaze = rng.Range(-1.0, 1.0);
  f.glasses = rng.Chance(0.25 + flair) ? 1 + rng.Below(3) : 0;
  // The patch is tried only without glasses, so the two never occur together. For the famous its
  // chance is 0.06 + 0.35 / 3, about 0.18.
  f.eyepatch = f.glasses == 0 && rng.Chance(0.06 + flair / 3);
  f.scar = rng.Chance(0.12 + flair);
  f.bags = rng.Chance(0.2);

  f.nose = rng.Below(6);
  f.ears = rng.Below(2);
  f.blush = rng.Chance(0.3);
  f.freckles = rng.Chance(0.15);
  f.mole = rng.Chance(0.12);
  f.earring = rng.Chance(0.12 + flair / 2);

  f.mouth = rng.Below(8);
  f.moustache = rng.Chance(0.25 + flair / 2) ? 1 + rng.Below(3) : 0;
  f.goldTooth = rng.Chance(0.06 + flair / 2);

  f.beard = rng.Chance(0.22) ? 1 + rng.Below(2) : 0;
  f.collar = rng.Below(5);
  f.dimple = rng.Chance(0.2);
  return f;
}

// Has the same shape as FromSeed(seed, false), as only the colouring fields change.
FaceRecipe FaceRecipe::Silhouette(uint64_t seed, const Colour& colour) {
  FaceRecipe f = FromSeed(seed, false);
  f.silhouette = true;
  f.silhouetteColour = colour;
  return f;
}

FaceRecipe FaceRecipe::Witness(uint64_t seed) {
  FaceRecipe f = FromSeed(seed, false);
  // Nothing of a culprit's marks: no prison shirt, patch or scar.
  if (f.collar == 4) f.collar = 2;
  f.eyepatch = false;
  f.scar = false;
  f.goldTooth = false;
  return f;
}

FaceRecipe FaceRecipe::Partner(uint64_t seed) {
  FaceRecipe f = Witness(seed);
  f.hairStyle = 9;  // a cap with its brim
  f.hat = "navy";
  f.cloth = "blue";
  f.collar = 3;  // shirt and tie of the uniform
  // Dark glasses are taken off, while round and square ones stay.
  f.glasses = f.glasses == 3 ? 0 : f.glasses;
  return f;
}

Colour FaceRecipe::Tone(const std::string& name, double shade) const {
  // Ignores both name and shade, so overlapping parts merge into one flat shape.
  if (silhouette) return silhouetteColour;
  const Colour colour = Palette::Get(name);
  return shade == 0 ? colour : colour.Shade(shade);
}

}  // namespace artgen
