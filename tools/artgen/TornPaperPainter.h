#pragma once
// The puzzle's torn documents: a letter or a photograph drawn whole, then torn into a grid
// of pieces along ragged edges. Picture n (row by row from the top left) is one piece at the
// size of its cell plus a margin for the rags, on a clear background; the picture numbered
// past the last piece is the guide: the whole document faint, with the tears dashed, showing
// where the pieces go. Two neighbours share each tear exactly, so the pieces fit.
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

class TornPaperPainter {
 public:
  // The grid, in pixels of the pictures (the game shows them at 96 pixels a unit).
  static constexpr int kColumns = 2;
  static constexpr int kRows = 3;
  static constexpr int kCell = 144;
  static constexpr int kMargin = 12;
  static constexpr int kPieceSize = kCell + 2 * kMargin;

  // `document` is "letter" or "photo".
  static void Draw(Canvas& canvas, const std::string& document, int number);

 private:
  static void DrawDocument(Canvas& canvas, const std::string& document);
  static void DrawLetter(Canvas& canvas);
  static void DrawPhoto(Canvas& canvas);
  static void DrawPiece(Canvas& canvas, const Canvas& whole, int piece);
  static void DrawGuide(Canvas& canvas, const Canvas& whole);
  // The outline of a cell's piece, in pixels of the whole document.
  static std::vector<double> PieceOutline(int column, int row);
};

}  // namespace artgen
