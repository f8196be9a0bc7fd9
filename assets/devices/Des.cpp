/*
 * Describes the cube and the tetrahedron as solids and turns them into pieces. A solid lists the
 * orientation of its faces and one contour for them; construitSolide takes it with a callback that
 * decorates face i, so the order of the list decides where a value goes. The Cube asset is just a
 * box and a shadow until createCubeValeur gives it faces, while the tetrahedron is complete from
 * the start. The flat die faces are assets too.
 */
#include "assets/devices/Des.h"

#include "assets/Families.h"
#include "assets/kit/Kit.h"
#include "assets/kit/Motifs.h"

#include <cmath>

namespace pof {
namespace {

using namespace theme;

// Added before the faces, so that the solid covers it. The blur follows the height: 36 gives 12.6.
void ombre(Piece& de, Point centre, Size taille) {
    de.add("ombre", centre)
        .fillBlurred(ellipse(Rect::centred(taille.w, taille.h)), night.withAlpha(0.34), 0.35 * taille.h);
}

void cube(Piece& de) {
    de.setBox(Rect::centred(1.4 * areteCube, 1.4 * areteCube));
    ombre(de, {3, 52}, {136, 36});
}

void tetraedre(Piece& de) {
    de.setBox({-58, -62, 116, 112});
    ombre(de, {-3, 33}, {104, 22});
    // The base comes first in the solid, so it bears 1 and the sides 2 to 4.
    construitSolide(de, solideTetraedre(), [](Piece& face, int i) {
        kit::label(face, std::to_string(i + 1), Rect::centred(60, 64, {0, -3}), bold(50, night));
    });
}

} // namespace

const Solide& solideCube() {
    // The flat part stops short of the half edge by the rounding, which adds the 13 units back, so
    // the cube keeps its nominal edge.
    constexpr double arrondi = 13, plat = areteCube / 2 - arrondi;
    // Top, front, right, left, back, bottom: faces that add up to 7 are opposite.
    static const Solide solide{.faces = {{90, 0}, {0, 0}, {0, 90}, {0, -90}, {0, 180}, {-90, 0}},
                               .contour = {{-plat, -plat}, {plat, -plat}, {plat, plat}, {-plat, plat}},
                               .distance = areteCube / 2,
                               .arrondi = arrondi,
                               .angleEntreFaces = 90,
                               .vue = {16, 18}};
    return solide;
}

const Solide& solideTetraedre() {
    // The sides of a regular tetrahedron lean 19.47 degrees from the vertical, the arcsine of 1/3,
    // and the normals of two faces are 109.47 degrees apart.
    constexpr double arete = 100, arrondi = 5, inclinaison = 19.47;
    // The distance from the centre to a corner of the face, about 57.7 for an edge of 100. The
    // centre of the solid is 20.4 from a face; here the rounding is added outside, which makes
    // 25.4.
    const double rayon = arete / std::sqrt(3.0);
    // The base, then the three sides.
    static const Solide solide{
        .faces = {{-90, 180}, {inclinaison, 0}, {inclinaison, -120}, {inclinaison, -240}},
        .contour = {Point::polar(rayon, 0), Point::polar(rayon, 120), Point::polar(rayon, 240)},
        .distance = arete * std::sqrt(6.0) / 12 + arrondi,
        .arrondi = arrondi,
        .angleEntreFaces = 90 + inclinaison,
        .vue = {4, 35}};
    return solide;
}

void createCubeValeur(Piece& cube, const std::vector<int>& faces, Color couleur) {
    // Values follow the order of the cube's faces, top first. A list shorter than the faces makes
    // the checked access throw. Pips are dark on a white die and white on the others.
    construitSolide(cube, solideCube(), [&](Piece& face, int i) {
        const int valeur = faces.at(static_cast<std::size_t>(i));
        face.add(numerote("Face", valeur))
            .fill(motif::pips(valeur, 0.92 * areteCube), couleur == blanc ? ink : blanc);
    });
}

Piece& supportDe(Piece& parent, std::string name, Point centre, double arete) {
    return parent.add(std::move(name), centre).setBox(Rect::centred(2 * arete, 5 * arete));
}

// cote is the side of one face on screen, in a box three faces wide and four high. The origin goes
// up by half a face and the box's centre lies half a face below it, so the box ends up centred on
// centre.
Piece& supportPatron(Piece& parent, std::string name, Point centre, double cote) {
    return parent.add(std::move(name), centre - Point{0, cote / 2})
        .setBox(Rect::centred(3 * cotePatron, 4 * cotePatron, {0, cotePatron / 2}))
        .setScale(cote / cotePatron);
}

void addDes(Assets& assets) {
    assets.add("Cube", cube);
    assets.add("Tetraedre", tetraedre);
    for (int valeur = 1; valeur <= 6; ++valeur)
        assets.add(numerote("Face", valeur), [valeur](Piece& face) {
            motif::dieFace(face.setBox(Rect::centred(cotePatron, cotePatron)), {}, cotePatron, valeur);
        });
}

} // namespace pof
