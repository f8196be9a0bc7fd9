/*
 * Manages a single die: a throw installs a tick handler that moves the die one step at a time and
 * is removed on landing.
 */
#include "devices/De.h"

namespace pof {

int De::initCube(Piece& cible, const std::vector<int>& faces) {
    if (cube)
        cube->piece().remove();
    cube.emplace(static_cast<const Plateau&>(*this), cible, faces, blanc);
    cube->piece().onClick([this] { lanceCube({7, 22}); });
    return static_cast<int>(faces.size());
}

void De::lancerCube() {
    lanceCube({15, 30});
}

void De::desactive() {
    if (cube)
        cube->piece().disarm();
}

void De::lanceCube(Cube::Elan elan) {
    playSound(Son::DeSound);
    // initCube must have run: without a die, value() throws.
    cube.value().lance(hasard, elan);
    cube->piece().onTick([this] { renderCube1(); });
}

void De::renderCube1() {
    cube.value().avance();
    if (!cube->enVol())
        cube->piece().stopTick();
}

void De::affichePatron(Piece& patron, const std::vector<int>& faces) const {
    // Column and row of each face, in the order of `faces`: a cross around the second face, four
    // cells long. At least six faces are needed, or at() throws.
    constexpr std::array<Point, 6> cases{{{0, -1}, {0, 0}, {1, 0}, {-1, 0}, {0, 2}, {0, 1}}};
    patron.removeChildren();
    for (std::size_t i = 0; i < cases.size(); ++i)
        ajoute(patron, numerote("Face", faces.at(i))).setPosition(cases.at(i) * cotePatron);
}

} // namespace pof
