#include "app/WeaponSpriteNames.h"

#include <array>

namespace {

constexpr std::array<const char*, kWeaponSpriteNameCount> kNames = {
    "ak_47",
    "anchor",
    "barley_sugar",
    "baseball",
    "book",
    "branch",
    "chainsaw",
    "chair_leg",
    "chalk",
    "chandelier",
    "chandelier_1",
    "circular_saw",
    "claws",
    "cleaver",
    "crossbow",
    "crowbar",
    "evil_baseball",
    "film_roll",
    "fireman_axe",
    "fishing_rod",
    "gas_hose",
    "glass_shard",
    "guitar",
    "hacksaw",
    "ham",
    "ham_eaten",
    "hammer",
    "joker_gun",
    "keys",
    "knife",
    "lightsaber",
    "machine_gun",
    "magic_wand",
    "magnetic_card",
    "match",
    "milk_bottle",
    "mushroom",
    "pen",
    "penknife",
    "pitchfork",
    "poison",
    "red_pen",
    "revolver",
    "saw",
    "scalpel",
    "shotgun",
    "small_nuclear_bomb",
    "smartphone",
    "spoon",
    "stethoscope",
    "suction_cup",
    "swordfish",
    "tnt",
    "tractor",
    "trumpet",
    "vampire_teeth",
    "viking_axe",
    "wood_hammer",
};

static_assert(static_cast<int>(WeaponSpriteNames::wood_hammer) == kWeaponSpriteNameCount - 1);

}  // namespace

std::string WeaponSpriteName(int index) {
  if (index < 0 || index >= kWeaponSpriteNameCount) return std::to_string(index);
  return kNames[static_cast<size_t>(index)];
}
