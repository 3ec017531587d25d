/*
 * Builds the search menu and runs its commands: claims checked on the score sheet, a direct
 * search, the highest moves on the whole grid or a zone, and word definitions, which the board's
 * popup also reaches. The work is done by the session or by a window lent pointers and callbacks
 * into it; commands that disturb the display then signal a change so that the current move is
 * drawn again. A top search goes in a fixed order: search, choice window, FinTopDesTops, signal.
 * On a zone, that sequence waits in a callback until the board reports the selection.
 */
#include "arbitrage/session/fenetres/arbitre_recherches.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <filesystem>
#include <utility>

#include "arbitrage/session/fenetres/actions_nommees.h"
#include "arbitrage/session/fenetres/benjamins.h"
#include "arbitrage/session/fenetres/menus_fenetre.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/recherche_directe.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/aspect.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/feuille/fenetres/place_gardee.h"
#include "arbitrage/feuille/fenetres/recherches.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

// The session and window are read from vue_, since `vue` has been moved from by then; vue_ must
// therefore be declared before them in the class.
RecherchesArbitre::RecherchesArbitre(VueRecherches vue)
    : vue_(std::move(vue)), session_(vue_.arbitre.Session()), fenetre_(vue_.arbitre.Fenetre()) {}

QAction* RecherchesArbitre::MenuRecherche(ActionsSuivies& suivies) {
    auto action = FabriqueCommandes(fenetre_, this);
    QMenu* recherche = fenetre_.menuBar()->addMenu("&Recherche");
    recherche->setObjectName("MenuRecherche");
    action(recherche, "RechercheF2", "Recherche &sélective d'une réclamation", QKeySequence(Qt::Key_F2), [this] { RechercheClick(false); });
    action(recherche, "RechercheF12", "Recherche &complète d'une réclamation", QKeySequence(Qt::Key_F12), [this] { RechercheClick(true); });
    action(recherche, "Tirage7", "Recherche &directe sur un tirage", QKeySequence(Qt::Key_F7), [this] { RechercheDirecteClick(); });
    action(recherche, "BenjaminsItem", "&Benjamins et prolongements", QKeySequence(Qt::Key_F3), [this] { BenjaminsClick(); });
    QAction* consult = action(recherche, "ConsultItem", "Consulter le Dictionnaire", QKeySequence(Qt::Key_F8),
                              [this] { ConsultClick(); });
    // Kept in `suivies` because MajMenus enables this item according to the dictionary; the
    // consultation item goes back to the caller instead.
    suivies.definitions = action(recherche, "DefinitionsItem", "&Définitions", QKeySequence(),
                                 [this] { vue_.arbitre.Annexes().Def()->OuvreDef(); });
    action(recherche, "Conjug", "Tableau de conjugaison", QKeySequence(), [this] {
        fenetre_.statusBar()->show();
        AfficheTableau(10, 0, 0, 0, 1);
    });
    QMenu* entiere = recherche->addMenu("Top des tops sur la grille ENTIÈRE");
    entiere->setObjectName("TopTopEItem");
    action(entiere, "TopTopEA", "AVEC le reliquat", QKeySequence(), [this] { TopTopEntiereClick(true); })
        ->setStatusTip("Cherche les 500 plus gros coups possibles actuellement en tenant compte du reliquat");
    action(entiere, "TopTopES", "SANS le reliquat", QKeySequence(), [this] { TopTopEntiereClick(false); })
        ->setStatusTip("Cherche les 500 plus gros coups possibles actuellement sans tenir compte du reliquat");
    QMenu* portion = recherche->addMenu("Top des tops sur une PORTION de la grille");
    portion->setObjectName("TopTopRItem");
    action(portion, "TopTopRA", "AVEC le reliquat", QKeySequence(), [this] { TopTopZoneClick(true); });
    action(portion, "TopTopRS", "SANS le reliquat", QKeySequence(), [this] { TopTopZoneClick(false); });
    return consult;
}

// Fills a context with pointers into the session and callbacks, then hands it to the search
// window. Returns false when there is no score sheet, otherwise what OuvreRecherche reports.
bool RecherchesArbitre::RechercheClick(bool complete) {
    if (vue_.arbitre.FeuilleScores() == nullptr) return false;
    zozodurad::ContexteFenetreRecherche c;
    c.recherches = &session_.Reclamations();
    c.partie = &session_.PartieEnCours();
    c.feuille = vue_.arbitre.FeuilleScores();
    c.graphe = session_.ListeDeMots().Graphe();
    c.silencieux = session_.Silencieux();
    c.confirmation = session_.Parametres().Octet(parametres::champ::kConfirmationModification) != 0;
    // Each of the two searches keeps its own window place, so moving one leaves the other's alone.
    const SessionArbitrage::Cadre cadre = complete ? SessionArbitrage::Cadre::F12 : SessionArbitrage::Cadre::F2;
    // `cadre` is captured by value, as these callbacks may be called after this function has
    // returned.
    c.place = [this, cadre] { return session_.CadreGarde(cadre); };
    c.gardePlace = [this, cadre](const RectangleSauve& r) { session_.GardeCadre(cadre, r); };
    // One setting serves both searches: it is read here for the complete one too, and written back
    // through the next callback.
    c.fermetureAuto = session_.ReglagesDuProgramme().f2Fermeture;
    c.gardeFermeture = [this](bool f) { session_.ChoisitFermetureRecherche(f); };
    c.encadre = [this](const Solution& s) { vue_.arbitre.Affichage().Encadre(s, int(OrigineCadre::Reclamation), false); };
    c.fermeture = [this] { FermeRechercheFeuille(); };
    const bool ouverte = zozodurad::OuvreRecherche(c, complete, &fenetre_);
    // Sent whether or not the window opened.
    session_.Signale(kChangeCellules | kChangeTable);
    return ouverte;
}

// Passed to the search window as its closing callback: the frame it put on a claimed move gives
// way to the selected one, and the keyboard goes back to the arbiter's window.
void RecherchesArbitre::FermeRechercheFeuille() {
    vue_.arbitre.Affichage().EncadreSelection();
    vue_.arbitre.DonneClavier();
}

void RecherchesArbitre::RechercheDirecteClick() {
    if (!session_.GrapheCharge()) return;
    TSept fenetre(vue_.arbitre);
    // Before exec, which returns only once the window is closed; the signal below thus redraws
    // after the search is over.
    GardePlace(&fenetre, session_, SessionArbitrage::Cadre::SeptPlusUn, plateforme::qt::TailleGardee::Aucune);
    fenetre.exec();
    // The displayed move again (the keys' rule follows the command).
    session_.Signale(kChangeCoup);
}

void RecherchesArbitre::TopTopZoneClick(bool avecReliquat) {
    const Partie& p = session_.PartieEnCours();
    // The end of the game is tested first, so the current move is not looked up in a finished
    // game. The move must have its letters drawn, as the search works from them.
    if (p.finPartie || !p.coups[p.coupCourant].tire) {
        vue_.arbitre.Dialogue().Message("Zozodurad", "Faites d'abord le tirage des lettres ( F4 ) !", ServicesDialogue::Icone::Avertissement);
        return;
    }
    auto* banniere = fenetre_.findChild<QLabel*>("StaticTextSelect");
    plateforme::qt::PoseFeuillesDifferees(banniere);
    banniere->adjustSize();
    // Centred on the board, which is why the label takes its final size first. With a board at x =
    // 100, 600 wide, and a label 200 wide, x is 100 + (600 - 200) / 2 = 300.
    banniere->move(vue_.arbitre.Plateau()->x() + (vue_.arbitre.Plateau()->width() - banniere->width()) / 2, vue_.arbitre.Plateau()->y() + 4);
    banniere->raise();
    banniere->show();
    // Runs when the zone is chosen, after this function may have returned: the option and the
    // label are captured by value. Each new command replaces the callback, so the last choice with
    // or without the remainder holds.
    vue_.arbitre.Plateau()->zoneChoisie = [this, avecReliquat, banniere](const Zone& z) {
        banniere->hide();
        session_.ChercheTopsZone(z, avecReliquat);
        vue_.arbitre.Annexes().Choix()->OuvreChoix(session_.PartieEnCours().coupCourant);
        // After the choice window, which shows the tops just found for the current move.
        session_.FinTopDesTops();
        vue_.arbitre.Plateau()->RectSelect()->hide();
        // The choice closed: the displayed move again, its list's line framed, not the zone's
        // last top.
        session_.Signale(kChangeCoup);
        vue_.arbitre.DonneClavier();
    };
    // Started last, once the callback that receives the zone is in place.
    vue_.arbitre.Plateau()->DebutSelectionZone();
}

void RecherchesArbitre::TopTopEntiereClick(bool avecReliquat) {
    const Partie& p = session_.PartieEnCours();
    if (p.finPartie || !p.coups[p.coupCourant].tire) {
        vue_.arbitre.Dialogue().Message("Zozodurad", "Faites d'abord le tirage des lettres ( F4 ) !", ServicesDialogue::Icone::Avertissement);
        return;
    }
    // With no zone to wait for, the search, the choice and the return to the displayed move follow
    // one another directly.
    session_.ChercheTopsEntiere(avecReliquat);
    vue_.arbitre.Annexes().Choix()->OuvreChoix(session_.PartieEnCours().coupCourant);
    session_.FinTopDesTops();
    session_.Signale(kChangeCoup);
}

void RecherchesArbitre::ConsultClick() {
    // The library reads its files by names relative to the program folder.
    std::error_code e;
    // The error code form does not throw: if the folder cannot be entered, the dictionary is still
    // opened. The change of folder holds for the whole process.
    std::filesystem::current_path(session_.Dossier(), e);
    ConsultLXD();
}

// Returns null when the square has nothing to offer, so the caller must test it. Otherwise a new
// menu is made at each call, owned by the main window until it is deleted.
QMenu* RecherchesArbitre::PopupGrille(int ligne, int colonne) {
    if (session_.PartieEnCours().typeListe >= 2) return nullptr;  // a list without definitions
    const MotsDuPopup mots =
        MotsDeLaCasePopup(session_.MoteurDuJeu().grille, session_.PartieEnCours(), ligne, colonne, vue_.arbitre.Plateau()->CoupAffiche());
    if (mots.horizontal.empty() && mots.vertical.empty()) return nullptr;
    auto* menu = new QMenu(&fenetre_);
    menu->setObjectName("PopupGrille");
    auto item = [&](const char* nom, const char* legende, const std::string& mot) {
        // The word is converted from code page 1252 for display only; the search below gets the
        // original bytes.
        QAction* a = menu->addAction(QString::fromUtf8(legende) + " " + plateforme::qt::DepuisCp1252(mot));
        a->setObjectName(nom);
        // Both items are made each time, and the one whose direction has no word is hidden.
        a->setVisible(!mot.empty());
        // The word is copied into the callback, since `mots` is gone by the time the item is
        // clicked.
        connect(a, &QAction::triggered, this, [this, mot] { DefinitionsDuMot(mot); });
    };
    item("MHoriz", "Mot Horizontal :", mots.horizontal);
    menu->addSeparator()->setObjectName("N13");
    item("MVert", "Mot Vertical :", mots.vertical);
    return menu;
}

void RecherchesArbitre::BenjaminsClick() {
    if (!vue_.arbitre.Session().GrapheCharge()) return;
    TBenj fenetre(vue_.arbitre);
    fenetre.exec();
}

// Opens the definitions window, empties the previous word's definitions, then looks the new word
// up by its number. Remplit comes last, so that the window is filled from the new content and not
// the old.
void RecherchesArbitre::DefinitionsDuMot(const std::string& mot) {
    vue_.arbitre.Annexes().Def()->OuvreDef();
    DefinitionsArbitrage& d = vue_.arbitre.Annexes().Def()->Definitions();
    d.EffaceDefinitions();
    d.AfficheDefinitions(d.NumeroMot(mot.c_str(), false, true, true), false, false);
    vue_.arbitre.Annexes().Def()->Remplit();
}

}  // namespace zozodurad::fenetres
