/*
 * Turns colour names and hex strings into Colour values and holds the lists that pictures pick
 * from. Get relies on Find, which sends anything starting with '#' to ParseHex and looks up the
 * rest in the table built by Named. The pick lists hold names, not colours, so each entry must
 * also exist in that table or Get will throw when it is used. The tables are function statics,
 * built on first use, and the references returned stay valid while the program runs.
 */
#include "tools/artgen/Palette.h"

#include <stdexcept>
#include <utility>

namespace artgen {
namespace {

// Takes 0xRRGGBB and gives an opaque colour with channels from 0 to 1; 0x2B2D42 has red 43 / 255,
// about 0.169.
Colour Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1.0};
}

// Keys are matched exactly, including case, and the first match wins. Note that "black" is a dark
// blue-grey here, not zero in every channel.
const std::vector<std::pair<std::string, Colour>>& Named() {
  static const std::vector<std::pair<std::string, Colour>> colours = {
      {"ink", Hex(0x2B2D42)},        {"white", Hex(0xFFFFFF)},         {"cream", Hex(0xFFF4E0)},
      {"paper", Hex(0xF4EBD9)},      {"grey_light", Hex(0xD9DEE3)},    {"grey", Hex(0xA7B1BA)},
      {"grey_dark", Hex(0x6B7683)},  {"steel", Hex(0xC5CED6)},         {"steel_dark", Hex(0x8C99A6)},
      {"black", Hex(0x3A3D4E)},      {"wood", Hex(0xC68A55)},          {"wood_dark", Hex(0x8C5A33)},
      {"red", Hex(0xE5514A)},        {"red_dark", Hex(0xB23A36)},      {"orange", Hex(0xF28F3B)},
      {"yellow", Hex(0xFFD166)},     {"gold", Hex(0xF4B942)},          {"gold_dark", Hex(0xC98B1E)},
      {"green", Hex(0x6BBF59)},      {"green_dark", Hex(0x3E8E41)},    {"teal", Hex(0x2EC4B6)},
      {"blue", Hex(0x4A90E2)},       {"blue_dark", Hex(0x2D5FA8)},     {"navy", Hex(0x243B6B)},
      {"purple", Hex(0x8E6CCF)},     {"purple_dark", Hex(0x5E4596)},   {"pink", Hex(0xF49CBB)},
      {"brown", Hex(0x8D5B3C)},      {"blush", Hex(0xF29A8E)},         {"sky", Hex(0xA8DADC)},
      {"bronze", Hex(0xC47F45)},     {"silver", Hex(0xCBD3DB)},        {"skin_1", Hex(0xFDE0C5)},
      {"skin_2", Hex(0xF5C9A0)},     {"skin_3", Hex(0xE2A777)},        {"skin_4", Hex(0xC68456)},
      {"skin_5", Hex(0x9A5E3A)},     {"skin_6", Hex(0x6E4127)},        {"hair_black", Hex(0x2F2A33)},
      {"hair_brown", Hex(0x6B4226)}, {"hair_chestnut", Hex(0x9C5B2E)}, {"hair_blond", Hex(0xE8C268)},
      {"hair_red", Hex(0xC8553D)},   {"hair_grey", Hex(0xB9B9C3)},     {"hair_white", Hex(0xEDEDED)},
  };
  return colours;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The caller has already checked the leading '#', so reading starts at index 1. The allowed
// lengths, 7 and 9, leave whole pairs of digits, which keeps text[i + 1] in range. Without a
// fourth pair alpha stays 1; "#ff000080" gives red 1 and alpha 128 / 255, about 0.5. On failure
// out is left untouched.
bool ParseHex(std::string_view text, Colour& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  double channels[4] = {0, 0, 0, 1};
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = (hi * 16 + lo) / 255.0;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace

Colour Colour::Shade(double amount) const {
  const double target = amount > 0 ? 1.0 : 0.0;
  const double t = amount > 0 ? amount : -amount;
  return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
}

bool Palette::Find(std::string_view name, Colour& out) {
  if (!name.empty() && name[0] == '#') return ParseHex(name, out);
  for (const auto& [key, colour] : Named()) {
    if (key == name) {
      out = colour;
      return true;
    }
  }
  return false;
}

Colour Palette::Get(std::string_view name) {
  Colour colour;
  if (!Find(name, colour)) throw std::runtime_error("unknown colour '" + std::string(name) + "'");
  return colour;
}

const Colour& Palette::Ink() {
  static const Colour ink = Get("ink");
  return ink;
}

const std::vector<std::string>& Palette::SkinTones() {
  static const std::vector<std::string> tones = {"skin_1", "skin_2", "skin_3", "skin_4", "skin_5", "skin_6"};
  return tones;
}

const std::vector<std::string>& Palette::HairColours() {
  // "hair_black" is listed twice, so an even pick returns it two times in eight.
  static const std::vector<std::string> hair = {"hair_black", "hair_brown", "hair_chestnut", "hair_blond",
                                                "hair_red",   "hair_grey",  "hair_white",    "hair_black"};
  return hair;
}

const std::vector<std::string>& Palette::ClothColours() {
  static const std::vector<std::string> cloth = {"red",    "orange", "green", "teal",  "blue", "navy",
                                                 "purple", "black",  "grey",  "brown", "pink", "yellow"};
  return cloth;
}

const std::vector<std::string>& Palette::CardColours() {
  // Rng::Pick chooses by index, so changing the order or length of a list changes the colours that
  // existing seeds get.
  static const std::vector<std::string> cards = {"blue", "teal", "purple", "orange", "red", "green", "navy", "pink"};
  return cards;
}

}  // namespace artgen
