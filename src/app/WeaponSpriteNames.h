#pragma once
// The weapon pictures of the mugshot minigame, by index; a value's name is the resource path
// of its picture.
#include <string>

enum class WeaponSpriteNames {
  ak_47, anchor, barley_sugar, baseball, book, branch, chainsaw, chair_leg, chalk, chandelier,
  chandelier_1, circular_saw, claws, cleaver, crossbow, crowbar, evil_baseball, film_roll,
  fireman_axe, fishing_rod, gas_hose, glass_shard, guitar, hacksaw, ham, ham_eaten, hammer,
  joker_gun, keys, knife, lightsaber, machine_gun, magic_wand, magnetic_card, match,
  milk_bottle, mushroom, pen, penknife, pitchfork, poison, red_pen, revolver, saw, scalpel,
  shotgun, small_nuclear_bomb, smartphone, spoon, stethoscope, suction_cup, swordfish, tnt,
  tractor, trumpet, vampire_teeth, viking_axe, wood_hammer
};

constexpr int kWeaponSpriteNameCount = 58;

// The value's name ("ak_47"); an index with no value is written as its decimal digits.
std::string WeaponSpriteName(int index);
