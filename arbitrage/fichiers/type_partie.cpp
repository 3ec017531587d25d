/*
 * Settles what the game type and style dialog accepts, asks and stores, with no window involved.
 * The identifier check rests on ValeurControle: FabriqueIdentifiant writes its three digits,
 * VerifieIdentifiant computes them again and compares, and MessageVerification turns the resulting
 * code into text. In the refusals and confirmations an empty optional means there is nothing to
 * say. EcritSimultane and EcritTsap put the final choice into the parameter image. No state is
 * kept between calls.
 */
#include "arbitrage/fichiers/type_partie.h"

#include <cstdio>

namespace zozodurad::typepartie {

namespace {
// The remainder is at most 996 here and 990 for odd numbers, so it fits the three check digits.
constexpr uint32_t kModulePair = 997;
constexpr uint32_t kModuleImpair = 991;
constexpr const char* kLigneConfirmation = "----- Confirmez-vous votre choix ? -----";

bool Chiffres(std::string_view t, size_t n) {
    if (t.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// Callers run Chiffres over the range first, since neither the length nor the characters are
// tested here.
int Nombre(std::string_view t, size_t debut, size_t n) {
    int v = 0;
    for (size_t i = debut; i < debut + n; ++i) v = v * 10 + (t[i] - '0');
    return v;
}

bool GenreSimultane(char c) { return c == '1' || c == '2' || c == '5' || c == '6' || c == '7'; }
}  // namespace

int ValeurControle(uint32_t sixChiffres, int chiffreGenre) {
    // Worked case: 150324 with kind 3 is even, so 450972 modulo 997 gives 328; 150325 with kind 1
    // is odd and gives 684 modulo 991.
    const uint32_t module = sixChiffres % 2 == 0 ? kModulePair : kModuleImpair;
    return int((uint64_t(sixChiffres) * uint32_t(chiffreGenre)) % module);
}

int ValeurControle(std::string_view texte) {
    if (!Chiffres(texte, 7)) return -1;
    return ValeurControle(uint32_t(Nombre(texte, 0, 6)), texte[6] - '0');
}

// The date is not validated, just cut to two digits a part: 15, 3, 2024 and kind 3 give "1503243",
// and the check value 328 completes it to "1503243328".
std::string FabriqueIdentifiant(int jour, int mois, int annee, int chiffreGenre) {
    char t[16];
    std::snprintf(t, sizeof t, "%02d%02d%02d%d", jour % 100, mois % 100, annee % 100, chiffreGenre % 10);
    std::string s = t;
    std::snprintf(t, sizeof t, "%03d", ValeurControle(s));
    return s + t;
}

bool ValideActif(std::string_view texte, bool simultane, bool tsap) {
    // The length test comes first so that texte[6] exists. Whether the rest are digits is left to
    // VerifieIdentifiant.
    if (texte.size() != size_t(kLongueurIdentifiant)) return false;
    return (simultane && GenreSimultane(texte[6])) || (tsap && texte[6] == '3');
}

int VerifieIdentifiant(std::string_view texte, int styleSimultane) {
    if (texte.size() != size_t(kLongueurIdentifiant) || !Chiffres(texte, kLongueurIdentifiant)) return -1;
    if (Nombre(texte, 7, 3) != ValeurControle(texte)) return -1;
    // Must come before the kind 5 test: kAucunStyle also differs from kNormale and would be
    // answered with -12.
    if (styleSimultane == kAucunStyle) return -10;
    if (texte[6] == '5' && styleSimultane != kNormale) return -12;
    return 0;
}

std::optional<Refus> MessageVerification(int code) {
    switch (code) {
    case 0: return std::nullopt;
    case -1: return Refus{"L'identifiant saisi est incorrect", kTitreIdentifiantIncorrect};
    case -10: return Refus{"Vous devez sélectionner le type de partie", "Type non sélectionné"};
    case -12: return Refus{"Seul le type \"Partie normale\" est valide pour cette partie", "Type incorrect"};
    // Keeps an unforeseen code from passing as valid, since nullopt means accepted.
    default: return Refus{"Erreur inconnue, code erreur = " + std::to_string(code), "Erreur inconnue"};
    }
}

std::optional<Refus> RefusGenre(std::string_view id, bool simultane, bool tsap) {
    // Too short to have a kind digit: no objection here, as VerifieIdentifiant rejects the length.
    if (id.size() < 7) return std::nullopt;
    if (simultane && id[6] == '3')
        return Refus{"L'identifiant saisi correspond à un TSAP et non à un Simultané Permanent ou Fédéral",
                     kTitreIdentifiantIncorrect};
    if (tsap && id[6] != '3')
        return Refus{"L'identifiant saisi correspond à un Simultané Permanent ou Fédéral et non à un TSAP",
                     kTitreIdentifiantIncorrect};
    return std::nullopt;
}

std::optional<Date> DateIdentifiant(std::string_view texte) {
    if (!Chiffres(texte, 6)) return std::nullopt;
    // Two-digit years fall in 2000 to 2099: 150324 reads as 15, 3, 2024.
    const Date d{Nombre(texte, 0, 2), Nombre(texte, 2, 2), 2000 + Nombre(texte, 4, 2)};
    if (d.jour < 1 || d.jour > 31 || d.mois < 1 || d.mois > 12) return std::nullopt;
    return d;
}

// The TSAP name carries the number of its first game: "1503243328 (N°1).TRP", against
// "1503241774.SIP" for a simultaneous game.
std::string NomSauvegardeIdentifiant(std::string_view id, bool tsap) {
    return std::string(id) + (tsap ? " (N°1).TRP" : ".SIP");
}

std::string QuestionSauvegardeExistante(std::string_view id, bool tsap) {
    std::string t = tsap ? "Il existe déjà une sauvegarde pour le TSAP d'identifiant "
                         : "Il existe déjà une sauvegarde pour la partie d'identifiant ";
    t += std::string(id) + ".\n";
    t += "Si vous continuez, cette sauvegarde sera écrasée et les données seront perdues.\n";
    t += tsap ? "Pour réouvrir un TSAP précédemment arbitré, passer par le menu Fichier > Ouvrir une ancienne partie"
              : "Pour réouvrir une partie précédemment arbitrée, passer par le menu Fichier > Ouvrir une ancienne partie";
    return t;
}

std::string TexteCode(std::string_view id, bool tsap) {
    return (tsap ? "Code du TSAP : " : "Code de la partie : ") + std::string(id);
}

bool SuiteTrapPossible(int nbParties, int numeroPartie, bool nomIdentifiant) {
    if (nbParties <= 0 || nbParties >= kNbPartiesSerie) return false;
    // With three games saved and game 2 open, the next game would not follow the last one, so it
    // is refused.
    if (numeroPartie < nbParties) return false;
    return !nomIdentifiant;
}

// n counts the games already saved, so the label names n + 1: 2 gives "3ème manche".
std::string LibelleSuivante(int n) {
    if (n < 1 || n > 4) return "Partie suivante du TRAP";
    return "Partie suivante (" + std::to_string(n + 1) + "ème manche)";
}

TypePartie TypeDuChoix(Choix c) {
    switch (c) {
    case Choix::Simultane: return TypePartie::Simultane;
    case Choix::Club: return TypePartie::Club;
    case Choix::Pap: return TypePartie::Pap;
    // A TSAP is stored as a TRAP. The difference is lost here and has to come from the Choix or
    // the identifier.
    case Choix::Trap:
    case Choix::Tsap: return TypePartie::Trap;
    case Choix::Homologue: return TypePartie::Homologue;
    case Choix::Interclubs: return TypePartie::Interclubs;
    }
    return TypePartie::Club;
}

std::string ConfirmationStyle(int style) {
    static const char* kTextes[] = {"   Continuer en partie NORMALE.\n\r\r", "    Continuer en partie JOKER.\n\r\r",
                                    "   Continuer en partie ORIGINALE.\n\r\r", "   Continuer en partie SPÉCIALE.\n\r\r"};
    // A style out of range becomes 0 before indexing, so it reads as NORMALE.
    return std::string(kTextes[style >= 0 && style <= 3 ? style : 0]) + kLigneConfirmation;
}

std::optional<std::string> ConfirmationNouvellePartie(Choix c, int style, bool paires) {
    // Entry 0 of the three tables is empty because style 0 returns before they are indexed; it
    // keeps the index equal to the style number.
    static const char* kPairesDePlus[] = {"", "De plus, il s'agit d'une partie JOKER\n\r\r",
                                          "De plus, il s'agit d'une partie ORIGINALE\n\r\r",
                                          "De plus, il s'agit d'une partie SPÉCIALE\n\r\r"};
    static const char* kIndividuel[] = {"", "Vous avez sélectionné une partie JOKER.\n\r\r",
                                        "Vous avez sélectionné une partie ORIGINALE.\n\r\r",
                                        "Vous avez sélectionné une partie SPÉCIALE.\n\r\r"};
    static const char* kInterclubs[] = {"", "Vous avez sélectionné une partie JOKER.\n\r\r",
                                        "Vous avez sélectionné une ORIGINALE.\n\r\r",
                                        "Vous avez sélectionné une partie SPÉCIALE.\n\r\r"};
    const int s = style >= 0 && style <= 3 ? style : 0;
    switch (c) {
    case Choix::Club:
    case Choix::Pap:
    case Choix::Trap:
    case Choix::Homologue:
        if (s == 0 && !paires) return std::nullopt;
        if (paires && s != 0)
            return std::string("Vous avez sélectionné une partie en PAIRES.\n\r") + kPairesDePlus[s] + kLigneConfirmation;
        if (paires) return std::string("Vous avez sélectionné une partie en PAIRES.\n\r\r") + kLigneConfirmation;
        return std::string(kIndividuel[s]) + kLigneConfirmation;
    case Choix::Interclubs:
        if (s == 0) return std::nullopt;
        return std::string(kInterclubs[s]) + kLigneConfirmation;
    case Choix::Simultane:
    case Choix::Tsap: return std::nullopt;
    }
    return std::nullopt;
}

void EcritSimultane(parametres::ParametresPartie& p, int styleSimultane) {
    p.FixeTypePartie(uint8_t(TypePartie::Simultane));
    p.FixePartieEnPaires(0);
    p.FixePartieSeptSurHuit(0);
    p.FixeStandard(1);
    switch (styleSimultane) {
    case kJoker: p.FixeStylePartie(1); break;
    case kSeptSurHuit:
    case kSeptEtHuit: {
        using namespace parametres::champ;
        const bool etHuit = styleSimultane == kSeptEtHuit;
        // Both 7/8 choices share style 2. They differ in kSpecialMaxPoses, 7 or 8, and in a second
        // bonus of 75 points for 8.
        p.FixeStylePartie(2);
        p.FixeOctet(kSpecialTailleTirage, 8);
        p.FixeOctet(kSpecialMaxPoses, etHuit ? 8 : 7);
        p.FixeSpecialBonusActif(0, true);
        p.FixeSpecialBonusPoints(0, 50);
        p.FixeSpecialBonusNbPoses(0, 7);
        // Written even when false, so that the second bonus of an earlier choice does not stay
        // active. Its points and count may then keep their old values.
        p.FixeSpecialBonusActif(1, etHuit);
        if (etHuit) {
            p.FixeSpecialBonusPoints(1, 75);
            p.FixeSpecialBonusNbPoses(1, 8);
        }
        p.FixeSpecialBonusActif(2, false);
        p.FixeOctet(kSpecialJoker, 0);
        p.FixeOctet(kSpecialSeptSurHuit, 0);
        break;
    }
    default: p.FixeStylePartie(0); break;
    }
}

void EcritTsap(parametres::ParametresPartie& p) {
    p.FixeTypePartie(uint8_t(TypePartie::Trap));
    p.FixePartieEnPaires(0);
    p.FixePartieSeptSurHuit(0);
    p.FixeStandard(1);
    p.FixeStylePartie(0);
}

}  // namespace zozodurad::typepartie
