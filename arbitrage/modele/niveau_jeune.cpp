/*
 * Keeps a youth game within its vocabulary levels. A word's number indexes a file of one-byte
 * levels, and MotAuNiveau compares the level with the choices that the dialog functions store in
 * the game's `blocJeune` and `niveauJeune`. TirageJeune draws a rack, searches the move and asks
 * TopAuNiveau about the top word and its crossing words, then redraws while the top is refused and
 * tries remain. It works directly on the engine's board, the bag and the move record, so each try
 * has to put the letters and the board back before the next.
 */
#include "arbitrage/modele/niveau_jeune.h"

#include <algorithm>
#include <cstring>

#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/mot_case.h"
#include "arbitrage/modele/mots_fixes.h"
#include "arbitrage/modele/provisoires.h"
#include "outils/fichiers_installes.h"
#include "outils/graphe.h"
#include "plateforme/fichiers.h"

namespace zozodurad {

namespace {

using mots::Majuscule;

std::string EnMajuscules(std::string_view mot) {
    std::string m(mot);
    for (char& c : m) c = Majuscule(c);
    return m;
}

}  // namespace

const std::vector<std::string_view> kMotsDeuxLettresRefuses = {
    "AA", "AY", "BA", "BE", "BI", "DA", "FI", "HI", "IF", "IN", "KA", "LI", "MU", "NA",
    "NO", "OC", "OM", "PI", "RA", "RU", "TO", "UD", "US", "UT", "VE", "VS", "WU", "XI"};

// Compares in upper case, so a word with a joker, such as "wU", is still found as "WU".
bool EstDeuxLettresRefuse(std::string_view mot) {
    const std::string m = EnMajuscules(mot);
    return std::find(kMotsDeuxLettresRefuses.begin(), kMotsDeuxLettresRefuses.end(), m) != kMotsDeuxLettresRefuses.end();
}

// The order of the tests matters. A level above kNiveauMax is refused whatever the length, which
// also bounds the index into `blocJeune`. A two-letter word then depends on `niveauJeune` and the
// refused list alone, not on its level: "XI" passes only when `niveauJeune` is not 0.
bool MotAuNiveau(const Partie& partie, int niveau, std::string_view mot) {
    if (niveau > kNiveauMax) return false;
    if (mot.size() == 2) return partie.niveauJeune != 0 || !EstDeuxLettresRefuse(mot);
    // A word without level is a word of the common vocabulary.
    if (niveau < 0) niveau = kNiveauCommun;
    return partie.blocJeune[niveau] != 0;
}

// An empty install folder gives a path relative to the current directory. When the file is not
// found, the expected path is kept all the same; nothing is read until the first level is asked
// for.
NiveauxVocabulaire NiveauxVocabulaire::DuDossierInstall(const std::string& dossierInstall,
                                                       std::optional<uint32_t> nbMots) {
    const std::string listes = fichiers_installes::kDossierListes;
    const std::string dossier = dossierInstall.empty() ? listes : dossierInstall + "/" + listes;
    const std::optional<std::string> trouve = plateforme::TrouveFichier(dossier, kFichierNiveaux);
    return NiveauxVocabulaire(trouve ? *trouve : dossier + "/" + kFichierNiveaux, nbMots);
}

// Reads the file on the first number that is not negative and keeps its bytes. A failed read
// stores an empty table, so the file is not tried again and each later number has no level.
int NiveauxVocabulaire::NiveauDuNumero(int32_t n) {
    if (n < 0) return kSansNiveau;
    if (!octets_) {
        std::optional<std::vector<uint8_t>> lus = plateforme::LitFichier(chemin_);
        octets_ = lus ? std::move(*lus) : std::vector<uint8_t>();
        // `lus` still holds a value after its vector was moved out, so this test means that the
        // read succeeded. A size that differs from the word count would shift levels onto the
        // wrong words, hence the whole table is dropped and a warning kept.
        if (lus && nbMots_ && octets_->size() != *nbMots_) {
            octets_->clear();
            avertissement_ = std::string("Le fichier ") + kFichierNiveaux +
                             " est endommagé : sa taille ne correspond pas au nombre de mots du dictionnaire."
                             "\n\rLes niveaux de vocabulaire ne seront pas contrôlés.";
        }
    }
    if (size_t(n) >= octets_->size()) return kSansNiveau;
    // The byte is signed: 0xFF gives -1, which MotAuNiveau treats as common vocabulary.
    return int(static_cast<int8_t>((*octets_)[size_t(n)]));
}

// Without a numbering function the number is -1, and the word has no level.
int ControleNiveau::NiveauDuMot(const char* mot) {
    const int32_t n = numerote_ ? numerote_(mot) : -1;
    return niveaux_.NiveauDuNumero(n);
}

// --- The level dialog

ChoixNiveauJeune OuvreChoixNiveau(const Partie& partie) {
    const uint8_t* bloc = partie.blocJeune;
    ChoixNiveauJeune c;
    c.passeSimple1 = bloc[kNiveauPasseSimple1] != 0;
    c.passeSimple23 = bloc[kNiveauPasseSimple23] != 0;
    c.subjonctif = bloc[kNiveauSubjonctif] != 0;
    c.conditionnel = bloc[kNiveauConditionnel] != 0;
    // ValideChoixNiveau sets entry 5 for category 2, which is how that choice is recognised here;
    // its subjunctive setting is then in entry 8.
    if (bloc[5] != 0) {
        c.subjonctif = bloc[8] != 0;
        c.categorie = 2;
    } else {
        c.categorie = 1;
    }
    c.tousDeuxLettres = true;
    return c;
}

// A value other than 2 counts as category 1. `subjonctif` keeps its value in both cases, being the
// user's choice in either category.
void ChoisitCategorie(ChoixNiveauJeune& choix, int categorie) {
    choix.categorie = categorie == 2 ? 2 : 1;
    if (choix.categorie == 2) {
        choix.passeSimple1 = choix.passeSimple23 = choix.conditionnel = true;
        choix.tousDeuxLettres = true;
    } else {
        choix.passeSimple1 = choix.passeSimple23 = false;
        choix.tousDeuxLettres = false;
    }
}

// The block is cleared first so that no entry of the previous category survives. The common level
// is always on, which also admits longer words without a level.
void ValideChoixNiveau(const ChoixNiveauJeune& choix, Partie& partie) {
    uint8_t* bloc = partie.blocJeune;
    std::memset(bloc, 0, sizeof partie.blocJeune);
    bloc[kNiveauCommun] = 1;
    if (choix.categorie == 2) {
        bloc[5] = bloc[6] = bloc[7] = bloc[9] = 1;
        bloc[8] = choix.subjonctif ? 1 : 0;
    } else {
        bloc[kNiveauPasseSimple1] = choix.passeSimple1 ? 1 : 0;
        bloc[kNiveauPasseSimple23] = choix.passeSimple23 ? 1 : 0;
        bloc[kNiveauSubjonctif] = choix.subjonctif ? 1 : 0;
        bloc[kNiveauConditionnel] = choix.conditionnel ? 1 : 0;
    }
    partie.niveauJeune = choix.tousDeuxLettres ? 1 : 0;
}

// --- The top of a move

bool TopAuNiveau(Moteur& moteur, const Partie& partie, const ClassementTops& classement, ControleNiveau& controle,
                 const uint8_t* graphe) {
    const int m = std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1);
    const ListeSolutions& liste = moteur.resultats[size_t(m)].solutions;
    if (liste.nb == 0) return true;
    const int index = std::clamp(classement.IndexPremier(), 0, liste.nb - 1);
    const Solution& top = liste[index];
    // The length is bounded because a word that fills its array has no closing zero.
    const int longueur = int(strnlen(top.mot, kTailleMotSolution));
    const std::string mot = EnMajuscules(std::string_view(top.mot, size_t(longueur)));
    if (!controle.Accepte(partie, mot.c_str())) return false;

    // The words the top forms across, read with its letters laid provisionally.
    const Grille copie = moteur.grille;
    PoseMotProvisoire(moteur.grille, top);
    const bool horizontal = top.direction == kHorizontal;
    const int transverse = horizontal ? kVertical : kHorizontal;
    bool auNiveau = true;
    for (int i = longueur - 1; i >= 0 && auNiveau; --i) {
        // The letter's square lies `i` steps along the word: for a horizontal top at row 7, column
        // 3, letter 2 is at row 7, column 5, and its crossing word is read downwards.
        const int l = top.ligne + (horizontal ? 0 : i), c = top.colonne + (horizontal ? i : 0);
        if (l >= kTailleGrille || c >= kTailleGrille) continue;
        char croise[kTailleFiltreMot];
        // False for a lone letter or a run without a provisional tile, so crossing words that were
        // already on the board are not judged again.
        if (!MotProvisoireDeLaCase(moteur.grille, transverse, l, c, croise)) continue;
        // A crossing word is judged only when a graph is given and contains it; otherwise it does
        // not count against the top.
        if (graphe != nullptr && graphe::MotExistant(croise, graphe, graphe) && !controle.Accepte(partie, croise))
            auNiveau = false;
    }
    moteur.grille = copie;
    return auNiveau;
}

// --- The youth redraw

ResultatTirageJeune TirageJeune(Partie& partie, const ContexteTirageJeune& c) {
    ResultatTirageJeune resultat;
    if (c.moteur == nullptr || c.sac == nullptr) return resultat;
    Moteur& moteur = *c.moteur;
    Sac& sac = *c.sac;
    const int m = std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1);
    Coup& coup = partie.coups[m];
    if (c.attente) c.attente->Montre(kEssaisTirageJeune);
    const Grille copie = moteur.grille;

    // The letters drawn after the kept ones go back to the bag; the kept rack is the start of
    // every try.
    const int aTirer = sac.LettresATirer();
    for (int i = sac.chevalet.nbGardees; i < aTirer && i < kMaxLettresTirage; ++i) {
        if (sac.chevalet.lettres[i] == 0) continue;
        sac.RendLettre(sac.chevalet.lettres[i], true);
        sac.chevalet.lettres[i] = 0;
    }
    const Chevalet garde = sac.chevalet;

    for (int essai = 1; essai <= kEssaisTirageJeune; ++essai) {
        resultat.essais = essai;
        if (c.attente) c.attente->Position(essai);
        ++sac.compteurJeune;
        const int64_t secondes = c.horloge ? c.horloge() : 0;
        // The counter makes seeds differ between tries in the same second: at second 1000,
        // counters 4 and 5 give 1012 and 1015.
        sac.Generateur().srand(static_cast<uint32_t>(secondes + 3 * int64_t(sac.compteurJeune)));
        // Restoring the kept rack does not refill the bag, so the letters of the previous try must
        // have been returned before this point.
        sac.chevalet = garde;
        coup.horsNiveauJeune = 0;
        if (c.fenetres) {
            c.fenetres->EffaceSaisieTirage();
            c.fenetres->TirageAutomatique(true);
        }
        resultat.tirage = sac.TirageAuto();
        if (c.fenetres) c.fenetres->TirageAutomatique(false);
        // Has to come before `cherche` is cleared below, since it reads whether the first move was
        // already searched.
        if (m == 0 && coup.cherche) PrepareRecherche(moteur.grille, moteur.ancres, partie.regles.tailleTirage);
        std::memcpy(coup.tirage, sac.chevalet.lettres, kTailleTirage);
        // Each try is a new search of the move.
        coup.cherche = 0;
        if (resultat.tirage == ResultatTirage::FinPartie) break;
        moteur.RechercheCoup(partie, c.recherche);
        // Without a ranking or a level control there is nothing to judge by, and the first draw is
        // accepted.
        resultat.auNiveau = c.classement == nullptr || c.controle == nullptr ||
                            TopAuNiveau(moteur, partie, *c.classement, *c.controle, c.recherche.graphe);
        if (resultat.auNiveau) break;
        int surTirage = 0;
        while (surTirage < aTirer && surTirage < kMaxLettresTirage && sac.chevalet.lettres[surTirage]) ++surTirage;
        const bool sacVide = sac.Compteurs().lettres == 0;
        // Another try needs a full rack and letters left in the bag. With 7 to draw and only 5 on
        // the rack, the draw is kept and marked `horsNiveauJeune` even if tries remain.
        if (essai < kEssaisTirageJeune && surTirage >= aTirer && !sacVide) {
            moteur.grille = copie;
            for (int i = garde.nbGardees; i < aTirer && i < kMaxLettresTirage; ++i) {
                // A slot filled in the kept rack is skipped: its letter stays with the player and
                // must not enter the bag a second time.
                if (sac.chevalet.lettres[i] == 0 || garde.lettres[i] != 0) continue;
                sac.RendLettre(sac.chevalet.lettres[i], true);
                sac.chevalet.lettres[i] = 0;
            }
            continue;
        }
        coup.horsNiveauJeune = 1;
        break;
    }

    if (c.attente) c.attente->Cache();
    if (c.fenetres) c.fenetres->Redessine();
    // An empty first slot means that no rack was drawn, so the move is not marked as drawn.
    if (coup.tirage[0] != 0) {
        coup.tire = 1;
        coup.cherche = moteur.resultats[size_t(m)].nbPlacements > 0 ? 1 : 0;
        coup.joue = 0;
    } else {
        coup.tire = 0;
    }
    if (c.partie) c.partie->SauvePartie();
    return resultat;
}

}  // namespace zozodurad
