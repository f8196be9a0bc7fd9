/*
 * Draws a one-colour sign from short vector outlines. Each case describes its shape on a 20-unit
 * square around the origin, and four small helpers move it to `centre`, scale it, and stroke or
 * fill it, so that line widths keep their proportion to the size.
 */
#include "assets/kit/Icons.h"

namespace pof::kit {

// Each sign is drawn in a square from -10 to 10.
void icon(Piece& piece, Icon icon, Point centre, double size, Color color) {
    const double scale = size / 20;
    const auto trace = [&](const Path& path) {
        piece.stroke(path.placed(centre, scale), color, 3.6 * scale);
    };
    const auto thin = [&](const Path& path) { piece.stroke(path.placed(centre, scale), color, 2 * scale); };
    const auto fill = [&](const Path& path) { piece.fill(path.placed(centre, scale), color); };
    // The outline on top of the fill makes the shape grow by 1 unit all round, so the coordinates
    // of these signs stay short of the square's edges.
    const auto rounded = [&](const Path& path) {
        fill(path);
        thin(path);
    };

    // There is no `default`, so a compiler that checks switches on enums can point out a sign
    // without a case.
    switch (icon) {
    case Icon::None: break;
    case Icon::Tick: trace(outline("M-8 0.5 L-2.5 6 L8 -6")); break;
    case Icon::Cross: trace(outline("M-6.5 -6.5 L6.5 6.5 M6.5 -6.5 L-6.5 6.5")); break;
    case Icon::Back: trace(outline("M8 0 L-8 0 M-1 -7 L-8 0 L-1 7")); break;
    case Icon::Next: trace(outline("M-8 0 L8 0 M1 -7 L8 0 L1 7")); break;
    case Icon::Plus: trace(outline("M-8 0 L8 0 M0 -8 L0 8")); break;
    case Icon::Minus: trace(outline("M-8 0 L8 0")); break;
    case Icon::Play: rounded(outline("M-6 -8 L8 0 L-6 8 Z")); break;
    case Icon::Home:
        rounded(outline("M0 -9 L9 0 L6.5 0 L6.5 8 L3 8 L3 2 L-3 2 L-3 8 L-6.5 8 L-6.5 0 L-9 0 Z"));
        break;
    case Icon::Redo:
        // The base of the arrowhead is centred near y = -6.2, level with the top of the circle, 1
        // - 7.3 = -6.3, so that it continues the arc.
        trace(Path().arc({0, 1}, 7.3, 85, 285));
        rounded(outline("M1 -10.5 L7 -6 L1 -1.8 Z"));
        break;
    case Icon::Info:
        fill(disc({0, -7}, 2.5));
        trace(outline("M0 -1 L0 8"));
        break;
    case Icon::Warning:
        trace(outline("M0 -8 L0 1.5"));
        fill(disc({0, 7.3}, 2.4));
        break;
    case Icon::Mail: thin(rectangle(Rect::centred(20, 15), 2).add(outline("M-9 -6 L0 1.5 L9 -6"))); break;
    case Icon::Globe:
        thin(disc({}, 9.5).add(ellipse(Rect::centred(8.5, 19))).add(line({-9, 0}, {9, 0})));
        break;
    case Icon::Bubble:
        // The body goes down to y = 5 and the tail starts at y = 3; the overlap joins them without
        // a gap.
        fill(rectangle({-10, -9, 20, 14}, 4.5));
        rounded(outline("M-5 3 L-5 9 L1 3 Z"));
        break;
    case Icon::Apps:
        // Squares of side 8 starting at -9 and at 1 leave a gap of 2 between them.
        for (const Point corner : {Point{-9, -9}, Point{1, -9}, Point{-9, 1}, Point{1, 1}})
            fill(rectangle({corner.x, corner.y, 8, 8}, 2.2));
        break;
    }
}

} // namespace pof::kit
