/*
 * Keeps the progress of exercise 12 and the last quiz result in memory, and mirrors them in two
 * stores. The constructor loads both stores, takes over the values that pass the checks, then
 * writes a store whose "exist" flag is absent or false. After that, each change goes to memory
 * first and is then written with its whole store. The loaded contents stay as members, so entries
 * under other keys survive a write.
 */
#include "banks/Sauvegardes.h"

#include <algorithm>

namespace pof {
namespace {

constexpr auto nomBilans = "zelboSO";
constexpr auto nomQuiz = "zelboQuizSO";
constexpr std::array<const char*, nbCategories12> clesCategories{"de",   "piece",    "roue", "cible",
                                                                 "urne", "scrabble", "carte"};

template <class T>
const T* valeur(const Stores::Content& store, const std::string& cle) {
    // A missing key and a value of another type both give null, so callers have one case to
    // handle.
    const auto entree = store.find(cle);
    return entree == store.end() ? nullptr : std::get_if<T>(&entree->second);
}

/// A list that holds more than whole numbers still reads as one.
const std::vector<int>* nombres(const Stores::Content& store, const std::string& cle) {
    if (const auto* liste = valeur<std::vector<int>>(store, cle))
        return liste;
    const auto* autre = valeur<Stores::Kept>(store, cle);
    return autre ? &autre->numbers : nullptr;
}

bool estARefaire(const Stores::Content& store) {
    // True only for a stored false. A missing flag gives false here, which is why the constructor
    // tests for it apart: the values of such a store are still read.
    const bool* exist = valeur<bool>(store, "exist");
    return exist && !*exist;
}

// A category is stored as six numbers: 0, the four choices, the count of right answers.
BilanCategorie lireBilan(const std::vector<int>* nombres) {
    BilanCategorie bilan;
    if (!nombres || nombres->size() != 6)
        return bilan;
    // A number out of range becomes 0 and is not brought to the nearest bound: a choice of 5 reads
    // as unanswered.
    const auto sain = [](int nombre, int max) { return nombre >= 0 && nombre <= max ? nombre : 0; };
    for (std::size_t exemple = 0; exemple < bilan.choix.size(); ++exemple)
        bilan.choix.at(exemple) = sain(nombres->at(exemple + 1), 3);
    // There cannot be more right answers than answers. From 0, 1, 5, 2, 0, 4 the choices are 1, 0,
    // 2, 0, so two are answered and the 4 comes down to 2.
    bilan.justes = std::min(sain(nombres->back(), nbExemples12), bilan.repondus());
    return bilan;
}

std::vector<int> enNombres(const BilanCategorie& bilan) {
    // Must keep the order and the length that lireBilan expects, or the saved category reads back
    // as blank.
    return {0, bilan.choix[0], bilan.choix[1], bilan.choix[2], bilan.choix[3], bilan.justes};
}

std::string resultatQuiz(int bonnesReponses) {
    return std::to_string(10 * bonnesReponses) + "%";
}

} // namespace

// A choice of 0 means unanswered, so the answered examples are those left once the zeros are taken
// off.
int BilanCategorie::repondus() const {
    return nbExemples12 - static_cast<int>(std::ranges::count(choix, 0));
}

Sauvegardes::Sauvegardes(Stores& stores)
    : stores(stores), localSO(stores.load(nomBilans)), localSO2(stores.load(nomQuiz)) {
    if (!estARefaire(localSO))
        for (std::size_t i = 0; i < clesCategories.size(); ++i)
            arrayBilanQuestions12.at(i) = lireBilan(nombres(localSO, clesCategories.at(i)));
    // Only a text that resultatQuiz can produce is taken, from "0%" to "100%" in tens. "75%"
    // leaves the default "-", and so does a stored "-".
    if (const auto* score = valeur<std::string>(localSO2, "score"); score && !estARefaire(localSO2))
        for (int bonnesReponses = 0; bonnesReponses <= 10; ++bonnesReponses)
            if (*score == resultatQuiz(bonnesReponses))
                dernierQuiz = *score;

    // Comes after the reading, so what is written already holds the values that were taken over.
    if (!valeur<bool>(localSO, "exist") || estARefaire(localSO))
        ecritBilans();
    if (!valeur<bool>(localSO2, "exist") || estARefaire(localSO2))
        ecritQuiz();
}

void Sauvegardes::noteExemple(int categorie, int exemple, int choix, bool juste) {
    // Numbers from 1 become indexes from 0; at() throws on a number outside the range, before
    // anything is changed or written.
    BilanCategorie& bilan = arrayBilanQuestions12.at(categorie - 1);
    bilan.choix.at(exemple - 1) = choix;
    bilan.justes += juste ? 1 : 0;
    ecritBilans();
}

void Sauvegardes::effaceBilans() {
    arrayBilanQuestions12 = {};
    localSO.clear(); // An erase starts the store afresh, with nothing but the defaults.
    ecritBilans();
}

void Sauvegardes::noteQuiz(int bonnesReponses) {
    dernierQuiz = resultatQuiz(bonnesReponses);
    ecritQuiz();
}

void Sauvegardes::ecritBilans() {
    localSO["exist"] = true;
    // All the categories are written each time, in the order of clesCategories, which ties each
    // key to its index in the array.
    for (std::size_t i = 0; i < clesCategories.size(); ++i)
        localSO[clesCategories.at(i)] = enNombres(arrayBilanQuestions12.at(i));
    stores.flush(nomBilans, localSO);
}

void Sauvegardes::ecritQuiz() {
    localSO2["exist"] = true;
    localSO2["score"] = dernierQuiz;
    stores.flush(nomQuiz, localSO2);
}

} // namespace pof
