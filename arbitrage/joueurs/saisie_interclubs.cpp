/*
 * Registers the players of an interclubs game row by row and writes them straight into the game
 * record. Ouvre settles the team size and the table count before the rest is used. A validated
 * name goes from the chosen or newly created licence to the side deduced from its club, then
 * through the duplicate check, and last into the slot. Callers count rows from 1 while tables,
 * clesJoueur1 and equipeLignes share an index from 0. Ferme recounts the occupation and hands it
 * to the closing step.
 */
#include "arbitrage/joueurs/saisie_interclubs.h"

#include <algorithm>

namespace zozodurad {

void SaisieInterclubs::Ouvre() {
    if (PremiereTable(p_) < 1) FixePremiereTable(p_, 1);
    // A size outside the range falls back to 5, not to the nearest bound as in FixeN: 9 gives 5
    // here and 8 there.
    if (p_.tailleEquipe < 5 || p_.tailleEquipe > 8) p_.tailleEquipe = 5;
    p_.nbTables = p_.nbInscrits = 2 * p_.tailleEquipe;
    p_.nbTablesFixes = 0;
}

void SaisieInterclubs::FixeN(int n) {
    p_.tailleEquipe = uint8_t(std::clamp(n, 5, 8));
    p_.nbTables = p_.nbInscrits = 2 * p_.tailleEquipe;
}

// Labels are written for the full set of rows whatever N is, so raising N later needs no
// relabelling. From 10, the third row is labelled 12.
void SaisieInterclubs::Libelles(int premiere) {
    for (int s = 0; s < kNbLignesEquipes; ++s) CopieChamp(p_.tables[s].libelleTable, std::to_string(premiere + s));
}

void SaisieInterclubs::AppliquePremiereTable(const std::string& texte) {
    FixePremiereTable(p_, std::max(1, LitPremiereTable(texte.empty() ? "1" : texte, 1)));
    Libelles(PremiereTable(p_));
}

void SaisieInterclubs::FixeCodeClub(int cote, const std::string& code) {
    // The size is taken from codeClub1 for both sides, so the two code fields must keep the same
    // length.
    CopieChamp(cote == 1 ? p_.codeClub1 : p_.codeClub2, sizeof p_.codeClub1, code);
}

void SaisieInterclubs::FixeNomEquipe(int cote, const std::string& nom) {
    CopieChamp(cote == 1 ? p_.nomEquipe1 : p_.nomEquipe2, sizeof p_.nomEquipe1, nom);
}

bool SaisieInterclubs::EquipesDecrites() const {
    return Champ(p_.codeClub1).size() >= 2 && Champ(p_.codeClub2).size() >= 2 && Champ(p_.nomEquipe1).size() >= 2 &&
           Champ(p_.nomEquipe2).size() >= 2;
}

std::string SaisieInterclubs::CodeCote(int cote) const {
    const std::string_view c = cote == 1 ? Champ(p_.codeClub1) : Champ(p_.codeClub2);
    return c.size() < 2 ? "-" : std::string(c);
}

std::vector<int> SaisieInterclubs::Cherche(const FichiersJoueurs& f, const std::string& texte, int ligne) const {
    // A row number out of range is treated as side 0, and the search then receives both club
    // codes.
    const int cote = ligne >= 1 && ligne <= kNbLignesEquipes ? p_.equipeLignes[ligne - 1] : 0;
    auto code = [&](int c) {
        const std::string v = CodeCote(c);
        return v == "-" ? std::string() : v;
    };
    if (cote == 1) return ChercheJoueursInterclubs(f, texte, code(1), "");
    if (cote == 2) return ChercheJoueursInterclubs(f, texte, code(2), "");
    return ChercheJoueursInterclubs(f, texte, code(1), code(2));
}

bool SaisieInterclubs::ValideNom(int ligne, const std::string& texte, bool modifie,
                                 const std::optional<Licencie>& grille, DialogueInscription& d) {
    const int s = ligne - 1;
    if (s < 0 || s >= kNbLignesEquipes) return false;
    if (!modifie) return true;
    Joueur& j = p_.tables[s];
    if (texte.empty()) {
        p_.clesJoueur1[s] = -1;
        CopieChamp(j.nom, "");
        return true;
    }
    Licencie l;
    if (grille && Champ(grille->nom).size() > 1) {
        l = *grille;
    } else {
        if (!d.Demande("Voulez-vous ajouter ce joueur au fichier ?", "Joueur inconnu")) return false;
        const std::optional<Licencie> nouveau = d.NouveauJoueur(texte);
        if (!nouveau) return false;
        l = *nouveau;
    }
    // The extract has no federation column: neither field is carried over from an earlier player.
    CopieChamp(l.champ7, "");
    CopieChamp(l.fede, "");
    const int cote = CoteDuClub(Champ(l.club), CodeCote(1) == "-" ? "" : CodeCote(1), CodeCote(2) == "-" ? "" : CodeCote(2));
    if (cote != 0) p_.equipeLignes[s] = uint8_t(cote);
    // Done after CoteDuClub, so that the "-" standing for an empty club is not compared with the
    // team codes.
    if (Champ(l.club).empty()) CopieChamp(l.club, "-");
    const int32_t cle = LicenceNumerique(Champ(l.licence));
    if (!CleUnique(p_, cle, s, 2 * N(), cleArbitre_)) {
        d.Avertit("Joueur déjà inscrit", "");
        return false;
    }
    p_.clesJoueur1[s] = cle;
    // The licence text is rebuilt from the numeric key, so the record and clesJoueur1 carry the
    // same number.
    CopieChamp(l.licence, std::to_string(cle));
    CopieTete(j, l);
    if (p_.coupCourant > 0 && d.Demande("Voulez-vous mettre les points du joueur à zéro ?", "Modification"))
        FixeResultats(p_, s, p_.coupCourant, true);
    return true;
}

void SaisieInterclubs::ValideTable(int ligne, const std::string& libelle) {
    if (ligne < 1 || ligne > kNbLignesEquipes) return;
    CopieChamp(p_.tables[ligne - 1].libelleTable, libelle);
}

bool SaisieInterclubs::CliqueCote(int ligne, int cote) {
    const int s = ligne - 1;
    if (s < 0 || s >= kNbLignesEquipes) return false;
    // The side is kept even when the player stays and false is returned.
    p_.equipeLignes[s] = uint8_t(cote);
    Joueur& j = p_.tables[s];
    if (!VideApresCote(Champ(j.club), Champ(p_.codeClub1), Champ(p_.codeClub2), cote)) return false;
    CopieTete(j, Licencie{});
    p_.clesJoueur1[s] = -1;
    return true;
}

bool SaisieInterclubs::ValideArbitre(const std::optional<Licencie>& grille, DialogueInscription& d) {
    if (!grille || Champ(grille->nom).size() < 2) {
        d.Avertit("Joueur inconnu", "Message");
        return false;
    }
    CopieChamp(p_.nomArbitre, Champ(grille->nom));
    return true;
}

// Each side must reach N by itself: with N = 5, counts of 6 and 4 fill ten tables but are not
// complete.
bool SaisieInterclubs::Complet() const {
    const auto n = Compteurs();
    return n[0] == N() && n[1] == N();
}

void SaisieInterclubs::Ferme() {
    const Occupation o = RecompteInterclubs(p_, false);
    FinInscriptions(p_, o);
}

}  // namespace zozodurad
