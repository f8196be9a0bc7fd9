#pragma once

#include "scene/Piece.h"

#include <map>

namespace pof {

/// Every picture of the app, by name. An asset is a builder that draws into an empty piece, declares its
/// natural box and adds its named children. It holds no behaviour.
class Assets {
public:
    /// Registers the app's assets.
    Assets();

    void add(const std::string& name, Piece::Builder builder);
    /// A new piece, named after its asset, with no parent yet. An unknown name throws.
    PieceRef create(Stage& stage, const std::string& name) const;

private:
    std::map<std::string, Piece::Builder> builders;
};

} // namespace pof
