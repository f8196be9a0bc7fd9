#pragma once

#include "assets/kit/Icons.h"
#include "assets/kit/Theme.h"
#include "common/Nombres.h"
#include "scene/TextField.h"

// The few things that every picture is made of. Those that return a piece add it as a named child,
// centred on its own origin; the others only draw.
namespace pof::kit {

/// A card with round corners and a soft shadow.
void panel(Piece& piece, const Rect& rect, Color color = blanc, double radius = 24);
/// A deep ink board, for what is drawn in white or tinted in the palette's colours.
void board(Piece& piece, const Rect& rect, double radius = 20);
/// A flat rounded area inside a card.
void well(Piece& piece, const Rect& rect, Color color = theme::mist, double radius = 16);
/// Text that no code changes.
TextField& label(Piece& piece, std::string text, const Rect& area, const TextStyle& style);

/// The body of something to press, with its darker lower edge. Returns its upper face.
Rect keycap(Piece& piece, const Rect& rect, Color color, double radius = 18);
/// A word, an icon, or both, in the colour that reads on a face of that colour.
void buttonContent(Piece& piece, const Rect& face, Color color, const std::string& text, Icon icon);
/// A keycap with a word, an icon, or both.
void buttonFace(Piece& piece, const Rect& rect, Color color, const std::string& text, Icon icon = Icon::None);
Piece& button(Piece& parent, std::string name, const Rect& rect, Color color, const std::string& text,
              Icon icon = Icon::None);
/// Frame k of a row of options marks its child `racine`k as chosen, on that child's frame 2, and shows the
/// others on frame 1. Each child shows one face at a time, so that none shows through another as it fades.
void chosenOnFrames(Piece& row, const std::string& racine, int count);
/// The main action of a question.
Piece& validateButton(Piece& parent, std::string name, const Rect& rect);

/// A white sheet for tick boxes, under an ink heading on which text is white.
void tickSheet(Piece& piece, const Rect& rect, double headingHeight);
/// A line to tick, with its origin at the centre of its little square `fond`. The tick `coche` is hidden,
/// and the label `val` is empty. The label takes the square's tints, and the bright ones do not read on
/// white: the dark `plaque`, hidden too, is there to show behind them.
Piece& tickBox(Piece& parent, std::string name, Point position, Size size, double fontSize = 22);

/// A numerator above a denominator. Returns its width.
double fraction(Piece& piece, const std::string& numerator, const std::string& denominator, Point centre,
                const TextStyle& style);

Path starOutline(Point centre, double radius);
/// A row of grey stars, each under a gold one named `s1`, `s2`... whose natural size is `size`.
Piece& stars(Piece& parent, std::string name, Point centre, int count, double size, double pitch);

/// A green disc with a tick, or a red one with a cross.
void verdictBadge(Piece& piece, Point centre, double diameter, bool right);
/// A pale green card, or a pale red one, with nothing on it.
void verdictFrame(Piece& piece, const Rect& rect, bool right);
/// The card of a correction, with its badge on the left and the hint to go on.
/// Returns the area left for its text.
Rect correctionCard(Piece& piece, const Rect& rect, bool right, double hintSize = 18);
/// The verdict in words, in its colour.
void verdictTitle(Piece& piece, const Rect& area, bool right, double size);
/// The whole card of a right answer.
void bravoCard(Piece& piece, const Rect& rect, double hintSize = 18);
/// "Touche l'écran pour continuer."
void tapHint(Piece& piece, const Rect& area, double size = 18);

} // namespace pof::kit
