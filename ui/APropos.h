#pragma once

#include "ui/Dialogues.h"

namespace pof {

/// The About box, with its four links.
class APropos : Plateau {
public:
    APropos(const Plateau& plateau, Dialogues& dialogues, System& system)
        : Plateau(plateau), dialogues(dialogues), system(system) {}

    void openAbout();

private:
    void closeAbout();
    /// The handler of a link button.
    Callback envoie(std::string lien);

    Dialogues& dialogues;
    System& system;
    PieceRef about;
};

} // namespace pof
