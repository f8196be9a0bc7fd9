/*
 * Runs a box of tokens or letter tiles through a cycle: shuffle, show one item, put it back, wait
 * for the next press. Both kinds share this cycle, and the frame of the box tells them apart when
 * sizes and fading are chosen. The press handler is the only record of where the cycle stands: a
 * press disarms the box at once, and a delayed callback installs the handler of the next step.
 * These callbacks hold references to the box and to this object, so both must outlive them.
 */
#include "devices/BoiteTirage.h"

#include "assets/devices/Boites.h"
#include "devices/Melange.h"

#include <algorithm>

namespace pof {
namespace {

bool estUneUrne(const Piece& boite) {
    return boite.frame() == frameUrne;
}

Rect aire(const Piece& boite) {
    return boite.box().grown(-paroiBoite);
}

std::vector<Piece*> objetsDe(const Piece& boite) {
    return enfantsNumerotes(boite, "jeton");
}

/// A drawn token grows by this much, among the others that stay half seen; a drawn tile is alone.
double agrandissement(const Piece& boite) {
    return estUneUrne(boite) ? 1.3 : 1.2;
}

/// The square of the item `rang`, counted from 0, in a box of `nombre` items. A token is small enough to
/// grow, once drawn, and still keep clear of its neighbours and of the urn's walls.
Rect placeDans(const Piece& boite, int rang, int nombre) {
    const auto [w, h] = aire(boite).size();
    const bool urne = estUneUrne(boite);
    const int colonnes = nombre <= 4 ? 2 : 3;
    const int ligne = rang / colonnes;
    // Items fill the rows from the left, each in the middle of its cell: item 4 of 5 has 3
    // columns, so it is in column 1 of row 1, at 1.5 * w / 3, half the width.
    const double x = (rang % colonnes + 0.5) * w / colonnes;
    const double pasDesLignes = nombre <= 6 ? h / 2 : (urne ? 0.3 : 0.33) * h;
    // The size that still leaves 6% of the cell free after growing. For a token in a cell of 130:
    // 0.94 * 130 / 1.3 = 94, which grows to about 122.
    const double auLarge = 0.94 * std::min(w / colonnes, pasDesLignes) / agrandissement(boite);
    if (nombre <= 6) {
        const double cote = (nombre <= 4 ? 0.43 : 0.3) * (urne ? std::min(w, h) : w);
        const double juste = urne ? std::min(cote, auLarge) : cote;
        return Rect::centred(juste, juste, {x, (ligne + 0.5) * pasDesLignes});
    }
    const double cote = urne ? std::min({0.23 * w, 0.29 * h, auLarge}) : 0.3 * w;
    // With 7 to 9 items, row 1 is the middle one and the others lie one step above and below: 0.2,
    // 0.5 and 0.8 of the height in an urn.
    return Rect::centred(cote, cote, {x, 0.5 * h + (ligne - 1) * pasDesLignes});
}

} // namespace

int BoiteTirage::setUrne(Piece& boite, const std::vector<std::string>& labels,
                         const std::vector<Color>& couleurs, PremierTirage premier) {
    remplit(boite, frameUrne, std::vector<std::string>(labels.size(), "Jeton"));
    const std::vector<Piece*> jetons = objetsDe(boite);
    for (std::size_t i = 0; i < jetons.size(); ++i)
        motif::markToken(*jetons[i], labels[i], couleurs.at(i));
    // The press is already armed here; drawing at once disarms it and goes on as if the box had
    // been pressed.
    if (premier == PremierTirage::Immediat)
        tireJeton(boite);
    return static_cast<int>(jetons.size());
}

int BoiteTirage::setLettres(Piece& boite, const std::vector<std::string>& lettres) {
    std::vector<std::string> tuiles = lettres;
    for (std::string& tuile : tuiles)
        tuile.insert(0, "Let");
    remplit(boite, frameLettres, tuiles);
    return static_cast<int>(objetsDe(boite).size());
}

void BoiteTirage::desactive(Piece& boite) {
    // Finishing comes first because the callbacks of a draw arm the box for its next press, which
    // would undo an earlier disarm.
    tweens.finish(boite);
    boite.disarm();
}

void BoiteTirage::remplit(Piece& boite, int frame, const std::vector<std::string>& objets) {
    // The old items go first, as the new ones reuse their names, by which items are found.
    for (Piece* ancien : objetsDe(boite))
        ancien->remove();
    // The frame must be set before the loop: placeDans reads it to choose between the measures of
    // tokens and tiles.
    boite.setFrame(frame).setTouchable(true);
    int rang = 0;
    for (const std::string& asset : objets) {
        const Rect place = placeDans(boite, rang, static_cast<int>(objets.size()));
        ajoute(boite, asset)
            .setName(numerote("jeton", ++rang))
            .setSize(place.size())
            .setPosition(place.centre());
    }
    armeTirage(boite);
}

void BoiteTirage::armeTirage(Piece& boite) {
    boite.onPress([this, &boite] { tireJeton(boite); });
}

void BoiteTirage::tireJeton(Piece& boite) {
    // Keeps a second press from starting another draw during the shuffle.
    boite.disarm();
    playSound(Son::Lettres);
    melangePlaces(*this, objetsDe(boite), aire(boite).centre(), 0.5s,
                  [this, &boite] { montreUnObjet(boite); });
}

void BoiteTirage::montreUnObjet(Piece& boite) {
    const std::vector<Piece*> objets = objetsDe(boite);
    // Names run from 1 without gaps, so each item has equal odds, wherever the shuffle has put it.
    Piece& choisi = boite[numerote("jeton", hasard.entier(1, static_cast<int>(objets.size())))];
    for (Piece* objet : objets) {
        if (objet == &choisi)
            continue;
        if (!estUneUrne(boite)) {
            tweens.to(*objet, 0.3s).alpha(0.05);
            continue;
        }
        // The tokens left in the urn fade, but their labels still read on their white discs.
        for (const auto& partie : objet->children())
            if (partie->name() != "val" && partie->name() != "pastille")
                tweens.to(*partie, 0.3s).alpha(0.5);
    }

    tweens.after(choisi, 0.3s, [this, &boite, &choisi] {
        // Read before the item grows, because remet brings the items back to this size.
        const double taille = choisi.width();
        if (estUneUrne(boite))
            choisi.bringToFront();
        // It grows within the walls.
        const Rect dedans = aire(boite);
        const Point centre = choisi.position();
        // Twice the distance to the nearest wall is the largest square that fits around this
        // centre. With 40 to the wall, a token of 70 would reach 91 but stops at 80.
        const double place = 2 * std::min({centre.x - dedans.x, dedans.right() - centre.x,
                                           centre.y - dedans.y, dedans.bottom() - centre.y});
        const double cote = std::min(taille * agrandissement(boite), place);
        tweens.to(choisi, 0.3s, Ease::BackOut).size({cote, cote});
        boite.onPress([this, &boite, taille] { remet(boite, taille); });
    });
}

void BoiteTirage::remet(Piece& boite, double taille) {
    boite.disarm();
    for (Piece* objet : objetsDe(boite)) {
        // Tiles were faded whole and tokens part by part, so restoring both the item and its parts
        // serves either kind. The items of a box share one size, so only the drawn one shrinks.
        tweens.to(*objet, 0.3s, Ease::BackIn).size({taille, taille}).alpha(1);
        for (const auto& partie : objet->children())
            tweens.to(*partie, 0.3s).alpha(1);
    }
    tweens.after(boite["jeton1"], 0.3s, [this, &boite] { armeTirage(boite); });
}

} // namespace pof
