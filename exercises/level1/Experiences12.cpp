/*
 * Prepares the device that goes with each category of experiment and refills it for each example.
 * ouvre must come first: it clears what the previous category added and sets the frame, and
 * setExemple reads the category back from that frame. Dice, coins, wheel and target use pieces of
 * the frame itself, while boxes and hands of cards are added on top and kept in `objet` so that
 * the next one can replace them.
 */
#include "exercises/level1/Experiences12.h"

namespace pof {
namespace {

// Emptying the reference after the removal makes a second call do nothing.
void retire(PieceRef& piece) {
    if (piece)
        piece->remove();
    piece = {};
}

} // namespace

void Experiences12::ouvre(Piece& exercice, Categorie12 categorie) {
    // Both pieces were added by code, so they are taken away by hand before the frame changes.
    retire(objet);
    retire(btCartes);
    // Frame 0 has no device, so the category on display is built again too. Only a wheel spins on.
    if (categorie != Categorie12::Roue)
        exercice.setFrame(0);
    exercice.setFrame(numero(categorie));
    if (categorie == Categorie12::Cible)
        dispositifs.flechette.setCible(exercice["cible"]);
    if (categorie == Categorie12::Cartes) {
        btCartes = ajoute(exercice, "BtCartes12").setPosition({402, -211});
        dispositifs.vueDuJeu.activeBtCartes(btCartes);
    }
}

void Experiences12::setExemple(Piece& exercice, int numExemple, const Issues& issues) {
    const std::vector<std::string> etiquettes = etiquettesDe(issues);
    switch (static_cast<Categorie12>(exercice.frame())) {
    case Categorie12::De: setExempleDe12(exercice, issues); break;
    case Categorie12::Pieces:
        // The length of the first label gives the number of coins, so a label of two characters
        // asks for 2. The list of outcomes must not be empty.
        dispositifs.monnaie.initPiece12(exercice, static_cast<int>(etiquettes.front().size()));
        break;
    case Categorie12::Roue:
        dispositifs.roue.setDataRoue(exercice["roue"], etiquettes, couleursDe(issues));
        break;
    case Categorie12::Cible:
        // A dart in flight stops where it is, and the next press throws it from below again.
        tweens.cancel(exercice["cible"]["flechette"]);
        exercice["cible"].setFrame(numExemple);
        break;
    case Categorie12::Urne:
        dispositifs.boite.setUrne(poseBoite(exercice), etiquettes, couleursDe(issues));
        break;
    case Categorie12::Lettres: dispositifs.boite.setLettres(poseBoite(exercice), etiquettes); break;
    case Categorie12::Cartes: setExempleCartes12(exercice, issues); break;
    }
}

// Removes the previous object first, so at most one box or hand is held at a time.
Piece& Experiences12::pose(Piece& exercice, const std::string& asset) {
    retire(objet);
    objet = ajoute(exercice, asset);
    return objet;
}

Piece& Experiences12::poseBoite(Piece& exercice) {
    Piece& boite = pose(exercice, "Container").scaleToWidth(320);
    const Point coin{-461, -101.6};
    // Brings the top left corner of the box to `coin`, whatever the origin of the asset. With a
    // box starting at (-100, -50) and a scale of 2, the position is (-261, -1.6), and -261 - 200
    // gives back -461.
    return boite.setPosition(coin - Point{boite.box().x, boite.box().y} * boite.scaleX());
}

void Experiences12::setExempleDe12(Piece& exercice, const Issues& issues) {
    // The list is sized beforehand because transform writes into it without growing it. The same
    // faces then go to the flat pattern and to the cube, which keeps them in agreement.
    std::vector<int> faces(issues.size());
    std::ranges::transform(issues, faces.begin(), [](const Issue& face) { return face.nombre().value(); });
    dispositifs.de.affichePatron(exercice["patron"], faces);
    dispositifs.de.initCube(exercice["cible"], faces);
}

void Experiences12::setExempleCartes12(Piece& exercice, const Issues& issues) {
    std::vector<CodeCarte> codes;
    std::ranges::transform(issues, std::back_inserter(codes), &Issue::carte);
    // Exactly four cards use the first layout; any other count falls to "Cartes6".
    Piece& cartes = codes.size() == 4 ? pose(exercice, "Cartes4").setPosition({-300, 51})
                                      : pose(exercice, "Cartes6").setPosition({-300, 47});
    dispositifs.cartes.setCartes(cartes, codes);
}

} // namespace pof
