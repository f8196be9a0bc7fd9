/*
 * Declares a box that opens over the current screen and hands each link to the system.
 */
#pragma once

#include "ui/Adresses.h"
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
    void envoieMail() { system.openLink(adresse::mail()); }
    void envoiePentaro() { system.openLink(adresse::site()); }
    void envoieTwitter() { system.openLink(adresse::pageX()); }
    void envoieBS() { system.openLink(adresse::pageBluesky()); }

    // Both are only referred to, so they must outlive this object and the button handlers.
    Dialogues& dialogues;
    System& system;
    PieceRef about;
};

} // namespace pof
