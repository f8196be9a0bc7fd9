#pragma once

#include "ui/Dialogues.h"

namespace pof {

/// The showcase of the maker's apps, and the detail card of one of them.
class Vitrine : Plateau {
public:
    Vitrine(const Plateau& plateau, Dialogues& dialogues, System& system)
        : Plateau(plateau), dialogues(dialogues), system(system) {}

    void openApps();

private:
    void showAllApps();
    void createAppBox(int id);
    void closeAllApps();

    void downBoxApp(int id);
    void navigueVersURL(int id);
    void removeBlurApp();
    void closeDetail();

    Dialogues& dialogues;
    System& system;
    PieceRef fondAllAps, allApps, detailApp;
};

} // namespace pof
