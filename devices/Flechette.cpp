#include "devices/Flechette.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace pof {
namespace {

/// How near an edge of its zone the dart may stick, in the target's units: the white ring round its tip and
/// half a line, with room to spare.
constexpr double margeDesBords = 5;

double distanceAuSegment(Point point, Point debut, Point fin) {
    const Point segment = fin - debut;
    const Point versLePoint = point - debut;
    const double longueur = segment.x * segment.x + segment.y * segment.y;
    const double part =
        std::clamp((versLePoint.x * segment.x + versLePoint.y * segment.y) / longueur, 0.0, 1.0);
    const Point ecart = versLePoint - segment * part;
    return std::hypot(ecart.x, ecart.y);
}

/// How far a point of `zone` lies from the nearest of its edges.
double distanceAuBord(Point point, const ZoneCible& zone) {
    const double rayon = std::hypot(point.x, point.y);
    double distance = zone.rayonMax - rayon;
    if (zone.rayonMin > 0)
        distance = std::min(distance, rayon - zone.rayonMin);
    if (zone.ouverture < 360)
        for (const int bord : {zone.debut, zone.debut + zone.ouverture})
            distance = std::min(distance, distanceAuSegment(point, Point::polar(zone.rayonMin, bord),
                                                            Point::polar(zone.rayonMax, bord)));
    return distance;
}

} // namespace

void Flechette::setCible(Piece& cible) {
    cible["flechette"].setAlpha(0);
    cible.onPress([this, &cible] { lanceFlechette(cible); });
}

void Flechette::lanceFlechette(Piece& cible) {
    const Point impact = pointDImpact(zonesCible(cible.frame()));
    const double inclinaison = std::atan2(impact.x, 110 - std::abs(impact.y)) / radians(1) / 2;
    Piece& flechette = cible["flechette"].setPosition({0, 140}).setRotation(inclinaison).setAlpha(1);
    flechette["pointe"].setFrame(1);
    tweens.to(flechette, 0.5s, Ease::CircIn).position(impact).then([this, &flechette] {
        flechette["pointe"].setFrame(2);
        playSound(Son::Poc);
    });
}

// The zone is drawn first, as often as its area says; then a point of it, all alike, clear of its edges,
// so that the pupil always sees where the dart stuck.
Point Flechette::pointDImpact(const std::vector<ZoneCible>& zones) {
    const int aireTotale = std::transform_reduce(zones.begin(), zones.end(), 0, std::plus{},
                                                 [](const ZoneCible& zone) { return zone.aire(); });
    int tirage = hasard.entier(0, aireTotale - 1);
    auto zone = zones.begin();
    while (tirage >= zone->aire())
        tirage -= (zone++)->aire();
    while (true) {
        const double carreMin = zone->rayonMin * zone->rayonMin;
        const double carreMax = zone->rayonMax * zone->rayonMax;
        const double rayon = std::sqrt(std::lerp(carreMin, carreMax, hasard.uniforme()));
        const Point point = Point::polar(rayon, zone->debut + zone->ouverture * hasard.uniforme());
        if (distanceAuBord(point, *zone) >= margeDesBords)
            return point;
    }
}

} // namespace pof
