/*
 * Keeps a map from names to builders, filled at construction, and runs the matching builder on a
 * new piece for each request. The families share one set of names.
 */
#include "assets/Assets.h"

#include "assets/Families.h"
#include "scene/Stage.h"

#include <stdexcept>

namespace pof {

Assets::Assets() {
    addAccueil(*this);
    addVitrine(*this);
    addIconesApplis(*this);
    addMenusExo(*this);
    addScore(*this);
    addDialogues(*this);
    addClaviers(*this);

    addBoites(*this);
    addCartes(*this);
    addDes(*this);

    addExo11(*this);
    addMenu12(*this);
    addExo12(*this);
    addExo13Et14(*this);
    addExo15Et21(*this);
    addExo23Et33(*this);
    addExo22(*this);
    addExo25(*this);
    addExo31(*this);
    addExo32(*this);
    addCorrec32(*this);
    addExo24(*this);
    addExo34(*this);
    addExo35(*this);
}

void Assets::add(const std::string& name, Piece::Builder builder) {
    // emplace keeps the existing entry and reports false for a duplicate, so a clash between two
    // families throws at once instead of losing a picture.
    if (!builders.emplace(name, std::move(builder)).second)
        throw std::logic_error("two assets are named " + name);
}

PieceRef Assets::create(Stage& stage, const std::string& name) const {
    const auto builder = builders.find(name);
    if (builder == builders.end())
        throw std::logic_error("no asset is named " + name);
    // The name is checked first, so an unknown one throws before a piece is made.
    PieceRef piece = stage.newPiece(name);
    builder->second(piece);
    return piece;
}

} // namespace pof
