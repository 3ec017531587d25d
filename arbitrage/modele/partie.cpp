/*
 * Sets up and describes one game record in memory: it gives the record its default state, loads it
 * with the rules of a new game, and answers questions derived from its file name, its type and its
 * moves. A record is filled with defaults as soon as it is constructed. AppliqueParametres then
 * overwrites the part that a parameter block governs, using CopieEntreeLettre for the letter set
 * and CopieTexte for the names. Tables and file name are outside its reach, so they keep whatever
 * the record held before.
 */
#include "arbitrage/modele/partie.h"

#include <algorithm>
#include <cstring>

#include "outils/parametres.h"

namespace zozodurad {

// The views point at string literals, so they stay valid for the whole run. Aucun falls in the
// default case together with byte values outside the enumerators.
std::string_view ExtensionPartie(TypePartie type) {
    switch (type) {
    case TypePartie::Simultane: return ".SIP";
    case TypePartie::Club: return ".CLP";
    case TypePartie::Pap: return ".PAP";
    case TypePartie::Trap: return ".TRP";
    case TypePartie::Homologue: return ".HOP";
    case TypePartie::Interclubs: return ".INP";
    default: return {};
    }
}

Partie::Partie() {
    std::memset(blocJeune, 1, sizeof blocJeune);
    Defauts();
}

void Partie::Defauts() {
    format = 0;
    // Any pointer handed out earlier by NommeFichier dies here, as it points into the string being
    // dropped.
    nomFichier_.reset();
    chargee = 0;
    regles = Regles{};
    nomArbitre[0] = 0;
    std::memset(clesJoueur1, 0, sizeof clesJoueur1);
    std::memset(clesJoueur2, 0, sizeof clesJoueur2);
    pageInscription = nbTables = nbInscrits = 0;
    nbTablesFixes = nbTablesHorsJeu = 0;
    compteInscription = compteClassement = 0;
    codeClub1[0] = codeClub2[0] = 0;
    nomEquipe1[0] = 0;
    std::memset(equipeLignes, 0, sizeof equipeLignes);
    tailleEquipe = 0;
    coupCourant = tableFeuille = 0;
    colonneGaucheFeuille = ligneHautFeuille = 0;
    coupAffiche = 0;
    saisiesCompletes = 0;
    nbLitiges = 0;
    std::memset(topsSerie, 0, sizeof topsSerie);
    finPartie = 0;
    numeroInscription = 0;
    avertissementsGratuits = 3;
    penaliteAvertissement = 5;
    valeurSolo = 10;
    typeListe = 0;
    std::memset(nomListe, 0, sizeof nomListe);
    std::strcpy(nomListe, "LXD8 Complet.dwl");
    for (TableLettres& l : lettres) {
        l.nombre = l.dansSac = 0;
        l.valeur = 0;
        l.complement = 0;
    }
    // A multiplier of 1 for both letter and word makes each square plain; 0 would wipe out a score
    // instead of leaving it unchanged.
    for (auto& groupe : primes)
        for (auto& paire : groupe) paire[0] = paire[1] = 1;
    minVoyellesConsonnes = 2;
    coupChangementMinimum = 15;
    for (uint8_t& m : modesParametres) m = 1;
    partieJeune = 0;
    niveauJeune = 1;
    std::memset(blocJeune, 1, sizeof blocJeune);
}

// A null path keeps the former name. The text is copied into a temporary before the old string is
// replaced, so the path may even point into the current name. The returned pointer holds only
// until the next naming or Defauts.
const char* Partie::NommeFichier(const char* chemin) {
    if (!chemin) return nullptr;
    nomFichier_ = std::string(chemin);
    return nomFichier_->c_str();
}

const std::string& Partie::NomFichier() const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::string vide;
    return nomFichier_ ? *nomFichier_ : vide;
}

bool Partie::EstNomIdentifiant() const {
    if (!nomFichier_) return false;
    const std::string& n = *nomFichier_;
    // Both separators are looked for, and the last of either kind ends the folder. With none
    // present the entire string is the name.
    const size_t sep = n.find_last_of("/\\");
    const std::string_view nom = sep == std::string::npos ? std::string_view(n)
                                                          : std::string_view(n).substr(sep + 1);
    // The extension counts in the 20: ten digits, six more characters and ".TRP" pass, while the
    // same name without its extension has 16 and fails.
    if (nom.size() != 20) return false;
    for (size_t i = 0; i < 10; ++i)
        if (nom[i] < '0' || nom[i] > '9') return false;
    return true;
}

namespace {
// Copies a text field as a zero-terminated string, cut to fit.
template <size_t N>
void CopieTexte(char (&champ)[N], const std::string& t) {
    // One byte is held back for the zero: a 40-character list name going into the 32-byte field
    // keeps its first 31.
    const size_t n = t.size() < N - 1 ? t.size() : N - 1;
    std::memcpy(champ, t.data(), n);
    // Clearing the whole tail, not just one byte, ends the string and removes what a longer former
    // text left behind.
    std::memset(champ + n, 0, N - n);
}
}  // namespace

void CopieEntreeLettre(const parametres::ParametresPartie& p, int e, TableLettres& l, bool avecReserve) {
    const uint8_t* o = &p.Octets()[parametres::champ::kTableLettres + parametres::kTailleEntreeLettre * size_t(e)];
    l.nombre = o[0];
    // With 9 tiles and a stored bag count of 12, the result is 9.
    l.dansSac = o[1] < o[0] ? o[1] : o[0];  // the bag set-up recounts it; never above the tiles
    // The byte is read as signed, so 0xFF gives -1 point.
    l.valeur = static_cast<int8_t>(o[2]);
    if (avecReserve) l.reserve = o[3];
    l.complement =
        static_cast<int32_t>(uint32_t(o[4]) | (uint32_t(o[5]) << 8) | (uint32_t(o[6]) << 16) | (uint32_t(o[7]) << 24));
}

// With coupCourant at 5, moves 0 to 4 are examined and the first one not marked complete gives
// false. The bound by kNbCoups keeps the loop inside the move array whatever the counter holds.
bool SaisiesCompletes(const Partie& partie) {
    if (partie.coupCourant <= 0) return partie.saisiesCompletes != 0;
    for (int m = 0; m < std::min<int>(partie.coupCourant, kNbCoups); ++m)
        if (partie.coups[m].pointsComplets == 0) return false;
    return true;
}

// All refusals come before the first write, which is what leaves the record untouched on false; a
// new check belongs above step 1.
bool AppliqueParametres(Partie& partie, const parametres::ParametresPartie& p) {
    const auto octets = p.Octets();
    int jetons = 0;
    for (int e = 0; e < kNbLettres; ++e)
        jetons += octets[parametres::champ::kTableLettres + parametres::kTailleEntreeLettre * e];
    // The team limit is 16 / 2 = 8 players, since two teams share the registration lines. The tile
    // total is the sum of the 27 entries' counts, joker included.
    if (p.TailleTirage() < 2 || p.TailleTirage() > kMaxLettresTirage || p.MaxPoses() < 1 ||
        p.MaxPoses() > kTailleGrille || p.TypePartie() < 1 || p.TypePartie() > 6 || p.StylePartie() > 3 ||
        p.JoueursParEquipe() > kNbLignesEquipes / 2 || jetons > kJetonsMaxSac)
        return false;
    // The saved game refuses a multiplier above triple: a game that could not be read back once
    // saved is not started.
    for (int c = 0; c < kTailleGrille; ++c)
        for (int l = 0; l < kTailleGrille; ++l) {
            const parametres::CasePrimee cp = p.Case(c, l);
            if (cp.multLettre > kMultiplicateurMax || cp.multMot > kMultiplicateurMax) return false;
        }

    // 1. List kind and the warning rules.
    partie.typeListe = p.GenreListe();
    partie.avertissementsGratuits = p.AvertissementsGratuits();
    partie.penaliteAvertissement = p.PenaliteAvertissement();
    partie.valeurSolo = p.BonusSolo();
    // 2. Rules.
    Regles& r = partie.regles;
    r.tailleTirage = p.TailleTirage();
    r.maxPlacees = p.MaxPoses();
    for (int i = 0; i < kNbBonus; ++i) {
        r.bonusActif[i] = p.BonusActif(i) ? 1 : 0;
        r.bonusLongueur[i] = p.BonusNbPoses(i);
        r.bonusValeur[i] = p.BonusPoints(i);
    }
    r.partiePaires = p.PartieEnPaires() ? 1 : 0;
    // The range checks above guarantee that both casts land on a declared enumerator. The new type
    // must be stored before step 10, which reads it to decide whether the series fields survive.
    r.type = static_cast<TypePartie>(p.TypePartie());
    r.style = static_cast<StylePartie>(p.StylePartie());
    r.partieJoker = p.PartieJoker() ? 1 : 0;
    r.septSurHuit = p.PartieSeptSurHuit() ? 1 : 0;
    // 3. Draw rules and team size.
    partie.minVoyellesConsonnes = p.MinVoyellesConsonnes();
    partie.coupChangementMinimum = p.CoupMinimumUn();
    partie.tailleEquipe = p.JoueursParEquipe();
    // 4. Letter set: tiles, in bag, value, and the 32-bit value; the spare byte is kept.
    for (int e = 0; e < kNbLettres; ++e) CopieEntreeLettre(p, e, partie.lettres[e], false);
    // 5. Premium grid, [column][row].
    for (int c = 0; c < kTailleGrille; ++c)
        for (int l = 0; l < kTailleGrille; ++l) {
            const parametres::CasePrimee cp = p.Case(c, l);
            partie.primes[c][l][0] = cp.multLettre;
            partie.primes[c][l][1] = cp.multMot;
        }
    // 6. Names.
    CopieTexte(partie.nomArbitre, p.NomArbitre());
    CopieTexte(partie.nomListe, p.NomListe());
    // 7. Parameter modes.
    for (int i = 0; i < 5; ++i) partie.modesParametres[i] = octets[i];
    // 8. Moves.
    for (Coup& c : partie.coups) {
        // The assignment also wipes racks, remainders and the played and searched marks, so
        // nothing of the former game shows in the new one.
        c = Coup{};
        c.indexChoisi = c.sousTop = c.moyenne = -1;
    }
    // 9. Interclubs fields and the sheet.
    std::memset(partie.codeClub1, 0, sizeof partie.codeClub1);
    std::memset(partie.codeClub2, 0, sizeof partie.codeClub2);
    std::memset(partie.nomEquipe1, 0, sizeof partie.nomEquipe1);
    std::memset(partie.nomEquipe2, 0, sizeof partie.nomEquipe2);
    std::memset(partie.equipeLignes, 0, sizeof partie.equipeLignes);
    partie.coupCourant = 0;
    partie.tableFeuille = 0;
    partie.colonneGaucheFeuille = 3;
    partie.ligneHautFeuille = 1;
    partie.coupAffiche = 0;
    partie.nbLitiges = 0;
    // While coupCourant is 0, SaisiesCompletes answers from this flag; left set, it would report a
    // game not yet begun as fully entered.
    partie.saisiesCompletes = 0;
    partie.finPartie = 0;
    // 10. A series keeps its place.
    if (r.type != TypePartie::Trap) r.numeroPartieSerie = r.nbPartiesSerie = r.debutSerie = 0;
    return true;
}

}  // namespace zozodurad
