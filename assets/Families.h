#pragma once

#include "assets/Assets.h"

// Each function registers one family of assets, and is defined in the file named after the family.
namespace pof {

// screens/
void addAccueil(Assets& assets);
void addVitrine(Assets& assets);
void addIconesApplis(Assets& assets);
void addMenusExo(Assets& assets);
void addScore(Assets& assets);
void addDialogues(Assets& assets);
void addClaviers(Assets& assets);

// devices/
void addBoites(Assets& assets);
void addCartes(Assets& assets);
void addDes(Assets& assets);

// exercises/
void addExo11(Assets& assets);
void addMenu12(Assets& assets);
void addExo12(Assets& assets);
void addExo13Et14(Assets& assets);
void addExo15Et21(Assets& assets);
void addExo23Et33(Assets& assets);
void addExo22(Assets& assets);
void addExo25(Assets& assets);
void addExo31(Assets& assets);
void addExo32(Assets& assets);
void addCorrec32(Assets& assets);
void addExo24(Assets& assets);
void addExo34(Assets& assets);
void addExo35(Assets& assets);

} // namespace pof
