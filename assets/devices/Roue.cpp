/*
 * Builds a wheel of chance and sets its sectors for a draw. `supportRoue` prepares one turning
 * disc for each count from 3 to 8, each on its own frame, then paints the rim, hub and pointer on
 * the wheel itself, so these stay still while the disc turns. `markWheel` picks the frame from the
 * number of labels, then fills in that disc's pieces by name.
 */
#include "assets/devices/Roue.h"

#include "assets/kit/Kit.h"

namespace pof {
namespace {

using namespace theme;

constexpr double discRadius = 128;
constexpr double rimRadius = 146;
// The head of the pointer reaches 139 + 14 from the centre and its outline 2 more: 155, half of
// this.
constexpr double naturalDiameter = 310;
constexpr Color bareSector = 0xF6E7C8;
constexpr Color darkGold = 0xB97A00;

void turningDisc(Piece& wheel, int count) {
    Piece& turning = wheel.add("roues");
    const double sweep = 360.0 / count;
    // With 4 sectors, sector 0 runs from -67.5 to 22.5 degrees, so a quarter of it lies clockwise
    // of the pointer.
    const auto start = [sweep](int i) { return (i - 1 + avanceDuPremierSecteur) * sweep; };

    // Each sector runs a little under the next, so that no seam shows between two of one colour.
    for (int i = 0; i < count; ++i) {
        const Path slice = sector({}, discRadius + 1, start(i), sweep);
        turning.add(numerote("s", i))
            .fill(slice, bareSector)
            .stroke(line({}, Point::polar(discRadius, start(i))), bareSector, 1.6);
    }

    // The lines wait until all the sectors are there, or the next sector would cover half of each.
    Piece& lines = turning.add("separateur");
    for (int i = 0; i < count; ++i)
        lines.stroke(line({}, Point::polar(discRadius, start(i))), blanc, 3.5);

    const double spot = count <= 6 ? 27 : 23.5;
    for (int i = 0; i < count; ++i) {
        // With more sectors the spots shrink and move outward, where the sectors are wider.
        const Point place = Point::polar(count <= 4 ? 78 : count <= 6 ? 84 : 91, start(i) + sweep / 2);
        turning.add(numerote("pastille", i), place).fill(disc({}, spot), blanc);
        turning.addText(numerote("val", i), Rect::centred(1.85 * spot, 1.5 * spot, place), bold(1.25 * spot));
    }
}

void rim(Piece& wheel) {
    const double middle = (discRadius + rimRadius) / 2;
    wheel.stroke(disc({}, discRadius - 2), night.withAlpha(0.16), 5);
    wheel.stroke(disc({}, middle), linear({0, -rimRadius}, {0, rimRadius}, {0x35607D, ink}),
                 rimRadius - discRadius);
    wheel.stroke(disc({}, discRadius + 0.5), jaune, 2.2).stroke(disc({}, rimRadius - 0.5), night, 1.5);
    // Studs stand every 18 degrees; number 0 is left out because the pointer sits there.
    for (int stud = 1; stud < 20; ++stud) {
        const Point place = Point::polar(middle + 0.7, 18 * stud);
        wheel.fill(disc(place, 3.9), jaune).fill(disc(place - Point{0.7, 0.9}, 2), 0xFFF6D0);
    }
}

void hub(Piece& wheel) {
    wheel.fill(disc({0, 2.5}, 23), night.withAlpha(0.22)).fill(disc({}, 21), ink);
    wheel.fill(disc({}, 16), radial({-5, -6}, 26, {0xFFF0B0, jaune, darkGold}));
    wheel.fill(kit::starOutline({0, 0.5}, 10), ink);
}

void pointer(Piece& wheel) {
    // The arc runs from 242 to 478 degrees, that is 118, and leaves its opening at the bottom,
    // where the sides run down to the tip.
    const Path drop = Path().moveTo({0, -107}).arc({0, -139}, 14, 242, 236).close();
    wheel.fill(drop.placed({2, 4}), night.withAlpha(0.28));
    wheel.stroke(drop, night, 4).fill(drop, linear({-14, 0}, {14, 0}, {blanc, blanc, rule}));
    wheel.fill(disc({0, -139}, 5.5), rouge);
}

} // namespace

Piece& supportRoue(Piece& parent, std::string name, Point centre, double diameter) {
    Piece& wheel = parent.add(std::move(name), centre);
    wheel.setBox(Rect::centred(naturalDiameter, naturalDiameter)).scaleToHeight(diameter);
    wheel.fillBlurred(disc({0, 5}, rimRadius), ink.withAlpha(0.3), 9, Rect::centred(200, 200));
    for (int count = 3; count <= 8; ++count)
        wheel.onFrames(count - 2, [count](Piece& piece) { turningDisc(piece, count); });
    rim(wheel);
    hub(wheel);
    pointer(wheel);
    return wheel;
}

Piece& motif::markWheel(Piece& wheel, const std::vector<std::string>& labels,
                        const std::vector<Color>& colors) {
    // Takes 3 to 8 labels: 5 labels select frame 3. The frame is set before `roues` is looked up,
    // since each frame has its own disc.
    const Piece& turning = wheel.setFrame(static_cast<int>(labels.size()) - 2)["roues"];
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string number = std::to_string(i);
        turning.field("val" + number).setText(labels[i]);
        turning["pastille" + number].setVisible(!labels[i].empty());
        // A wheel can be marked again, so a sector without a colour must drop the tint of an
        // earlier call.
        if (i < colors.size())
            turning["s" + number].setTint(onDevice(colors[i]));
        else
            turning["s" + number].clearTint();
    }
    return wheel;
}

} // namespace pof
