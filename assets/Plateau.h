#pragma once

#include "assets/Assets.h"
#include "common/Hasard.h"
#include "common/Nombres.h"
#include "common/Palette.h"
#include "common/Sons.h"
#include "scene/Stage.h"

namespace pof {

/// What every member of the app plays on: the stage, the assets, the sounds and chance.
/// It holds only references; members inherit from it, so that a step reads as a short sentence.
struct Plateau {
    Stage& stage;
    const Assets& assets;
    Sons& sons;
    Hasard& hasard;

    Tweens& tweens = stage.tweens;
    const double largeurScene = stage.size.w;
    const double hauteurScene = stage.size.h;
    const bool ecranLarge = largeurScene / hauteurScene >= 1.5;

    /// A new piece of that asset, on top of everything.
    Piece& affiche(const std::string& asset) const { return ajoute(stage.root(), asset); }
    /// A new piece of that asset, on top of the children of `parent`.
    Piece& ajoute(Piece& parent, const std::string& asset) const {
        return parent.adopt(assets.create(stage, asset));
    }
    /// A new sheet of one colour over the whole window, on top of everything. It stops every touch.
    Piece& voile(std::string nom, Color couleur) const;
    void playSound(Son son) const { sons.playSound(son); }
    Point centreScene() const { return {largeurScene / 2, hauteurScene / 2}; }

    /// The usual entrance: from `depart`, transparent, to the ordinate `arrivee`, with a slight overshoot.
    Tween& entree(Piece& piece, Point depart, double arrivee, Seconds duree = 0.5s) const;
    /// From half its size, transparent, to its size.
    Tween& entreeEnGrandissant(Piece& piece, Seconds duree = 0.5s) const;
    /// A title or a quit button: a new piece of that asset, which comes down to the top edge at `x`.
    Piece& descendDuHaut(const std::string& asset, double x) const;
    /// Takes such a piece back over the top edge, then removes it.
    void remonte(Piece& piece) const;
    /// The usual exits: the piece slides by its own height while it fades, then is removed.
    Tween& exitClip(Piece& piece) const;
    Tween& exitClipBas(Piece& piece) const;
    /// To half its size while it fades, then removed.
    Tween& exitEnReduisant(Piece& piece, Seconds duree = 0.5s) const;
};

} // namespace pof
