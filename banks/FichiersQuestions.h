#pragma once

#include "common/Ports.h"
#include "common/ZoneProba.h"

// The rows of the question files. Each record names its file and reads itself from a row.
namespace pof {

/// Exercise 11: is the situation a random experiment?
struct QuestionHasard {
    static constexpr auto fichier = "/data/CM1/exercice11.xml";
    static std::optional<QuestionHasard> lire(const QuestionFiles::Row& ligne);

    std::string question;
    bool reponse = false;
    std::string explication;
};

/// Exercises 13 and 14: how likely is the event?
struct QuestionDegre {
    static constexpr auto fichier = "/data/CM1/exercice13.xml";
    static std::optional<QuestionDegre> lire(const QuestionFiles::Row& ligne);

    std::string situation;
    std::string evenement;
    ZoneProba reponse = ZoneProba::Impossible;
};

/// Exercise 31: where do the four events of a situation stand on the line?
struct QuestionEvenements {
    static constexpr auto fichier = "/data/6EME/exercice31.xml";
    static std::optional<QuestionEvenements> lire(const QuestionFiles::Row& ligne);

    std::string situation;
    /// One event for each place but one.
    std::map<ZoneProba, std::string> evenements;
};

/// The rows of a file that can be played, in file order; nothing if the file cannot be read or parsed.
template <class Question>
std::optional<std::vector<Question>> lireFichier(QuestionFiles& fichiers) {
    const auto lignes = fichiers.read(Question::fichier);
    if (!lignes)
        return std::nullopt;
    std::vector<Question> questions;
    for (const QuestionFiles::Row& ligne : *lignes)
        if (auto question = Question::lire(ligne))
            questions.push_back(std::move(*question));
    return questions;
}

/// The same, with none if the file cannot be read.
template <class Question>
std::vector<Question> lireQuestions(QuestionFiles& fichiers) {
    return lireFichier<Question>(fichiers).value_or(std::vector<Question>{});
}

} // namespace pof
