// The long operations of the search window: every road that starts or ends a run or a save, or
// closes the progress window, against the same checks (what works, whether the progress window
// shows, which window holds the keys, whether the next runs count or list).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ormaquine/recherche/operations.h"

namespace rech = ormaquine::recherche;
using rech::Clavier;
using rech::Issue;
using rech::Operation;

namespace {

struct Route {
    std::string nom;
    std::function<void(rech::Operations&)> route;
    // The state expected at its end.
    Operation enCours;
    bool progression;
    Clavier clavier;
    bool compteSeul;
    bool arret;
    // The program's close waits for the save's end.
    bool fin = false;
};

void Compte(rech::Operations& o) {
    o.DemandeListe(false);
    ASSERT_TRUE(o.Commence(Operation::Recherche));
    o.Termine(Issue::Faite, true);
}

void Liste(rech::Operations& o) {
    ASSERT_TRUE(o.Commence(Operation::Recherche));
    o.Termine(Issue::Faite, true);
}

TEST(Operations, ChaqueRouteLaisseLaFenetreEtLeClavierCommeLEtatLeDit) {
    const std::vector<Route> routes = {
        {"liste", Liste, Operation::Aucune, false, Clavier::Principale, false, false},
        {"liste_sans_reponse", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Recherche));
             o.Termine(Issue::Faite, false);
         }, Operation::Aucune, true, Clavier::Progression, false, false},
        {"compte", Compte, Operation::Aucune, true, Clavier::Progression, true, false},
        // The count closed by "Fermer", Escape or its close box: the next quick search shows its list.
        {"compte_ferme_puis_rapide", [](rech::Operations& o) {
             Compte(o);
             o.FermeProgression();
             Liste(o);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        // A count left on screen: the next runs count too, until it is closed.
        {"compte_garde_puis_rapide", [](rech::Operations& o) {
             Compte(o);
             Liste(o);
         }, Operation::Aucune, true, Clavier::Progression, true, false},
        {"compte_puis_liste_f4", [](rech::Operations& o) {
             Compte(o);
             o.DemandeListe(true);
             o.FermeProgression();
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        {"recherche_en_cours", [](rech::Operations& o) { ASSERT_TRUE(o.Commence(Operation::Recherche)); },
         Operation::Recherche, true, Clavier::Progression, false, false},
        // Stopped: the window goes at the close, the run ends at its next check.
        {"recherche_arretee_fermee", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Recherche));
             o.FermeProgression();
         }, Operation::Recherche, false, Clavier::Principale, false, true},
        {"recherche_arretee", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Recherche));
             o.FermeProgression();
             o.Termine(Issue::Arretee, true);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        // Closed too late to stop (its words tested): the answers show, the window stays closed.
        {"recherche_fermee_trop_tard", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Recherche));
             o.FermeProgression();
             o.Termine(Issue::Faite, false);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        {"comptage_arrete", [](rech::Operations& o) {
             o.DemandeListe(false);
             ASSERT_TRUE(o.Commence(Operation::Recherche));
             o.FermeProgression();
             o.Termine(Issue::Arretee, false);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        {"requete_en_erreur", [](rech::Operations& o) {
             o.DemandeListe(false);
             ASSERT_TRUE(o.Commence(Operation::Recherche));
             o.Termine(Issue::Echouee, false);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        // The memo's own text run and failed on that text: the keys go into the memo, to mend it.
        // A text the quick buttons, the form or an import from another tab wrote there, or a
        // failure outside the text (the lists' files), gives them back to the field that had them.
        {"requete_du_memo_en_erreur", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Recherche, true));
             o.Termine(Issue::Echouee, false, true);
         }, Operation::Aucune, false, Clavier::Requete, false, false},
        {"requete_ecrite_ailleurs_en_erreur", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Recherche, false));
             o.Termine(Issue::Echouee, false, true);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        {"requete_du_memo_listes_en_echec", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Recherche, true));
             o.Termine(Issue::Echouee, false, false);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        // The memo's run that fails after a failed one: its own origin decides.
        {"requete_du_memo_puis_rapide_en_erreur", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Recherche, true));
             o.Termine(Issue::Echouee, false, true);
             ASSERT_TRUE(o.Commence(Operation::Recherche, false));
             o.Termine(Issue::Echouee, false, true);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        // The memo's text refused before it runs or is saved: the keys into the memo; the next
        // run takes them as any run does.
        {"texte_du_memo_refuse", [](rech::Operations& o) { o.RefuseTexteDuMemo(); },
         Operation::Aucune, false, Clavier::Requete, false, false},
        {"texte_du_memo_refuse_puis_liste", [](rech::Operations& o) {
             o.RefuseTexteDuMemo();
             Liste(o);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        // Refused over a count left on screen: the count stays, with the keys, as after any road
        // while it shows.
        {"compte_puis_texte_du_memo_refuse", [](rech::Operations& o) {
             Compte(o);
             o.RefuseTexteDuMemo();
         }, Operation::Aucune, true, Clavier::Progression, true, false},
        // Refused (the memo's save) while a workbook save works: its progress window keeps the keys.
        {"texte_du_memo_refuse_pendant_export", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Export));
             o.RefuseTexteDuMemo();
         }, Operation::Export, true, Clavier::Progression, false, false},
        // A workbook save that fails keeps them on its button, whatever run came before.
        {"requete_du_memo_en_erreur_puis_export_en_echec", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Recherche, true));
             o.Termine(Issue::Echouee, false, true);
             ASSERT_TRUE(o.Commence(Operation::Export, true));
             o.Termine(Issue::Echouee, true, true);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        {"export_fait", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Export));
             o.Termine(Issue::Faite, true);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        {"export_arrete", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Export));
             o.FermeProgression();
             o.Termine(Issue::Arretee, true);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        {"export_en_echec", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Export));
             o.Termine(Issue::Echouee, true);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        // A save from a count left on screen: the save's end takes the window away, and the
        // counting with it.
        {"compte_puis_export", [](rech::Operations& o) {
             Compte(o);
             ASSERT_TRUE(o.Commence(Operation::Export));
             o.Termine(Issue::Faite, true);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        // A count without an answer stays on its "Aucune réponse !", and counts on.
        {"compte_sans_reponse", [](rech::Operations& o) {
             o.DemandeListe(false);
             ASSERT_TRUE(o.Commence(Operation::Recherche));
             o.Termine(Issue::Faite, false);
         }, Operation::Aucune, true, Clavier::Progression, true, false},
        // A second operation while one works changes nothing.
        {"deux_a_la_fois", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Recherche));
             EXPECT_FALSE(o.Commence(Operation::Export));
             EXPECT_FALSE(o.Commence(Operation::Recherche));
         }, Operation::Recherche, true, Clavier::Progression, false, false},
        {"fermee_sans_rien", [](rech::Operations& o) { o.FermeProgression(); },
         Operation::Aucune, false, Clavier::Principale, false, false},
        // F5 (or "Compter les mots") whose run is refused (a character the search cannot read), or
        // on a tab that runs nothing: no run, nothing changes; the next run shows its list.
        {"f5_sans_recherche_puis_liste", [](rech::Operations& o) {
             o.ListePourLaRecherche(false);
             o.OublieListeAttendue();
             Liste(o);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        // F5 that starts its run: the run counts, and stays on its count.
        {"f5_lance", [](rech::Operations& o) {
             o.ListePourLaRecherche(false);
             ASSERT_TRUE(o.Commence(Operation::Recherche));
             o.OublieListeAttendue();
             o.Termine(Issue::Faite, true);
         }, Operation::Aucune, true, Clavier::Progression, true, false},
        // F4 from a count left on screen by F5... whose road runs nothing: the count stays.
        {"compte_puis_f4_sans_recherche", [](rech::Operations& o) {
             Compte(o);
             o.ListePourLaRecherche(true);
             o.OublieListeAttendue();
         }, Operation::Aucune, true, Clavier::Progression, true, false},
        // F5 asked while a save works: the save goes on, its end ends the counting of no one, and
        // the next run lists.
        {"f5_pendant_export_puis_liste", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Export));
             o.ListePourLaRecherche(false);
             EXPECT_FALSE(o.Commence(Operation::Recherche));
             o.OublieListeAttendue();
             o.Termine(Issue::Faite, true);
             Liste(o);
         }, Operation::Aucune, false, Clavier::Principale, false, false},
        // The program's close: at once without an operation, or with a run (which its caller
        // stops); during a workbook save, after it, whether it ends done or stopped, but not
        // after a failed one (told, the answers still to save).
        {"fin_sans_operation", [](rech::Operations& o) { EXPECT_TRUE(o.DemandeFin()); },
         Operation::Aucune, false, Clavier::Principale, false, false, false},
        {"fin_pendant_recherche", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Recherche));
             EXPECT_TRUE(o.DemandeFin());
         }, Operation::Recherche, true, Clavier::Progression, false, false, false},
        {"fin_pendant_export", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Export));
             EXPECT_FALSE(o.DemandeFin());
         }, Operation::Export, true, Clavier::Progression, false, false, true},
        {"fin_pendant_export_fait", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Export));
             EXPECT_FALSE(o.DemandeFin());
             o.Termine(Issue::Faite, true);
             EXPECT_TRUE(o.DemandeFin());
         }, Operation::Aucune, false, Clavier::Principale, false, false, true},
        {"fin_pendant_export_arrete", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Export));
             EXPECT_FALSE(o.DemandeFin());
             o.FermeProgression();
             o.Termine(Issue::Arretee, true);
         }, Operation::Aucune, false, Clavier::Principale, false, false, true},
        {"fin_pendant_export_en_echec", [](rech::Operations& o) {
             ASSERT_TRUE(o.Commence(Operation::Export));
             EXPECT_FALSE(o.DemandeFin());
             o.Termine(Issue::Echouee, true);
         }, Operation::Aucune, false, Clavier::Principale, false, false, false},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.nom);
        rech::Operations o;
        r.route(o);
        const rech::EtatOperations& e = o.Etat();
        EXPECT_EQ(e.enCours, r.enCours);
        EXPECT_EQ(e.progressionVisible, r.progression);
        EXPECT_EQ(e.clavier, r.clavier);
        EXPECT_EQ(e.compteSeul, r.compteSeul);
        EXPECT_EQ(e.arretDemande, r.arret);
        EXPECT_EQ(e.finDemandee, r.fin);
        // The one invariant of every state: the keys are with the progress window exactly while
        // it shows.
        EXPECT_EQ(e.clavier == Clavier::Progression, e.progressionVisible);
    }
}

}  // namespace
