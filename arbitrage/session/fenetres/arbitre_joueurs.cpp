/*
 * Builds the menu items for players, clubs and results, and runs the windows behind them.
 * Registration and club commands start from ContexteInscription, results commands from
 * ContexteDesResultats; both are filled afresh from the session at each call, and both get their
 * print callbacks from the printing part. After registration or a name import,
 * InscriptionsModifiees brings the sheet into line with the tables and sends the notices that
 * redraw it. Registration then saves the game, so the order is window, sheet, file.
 */
#include "arbitrage/session/fenetres/arbitre_joueurs.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <tuple>
#include <utility>

#include "arbitrage/session/fenetres/actions_nommees.h"
#include "arbitrage/session/fenetres/arbitre_impression.h"
#include "arbitrage/session/session.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/menus_fenetre.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/joueurs/fenetres/commandes.h"
#include "arbitrage/joueurs/fenetres/code_club.h"
#include "arbitrage/joueurs/fenetres/import_noms.h"
#include "arbitrage/joueurs/fenetres/liste_joueurs.h"
#include "plateforme/qt/police_suite.h"

namespace zozodurad::fenetres {

// The parameter is emptied by the move, so the two references are taken from vue_, which must be
// declared before them.
JoueursArbitre::JoueursArbitre(VueJoueurs vue)
    : vue_(std::move(vue)), session_(vue_.arbitre.Session()), fenetre_(vue_.arbitre.Fenetre()) {}

// The item for added players is kept in suivies so that it can be reached after the menu is built.
// Both list items go through ListeJoueursClick and differ only by the mode they pass.
void JoueursArbitre::MenuFichierJoueurs(QMenu* fichier, ActionsSuivies& suivies) {
    auto action = FabriqueCommandes(fenetre_, this);
    QMenu* fichierJoueurs = fichier->addMenu("Fichier des &joueurs");
    fichierJoueurs->setObjectName("FileJoueurs");
    action(fichierJoueurs, "FileUpdateItem", "Mise à jour du &fichier", QKeySequence(), [this] { FileUpdateClick(); });
    suivies.ajouts = action(fichierJoueurs, "FileAjout", "Voir, supprimer, imprimer les ajouts", QKeySequence(),
                            [this] { ListeJoueursClick(TListeClub::Ajoutes); });
    action(fichierJoueurs, "FileFede", "Voir ou imprimer le fichier fédéral", QKeySequence(),
           [this] { ListeJoueursClick(TListeClub::Fichier); });
}

// Returns the current ranking's item to the caller, while the cumulative ranking, export and
// sending items are left in suivies.
QAction* JoueursArbitre::ActionsPartie(QMenu* partie, ActionsSuivies& suivies) {
    auto action = FabriqueCommandes(fenetre_, this);
    QAction* classAct =
        action(partie, "ClassActItem", "Classement actuel", QKeySequence(Qt::Key_F10), [this] { ClassActClick(); });
    suivies.classementCumule = action(partie, "ClassCumItem", "Voir le classement cumulé ", QKeySequence(), [this] {
        ::zozodurad::fenetres::ClassActClick(&fenetre_, session_.PartieEnCours(), ContexteDesResultats(), VueClassement::Cumulee);
    });
    suivies.exporte = action(partie, "ExportItem", "Exporter les résultats dans un fichier", QKeySequence(), [this] { ExportClick(); });
    suivies.internet = action(partie, "MINTERNETItem", "Envoi par INTERNET des résultats", QKeySequence(), [this] { MInterItemClick(); });
    return classAct;
}

QAction* JoueursArbitre::MenuJoueurs(MenusFenetre& menus) {
    auto action = FabriqueCommandes(fenetre_, this);
    // Its key is U: J opens "Jeu".
    QMenu* joueur = fenetre_.menuBar()->addMenu("Jo&ueurs");
    joueur->setObjectName("MenuJoueur");
    menus.joueurs = joueur;
    QAction* insc =
        action(joueur, "InscItem", "Inscription des joueurs", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { InscClick(); });
    menus.actions.inscription = insc;
    // The sheet is refreshed after the import, as after registration, because the names brought in
    // can change the tables it shows.
    menus.actions.importNoms = action(joueur, "ImportItem", "Importer les noms de joueurs", QKeySequence(), [this] {
        ContexteJoueurs ctx = ContexteInscription();
        TImp::ImportItemClick(&fenetre_, ctx);
        InscriptionsModifiees();
    });
    return insc;
}

void JoueursArbitre::ActionsClubs(MenusFenetre& menus) {
    auto action = FabriqueCommandes(fenetre_, this);
    // The club's players and its code, in the club menu and in the PAP menu (their captions
    // follow the club as each menu opens).
    ActionsSuivies& a = menus.actions;
    // Each row pairs a menu with two item names and the two slots of menus.actions that receive
    // the items. The slots are pointers, so the assignments reach the caller's structure and not a
    // copy. For a null menu both slots keep their value.
    for (auto [m, coord, liste, suiviCode, suiviListe] :
         {std::tuple{menus.club, "CoordClubItem", "JoueurClubItem", &a.codeClub, &a.joueursClub},
          std::tuple{menus.pap, "Coordonnesduclub1", "JoueursDuClub", &a.codeClubPap, &a.joueursClubPap}})
        if (m != nullptr) {
            *suiviCode = action(m, coord, "Coordonnées du club", QKeySequence(), [this] { CoordClubClick(); });
            *suiviListe = action(m, liste, "Joueurs du club", QKeySequence(), [this] { ListeJoueursClick(TListeClub::Club); });
        }
    // Sending and export call the same methods as the items of ActionsPartie, but have slots of
    // their own, so each copy can be updated separately.
    if (QMenu* trap = menus.trap) {
        menus.actions.ficheSuivi = action(trap, "FicheSuiviItem", "Fiche de suivi des joueurs", QKeySequence(), [this] { FicheSuiviItemClick(); });
        trap->addSeparator();
        menus.actions.internetTrap = action(trap, "EnvoiParInternetResultatsTSAP", "Envoi par INTERNET des résultats", QKeySequence(),
               [this] { MInterItemClick(); });
        menus.actions.exporteTrap = action(trap, "ExporterResultatsTSAP", "Exporter les résultats dans un fichier", QKeySequence(),
               [this] { ExportClick(); });
    }
}

ContexteJoueurs JoueursArbitre::ContexteInscription() {
    const EntreeInscriptions e = session_.Inscriptions();
    ContexteJoueurs c{e.fichiers, e.partie, e.parametres, e.cleArbitre, session_.CodeFede(), session_.Fichiers().identifiantPartie};
    // The import path is passed by address, so a path chosen in a window goes straight into the
    // session's files. The results context below takes it by value instead.
    c.cheminImport = &session_.Fichiers().cheminImport;
    vue_.impression.RelieImpressions(c);
    return c;
}

ContexteResultats JoueursArbitre::ContexteDesResultats() {
    fichiers::FichiersPartie& f = session_.Fichiers();
    ContexteResultats c;
    c.identifiantPartie = f.identifiantPartie;
    c.codeClub = session_.Parametres().CodeClubAffiche();
    c.cheminImport = f.cheminImport;
    // Only two settings are honoured in each case: a double quote is kept and another character
    // becomes 0; a semicolon is kept and another separator, a tab for instance, becomes a comma.
    c.separateurs.guillemet = session_.Parametres().Guillemet() == '"' ? '"' : 0;
    c.separateurs.separateur = session_.Parametres().Separateur() == ';' ? ';' : ',';
    c.feuilleImprimee = f.feuilleImprimee;
    c.serveur = session_.ReglagesDuProgramme().serveur;
    c.nomPartie = fichiers::SansExtension(fichiers::NomSansDossier(f.cheminPartie));
    c.cheminPartie = f.cheminPartie;
    c.sansSon = session_.Silencieux();
    c.placeListe = vue_.arbitre.ListeSolutionsEcran().topLeft();
    c.grandePolice = plateforme::qt::GrandesPolices(&fenetre_);
    c.confirmeFinSaisie = session_.confirmeFinSaisie;
    // The windows change the session through these callbacks, which capture `this`; the context
    // must therefore not be kept beyond this object.
    c.partieModifiee = [this] { session_.MarqueModifiee(); };
    c.classeTables = [this](Rangement r) { session_.ClasseTables(r); };
    c.fixeOfficiels = [this](const std::vector<bool>& coches) { session_.FixeOfficiels(coches); };
    // Opens the full registration command, with its sheet refresh and its save, and answers true
    // however the window was closed.
    c.ouvreInscription = [this] {
        InscClick();
        return true;
    };
    vue_.impression.RelieImpressions(c);
    return c;
}

void JoueursArbitre::InscriptionsModifiees() {
    // The sheet on the tables now registered: its columns, its current table in play, its cells,
    // the title's and the status line's players.
    if (Arbitrage* a = session_.Regles()) {
        // The complete moves are updated first. The selection moves only if the current table has
        // left the game: with table 5 gone and table 1 the first in play, it goes to table 1 at
        // the same move.
        a->MajCoupsComplets();
        if (!a->EnJeu(a->tableCourante)) a->SelectionneCellule(a->PremiereTableEnJeu(), a->Coup());
    }
    // Sent once, after the selection is settled, so that listeners do not redraw a table no longer
    // in play. It is sent even when Regles() gives null.
    session_.Signale(kChangeTables | kChangeCellules | kChangeTable | kChangeTitre | kChangeMenus);
}

void JoueursArbitre::InscClick() {
    ContexteJoueurs ctx = ContexteInscription();
    ::zozodurad::fenetres::InscClick(&fenetre_, ctx, session_.Fichiers().memesTables);
    // The window's outcome is not tested: the refresh and the save run even if nothing was
    // changed. Saving comes last so that the file holds the updated sheet.
    InscriptionsModifiees();
    session_.Fichiers().Enregistre();
}

bool JoueursArbitre::FileUpdateClick() {
    ContexteJoueurs ctx = ContexteInscription();
    return ::zozodurad::fenetres::FileUpdateClick(&fenetre_, ctx);
}

void JoueursArbitre::ListeJoueursClick(int mode) {
    ContexteJoueurs ctx = ContexteInscription();
    // The list works on ctx, so ctx is declared first and is destroyed after it.
    TListeClub liste(&fenetre_, ctx);
    // A mode other than Fichier and Ajoutes, Club included, opens the club's players.
    switch (mode) {
        case TListeClub::Fichier: liste.FileFedeClick(); break;
        case TListeClub::Ajoutes: liste.FileAjoutClick(); break;
        default: liste.JoueurClubClick();
    }
}

void JoueursArbitre::CoordClubClick() {
    ContexteJoueurs ctx = ContexteInscription();
    // The settings' own code, empty when none was ever chosen (the window then starts on France).
    ctx.codeFede = session_.ReglagesDuProgramme().codeFede;
    TFicheClub fiche(&fenetre_, ctx);
    // The federation picked is read back from ctx.codeFede once this returns. It is stored if it
    // differs from the session's code, or if the settings had none: accepting the code in force
    // then still records it.
    fiche.OuvreFicheClub();
    // The federation chosen is the settings' own: kept at once, with the club block.
    if (ctx.codeFede != session_.CodeFede() || session_.ReglagesDuProgramme().codeFede.empty())
        session_.ChoisitCodeFede(ctx.codeFede);
    // Written after the federation is stored, and whether or not that code changed, because the
    // club's details may have been edited alone.
    session_.Fichiers().EcritParametresPartie();
}

// As with the three commands below, the context is made at the call, so the file name, the
// printed-sheet flag and the separators are those of the moment.
void JoueursArbitre::ClassActClick() { ::zozodurad::fenetres::ClassActClick(&fenetre_, session_.PartieEnCours(), ContexteDesResultats()); }
void JoueursArbitre::ExportClick() { ::zozodurad::fenetres::ExportClick(&fenetre_, session_.PartieEnCours(), ContexteDesResultats()); }
void JoueursArbitre::MInterItemClick() { ::zozodurad::fenetres::MInterItemClick(&fenetre_, session_.PartieEnCours(), ContexteDesResultats()); }
void JoueursArbitre::FicheSuiviItemClick() {
    ::zozodurad::fenetres::FicheSuiviItemClick(&fenetre_, session_.PartieEnCours(), ContexteDesResultats());
}

}  // namespace zozodurad::fenetres
