#pragma once
// The list of every picture the game loads, read from catalog.json (and the drawing
// files it names) and expanded into one entry per file. The generator draws from it;
// the checks of the game's references read the same list.
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {

struct CatalogPicture {
  std::string path;     // resource path, without ".png", relative to the assets folder
  std::string kind;     // which painter draws it: face, dna, fingerprint, offer, badge, torn, drawing
  std::string variant;  // a painter's sub-style, may be empty
  int number = 0;       // the {n} of the pattern it came from
  int width = 0;
  int height = 0;
  uint64_t seed = 0;               // the group's seed plus the number
  nlohmann::ordered_json drawing;  // the shapes of a "drawing" picture
};

class AssetCatalog {
 public:
  // Reads the catalogue; throws std::runtime_error naming the file and the fault.
  static std::vector<CatalogPicture> Load(const std::string& catalogFile) {
    const nlohmann::ordered_json root = ReadJson(catalogFile);
    const std::string folder = FolderOf(catalogFile);
    std::vector<CatalogPicture> pictures;
    for (const auto& group : root.at("pictures")) {
      if (group.contains("drawings")) {
        ExpandDrawings(group, ReadJson(folder + group.at("drawings").get<std::string>()), pictures);
      } else {
        ExpandPattern(group, pictures);
      }
    }
    return pictures;
  }

  // "level_preview_{n:3}" with 7 -> "level_preview_007"; "{n}" takes the number as it is.
  static std::string FormatPath(const std::string& pattern, int number) {
    const size_t open = pattern.find("{n");
    if (open == std::string::npos) return pattern;
    const size_t close = pattern.find('}', open);
    if (close == std::string::npos) throw std::runtime_error("unclosed {n in '" + pattern + "'");
    size_t width = 0;
    if (pattern[open + 2] == ':') width = std::stoul(pattern.substr(open + 3, close - open - 3));
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return pattern.substr(0, open) + digits + pattern.substr(close + 1);
  }

 private:
  static nlohmann::ordered_json ReadJson(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    try {
      return nlohmann::ordered_json::parse(in);
    } catch (const nlohmann::json::exception& e) {
      throw std::runtime_error(file + ": " + e.what());
    }
  }

  static std::string FolderOf(const std::string& file) {
    const size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
  }

  static CatalogPicture Base(const nlohmann::ordered_json& group) {
    CatalogPicture p;
    p.kind = group.value("kind", std::string("drawing"));
    p.variant = group.value("variant", std::string());
    const auto& size = group.at("size");
    p.width = size.at(0).get<int>();
    p.height = size.at(1).get<int>();
    p.seed = group.value("seed", uint64_t{0});
    return p;
  }

  static void ExpandPattern(const nlohmann::ordered_json& group, std::vector<CatalogPicture>& out) {
    const std::string pattern = group.at("path").get<std::string>();
    const CatalogPicture base = Base(group);
    for (const auto& range : group.at("numbers")) {
      for (int n = range.at(0).get<int>(); n <= range.at(1).get<int>(); ++n) {
        CatalogPicture p = base;
        p.path = FormatPath(pattern, n);
        p.number = n;
        p.seed = base.seed + static_cast<uint64_t>(n);
        out.push_back(std::move(p));
      }
    }
  }

  // Every member of a drawing file is one picture named by its key; a member may
  // carry its own "size" and "variant".
  static void ExpandDrawings(const nlohmann::ordered_json& group, const nlohmann::ordered_json& drawings,
                             std::vector<CatalogPicture>& out) {
    const std::string prefix = group.value("prefix", std::string());
    const CatalogPicture base = Base(group);
    for (const auto& [name, drawing] : drawings.items()) {
      CatalogPicture p = base;
      p.kind = "drawing";
      p.path = prefix + name;
      if (drawing.is_object() && drawing.contains("size")) {
        p.width = drawing["size"].at(0).get<int>();
        p.height = drawing["size"].at(1).get<int>();
      }
      p.drawing = drawing;
      out.push_back(std::move(p));
    }
  }
};

}  // namespace artgen
