#pragma once
// The parts one face is made of, chosen from its seed: head shape, hair, brows and
// eyes, nose and ears, mouth, chin, and the extras each strip may carry.
#include <cstdint>
#include <string>

#include "tools/artgen/Palette.h"

namespace artgen {

struct FaceRecipe {
  // Colours (palette names).
  std::string skin, hair, cloth, iris, hat;
  // Head outline: top of the crown, roundness of the crown, handle lengths, jaw type.
  double crownTop = 8, crownRound = 18, temple = 6, cheek = 6, jawHandle = 7;
  int jaw = 0;  // 0 round, 1 square, 2 pointed, 3 wide
  // Strip 0.
  int hairStyle = 0;  // see HairPainter
  // Strip 1.
  int brows = 0, eyes = 0, glasses = 0;  // glasses: 0 none, 1 round, 2 square, 3 dark
  double gaze = 0;
  bool eyepatch = false, scar = false, bags = false;
  // Strip 2.
  int nose = 0, ears = 0;
  bool blush = false, freckles = false, mole = false, earring = false;
  // Strip 3.
  int mouth = 0, moustache = 0;  // moustache: 0 none, 1 chevron, 2 handlebar, 3 pencil
  bool goldTooth = false;
  // Strip 4.
  int beard = 0, collar = 0;  // beard: 0 none, 1 full, 2 goatee; collar: see FacePainter
  bool dimple = false;

  // Every fill in one colour and no features: the shape of a face only.
  bool silhouette = false;
  Colour silhouetteColour;

  static FaceRecipe FromSeed(uint64_t seed, bool famous);
  static FaceRecipe Silhouette(uint64_t seed, const Colour& colour);
  // The people who tell the player what they saw: a passer-by in everyday clothes, and the
  // player's partner in a police cap and uniform.
  static FaceRecipe Witness(uint64_t seed);
  static FaceRecipe Partner(uint64_t seed);

  // The colour to fill a part with: the palette colour, shaded, or the silhouette's.
  Colour Tone(const std::string& name, double shade = 0) const;
};

}  // namespace artgen
