/*
 * Drives a six-row window over the table slots and writes each validated name into the game
 * record. debutPage_ is the slot shown on row 1, and EntreLigne derives index_ from it, so the
 * page must be set before a row is entered. limite_ is the 1-based number of the next free table
 * and bounds the duplicate checks, the paging and the caption. ValideNom fills the slot, sets its
 * label, handles the scores of a game under way, then moves the cursor through FinValidation.
 * Ouvre prepares this state and Ferme turns it into the final counts.
 */
#include "arbitrage/joueurs/saisie_tables.h"

#include <algorithm>

namespace zozodurad {

namespace {

// The last page start that still fills six rows: with 100 slots it is 94, showing slots 94 to 99.
constexpr int kDernierDebutPage = kNbTables - 6;

std::string Num(int v) { return std::to_string(v); }

}  // namespace

bool SaisieTables::Payante(size_t longueurIdentifiant) const {
    return !Paires() && EstPartiePayante(p_.regles.type, longueurIdentifiant);
}

void SaisieTables::Ouvre() {
    fixeLigne_.fill(false);
    if (PremiereTable(p_) < 1) FixePremiereTable(p_, 1);
    p_.nbTablesFixes = 0;
    p_.nbTablesHorsJeu = 0;
    const int n = std::clamp(p_.nbTables, 0, kNbTables);
    if (p_.nbInscrits != 0) {
        int vides = 0, fixes = 0;
        for (int s = 0; s < n; ++s) {
            // A name beginning with "-" marks a vacant table.
            if (p_.tables[s].nom[0] == '-') ++vides;
            if (s < 6) fixeLigne_[size_t(s + 1)] = p_.tables[s].tableFixe != 0;
            if (p_.tables[s].tableFixe) ++fixes;
        }
        p_.nbTablesHorsJeu = uint8_t(vides);
        p_.nbTablesFixes = uint8_t(fixes);
    }
    // Here index_ is briefly a 1-based table number, used to choose the page and the row;
    // EntreLigne then replaces it with a slot. With 8 tables it is 9, the page starts at slot 3
    // and row 6 falls on slot 8, the first free one.
    index_ = p_.nbInscrits == 0 ? 1 : std::min(n + 1, kNbTables - 1);
    limite_ = index_;
    debutPage_ = std::max(n - 5, 0) - (index_ == kNbTables - 1 ? 1 : 0);
    debutPage_ = std::clamp(debutPage_, 0, kDernierDebutPage);
    // Free entry leaves its special key in the first slot, which is how a reopened form finds that
    // mode again.
    figees_ = p_.clesJoueur1[0] == kCleSaisieLibre;
    EntreLigne(index_ >= 1 && index_ <= 5 ? index_ : 6);
}

LigneAffichee SaisieTables::Ligne(int k, bool payante) const {
    LigneAffichee l;
    const int s = std::min(debutPage_ + k - 1, kNbTables - 1);
    const Joueur& j = p_.tables[s];
    // The key decides, not the stored text: a released slot may still hold a name, which must not
    // be shown.
    if (Inscrite(p_.clesJoueur1[s])) {
        l.nom = Champ(j.nom);
        l.licence = Champ(j.licence);
        l.serie = Champ(j.serie);
        l.club = Champ(j.club);
        l.fede = Champ(j.federation);
    }
    if (Paires()) {
        if (Inscrite(p_.clesJoueur2[s])) {
            l.nomPartenaire = Champ(j.nomPartenaire);
            l.licencePartenaire = Champ(j.licencePartenaire);
        }
        l.serie = figees_ ? std::string() : MeilleureSerie(l.serie, Inscrite(p_.clesJoueur2[s]) ? Champ(j.seriePartenaire) : "");
    }
    const std::string_view libelle = Champ(j.libelleTable);
    // Without a usable label the number comes from the position, less the fixed tables. With first
    // table 1, page start 3, row 6 and 2 fixed tables, this gives 9 - 2 = 7.
    l.numero = !libelle.empty() && libelle[0] != '?' ? std::string(libelle) : Num(TableDeLigne(k) - p_.nbTablesFixes);
    // One box serves two meanings: paid when joueurOpen is 0 in a paid game, otherwise fixed
    // table.
    l.coche = payante ? j.joueurOpen == 0 : j.tableFixe == 1;
    l.active = !l.nom.empty() || !l.nomPartenaire.empty();
    return l;
}

std::string SaisieTables::Legende(size_t longueurIdentifiant, bool apresValidation) const {
    std::string t;
    const TypePartie type = p_.regles.type;
    if (Paires()) {
        t = "Saisie des inscriptions à une partie en paires";
        t += type == TypePartie::Club ? " (Club) - "
             : type == TypePartie::Pap ? " (PAP) - "
             : type == TypePartie::Trap ? " (TRAP) - "
                                        : " (Tournoi) - ";
    } else {
        t = "Saisie des inscriptions à une partie individuelle";
        switch (type) {
        case TypePartie::Simultane: t += apresValidation ? " (Simultané de club) - " : " (Simultané) - "; break;
        case TypePartie::Club: t += " (Club) - "; break;
        case TypePartie::Pap: t += " (PAP) - "; break;
        case TypePartie::Trap: t += longueurIdentifiant == 10 ? " (TSAP) - " : " (TRAP) - "; break;
        default: t += " (Tournoi) - "; break;
        }
    }
    // The next free table less one: the tables registered so far.
    t += Num(limite_ - 1) + " table";
    if (limite_ > 2) t += "s";
    return t;
}

// The cursor's row, column and slot are set together here, so the moves go through this method to
// keep them in step. The column is forced to 0 outside pairs, and the returned text is empty when
// the slot has no registered player.
std::string SaisieTables::EntreLigne(int k, int colonne) {
    ligne_ = std::clamp(k, 1, 6);
    colonne_ = Paires() ? colonne : 0;
    index_ = std::min(debutPage_ + ligne_ - 1, kNbTables - 1);
    const Joueur& j = p_.tables[index_];
    if (colonne_ == 1) return Inscrite(p_.clesJoueur2[index_]) ? std::string(Champ(j.nomPartenaire)) : "";
    return Inscrite(p_.clesJoueur1[index_]) ? std::string(Champ(j.nom)) : "";
}

void SaisieTables::LigneSuivante() {
    if (ligne_ < 6) {
        EntreLigne(ligne_ + 1, colonne_);
    } else if (index_ < kNbTables - 1) {
        // On the last row the page slides by one slot and the cursor stays on row 6, until the
        // last slot is reached.
        debutPage_ = std::min(debutPage_ + 1, kDernierDebutPage);
        EntreLigne(6, colonne_);
    }
}

void SaisieTables::LignePrecedente() {
    if (ligne_ > 1) {
        EntreLigne(ligne_ - 1, colonne_);
    } else if (debutPage_ > 0) {
        --debutPage_;
        EntreLigne(1, colonne_);
    }
}

void SaisieTables::PageSuivante() {
    // The page turns only from row 6; from another row the key just goes down to it. The start
    // stops at limite_ - 6: with limite_ at 20 it goes 0, 6, 12, then 14, where row 6 is slot 19,
    // the next free one.
    if (ligne_ == 6) debutPage_ = std::clamp(std::min(debutPage_ + 6, std::max(limite_ - 6, 0)), 0, kDernierDebutPage);
    EntreLigne(6, colonne_);
}

void SaisieTables::PagePrecedente() {
    if (ligne_ == 1) debutPage_ = std::max(debutPage_ - 6, 0);
    EntreLigne(1, colonne_);
}

void SaisieTables::Fin() {
    const int n = std::clamp(p_.nbTables, 0, kNbTables);
    const int index = p_.nbInscrits == 0 ? 1 : std::min(n + 1, kNbTables - 1);
    // Same placement as in Ouvre, computed from nbTables and not from limite_.
    debutPage_ = std::clamp(n - 5, 0, kDernierDebutPage);
    EntreLigne(index >= 1 && index <= 5 ? index : 6, colonne_);
}

void SaisieTables::Debut() {
    debutPage_ = 0;
    EntreLigne(1, colonne_);
}

// Settles the scores of a newly filled slot. Before the first move no question is asked. In pairs
// a No leaves the results as they are. In an individual game, keeping existing scores ends here;
// otherwise the results are set whatever the second answer, which is only passed on as the reset
// choice.
void SaisieTables::ResultatsApresInscription(int s, DialogueInscription& d) {
    const int coup = p_.coupCourant;
    if (coup == 0) {
        FixeResultats(p_, s, kNbCoups, false);
        return;
    }
    if (Paires()) {
        if (d.Demande(figees_ && colonne_ == 0 ? "Voulez-vous mettre les points de la paire à zéro ?"
                                               : "Voulez-vous mettre les points du joueur à zéro ?",
                      "Modification"))
            FixeResultats(p_, s, coup, true);
        return;
    }
    if (ADesScores(p_, s) && d.Demande("Voulez-vous conserver les scores déjà saisis ?", "Modification")) return;
    FixeResultats(p_, s, coup + 1, d.Demande("Voulez-vous mettre les points du joueur à zéro ?", "Modification"));
}

void SaisieTables::FinValidation(int s) {
    // Slot s is table s + 1, so the next free one is s + 2: slot 8 gives 10. The max keeps the
    // limit from going down when an earlier row is corrected.
    limite_ = std::max(limite_, s + 2);
    if (Paires() && colonne_ == 0) {
        EntreLigne(ligne_, 1);   // the partner's cell of the same row
    } else {
        // Cleared first because LigneSuivante carries colonne_ over to the next row, which must
        // start on the first player.
        colonne_ = 0;
        LigneSuivante();
    }
}

bool SaisieTables::ValideNom(const std::string& texte, const std::optional<Licencie>& grille, DialogueInscription& d) {
    // The slot is held in a local because FinValidation moves index_ at the end.
    const int s = index_;
    Joueur& j = p_.tables[s];
    const bool partenaire = Paires() && colonne_ == 1;
    // Free entry takes the typed text as it is: no players file, no licence and no duplicate
    // check, with the special key marking the slot as occupied.
    if (figees_) {
        if (texte.empty()) return false;
        Licencie l;
        CopieChamp(l.nom, texte);
        CopieChamp(l.licence, "0");
        CopieChamp(l.serie, " ");
        CopieChamp(l.club, " ");
        if (partenaire) {
            p_.clesJoueur2[s] = kCleSaisieLibre;
            CopieChamp(j.nomPartenaire, texte);
            CopieChamp(j.licencePartenaire, " ");
            CopieChamp(j.seriePartenaire, " ");
            CopieChamp(j.clubPartenaire, " ");
        } else {
            p_.clesJoueur1[s] = kCleSaisieLibre;
            CopieTete(j, l);
            if (!Paires() || p_.coupCourant != 0) ResultatsApresInscription(s, d);
        }
    } else {
        Licencie l;
        if (!grille || Champ(grille->nom).size() < 2) {
            if (!d.Demande("Voulez-vous ajouter ce joueur au fichier ?", "Joueur inconnu")) return false;
            const std::optional<Licencie> nouveau = d.NouveauJoueur(texte);
            if (!nouveau) return false;
            l = *nouveau;
        } else {
            l = *grille;
        }
        if (Champ(l.fede).size() < 2) CopieChamp(l.fede, "-");
        if (Champ(l.club).empty()) CopieChamp(l.club, "-");
        // The key is checked before the slot is touched, so a refused player leaves the previous
        // one in place.
        const int32_t cle = LicenceNumerique(Champ(l.licence));
        const bool unique = Paires() ? CleUniquePaire(p_, cle, s, limite_, cleArbitre_, colonne_)
                                     : CleUnique(p_, cle, s, limite_, cleArbitre_);
        if (!unique) {
            d.Son();
            d.Avertit(Paires() ? "Joueur déjà inscrit" : "Joueur déjà inscrit ou arbitre !", "");
            return false;
        }
        CopieChamp(l.licence, Num(cle));
        if (partenaire) {
            p_.clesJoueur2[s] = cle;
            CopieTetePartenaire(j, l);
        } else {
            p_.clesJoueur1[s] = cle;
            // CopieTete overwrites categorie, which a pair must keep. An owned copy is needed,
            // since a view would change along with the field.
            const std::string champ7(Champ(j.categorie));
            CopieTete(j, l);
            if (Paires()) CopieChamp(j.categorie, champ7);
        }
        if (Paires()) {
            if (p_.coupCourant != 0) ResultatsApresInscription(s, d);
        }
    }
    // The table's label. The fixed state follows the check box and the label validated for
    // it, so the pairs form keeps it through both names of a row.
    if (!Paires()) {
        // The pending flag is used once: it passes into the record here and is cleared, so that it
        // does not fix another table later shown on the same row.
        j.tableFixe = fixeLigne_[size_t(ligne_)] ? 1 : 0;
        fixeLigne_[size_t(ligne_)] = false;
    }
    if (!j.tableFixe) {
        if (Paires() || figees_)
            CopieChamp(j.libelleTable, Num(PremiereTable(p_) + s));
        else
            CopieChamp(j.libelleTable, Ligne(ligne_, false).numero);
    }
    // Pairs and free entry have already dealt with their scores above; this condition avoids
    // asking the questions twice.
    if (!Paires() && !figees_) {
        if (p_.coupCourant != 0) RenumeroteTables(p_);
        ResultatsApresInscription(s, d);
    }
    FinValidation(s);
    return true;
}

bool SaisieTables::ValideArbitre(const std::optional<Licencie>& grille, DialogueInscription& d) {
    if (!grille || Champ(grille->nom).size() < 2) {
        d.Avertit("Joueur inconnu", "Message");
        return false;
    }
    const int32_t cle = LicenceNumerique(Champ(grille->licence));
    // Slot -1 excludes no table from the check. When the same arbiter is named again, 0 replaces
    // the stored key so that he is not refused because of himself. A club game skips the check.
    if (p_.regles.type != TypePartie::Club && !CleUnique(p_, cle, -1, limite_, cleArbitre_ == cle ? 0 : cleArbitre_)) {
        d.Son();
        d.Avertit("Joueur déjà inscrit ou arbitre !", "");
        return false;
    }
    CopieChamp(p_.nomArbitre, Champ(grille->nom));
    cleArbitre_ = cle;
    return true;
}

bool SaisieTables::ReconnaitArbitre(const std::optional<Licencie>& grille) {
    const std::string nom(Champ(p_.nomArbitre));
    if (nom.empty() || nom[0] == '?') return false;
    // A key already known is not replaced. The result is true as soon as a name is there, even if
    // no key could be found.
    if (cleArbitre_ == 0 && grille && std::string(Champ(grille->nom)) == nom) cleArbitre_ = LicenceNumerique(Champ(grille->licence));
    return true;
}

void SaisieTables::AppliquePremiereTable(const std::string& texte) {
    FixePremiereTable(p_, LitPremiereTable(texte, PremiereTable(p_)));
    RenumeroteTables(p_);
}

void SaisieTables::ValideLibelleFixe(int k, const std::string& libelle, DialogueInscription& d) {
    // Moves the cursor to row k first, as index_ and ligne_ below must designate that row.
    EntreLigne(k, colonne_);
    Joueur& j = p_.tables[index_];
    fixeLigne_[size_t(ligne_)] = !libelle.empty();
    j.tableFixe = libelle.empty() ? 0 : 1;
    // "?" is the mark that Ligne reads as no label; a typed label is cut to 4 characters.
    CopieChamp(j.libelleTable, libelle.empty() ? std::string("?") : libelle.substr(0, 4));
    if (libelle.empty()) {
        RenumeroteTables(p_);
    } else if (d.Demande("Une renumérotation des tables est peut-être nécessaire\n\r\r        Souhaitez-vous que "
                         "Kalimbor la fasse ?",
                         "Renumérotation")) {
        RenumeroteTables(p_);
    } else {
        // Without renumbering the count is raised by hand, because Ligne subtracts it from the
        // numbers of unlabelled rows.
        ++p_.nbTablesFixes;
    }
}

void SaisieTables::CochePaye(int k, bool coche) {
    EntreLigne(k, colonne_);
    // The stored flag is the reverse of the box: checked, meaning paid, stores 0.
    p_.tables[index_].joueurOpen = coche ? 0 : 1;
}

bool SaisieTables::Libere(int k, DialogueInscription& d) {
    const int s = std::min(debutPage_ + k - 1, kNbTables - 1);
    if (Paires()) {
        // No confirmation: the keys go, the close makes the slot a vacant table.
        if (p_.tables[s].tableFixe) {
            p_.tables[s].tableFixe = 0;
            CopieChamp(p_.tables[s].libelleTable, "?");
            RenumeroteTables(p_);
        }
        // The names stay in the record, but Ligne and EntreLigne stop showing them once the keys
        // are -1.
        p_.clesJoueur1[s] = p_.clesJoueur2[s] = -1;
        EntreLigne(k, 0);
        return true;
    }
    if (!d.Demande("Le joueur va être supprimé et tous ses scores effacés. Désirez-vous continuer ?",
                   "Demande de confirmation"))
        return false;
    LibereTable(p_, s);   // the row's own slot, whatever its label
    EntreLigne(k, 0);
    return true;
}

bool SaisieTables::Ferme(DialogueInscription& d) {
    if (p_.nomArbitre[0] == '?' || p_.nomArbitre[0] == 0) {
        d.Avertit("Le nom de l'arbitre est OBLIGATOIRE !", "ERREUR");
        return false;
    }
    // The recount matches the kind of game, and its result is kept for FinInscriptions, which
    // comes last, once the tables are renumbered.
    const Occupation o = Paires() ? RecomptePaires(p_, false) : RecompteIndividuel(p_, false);
    RenumeroteTables(p_);
    FinInscriptions(p_, o);
    return true;
}

}  // namespace zozodurad
