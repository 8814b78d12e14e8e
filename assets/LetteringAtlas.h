#pragma once

// The skin's own lettering for the button captions: bold capitals of 8 points
// at 96 dpi, drawn by the art generator as coverage masks in one row of cells,
// one cell per character in the order below. The program lays captions out
// from it; the generator and the checker draw and check it.
namespace LetteringAtlas {

constexpr char Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int CharacterCount = sizeof(Characters) - 1;
constexpr char Picture[] = ":/assets/lettering.png";

// In pixels at 1x; the double-size atlas doubles every figure.
constexpr int CellWidth = 13;
constexpr int CellHeight = 10;
constexpr int InkLeft = 1;   // a glyph's ink starts this far into its cell
constexpr int CapTop = 1;    // the first row of a capital
constexpr int CapHeight = 8; // capitals sit on the row below CapTop + CapHeight - 1
constexpr int LetterGap = 1; // free columns between two letters
constexpr int SpaceWidth = 3;

} // namespace LetteringAtlas
