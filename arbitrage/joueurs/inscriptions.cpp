/*
 * Keeps the table slots of a game consistent while players are registered, and turns the slots
 * left without a player into vacant tables afterwards. The key arrays say who is registered, while
 * a decision of 100 or more says that a table is out of play. The duplicate checks only read the
 * keys. A recount then walks the slots, rebuilds the counters, marks vacant tables and returns the
 * first and last slot in play. FinInscriptions takes that result, so it has to run after the
 * recount. The interclubs helpers work on club codes and on the players file.
 */
#include "arbitrage/joueurs/inscriptions.h"

#include <algorithm>
#include <cstring>

#include "arbitrage/joueurs/classement.h"
#include "plateforme/cp1252.h"

namespace zozodurad {

namespace {

Joueur FabriqueModele() {
    Joueur j;
    CopieChamp(j.nom, kNomTableVide);
    CopieChamp(j.licence, "-------");
    CopieChamp(j.serie, "--");
    CopieChamp(j.club, "----");
    CopieChamp(j.categorie, "-");
    CopieChamp(j.federation, "--");
    CopieChamp(j.libelleTable, "----");
    for (int m = 0; m < kNbCoups; ++m) {
        // -1 stands for "no score", so that a real score of 0 remains distinct from it.
        j.points[m] = j.cumuls[m] = -1;
        j.decisions[m] = kMarqueHorsJeu;
    }
    return j;
}

// Replaces the first player's identity block and every decision, but leaves points, cumulated
// points and the partner's fields as they were. The mark on move 0 is what Occupees tests
// afterwards.
void RendVacante(Joueur& j) {
    CopieTete(j, TeteTable(ModeleTableVide()));
    std::fill(std::begin(j.decisions), std::end(j.decisions), uint8_t(kMarqueHorsJeu));
}

// Takes the out-of-play offset off and keeps the decision beneath it: 100 becomes 0 and 130
// becomes 30. Decisions below 100 are untouched, so a table already in play is not changed.
void RemetEnJeu(Joueur& j) {
    for (uint8_t& d : j.decisions)
        if (d >= kMarqueHorsJeu) d = uint8_t(d - kMarqueHorsJeu);
}

// Reads the marks that the recounts set, so it must run after their slot loop and after nbTables
// is final. With no table in play both bounds stay 0, which is the same result as slot 0 alone in
// play.
Occupation Occupees(const Partie& p) {
    Occupation o;
    bool premiere = false;
    for (int s = 0; s < std::min(p.nbTables, kNbTables); ++s) {
        if (p.tables[s].decisions[0] >= kMarqueHorsJeu) continue;
        if (!premiere) o.premiere = s;
        premiere = true;
        o.derniere = s;
    }
    return o;
}

bool DansDoublons(const int32_t* cles, int32_t cle, int saut, int dernier) {
    // The cap keeps the index inside the key array whatever `dernier` is. A negative `dernier`
    // compares nothing, and a `saut` of -1 skips no slot.
    for (int i = 0; i <= std::min(dernier, kNbTables - 1); ++i)
        if (i != saut && cles[i] == cle) return true;
    return false;
}

}  // namespace

const Joueur& ModeleTableVide() {
    // Built on the first call and shared by every later one; callers copy from it and cannot
    // modify it.
    static const Joueur modele = FabriqueModele();
    return modele;
}

Licencie TeteTable(const Joueur& j) {
    Licencie l;
    // Copies past the end of `nom` into the fields that follow it. This relies on those fields
    // having exactly the layout of Licencie, whose total size the assertions below check.
    std::memcpy(&l, j.nom, sizeof l);
    return l;
}

void CopieTete(Joueur& j, const Licencie& l) { std::memcpy(j.nom, &l, sizeof l); }

void CopieTetePartenaire(Joueur& j, const Licencie& l) { std::memcpy(j.nomPartenaire, &l, sizeof l); }

// The identity blocks of the table record are laid out as one 83-byte players-file entry.
static_assert(offsetof(Joueur, federation) + sizeof(Joueur::federation) - offsetof(Joueur, nom) == sizeof(Licencie));
static_assert(offsetof(Joueur, federationPartenaire) + sizeof(Joueur::federationPartenaire) -
                  offsetof(Joueur, nomPartenaire) == sizeof(Licencie));

int32_t LitPremiereTable(std::string_view texte, int32_t actuelle) {
    if (texte.empty()) return actuelle;
    int64_t v = 0;
    for (char c : texte) {
        if (c < '0' || c > '9') break;
        // Capping at each digit, not just at the end, keeps a very long entry from overflowing.
        // "98001" reaches 9800 after four digits, then 98001 is cut back to 9800. Reading stops at
        // the first non-digit, so "12a4" gives 12 and "abc" gives 0.
        v = std::min<int64_t>(v * 10 + (c - '0'), kMaxPremiereTable);
    }
    return int32_t(std::min<int64_t>(v, kMaxPremiereTable));
}

bool CleUnique(const Partie& p, int32_t cle, int saut, int dernier, int32_t cleArbitre) {
    if (cle == cleArbitre && p.regles.type != TypePartie::Club) return false;
    // Free entries all share one key, so equal keys do not mean the same person and may repeat.
    if (cle == -1 || cle == kCleSaisieLibre) return true;
    return !DansDoublons(p.clesJoueur1, cle, saut, dernier);
}

bool CleUniquePaire(const Partie& p, int32_t cle, int saut, int dernier, int32_t cleArbitre, int colonne) {
    if (!CleUnique(p, cle, saut, dernier, cleArbitre)) return false;
    if (cle == -1 || cle == kCleSaisieLibre) return true;
    // This skips slot `saut` in the partner column, just as CleUnique did in the first column. The
    // two members of the table being written are therefore compared separately below.
    if (DansDoublons(p.clesJoueur2, cle, saut, dernier)) return false;
    if (saut >= 0 && saut < kNbTables) {
        const int32_t autre = colonne == 0 ? p.clesJoueur2[saut] : p.clesJoueur1[saut];
        if (autre == cle) return false;
    }
    return true;
}

void RenumeroteTables(Partie& p) {
    int32_t n = PremiereTable(p);
    int fixes = 0;
    for (Joueur& j : p.tables) {
        if (j.tableFixe == 0) {
            // The number advances only here, so a fixed table uses none up. With first table 101
            // and slot 1 fixed, slots 0 and 2 get 101 and 102, and slot 1 keeps its label.
            CopieChamp(j.libelleTable, std::to_string(n++));
        } else {
            ++fixes;
        }
    }
    p.nbTablesFixes = uint8_t(fixes);
}

void LibereTable(Partie& p, int s) {
    if (s < 0 || s >= kNbTables) return;
    Joueur& j = p.tables[s];
    // Once the flag is cleared, the next RenumeroteTables gives this slot a running number again.
    // The counters nbTables and nbInscrits are not adjusted here; a recount does that from the
    // keys.
    j.tableFixe = 0;
    j.avertissements = 0;
    j.pointsAvertissements = 0;
    // "No claim" and "no earlier total": a 0 would read as a claim of the top itself.
    j.cumulReclame = -10000;
    j.litige = 0;
    j.joueurOpen = 0;
    j.cumulPrecedent = -10000;
    j.rangCumul = 0;
    j.marqueImpression = 0;
    j.totalSerie = 0;
    // The arrays decay to pointers in this list, so their length is lost and each must hold
    // kNbPartiesSerie elements of one common type.
    for (auto* tab : {j.rangsSerie, j.scoresSerie, j.ordreSerie, j.pointsSerie}) std::fill(tab, tab + kNbPartiesSerie, 0);
    CopieTetePartenaire(j, Licencie{});
    for (int m = 0; m < kNbCoups; ++m) {
        j.points[m] = j.cumuls[m] = -1;
        // Decisions go to 0, not 100: the out-of-play mark comes from the recount, when it finds
        // no first player's key.
        j.solos[m] = j.modifies[m] = j.decisions[m] = 0;
    }
    p.clesJoueur1[s] = -1;
}

bool ADesScores(const Partie& p, int s) {
    const Joueur& j = p.tables[s];
    // The current move is included, and the cap keeps the index inside the arrays. A decision of
    // 100 alone is no score, so a vacant table gives false.
    for (int m = 0; m <= std::min<int>(p.coupCourant, kNbCoups - 1); ++m)
        if (j.points[m] != -1 || (j.decisions[m] != 0 && j.decisions[m] != kMarqueHorsJeu) || j.cumuls[m] != -1)
            return true;
    return false;
}

void FixeResultats(Partie& p, int s, int jusqua, bool zero) {
    Joueur& j = p.tables[s];
    // Bounds the loops below: a negative `jusqua` writes no past move, and one beyond the last
    // move covers them all. With 3, moves 0, 1 and 2 are written.
    jusqua = std::clamp(jusqua, 0, kNbCoups);
    for (int m = 0; m < jusqua; ++m) {
        j.points[m] = j.cumuls[m] = zero ? 0 : -1;
        j.decisions[m] = uint8_t(zero ? kMarqueZero : 0);
    }
    // A slot that was a vacant table carries 100 on every move: the player registered now plays
    // the coming moves.
    for (int m = jusqua; m < kNbCoups; ++m)
        if (j.decisions[m] >= kMarqueHorsJeu) j.decisions[m] = uint8_t(j.decisions[m] - kMarqueHorsJeu);
}

std::string MeilleureSerie(std::string_view serie1, std::string_view serie2) {
    static constexpr const char* kSeries[] = {"1",  "2",  "3",  "4A", "4B", "4C", "4D", "5A",
                                              "5B", "5C", "5D", "6A", "6B", "6C", "6D", "7"};
    auto rang = [](std::string_view s) {
        const std::string m = plateforme::MinusculesWindows1252(s);
        for (int i = 0; i < 16; ++i)
            if (m == plateforme::MinusculesWindows1252(kSeries[i])) return i + 1;
        return 17;
    };
    // The lower rank is the better series, and 17 marks an unknown one, so any known series beats
    // it. "4B" (5) with "5A" (8) gives "4B". Case is ignored, and the result takes the spelling of
    // the table.
    const int r = std::min(rang(serie1), rang(serie2));
    return r <= 16 ? kSeries[r - 1] : "";
}

bool EstPartiePayante(TypePartie type, size_t longueurIdentifiant) {
    return type == TypePartie::Simultane || (type == TypePartie::Trap && longueurIdentifiant == 10);
}

Occupation RecompteIndividuel(Partie& p, bool pourImpression) {
    p.nbTablesHorsJeu = 0;
    p.nbTables = p.nbInscrits = 0;
    for (int s = 0; s < kNbTables; ++s) {
        if (Inscrite(p.clesJoueur1[s])) {
            ++p.nbInscrits;
            // Ends as the last registered slot plus one, gaps included. Keys in slots 0, 1 and 4
            // give 3 registered, nbTables 5 and 2 vacant tables.
            p.nbTables = s + 1;
            // Outside the printout, a registered table marked 100 or more keeps its mark, so a
            // close of this form does not bring it back into play.
            if (pourImpression) RemetEnJeu(p.tables[s]);
        } else {
            RendVacante(p.tables[s]);
        }
    }
    if (pourImpression && p.nbTables == 0) p.nbTables = 1;
    p.nbTablesHorsJeu = uint8_t(std::max(0, p.nbTables - p.nbInscrits));
    return Occupees(p);
}

Occupation RecomptePaires(Partie& p, bool pourImpression) {
    p.nbTables = p.nbInscrits = 0;
    const Licencie vide = TeteTable(ModeleTableVide());
    for (int s = 0; s < kNbTables; ++s) {
        Joueur& j = p.tables[s];
        const bool premier = Inscrite(p.clesJoueur1[s]), partenaire = Inscrite(p.clesJoueur2[s]);
        if (premier || partenaire) {
            // A table with only a partner counts as registered here although RendVacante marks it
            // 100 below, so it is not part of nbTablesHorsJeu but Occupees passes over it.
            ++p.nbInscrits;
            p.nbTables = s + 1;
        }
        if (premier) {
            RemetEnJeu(j);
        } else {
            RendVacante(j);
        }
        if (!partenaire) {
            CopieChamp(j.nomPartenaire, Champ(vide.nom));
            CopieChamp(j.licencePartenaire, Champ(vide.licence));
            CopieChamp(j.seriePartenaire, Champ(vide.serie));
            CopieChamp(j.clubPartenaire, Champ(vide.club));
        }
    }
    if (pourImpression && p.nbTables == 0) p.nbTables = 1;
    p.nbTablesHorsJeu = uint8_t(std::max(0, p.nbTables - p.nbInscrits));
    return Occupees(p);
}

Occupation RecompteInterclubs(Partie& p, bool auMoinsUne) {
    p.nbTables = p.nbInscrits = 0;
    for (int s = 0; s < kNbTables; ++s) {
        if (Inscrite(p.clesJoueur1[s])) {
            RemetEnJeu(p.tables[s]);
            ++p.nbInscrits;
            p.nbTables = s + 1;
        } else {
            RendVacante(p.tables[s]);
        }
    }
    // Must precede the subtraction: with nobody registered, the single table kept is then counted
    // as vacant.
    if (auMoinsUne && p.nbTables == 0) p.nbTables = 1;
    p.nbTablesHorsJeu = uint8_t(std::max(0, p.nbTables - p.nbInscrits));
    return Occupees(p);
}

void FinInscriptions(Partie& p, const Occupation& o) {
    p.tableFeuille = int8_t(o.premiere);
    p.numeroInscription = p.nbInscrits;
    // Any value from 0 up makes InscriptionFaite true, so this line is also what records that a
    // form has closed.
    p.compteInscription = 0;
}

int CoteDuClub(std::string_view club, std::string_view code1, std::string_view code2) {
    // An empty code is skipped because find would match it in every club. When a club contains
    // both codes, side 1 wins.
    if (!code1.empty() && club.find(code1) != std::string_view::npos) return 1;
    if (!code2.empty() && club.find(code2) != std::string_view::npos) return 2;
    return 0;
}

std::array<int, 2> CompteCotes(const Partie& p) {
    std::array<int, 2> n{};
    for (int s = 0; s < std::min({p.nbTables, kNbTables, kNbLignesEquipes}); ++s) {
        const int c = p.equipeLignes[s];
        // Lines with another side value are ignored, which also keeps c - 1 within the two
        // counters.
        if ((c == 1 || c == 2) && Inscrite(p.clesJoueur1[s])) ++n[size_t(c - 1)];
    }
    return n;
}

bool VideApresCote(std::string_view club, std::string_view code1, std::string_view code2, int cote) {
    return (cote == 2 && club == code1) || (cote == 1 && club == code2);
}

std::vector<int> ChercheJoueursInterclubs(const FichiersJoueurs& f, std::string_view texte,
                                          std::string_view filtre1, std::string_view filtre2) {
    std::vector<int> r;
    const auto [debut, fin] = f.Plage(texte);
    // The limit counts accepted entries, not entries examined, so rejected ones do not shorten the
    // list. The result holds indices into `f`, not copies of the entries.
    for (int i = debut; i < fin && r.size() < size_t(kLimiteLignes); ++i) {
        const Licencie& e = f.Entree(i);
        // rfind from position 0 is a prefix test. Both sides are lower-cased, so case does not
        // matter.
        if (!texte.empty() && plateforme::MinusculesWindows1252(Champ(e.nom)).rfind(plateforme::MinusculesWindows1252(texte), 0) != 0)
            continue;
        const std::string_view club = Champ(e.club);
        bool pris = true;
        if (!filtre1.empty() && !filtre2.empty())
            pris = club.rfind(filtre1, 0) == 0 || club.rfind(filtre2, 0) == 0;
        else if (!filtre1.empty())
            pris = club.rfind(filtre1, 0) == 0;
        if (pris) r.push_back(i);
    }
    return r;
}

}  // namespace zozodurad
