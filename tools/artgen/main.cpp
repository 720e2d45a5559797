// Draws every picture of the catalogue into the assets folder.
//   artgen --catalog catalog.json --out <assets dir> [--faces <manifest.json>]
//          [--overrides <dir>] [--stamp <file>] [--only <path prefix>]
// A file <overrides>/<path>.png is copied in place of the drawn picture, so finished
// art can replace any generated picture without touching code.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/artgen/AssetCatalog.h"
#include "tools/artgen/BadgePainter.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/DnaPainter.h"
#include "tools/artgen/FacePicture.h"
#include "tools/artgen/FingerprintPainter.h"
#include "tools/artgen/OfferCardPainter.h"
#include "tools/artgen/ShapeDrawing.h"
#include "tools/artgen/TornPaperPainter.h"

namespace fs = std::filesystem;
using artgen::CatalogPicture;

namespace {

// An empty field means the option was not given. Only catalog and out must be filled; the code
// that uses the others takes empty as switched off.
struct Options {
  std::string catalog, out, faces, overrides, stamp, only;
};

// Reads the words in pairs, a key and then its value, so argv[1] and argv[2] make the first
// option. A key given twice keeps its last value, and an unknown key throws.
Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--catalog")
      o.catalog = value;
    else if (key == "--out")
      o.out = value;
    else if (key == "--faces")
      o.faces = value;
    else if (key == "--overrides")
      o.overrides = value;
    else if (key == "--stamp")
      o.stamp = value;
    else if (key == "--only")
      o.only = value;
    else
      throw std::runtime_error("unknown option " + key);
  }
  if (o.catalog.empty() || o.out.empty()) throw std::runtime_error("usage: artgen --catalog <file> --out <dir> ...");
  return o;
}

// Draws one picture; a face also answers its measurements.
nlohmann::ordered_json Paint(artgen::Canvas& canvas, const CatalogPicture& picture) {
  if (picture.kind == "face") {
    // The seed gives a recipe first, which the witness and partner variants then replace with
    // their own. Any other variant keeps it, and "famous" differs just by the flag passed here.
    artgen::FaceRecipe recipe = artgen::FaceRecipe::FromSeed(picture.seed, picture.variant == "famous");
    if (picture.variant == "witness") recipe = artgen::FaceRecipe::Witness(picture.seed);
    if (picture.variant == "partner") recipe = artgen::FaceRecipe::Partner(picture.seed);
    return artgen::FacePicture::Paint(canvas, recipe, picture.path);
  }
  if (picture.kind == "dna") {
    artgen::DnaPainter::Draw(canvas, picture.seed);
  } else if (picture.kind == "fingerprint") {
    artgen::FingerprintPainter::Draw(canvas, picture.seed);
  } else if (picture.kind == "offer") {
    artgen::OfferCardPainter::Draw(canvas, picture.seed, picture.variant == "secret");
  } else if (picture.kind == "badge") {
    artgen::BadgePainter::Draw(canvas, picture.number);
  } else if (picture.kind == "torn") {
    artgen::TornPaperPainter::Draw(canvas, picture.variant, picture.number);
  } else if (picture.kind == "drawing") {
    artgen::ShapeDrawing(canvas).Draw(picture.drawing);
  } else {
    throw std::runtime_error("no painter for kind '" + picture.kind + "'");
  }
  // Null tells Run that there are no measurements to add to the faces manifest.
  return nullptr;
}

void WriteText(const std::string& file, const std::string& text) {
  if (file.empty()) return;
  fs::create_directories(fs::path(file).parent_path());
  std::ofstream(file) << text;
}

int Run(const Options& options) {
  const auto pictures = artgen::AssetCatalog::Load(options.catalog);
  nlohmann::ordered_json faces = nlohmann::ordered_json::array();
  int drawn = 0, copied = 0;
  for (const CatalogPicture& picture : pictures) {
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a prefix test: "a/" keeps "a/b" but skips "c/a/b".
    if (!options.only.empty() && picture.path.rfind(options.only, 0) != 0) continue;
    const fs::path target = fs::path(options.out) / (picture.path + ".png");
    fs::create_directories(target.parent_path());
    const fs::path replacement = fs::path(options.overrides) / (picture.path + ".png");
    // The empty test matters: without a folder, replacement would be a path relative to the
    // working directory and could pick up an unrelated file. A copied picture never reaches Paint,
    // so it adds nothing to the faces manifest.
    if (!options.overrides.empty() && fs::is_regular_file(replacement)) {
      fs::copy_file(replacement, target, fs::copy_options::overwrite_existing);
      ++copied;
      continue;
    }
    artgen::Canvas canvas(picture.width, picture.height);
    // Painters do not know which picture they are drawing for, so its path is put before their
    // message here. The rethrow ends the whole run at the first failure.
    try {
      nlohmann::ordered_json measured = Paint(canvas, picture);
      if (!measured.is_null()) faces.push_back(std::move(measured));
    } catch (const std::exception& e) {
      throw std::runtime_error(picture.path + ": " + e.what());
    }
    if (!canvas.WritePng(target.string())) throw std::runtime_error("cannot write " + target.string());
    ++drawn;
  }
  // A run limited by --only has measured just some of the faces, so it leaves the manifest alone
  // rather than overwrite it with a partial list.
  if (options.only.empty()) WriteText(options.faces, faces.dump(1));
  std::printf("artgen: %d pictures drawn, %d copied from finished art, into %s\n", drawn, copied, options.out.c_str());
  // Written last, so a run that throws on any picture leaves the stamp untouched.
  WriteText(options.stamp, std::to_string(drawn + copied) + "\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Stays 1 unless Run returns, so any exception gives a failing exit code.
  int status = 1;
  try {
    status = Run(ParseOptions(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
  }
  // Give back the font caches, so that a leak check of the build sees only our own memory.
  cairo_debug_reset_static_data();
  // Comes after cairo's reset because cairo's font caches hold fontconfig objects. The canvases
  // were local to Run and are already gone, as that reset needs.
  FcFini();
  return status;
}
