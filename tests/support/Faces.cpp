/*
 * Reads a die and a wheel from where their pieces stand on the stage.
 */
#include "tests/support/Faces.h"

#include "common/Nombres.h"

#include "tests/support/Pupil.h"

#include <algorithm>
#include <cmath>

namespace pof::test {

int faceShown(Piece& holder) {
    int value = 0;
    double largest = 0;
    forEachPiece(holder, [&](Piece& face) {
        if (!face.name().starts_with("pix") || opacity(face) == 0)
            return;
        // The determinant is the factor by which the map scales areas. It is zero for a face seen
        // edge-on and negative for a mirrored one, so neither is ever chosen.
        const Affine map = face.toStage();
        const double area = map.a * map.d - map.b * map.c;
        if (area <= largest)
            return;
        largest = area;
        const Piece& mark = *face.children().front();
        const auto* digit = dynamic_cast<const TextField*>(&mark);
        // A pip is one closed outline.
        value =
            digit ? std::stoi(digit->text())
                  : static_cast<int>(std::ranges::count(
                        mark.children().front()->drawing()->shapes.front().path.verbs(), Path::Verb::Close));
    });
    return value;
}

// The labels stand at the middle of their sectors, and the pointer straight above the centre.
SectorShown sectorShown(const Piece& wheel) {
    const Piece& disc = wheel["roues"];
    const Point centre = wheel.stageBox().centre();
    // Labels are numbered from 0 without a gap; the first missing one ends the count.
    int count = 0;
    while (disc.find(numerote("val", count)))
        ++count;
    SectorShown shown{"", 0};
    double nearest = 360;
    for (int i = 0; i < count; ++i) {
        const TextField& label = disc.field(numerote("val", i));
        const Point away = label.stageBox().centre() - centre;
        // The angle from straight up, with y running downwards.
        const double fromThePointer = std::abs(std::atan2(away.x, -away.y)) / radians(1);
        if (fromThePointer < nearest) {
            nearest = fromThePointer;
            // Half a sector less the label's offset: with 8 sectors and a label 10 degrees off,
            // 22.5 - 10 leaves 12.5.
            shown = {label.text(), 180.0 / count - fromThePointer};
        }
    }
    return shown;
}

} // namespace pof::test
