/*
 * Builds the judges of the keypad pages. Each function returns a closure that owns its expected
 * values, so it can be kept and called at every validation. A judge answers with the refusal to
 * display, or with nothing when the entry is right.
 */
#include "exercises/flow/Juges.h"

#include <algorithm>

namespace pof {
namespace {

std::optional<std::string> refuseSauf(bool juste, const std::string& refus) {
    return juste ? std::nullopt : std::optional(refus);
}

} // namespace

Juge nombreDeCases(int attendu) {
    return [attendu](const Saisie& saisie) {
        return refuseSauf(saisie.val1 == std::to_string(attendu),
                          " Non... Combien le tableau comporte-t-il de cases ?");
    };
}

Juge nombreParmi(std::vector<int> attendus, std::string refus) {
    return [attendus = std::move(attendus), refus = std::move(refus)](const Saisie& saisie) {
        // Read as a number, so "07" counts as 7. `std::stoi` throws on an empty text, hence the
        // need for filled fields.
        return refuseSauf(std::ranges::count(attendus, std::stoi(saisie.val1)) > 0, refus);
    };
}

Juge fractionUnitaire(int k) {
    return [k](const Saisie& saisie) -> std::optional<std::string> {
        const int denominateur = std::stoi(saisie.val2);
        // Tested first, because 0/0 would pass the product below.
        if (denominateur == 0)
            return "Une fraction avec un dénominateur égal à 0, vraiment ?";
        // Multiplying avoids any division: for `k` = 3, 2/6 is right since 6 = 3 * 2.
        return refuseSauf(denominateur == k * std::stoi(saisie.val1),
                          "Ah non, ce n'est pas la bonne réponse !");
    };
}

Juge deuxTextes(DeuxTextes attendu) {
    return [attendu = std::move(attendu)](const Saisie& saisie) -> std::optional<std::string> {
        const bool secondJuste = saisie.val2 == attendu.second;
        if (std::ranges::count(attendu.premiers, saisie.val1) > 0)
            return refuseSauf(secondJuste, attendu.seulLePremier);
        // The first field is wrong from here on.
        return secondJuste ? attendu.seulLeSecond : attendu.aucun;
    };
}

} // namespace pof
