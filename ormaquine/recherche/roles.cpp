// Role texts of the seven quick buttons.
#include "ormaquine/recherche/requetes.h"

namespace ormaquine::recherche {

namespace {

// Short style names that keep the tables readable. They are private to this source file, as are
// the tables.
constexpr StyleRole B = StyleRole::Gras, I = StyleRole::Italique, BI = StyleRole::GrasItalique, N = StyleRole::Normal;
// Shared by the two "Rallonges" texts, so an edit here changes both.
constexpr std::string_view kTrieParLongueur =
    "Les solutions sont affichées par longueur croissante, puis par ordre alphabétique pour les solutions de même longueur.";

// The example uses each of the eight letters once, and accents do not count: OUVRÎTES sorted is
// EIORSTUV. An item with empty text is a blank line on screen, not an end mark.
constexpr LigneRole kAnagrammes[] = {
    {"Anagrammes :", B},
    {"Indique quels mots sont faisables en utilisant une fois (et une seule) chaque lettre du mot (ou tirage).", N},
    {"", I}, {"Ex: les anagrammes du tirage :", I}, {"EIORSTUV", BI}, {" sont :", I},
    {"OUVRÎTES", BI}, {"VOITURES", BI}, {"VIRTUOSE", BI},
};
// Both answers put exactly three letters before the word: ÉVA + PORES and OOS + PORES.
constexpr LigneRole kBenjamins[] = {
    {"Benjamins :", B},
    {"Indique quels mots sont faisables en ajoutant 3 lettres devant le mot.", N},
    {"", I}, {"Ex: les benjamins du mot :", I}, {"PORES", BI}, {" sont :", I}, {"ÉVAPORÉS", BI}, {"OOSPORES", BI},
};
// Here the number of added letters is free: L makes LYONNAISE, while BA and MA make the two longer
// words.
constexpr LigneRole kRallongesAvant[] = {
    {"Rallonges Avant :", B},
    {"Indique quels mots sont faisables en ajoutant une ou plusieurs lettres devant le mot.", N},
    {"", I}, {"Ex: les rallonges avant du mot :", I}, {"YONNAISE", BI}, {" sont :", I},
    {"BAYONNAISE", BI}, {"LYONNAISE", BI}, {"MAYONNAISE", BI}, {"", B}, {kTrieParLongueur, B},
};
// The same idea at the end of the word: CHATTER + IE and CHATTER + TON. The note in parentheses is
// one item, as the compiler joins neighbouring literals; a comma between them would break the
// initializer.
constexpr LigneRole kRallongesArriere[] = {
    {"Rallonges Arrière :", B},
    {"Indique quels mots sont faisables en ajoutant une ou plusieurs lettres derrière le mot.", N},
    {"", I}, {"Ex: les rallonges arrière du mot :", I}, {"CHATTER", BI}, {" sont :", I},
    {"CHATTERIE", BI}, {"CHATTERTON", BI},
    {"(à condition d'avoir coché \"Ne chercher que les entrées\", sinon il y a également les pluriels des deux mots et "
     "les conjugaisons du verbe Chatter)", BI},
    {"", B}, {kTrieParLongueur, B},
};
// Each answer is headed by its support letter, the one added to the draw: PIROGUES + N rearranged
// gives GUIPERONS, 9 letters from 8.
constexpr LigneRole kPlus1Lettre[] = {
    {"+ 1 lettre :", B},
    {"Indique quels mots sont faisables en utilisant toutes les lettres du mot + une autre lettre quelconque.", N},
    {"En entrant un mot ou un tirage de 7 lettres, vous obtiendrez ainsi les \"7+1\" de ce mot.", N},
    {"", N}, {"Ex: avec le mot de 8 lettres :", I}, {"PIROGUES", BI},
    {" on peut obtenir, en utilisant une lettre supplémentaire, les mots de 9 lettres suivants :", I},
    {"+A = PRAGUOISE", BI}, {"+D = PRODIGUÉE", BI}, {"+N = GUIPERONS", BI}, {"+R = PURGEOIRS", BI}, {"", BI},
    {"Les solutions sont affichées dans l'ordre alphabétique de l'appui (+A, +B ...) puis dans l'ordre alphabétique du "
     "mot si un même appui donne plusieurs mots différents.", BI},
};
// The support letters are written in alphabetical order: ENTRAÎNEMENT is ENTRAINE plus E, M, N and
// T. The defaults are quoted as fixed text and do not follow the options, so a change of the
// default limits must be repeated here. The quoted limit works out as 7 + 5 = 12 letters, hence no
// words of 13.
constexpr LigneRole kPlusNLettres[] = {
    {"+ N lettres :", B},
    {"Indique quels mots sont faisables en utilisant toutes les lettres du mot + une ou plusieurs autres lettres quelconques.", N},
    {"En entrant un mot ou un tirage de 7 lettres, vous obtiendrez tous les mots de 8 lettres ou plus comportant ces 7 lettres.", N},
    {"", N},
    {"Vous pouvez paramétrer la longueur maximale des mots, ou la profondeur de recherche, dans le menu Ruriva > Options.", N},
    {"", N},
    {"La profondeur correspond aux nombres de longueurs distinctes pour lesquelles une solution est trouvée.", N},
    {"", N},
    {"Ainsi, la profondeur 1 correspond aux mots les plus courts contenant les lettres spécifiées.", N},
    {"Avec un profondeur 2, on élargit la recherche à une longueur un peu plus grande.", N},
    {"Etc.", N},
    {"", N},
    {"Par défaut, une recherche de + 2 à 5 lettres est proposée. Cela permet, pour un mot de 7 lettres, d'éviter "
     "l'affichage des mots de 13 lettres et plus.", N},
    {"", N},
    {"Ex: avec le tirage de 8 lettres :", I}, {"ENTRAINE", BI},
    {" on peut obtenir, en ajoutant d'autres lettres, les mots suivants :", I},
    {"+RU = ENTRAÎNEUR", BI}, {"+EMNT = ENTRAÎNEMENT", BI},
    {"(à condition d'avoir coché \"Ne chercher que les entrées\", sinon il y a également les pluriels des deux mots "
     "ainsi que la conjugaison ENTRAÎNERAS)", BI},
    {"", BI},
    {"Les solutions sont affichées dans l'ordre de longueur de l'appui (+1 lettre, +2 lettres ...), puis par ordre "
     "alphabétique de l'appui (+A, +B ...) puis dans l'ordre alphabétique du mot si un même appui donne plusieurs mots "
     "différents.", BI},
};
// The example shows depth 3, that is three distinct lengths: 8 letters, then 7, then 6. DOUZIÈME
// leaves one U of the draw unused, as not every letter has to serve. The default depth is fixed
// text here too.
constexpr LigneRole kMotLePlusLong[] = {
    {"Mot le plus long :", B},
    {"Indique quels mots sont faisables en utilisant une ou plusieurs lettres du mot, les mots les plus longs étant "
     "affichés en premier.", N},
    {"", N},
    {"Vous pouvez paramétrer la profondeur de recherche, dans le menu Ruriva > Options.", N},
    {"", N},
    {"La profondeur correspond aux nombres de longueurs distinctes pour lesquelles une solution est trouvée.", N},
    {"", N},
    {"Ainsi, la profondeur 1 correspond à la recherche des tops.", N},
    {"La profondeur 2 correspond à la recherche des tops et sous-tops.", N},
    {"La profondeur 3 correspond à la recherche des tops, sous-tops et sous-sous-tops.", N},
    {"Etc.", N},
    {"", N},
    {"Par défaut, une profondeur de 3 est proposée. Cela permet de limiter la recherche jusqu'aux sous-sous-tops, au "
     "lieu de descendre systématiquement jusqu'aux mots de 2 lettres.", N},
    {"", N},
    {"Ex: le mot le plus long avec le tirage :", I}, {"DEEIMOUUZ", BI}, {" est en 8 lettres :", I}, {"DOUZIÈME", BI},
    {" suivi en 7 lettres de :", BI}, {"MÉZOUED", BI}, {" puis en 6 lettres de :", BI}, {"DEUZIO", BI}, {"DOUIEZ", BI},
};

}  // namespace

// The spans point to constant tables that live as long as the program, so callers may keep them.
// Each span takes its length from its table, so items can be added or removed with no count to
// update.
std::span<const LigneRole> TexteRoleBouton(BoutonRapide bouton) {
    switch (bouton) {
        case BoutonRapide::Anagrammes: return kAnagrammes;
        case BoutonRapide::Benjamins: return kBenjamins;
        case BoutonRapide::RallongesAvant: return kRallongesAvant;
        case BoutonRapide::RallongesArriere: return kRallongesArriere;
        case BoutonRapide::Plus1Lettre: return kPlus1Lettre;
        case BoutonRapide::PlusNLettres: return kPlusNLettres;
        // Leaves the switch for the final return, which also answers a value outside the
        // enumeration, so every path returns a table.
        case BoutonRapide::MotLePlusLong: break;
    }
    return kMotLePlusLong;
}

// In C++ the remainder of a negative number is negative or zero, so 7 is added and the remainder
// taken again: from 0 with -1, -1 becomes 6, the last button. From 6 with +1, 7 gives 0.
int BoutonSuivant(int index, int sens) { return ((index + sens) % kNbBoutonsRapides + kNbBoutonsRapides) % kNbBoutonsRapides; }

}  // namespace ormaquine::recherche
