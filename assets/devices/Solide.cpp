#include "assets/devices/Solide.h"

#include "assets/kit/Theme.h"
#include "common/Nombres.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// A rounded solid is a smaller, sharp one grown by a ball: balls at its corners, strips of cylinder along
// its edges, and flat faces. The colour of a point depends on its normal alone, so the three always meet.
namespace pof {
namespace {

/// The normal, seen from the front, that gets the most light; and how far from it the shade is deepest.
constexpr Point lumiere{-0.3, -0.12};
constexpr double porteeLumiere = 1.35;

Point aPlat(Vector3 v) {
    return {v.x, v.y};
}

double scalaire(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double longueur(Point p) {
    return std::hypot(p.x, p.y);
}

/// The convex polygon grown by a disc: what the polygon and its outline with round joins cover together,
/// but much quicker to fill than the outline is to stroke. Empty for a polygon with no area.
Path elargi(const std::vector<Point>& sommets, double rayon) {
    const std::size_t n = sommets.size();
    Point centre{};
    double aire = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = sommets[i], b = sommets[(i + 1) % n];
        centre = centre + a * (1.0 / static_cast<double>(n));
        aire += a.x * b.y - b.x * a.y;
    }
    Path chemin;
    if (std::abs(aire) < 1e-3)
        return chemin;
    const auto dehors = [&](std::size_t i) {
        const Point a = sommets[i], b = sommets[(i + 1) % n];
        const Point normale = Point{b.y - a.y, a.x - b.x} * (1 / longueur(b - a));
        return scalaire(normale, (a + b) * 0.5 - centre) < 0 ? normale * -1 : normale;
    };
    const auto angle = [](Point p) { return std::atan2(p.x, -p.y) * 180 / std::numbers::pi; };
    for (std::size_t i = 0; i < n; ++i) {
        const Point b = sommets[(i + 1) % n];
        if (longueur(b - sommets[i]) < 1e-6)
            continue;
        const Point normale = dehors(i);
        std::size_t suivant = (i + 1) % n;
        while (longueur(sommets[(suivant + 1) % n] - sommets[suivant]) < 1e-6)
            suivant = (suivant + 1) % n;
        const double debut = angle(normale);
        const double ecart = std::remainder(angle(dehors(suivant)) - debut, 360.0);
        chemin.lineTo(sommets[i] + normale * rayon).lineTo(b + normale * rayon).arc(b, rayon, debut, ecart);
    }
    return chemin.close();
}

class Peintre {
public:
    Peintre(Piece& toile, const Solide& solide, Color couleur, bool enMouvement)
        : toile(toile), solide(solide),
          enMouvement(enMouvement), tons{couleur.lighter(0.4), couleur, couleur.mixed(theme::ink, 0.13),
                                         couleur.mixed(theme::ink, 0.38)} {}

    /// `faces` are the planes of the faces that can be seen.
    void peint(const std::vector<Placement>& faces) const {
        const Color bord = tons[1].mixed(theme::ink, 0.55);
        const double epaisseur = 2 * solide.arrondi + 2.6;
        for (const Placement& face : faces) {
            const Path plat = polygon(solide.contour).mapped(creux(face).flat());
            const Path large = enMouvement ? elargi(plat.points(), epaisseur / 2) : Path{};
            if (large.points().empty())
                toile.stroke(plat, bord, epaisseur);
            else
                toile.fill(large, bord);
            toile.fill(plat, tons[2]);
        }
        coins(faces);
        for (const Placement& face : faces)
            for (std::size_t i = 0; i < solide.contour.size(); ++i)
                arete(face, solide.contour[i], solide.contour[(i + 1) % solide.contour.size()]);
        for (const Placement& face : faces) {
            const Path plat = polygon(solide.contour).mapped(face.flat());
            const Color couleur = ton(aPlat(face.turn({0, 0, -1})));
            // A thin outline closes the seams with the edges.
            if (const Path large = enMouvement ? elargi(plat.points(), 0.4) : Path{}; !large.points().empty())
                toile.fill(large, couleur);
            else
                toile.fill(plat, couleur).stroke(plat, couleur, 0.8);
        }
    }

private:
    /// The same face on the sharp solid inside.
    Placement creux(const Placement& face) const {
        return face * Placement{.origin = {0, 0, solide.arrondi}};
    }

    Color ton(Point normale) const {
        const double rang = std::min(longueur(normale - lumiere) / porteeLumiere, 0.999) * 3;
        const auto i = static_cast<std::size_t>(rang);
        return tons[i].mixed(tons[i + 1], rang - std::floor(rang));
    }

    void coins(const std::vector<Placement>& faces) const {
        std::vector<Vector3> centres;
        for (const Placement& face : faces)
            for (const Point coin : solide.contour)
                centres.push_back(creux(face).map({coin.x, coin.y, 0}));
        std::ranges::sort(centres, std::greater{}, &Vector3::z);
        const auto confondus = [](Vector3 a, Vector3 b) { return longueur(aPlat(a) - aPlat(b)) < 1e-3; };
        centres.erase(std::unique(centres.begin(), centres.end(), confondus), centres.end());
        for (const Vector3 centre : centres)
            toile.fill(disc(aPlat(centre), solide.arrondi), radial(aPlat(centre) + lumiere * solide.arrondi,
                                                                   porteeLumiere * solide.arrondi, tons));
    }

    /// The strip that bends from the side `a`-`b` of a face to the next face, or to the outline.
    void arete(const Placement& face, Point a, Point b) const {
        constexpr int pas = 6;
        const Point milieu = (a + b) * (1 / longueur(a + b));
        const Vector3 devant = face.turn({0, 0, -1}), dehors = face.turn({milieu.x, milieu.y, 0});
        const auto normale = [&](double angle) {
            return aPlat(devant) * std::cos(angle) + aPlat(dehors) * std::sin(angle);
        };
        const double fin = std::min(radians(solide.angleEntreFaces), std::atan2(-devant.z, dehors.z));
        const Point debut = creux(face).flat().map(a), bout = creux(face).flat().map(b);

        Path bande;
        for (int i = 0; i <= pas; ++i)
            bande.lineTo(debut + normale(fin * i / pas) * solide.arrondi);
        for (int i = pas; i >= 0; --i)
            bande.lineTo(bout + normale(fin * i / pas) * solide.arrondi);

        // Across the strip, a point lies at the sine of its angle from the view axis.
        const Point travers = Point{bout.y - debut.y, debut.x - bout.x} * (1 / longueur(bout - debut));
        const double de = scalaire(normale(0), travers), jusque = scalaire(normale(fin), travers);
        std::vector<Color> degrade;
        for (int i = 0; i <= pas; ++i) {
            const double sinus = std::clamp(de + (jusque - de) * i / pas, -1.0, 1.0);
            degrade.push_back(ton(normale(std::asin(sinus) - std::asin(de))));
        }
        toile.fill(bande.close(), linear(debut + travers * (de * solide.arrondi),
                                         debut + travers * (jusque * solide.arrondi), degrade));
    }

    Piece& toile;
    const Solide& solide;
    bool enMouvement;
    std::vector<Color> tons;
};

} // namespace

void construitSolide(Piece& de, const Solide& solide, const std::function<void(Piece&, int)>& marque) {
    Piece& corps = de.add("corps");
    corps.add("matiere");
    Piece& axeY = corps.add("vue")
                      .setRotationX(solide.vue.x)
                      .add("biais")
                      .setRotationY(solide.vue.y)
                      .add("axeX")
                      .add("axeY");
    for (int i = 0; const Pose pose : solide.faces) {
        Piece& support = axeY.add().setRotationX(-pose.x).setRotationY(-pose.y);
        marque(support.add(numerote("pix", i)).setZ(-solide.distance), i);
        ++i;
    }
}

void tourneSolide(Piece& de, const Solide& solide, Pose pose, Color couleur, bool enMouvement) {
    Piece& vue = de["corps"]["vue"];
    Piece& axeX = vue["biais"]["axeX"].setRotationX(pose.x);
    Piece& axeY = axeX["axeY"].setRotationY(pose.y);
    const Placement tour = vue.placement() * vue["biais"].placement() * axeX.placement() * axeY.placement();

    std::vector<Placement> visibles;
    for (const auto& support : axeY.children()) {
        Piece& marque = *support->children().front();
        const Placement face = tour * support->placement() * marque.placement();
        // The marks fade as their face turns away, so that the front one is plainly the result.
        const double deFace = face.zAxis.z;
        marque.setVisible(deFace > 0.01).setAlpha(1.5 * deFace);
        if (marque.visible())
            visibles.push_back(face);
    }
    Piece& matiere = de["corps"]["matiere"];
    matiere.removeChildren();
    Peintre(matiere, solide, couleur, enMouvement).peint(visibles);
}

} // namespace pof
