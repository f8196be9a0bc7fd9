/*
 * Turns rows of the question files into records. A row that cannot be played gives nullopt, so
 * lireFichier skips it and keeps the others in file order. Each reader checks the size of the row
 * before it looks at a cell. The answer comes from the text of a cell or, for QuestionEvenements,
 * from the place of the cell in the row.
 */
#include "banks/FichiersQuestions.h"

#include <algorithm>

namespace pof {
namespace {

/// Takes the first sentence out of a text, with its full stop and the blank after it.
std::string prendPhrase(std::string& texte) {
    const std::size_t point = texte.find('.');
    // Without a full stop the whole text is the sentence, so a further call on the emptied text
    // gives an empty string.
    const std::size_t longueur = point == std::string::npos ? texte.size() : point + 1;
    std::string phrase = texte.substr(0, longueur);
    texte.erase(0, longueur);
    if (texte.starts_with(' '))
        texte.erase(0, 1);
    return phrase;
}

} // namespace

std::optional<QuestionHasard> QuestionHasard::lire(const QuestionFiles::Row& ligne) {
    // A wrong answer shows the explanation: a row without one leaves the pupil uncorrected.
    if (ligne.size() < 3 || ligne[0].empty() || ligne[2].empty() ||
        (ligne[1] != "true" && ligne[1] != "false"))
        return std::nullopt;
    return QuestionHasard{ligne[0], ligne[1] == "true", ligne[2]};
}

std::optional<QuestionDegre> QuestionDegre::lire(const QuestionFiles::Row& ligne) {
    // With the size held to one character, the two comparisons let through just the digits 0 to 4,
    // which become zones 1 to 5.
    if (ligne.size() < 2 || ligne[0].empty() || ligne[1].size() != 1 || ligne[1] < "0" || ligne[1] > "4")
        return std::nullopt;
    std::string texte = ligne[0];
    // Braces evaluate from left to right: the first call takes the situation, the second the
    // event. "A. B." gives "A." and "B.", and anything after that is dropped.
    return QuestionDegre{prendPhrase(texte), prendPhrase(texte),
                         static_cast<ZoneProba>(ligne[1][0] - '0' + 1)};
}

std::optional<QuestionEvenements> QuestionEvenements::lire(const QuestionFiles::Row& ligne) {
    // The size test comes first, so that the range given to count stays inside the row.
    if (ligne.size() < 1 + nbZones || std::count(ligne.begin(), ligne.begin() + 1 + nbZones, "") > 0)
        return std::nullopt;
    QuestionEvenements question{.situation = ligne[0]};
    for (std::size_t fin = 0; (fin = question.situation.find(".Z", fin)) != std::string::npos;)
        question.situation.replace(fin, 2, ".\n");
    for (const ZoneProba zone : toutesLesZones)
        if (const std::string& evenement = ligne[numero(zone)]; evenement != "0")
            question.evenements[zone] = evenement;
    // Exactly one place must hold "0": two of them, or none, refuse the row.
    return question.evenements.size() == nbZones - 1 ? std::optional(question) : std::nullopt;
}

} // namespace pof
