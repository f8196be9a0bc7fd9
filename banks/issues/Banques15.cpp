// Each item is an outcome, even if it looks like another. A pupil could as well count the different
// colours or numbers: so no two items that take part are alike in what the statement observes.

#include "banks/issues/Banques15.h"

#include "banks/Evenements.h"

namespace pof {
namespace {

// Stands where an event such as consonne() could go, and leaves the whole set in play: with tous,
// TIGRE has 5 outcomes, with consonne() only T, G and R. Being a bare std::nullopt, it fits just a
// parameter that takes an optional. The sentences that go with it have no {groupe}, since no group
// is picked out; those that go with an event do have one.
constexpr auto tous = std::nullopt;
// For statements where the colour is noted. The colours of the items that take part must then all
// differ, while their numbers may repeat. The wheel 10, 20, 10, 20 in rouge, jaune, vert, bleu has
// 4 outcomes; counting the different numbers would give 2, which is offered as a wrong choice.
constexpr auto couleur = Observe::Couleur;
// For statements where the number is read. Here the numbers that take part must differ and the
// colours may repeat. The wheel 2, 4, 6, 8 in bleu, jaune, bleu, jaune has 4 outcomes; a pupil who
// counts colours finds 2, also among the choices.
constexpr auto valeur = Observe::Valeur;

} // namespace

// The wheels given to roueSansRayons repeat a colour only in neighbouring places, the last place
// being next to the first: bleu, bleu, jaune, bleu, bleu is one large blue sector and a small
// yellow one, so 2 outcomes and not 5. A repeated colour set apart from its like would make two
// sectors that look the same. The other wheels differ in every colour or in every number,
// according to what is observed. The choices, in rising order, include the right count, so a
// change to a wheel means checking them too.
std::vector<QuestionDenombrement> arrayRoue15() {
    return {
        roueSansRayons({rouge, rouge, jaune},
                       {"Tu fais tourner cette roue et tu regardes la couleur du secteur obtenu.",
                        {1, 2, 3, 4},
                        "Même très grand, un secteur compte pour un. Il y en a {n} : {liste}"}),
        roueSansRayons(
            {vert, vert, bleu, rouge},
            {"À la kermesse, Lina fait tourner cette roue et note la couleur du secteur désigné par la flèche.",
             {2, 3, 4, 5},
             "Grand ou petit, chacun des {n} secteurs compte : {liste}"}),
        roueSansRayons({bleu, bleu, jaune, bleu, bleu},
                       {"On fait tourner cette roue et on observe la couleur sur laquelle elle s'arrête.",
                        {2, 3, 4, 5},
                        "Même petit, le jaune peut sortir. Il y a {n} secteurs : {liste}"}),
        roueSansRayons({vert, vert, rouge, jaune, jaune, bleu},
                       {"Pour tirer au sort la couleur de son pion, Noé fait tourner cette roue.",
                        {2, 3, 4, 6},
                        "La roue a {n} secteurs, peu importe leur taille : {liste}"}),
        roueSansRayons(
            {rouge, bleu, bleu, jaune, rouge, rouge},
            {"La maîtresse fait tourner cette roue : la couleur du secteur obtenu désigne l'équipe qui commence.",
             {3, 4, 5, 6},
             "La flèche peut désigner {n} secteurs : {liste}"}),
        roueAvecRayons(unies({jaune, bleu, rouge}), couleur,
                       {"Sami fait tourner cette roue et annonce la couleur du secteur obtenu.",
                        {1, 2, 3, 6},
                        "La roue peut s'arrêter sur {n} secteurs : {liste}"}),
        roueAvecRayons(nombres({10, 20, 10, 20}, {rouge, jaune, vert, bleu}), couleur,
                       {"Tu fais tourner cette roue et tu observes seulement la couleur du secteur obtenu.",
                        {1, 2, 4, 10},
                        "Seule la couleur compte. Il y a {n} couleurs : {liste}"}),
        roueAvecRayons(
            nombres({1, 2, 3, 1, 2}, {bleu, rouge, jaune, marron, vert}), couleur,
            {"Inès fait tourner cette roue et note la couleur du secteur obtenu, sans s'occuper du nombre.",
             {2, 3, 4, 5},
             "Les {n} secteurs sont de couleurs différentes, et chacun peut sortir"}),
        roueAvecRayons(
            nombres({5, 10, 50}, {vert, jaune, rouge}), valeur,
            {"Hugo fait tourner cette roue et lit le nombre de points écrit sur le secteur obtenu.",
             {3, 5, 10, 15},
             "On compte les secteurs, pas les points. Il y a {n} secteurs : {liste}"}),
        roueAvecRayons(nombres({2, 4, 6, 8}, {bleu, jaune, bleu, jaune}), valeur,
                       {"Tu fais tourner cette roue et tu notes le nombre désigné par la flèche.",
                        {2, 4, 6, 8},
                        "Seul le nombre compte. La roue porte {n} nombres : {liste}"}),
        roueAvecRayons(
            nombres({1, 3, 5, 7}, {rouge, vert, jaune, vert}), valeur,
            {"Pour savoir de combien de cases elle avance, Zoé fait tourner cette roue et lit le nombre obtenu.",
             {1, 3, 4, 7},
             "Zoé peut lire {n} nombres, un par secteur : {liste}"}),
        roueAvecRayons(
            nombres({10, 20, 30, 40, 50}, {rouge, bleu, jaune, vert, bleu}), valeur,
            {"À la fête foraine, on fait tourner cette roue et on observe le nombre écrit sur le secteur obtenu.",
             {4, 5, 10, 20},
             "Chacun des {n} secteurs porte un nombre : {liste}"}),
        roueAvecRayons(
            nombres({1, 2, 3, 4, 5, 6, 7, 8}, {rouge, jaune, rouge, jaune, rouge, jaune, rouge, jaune}),
            valeur,
            {"Maël fait tourner cette roue de loterie et annonce le numéro du secteur gagnant.",
             {1, 2, 4, 6, 8},
             "On observe le numéro, pas la couleur : il y a {n} secteurs numérotés"}),
    };
}

// None of the five words has a letter twice, so each letter is an outcome of its own and can be
// told from the others. A new word must keep to this. The same word serves several questions with
// different groups: POULIE gives 6 letters in all, 4 vowels (O, U, I, E) and 2 consonants (P, L).
// The groups made by vaut, neVautPas and vautAuMoins depend on what the letters are worth, so a
// new word there has to be counted by its points and not by its spelling. A question that ends
// after its choices brings no explanation of its own.
std::vector<QuestionDenombrement> arrayLettre15() {
    return {
        tirageDeLettre("TIGRE", tous,
                       {"Tu mets toutes ces lettres dans un sac, puis tu en tires une au hasard.",
                        {1, 2, 3, 4, 5},
                        "Chacune des {n} lettres peut sortir : {liste}"}),
        tirageDeLettre(
            "TIGRE", consonne(),
            {"Adam tire une lettre au hasard parmi les {groupe} que tu vois ici.", {1, 2, 3, 4, 5}}),
        tirageDeLettre("JOUER", tous,
                       {"Léa retourne ces lettres, les mélange, puis en pioche une au hasard.",
                        {2, 3, 5, 8, 12},
                        "Les points ne comptent pas. Il y a {n} lettres : {liste}"}),
        tirageDeLettre("JOUER", voyelle(),
                       {"Parmi ces lettres, tu ne gardes que les {groupe}, puis tu en tires une au hasard.",
                        {2, 3, 4, 5, 6},
                        "Tu as gardé {n} {groupe} : {liste}"}),
        tirageDeLettre("JOUER", vaut(1), {"On tire au hasard une des {groupe}.", {1, 2, 3, 4, 5}}),
        tirageDeLettre("CHIEN", voyelle(),
                       {"Yanis met seulement les {groupe} dans un sac et en tire une au hasard.",
                        {2, 3, 4, 5, 6},
                        "Le sac contient {n} {groupe} : {liste}"}),
        tirageDeLettre("CHIEN", neVautPas(1),
                       {"Manon garde les {groupe}, puis elle en pioche une au hasard.", {1, 2, 3, 4, 5}}),
        tirageDeLettre("POULIE", tous,
                       {"On tire au hasard une de ces lettres et on la lit à voix haute.",
                        {1, 2, 4, 5, 6},
                        "On peut lire n'importe laquelle des {n} lettres : {liste}"}),
        tirageDeLettre(
            "POULIE", voyelle(),
            {"Chloé ne garde que les {groupe}, puis elle en pioche une au hasard, les yeux fermés.",
             {2, 3, 4, 5, 6}}),
        tirageDeLettre("POULIE", consonne(),
                       {"Tu mets seulement les {groupe} dans une boîte et tu en tires une au hasard.",
                        {1, 2, 3, 4, 6},
                        "La boîte contient {n} {groupe} : {liste}"}),
        tirageDeLettre(
            "CHAMPS", consonne(),
            {"Parmi ces lettres, Nour ne garde que les {groupe}, les mélange et en tire une au hasard.",
             {1, 3, 4, 5, 6},
             "Nour a gardé {n} {groupe} : {liste}"}),
        tirageDeLettre("CHAMPS", vautAuMoins(3),
                       {"Tu pioches au hasard une des {groupe}.",
                        {1, 2, 3, 4, 6},
                        "« Au moins 3 », c'est 3 ou plus. Cela fait {n} lettres : {liste}"}),
        tirageDeLettre("CHAMPS", vaut(3),
                       {"Tom met dans un sac les {groupe}, puis il en tire une au hasard.", {3, 4, 5, 6, 9}}),
    };
}

// The first six questions draw from all the tokens, the others from a group picked by number. Only
// the tokens of the group have to differ in what is observed; those left out may repeat anything.
// The right count is in each list of choices, often beside the total or the count of different
// colours or numbers, so changing one token can call for new choices as well.
std::vector<QuestionDenombrement> arrayJeton15() {
    // Six different colours, so any group drawn from six tokens also differs in colour, as the
    // questions that observe the colour need. nombres pairs colours and numbers by position and
    // throws when there are more colours than numbers, so this list needs at least six numbers.
    const std::vector<Color> sixCouleurs{rouge, bleu, jaune, vert, violet, marron};
    // Each colour comes twice, so this list suits only the questions that observe the number. It
    // makes the count of colours a wrong answer: the even numbers of 12, 7, 30, 16, 21, 4 are 12,
    // 30, 16 and 4, in bleu, rouge, jaune and bleu, which makes 4 outcomes but 3 colours.
    const std::vector<Color> troisCouleurs{bleu, jaune, rouge, jaune, rouge, bleu};
    // A local copy, not const, because its wording is changed before use. What it selects stays as
    // nonMultipleDe(5) made it: of 10, 14, 25, 5, 22, 30 it keeps 14 and 22, hence 2 outcomes, the
    // smallest of the choices offered.
    Evenement sansMultipleDe5 = nonMultipleDe(5);
    // Must come before the list below, which takes the event with the wording it has at that
    // moment.
    sansMultipleDe5.auPluriel = "ne portent pas de multiple de 5";
    // Bounds matter in the groups. Above 10, the tokens 5, 18, 10, 12, 9, 20 leave 18, 12 and 20,
    // so 3; letting 10 in would give 4, which is offered. The question on the number 5 observes
    // the colour, although its statement notes both: its three tokens share their number, and only
    // rouge, jaune and violet tell them apart. With valeur there, they would be alike.
    return {
        tirageDeJeton(unies({rouge, bleu, jaune, vert}), tous, couleur,
                      {"Tu tires au hasard un de ces jetons et tu regardes sa couleur.",
                       {1, 2, 3, 4},
                       "Chacun des {n} jetons a sa couleur : {liste}"}),
        tirageDeJeton(nombres({1, 2, 1, 2}, {violet, jaune, vert, rouge}), tous, couleur,
                      {"Emma pioche un de ces jetons au hasard et note seulement sa couleur.",
                       {1, 2, 3, 4, 6},
                       "Seule la couleur compte. Il y a {n} couleurs : {liste}"}),
        tirageDeJeton(nombres({10, 20, 30, 20, 10}, {bleu, rouge, vert, jaune, violet}), tous, couleur,
                      {"Pour connaître la couleur de son équipe, Ali tire au hasard un de ces jetons.",
                       {2, 3, 5, 6, 10},
                       "Ali peut tirer l'un des {n} jetons : {liste}"}),
        tirageDeJeton(nombres({3, 3, 3, 7, 7, 7}, sixCouleurs), tous, couleur,
                      {"On met ces jetons dans un sac, on en tire un au hasard et on observe sa couleur.",
                       {2, 3, 5, 6, 7},
                       "Les {n} jetons sont de couleurs différentes, et chacun peut sortir"}),
        tirageDeJeton(nombres({1, 2, 4, 4, 2, 1}, {vert, marron, rouge, violet, bleu, jaune}), tous, couleur,
                      {"Lou tire au hasard un de ces jetons et annonce sa couleur, sans s'occuper du nombre.",
                       {3, 4, 5, 6, 12},
                       "Les nombres ne comptent pas. Il y a {n} couleurs, une par jeton"}),
        tirageDeJeton(nombres({2, 4, 6, 8, 10}, {vert, jaune, vert, jaune, vert}), tous, valeur,
                      {"Tu pioches un de ces jetons au hasard et tu lis son numéro.",
                       {2, 4, 5, 8, 10},
                       "La couleur ne compte pas. Les jetons portent {n} numéros : {liste}"}),
        tirageDeJeton(nombres({3, 8, 11, 14, 25}, {rouge, bleu, jaune, violet, vert}), pair(), valeur,
                      {"Jules garde les {groupe}, en tire un au hasard et lit son nombre.", {2, 3, 4, 5, 8}}),
        tirageDeJeton(nombres({12, 7, 30, 16, 21, 4}, troisCouleurs), pair(), valeur,
                      {"On tire au hasard un des {groupe} et on note son nombre.", {2, 3, 4, 5, 6}}),
        tirageDeJeton(nombres({5, 18, 10, 12, 9, 20}, sixCouleurs), plusGrandQue(10), valeur,
                      {"Tu tires au hasard un des {groupe} et tu lis son nombre.",
                       {2, 3, 4, 6, 10},
                       "10 n'est pas plus grand que 10. Il reste {n} jetons : {liste}"}),
        tirageDeJeton(nombres({6, 2, 9, 5, 8, 7}, troisCouleurs), plusGrandQue(4), valeur,
                      {"Sofia pioche au hasard un des {groupe} et note son nombre.", {1, 3, 4, 5, 6}}),
        tirageDeJeton(nombres({5, 2, 5, 8, 5, 9}, sixCouleurs), leNombre(5), couleur,
                      {"Jade tire au hasard un des {groupe}, puis note son nombre et sa couleur.",
                       {2, 3, 4, 5, 6},
                       "Le nombre 5 est écrit sur {n} jetons : {liste}"}),
        tirageDeJeton(
            nombres({9, 13, 15, 6, 23, 27}, troisCouleurs), multipleDe(3), valeur,
            {"Enzo garde les {groupe}, en pioche un au hasard et lit son nombre.", {1, 2, 3, 4, 6}}),
        tirageDeJeton(nombres({10, 14, 25, 5, 22, 30}, sixCouleurs), sansMultipleDe5, valeur,
                      {"On tire au hasard un des {groupe} et on lit son numéro.", {2, 3, 4, 5, 6}}),
    };
}

// A card is written as its suit, then its rank: P, C, Ca or T, followed by a number or by V, D, R
// or A. The case of the second letter matters, since "CA" is the ace of Coeur while "Ca" opens the
// codes of Carreau, whose ace is "CaA". No hand holds the same card twice, so every card that
// takes part is one outcome, and the answer is the number of cards in the group.
std::vector<QuestionDenombrement> arrayPCartes15() {
    using enum Enseigne;
    using enum Rang;
    // The first three hands are drawn from whole; the others pick a rank, a suit or a colour. The
    // cards outside the group are there to mislead: C7, CaR, CD, P10, CA, Ca9 has 3 Coeurs, and 5
    // cards once the two Carreaux are wrongly added, which is one of the choices. The 32 and the
    // 16 offered for some hands are the counts for a full deck, not for the cards shown.
    return {
        tirageDeCarte({"CR", "P7", "CaA", "T10"}, tous,
                      {"Tu retournes ces cartes, tu les mélanges, puis tu en tires une au hasard.",
                       {1, 2, 4, 32},
                       "Tu peux tirer n'importe laquelle de ces {n} cartes"}),
        tirageDeCarte({"C8", "PD", "Ca9", "TD", "CV"}, tous,
                      {"Lucas tient ces cartes sans les montrer et Mia lui en prend une au hasard.",
                       {2, 3, 4, 5},
                       "Les {n} cartes sont toutes différentes, et Mia peut prendre chacune d'elles"}),
        tirageDeCarte({"P9", "CA", "TV", "Ca7", "PR", "C10"}, tous,
                      {"Un magicien te fait tirer une carte au hasard parmi celles-ci.",
                       {1, 2, 4, 6, 32},
                       "Le magicien n'a que ces {n} cartes, et chacune peut sortir"}),
        tirageDeCarte({"CR", "PD", "TR", "CaV", "PR", "C9"}, deRang(Roi),
                      {"Parmi ces cartes, tu ne gardes que les {groupe}, puis tu en tires un au hasard.",
                       {1, 3, 4, 5, 6},
                       "Tu as gardé {n} {groupe} : {liste}"}),
        tirageDeCarte({"CaD", "T8", "CR", "PV", "TD", "PA"}, deRang(Dame),
                      {"Alice tire une carte au hasard parmi les {groupe} que tu vois ici.",
                       {2, 3, 4, 5, 6},
                       "On voit ici {n} {groupe} : {liste}"}),
        tirageDeCarte(
            {"PA", "CA", "T7", "CaA", "CV", "TA"}, deRang(As),
            {"On mélange seulement les {groupe} de ce paquet, face cachée, puis on en retourne un au hasard.",
             {1, 2, 3, 4, 6},
             "Ce paquet contient {n} {groupe} : {liste}"}),
        tirageDeCarte({"C7", "CaR", "CD", "P10", "CA", "Ca9"}, dEnseigne(Coeur),
                      {"Tu tires une carte au hasard parmi les {groupe} que tu vois ici.",
                       {1, 3, 5, 6, 8},
                       "Les Carreaux ne comptent pas. Il y a {n} {groupe} : {liste}"}),
        tirageDeCarte({"P8", "TV", "PR", "T9", "CD", "TA"}, dEnseigne(Pique),
                      {"Parmi ces cartes, Théo ne garde que les {groupe}, puis il en pioche un au hasard.",
                       {2, 3, 5, 6, 8},
                       "Les Trèfles ne comptent pas. Théo a gardé {n} {groupe} : {liste}"}),
        tirageDeCarte({"Ca7", "CaV", "C8", "Ca10", "TR", "CaA"}, dEnseigne(Carreau),
                      {"Rose prend seulement les {groupe} de ce paquet, les mélange et en tire un au hasard.",
                       {1, 2, 4, 5, 6},
                       "Ce paquet contient {n} {groupe} : {liste}"}),
        tirageDeCarte({"T7", "T9", "PV", "TD", "TR", "TA"}, dEnseigne(Trefle),
                      {"On pioche une carte au hasard parmi les {groupe} posés sur la table.",
                       {1, 4, 5, 6, 8},
                       "Il y a {n} {groupe} sur la table : {liste}"}),
        tirageDeCarte({"C9", "PA", "CaD", "T8", "CR", "Ca7"}, carteRouge(),
                      {"Dans ce paquet, tu ne gardes que les {groupe}, puis tu en tires une au hasard.",
                       {1, 2, 4, 6, 16},
                       "Les Cœurs et les Carreaux sont rouges : tu as gardé {n} cartes"}),
        tirageDeCarte({"P10", "CV", "TD", "Ca8", "P7", "CA"}, carteNoire(),
                      {"Malo tire une carte au hasard parmi les {groupe} que tu vois ici.",
                       {1, 2, 3, 6, 16},
                       "Les Piques et les Trèfles sont noirs : on en voit {n} en tout"}),
        tirageDeCarte({"TV", "Ca10", "P9", "TA", "CD", "PR"}, carteRouge(),
                      {"Éva ramasse les {groupe} que tu vois ici et en pioche une au hasard.",
                       {2, 3, 4, 5, 6},
                       "Seuls le Carreau et le Cœur sont rouges : cela fait {n} cartes"}),
    };
}

// The deck has 32 cards, eight ranks in each of four suits, and no card twice. The counts follow
// from that: 32 in all, 16 of a colour, 8 of a suit, 4 of a rank. The figures are Valet, Dame and
// Roi, so 3 times 4 make 12, and the 20 others include the aces.
std::vector<QuestionDenombrement> arrayCartes15() {
    using enum Enseigne;
    using enum Rang;
    // Shared by the four questions on a rank, where the group has one card in each suit and {n} is
    // therefore 4. It names no rank itself, so it suits Valet, Dame, Roi and As alike.
    const std::string uneParEnseigne = "Le jeu contient {n} {groupe} : {liste}";
    // The four questions on a suit end after their choices, without an explanation of their own;
    // each has 8 outcomes. Some explanations spell out a sum, such as 8 Coeurs and 8 Carreaux, or
    // the 12 figures taken from 32 cards. These numbers are plain text beside {n}, so they have to
    // be changed by hand if the group of the question changes.
    return {
        tirageDansLeJeu(tous, {"Tu mélanges un jeu de 32 cartes, puis tu tires une carte au hasard.",
                               {1, 4, 8, 16, 32},
                               "Les {n} cartes sont toutes différentes, et chacune peut sortir"}),
        tirageDansLeJeu(carteRouge(),
                        {"Dans un jeu de 32 cartes, Nina ne garde que les {groupe} et en tire une au hasard.",
                         {2, 8, 16, 32},
                         "Il y a 8 Cœurs et 8 Carreaux, soit {n} {groupe}"}),
        tirageDansLeJeu(carteNoire(),
                        {"On pioche une carte au hasard parmi les {groupe} d'un jeu de 32 cartes.",
                         {2, 4, 8, 16, 32},
                         "Il y a 8 Piques et 8 Trèfles, soit {n} {groupe}"}),
        tirageDansLeJeu(
            dEnseigne(Coeur),
            {"Tu tires une carte au hasard parmi les {groupe} d'un jeu de 32 cartes.", {4, 8, 16, 32}}),
        tirageDansLeJeu(
            dEnseigne(Carreau),
            {"Paul sort tous les {groupe} d'un jeu de 32 cartes, puis il tire l'un d'eux au hasard.",
             {1, 4, 7, 8, 16}}),
        tirageDansLeJeu(
            dEnseigne(Pique),
            {"Dans un jeu de 32 cartes, on ne garde que les {groupe} et on en pioche un au hasard.",
             {8, 10, 16, 32}}),
        tirageDansLeJeu(
            dEnseigne(Trefle),
            {"Aya fait un paquet avec tous les {groupe} d'un jeu de 32 cartes et y tire une carte au hasard.",
             {1, 3, 4, 8}}),
        tirageDansLeJeu(deRang(Valet),
                        {"Gabin tire une carte au hasard parmi les {groupe} d'un jeu de 32 cartes.",
                         {1, 4, 8, 12, 32},
                         uneParEnseigne}),
        tirageDansLeJeu(
            deRang(Dame),
            {"Dans un jeu de 32 cartes, tu ne gardes que les {groupe}, puis tu en tires une au hasard.",
             {1, 2, 4, 8},
             uneParEnseigne}),
        tirageDansLeJeu(
            deRang(Roi),
            {"Un magicien mélange les {groupe} d'un jeu de 32 cartes et t'en fait tirer un au hasard.",
             {4, 8, 12, 32},
             uneParEnseigne}),
        tirageDansLeJeu(
            deRang(As),
            {"Lola pose tous les {groupe} d'un jeu de 32 cartes face cachée et en retourne un au hasard.",
             {1, 2, 3, 4},
             uneParEnseigne}),
        tirageDansLeJeu(figure(), {"On tire une carte au hasard parmi les {groupe} d'un jeu de 32 cartes.",
                                   {3, 4, 12, 16, 20},
                                   "Il y a 4 Valets, 4 Dames et 4 Rois, soit {n} figures"}),
        tirageDansLeJeu(autreCarteQue(figure()),
                        {"Dans un jeu de 32 cartes, tu tires au hasard une des {groupe}.",
                         {5, 12, 16, 20, 32},
                         "On enlève les 12 figures des 32 cartes : il reste {n} cartes, As compris"}),
    };
}

} // namespace pof
