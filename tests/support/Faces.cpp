#include "tests/support/Faces.h"

#include "tests/support/Pupil.h"

#include <algorithm>

namespace pof::test {

int faceShown(Piece& holder) {
    int value = 0;
    double largest = 0;
    forEachPiece(holder, [&](Piece& face) {
        if (!face.name().starts_with("pix") || opacity(face) == 0)
            return;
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

} // namespace pof::test
