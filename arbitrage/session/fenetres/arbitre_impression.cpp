// The print state (set-up choices, metrics) lives as long as the program.
#include "arbitrage/session/fenetres/arbitre_impression.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "arbitrage/session/fenetres/actions_nommees.h"
#include "arbitrage/session/session.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/menus_fenetre.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/feuille/fenetres/commandes_feuille.h"
#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/joueurs/classement_actuel.h"
#include "arbitrage/joueurs/club.h"
#include "arbitrage/joueurs/fenetres/classement_actuel.h"
#include "arbitrage/joueurs/inscriptions.h"
#include "arbitrage/impression/fenetres/commandes.h"
#include "arbitrage/impression/feuille.h"
#include "outils/dates.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

namespace {

using plateforme::qt::VersCp1252;

// The print state is the program's: the set-up's last choices serve the next printout.
impression::EtatImpression& EtatDuProgramme() {
    // Built on the first call and returned by reference from then on, so the choices held here
    // outlast the context of a single command.
    static impression::EtatImpression etat;
    return etat;
}

}  // namespace

namespace {

// The printing module's context over the session. `partie`: with what only the game printout
// reads (each move's solutions and the definitions of its word).
impression::ContexteImpression Contexte(const VueImpression& f, parametres::ParametresPartie& p, bool partie) {
    // The callbacks set below capture s or f by reference and p belongs to the caller, so the
    // context must not outlive the command it was built for. Imprime keeps it local to one call.
    SessionArbitrage& s = f.arbitre.Session();
    fichiers::FichiersPartie& fichiers = s.Fichiers();
    // The printouts read the record; the ranking they read is computed into it by the session.
    impression::ContexteImpression ctx{.partie = s.PartieEnCours(),
                                       .p = p,
                                       .etat = EtatDuProgramme(),
                                       .jeu = {.titrePartie = VersCp1252(QString::fromStdString(fichiers.titrePartie)),
                                               .identifiant = fichiers.identifiantPartie}};
    // Words printed as the program shows them: accents and ligatures restored.
    ctx.jeu.graphie = [&s](const std::string& mot) { return s.GraphieAccentuee(mot); };
    // The floor of 1 covers a record for which PremiereTable gives 0 or less: the context then
    // names table 1.
    ctx.premiereTable = std::max(1, PremiereTable(s.PartieEnCours()));
    ctx.versionProgramme = s.Version();
    ctx.dossierTexte = fichiers.Absolu("Fichiers TXT");
    // A starting value only: a flag raised during the printout goes back to the session through
    // GardeFeuilleImprimee, which PrintArbClick alone calls.
    ctx.feuilleImprimee = fichiers.feuilleImprimee;
    ctx.classeTables = [&s](Rangement r) { s.ClasseTables(r); };
    // The main window's title dialog; "Reprend le titre automatique" turns the title mode off.
    ctx.demandeTitre = [&f]() -> std::optional<std::string> {
        // Two cases give no title: the question is answered false, or the title read afterwards is
        // empty. titre() is read only after demandeTitre() has returned, since that dialog may
        // have just changed it.
        if (!f.demandeTitre()) return std::nullopt;
        std::string titre = f.titre();
        if (titre.empty()) return std::nullopt;
        return titre;
    };
    if (partie) {
        // With coupCourant at 3, n is 3 and entries 0, 1 and 2 are filled. The clamp keeps a count
        // outside 0 to kNbCoups from sizing the vector or indexing a move.
        const int n = std::clamp<int>(s.PartieEnCours().coupCourant, 0, kNbCoups);
        ctx.solutions.resize(size_t(n));
        for (int c = 0; c < n; ++c) {
            const ListeSolutions& l = s.SolutionsDuCoup(c);
            // nb is clamped before it moves the iterator: a negative count copies nothing, and one
            // above kNbSolutionsCoup stops at that many slots.
            ctx.solutions[size_t(c)].assign(l.slots.begin(), l.slots.begin() + std::clamp<int>(l.nb, 0, kNbSolutionsCoup));
        }
        ctx.definitions = [&f](const Coup& coup, int numero) {
            // The word sits in a fixed array that may be full with no closing zero, so its length
            // is bounded by the array size.
            std::string mot(coup.solution.mot, strnlen(coup.solution.mot, kTailleMotSolution));
            // A word holding a lower-case letter, such as MAiSON, is looked up as MAISON. The cast
            // to unsigned char is needed because toupper is undefined for a negative char, which
            // an accented letter can be.
            for (char& c : mot) c = char(std::toupper(static_cast<unsigned char>(c)));
            DefinitionsArbitrage& d = f.arbitre.Annexes().Definitions(true);
            return d.LignesImprimees(d.NumeroMot(mot.c_str(), false, true, true), numero);
        };
    }
    return ctx;
}

// A printout over the session: its set-up and its ranking orders are kept in the game's
// parameters, which it edits only within the session's command.
template <class F>
void Imprime(const VueImpression& f, F&& impression, bool partie = false) {
    // The callback captures by reference, and callers such as OrdreClassementGeneral use their
    // result as soon as this returns, so it has to run before EditeParametres comes back.
    f.arbitre.Session().EditeParametres(
        [&](parametres::ParametresPartie& p) {
            // Made inside the callback because it needs the parameters that the session hands over
            // for editing. With partie false, the solutions and the definitions callback are left
            // unset, which spares copying each move's list.
            auto ctx = Contexte(f, p, partie);
            impression(ctx);
        });
}

// A whole sheet printed is remembered for the results export, until the next game.
void GardeFeuilleImprimee(SessionArbitrage& s, const impression::ContexteImpression& ctx) {
    // The flag is raised here and never lowered, so a later printout that leaves it false does not
    // erase an earlier whole sheet.
    if (ctx.feuilleImprimee) s.Fichiers().feuilleImprimee = true;
}

}  // namespace

// session_ and fenetre_ are read from vue_, not from the moved parameter, so vue_ must stay
// declared before them in the class.
ImpressionArbitre::ImpressionArbitre(VueImpression vue)
    : vue_(std::move(vue)), session_(vue_.arbitre.Session()), fenetre_(vue_.arbitre.Fenetre()) {}

// Adds the print items to the menus that exist and skips those that are null. The file menu's
// items must already be there, since one position is found from enregistreTexte. Call it once: a
// second call would add the items again and lengthen avecCoups_.
void ImpressionArbitre::ConstruitMenus(MenusFenetre& menus) {
    // Giving `this` as the connection's context ends the connection when this object is destroyed,
    // so a command cannot run on a dead object.
    auto action = [this](QMenu* m, const char* nom, const char* texte, auto commande) {
        QAction* a = AjouteAction(fenetre_, m, nom, texte);
        connect(a, &QAction::triggered, this, commande);
        return a;
    };
    // The menu bar is the parent and so deletes the menu; inserting it below only decides its
    // place.
    auto* imprimer = new QMenu(QStringLiteral("&Imprimer"), fenetre_.menuBar());
    imprimer->setObjectName("MenuImprimer");
    // After the file menu, before the game menu.
    if (QMenu* jeu = menus.jeu) fenetre_.menuBar()->insertMenu(jeu->menuAction(), imprimer);
    else fenetre_.menuBar()->addMenu(imprimer);
    action(imprimer, "PrintSetupItem", "Configuration de l'impression", [this] { PrintSetupClick(); });
    imprimer->addSeparator();
    // Items pushed into avecCoups_ are greyed by MenuImprimerClick until a move has been played; a
    // new item that needs a move belongs there too.
    avecCoups_.push_back(action(imprimer, "PrintPartieItem", "Partie et/ou Grille", [this] { PrintPartieClick(); }));
    avecCoups_.push_back(action(imprimer, "PrintCoupItem", "Solutions du coup", [this] { PrintCoupClick(); }));
    // back() is the item pushed just above, so this line must stay directly after that push.
    avecCoups_.back()->setStatusTip(QStringLiteral("Imprimer les tops d'un ou plusieurs coups"));
    avecCoups_.push_back(action(imprimer, "PrintArbItem", "Feuille d'arbitrage", [this] { PrintArbClick(); }));
    // This caption is provisional: MenuImprimerClick replaces it with the number of disputes, the
    // first time at the end of this method.
    litiges_ = action(imprimer, "PrintLitigeItem", "Joueurs en litige", [this] { PrintLitigeClick(); });
    menus.actions.imprimeLitiges = litiges_;
    action(imprimer, "PrintInscItem", "Inscriptions", [this] { PrintInscItemClick(); });
    avecCoups_.push_back(action(imprimer, "PrintClassItem", "Classement", [this] { PrintClassClick(); }));
    connect(imprimer, &QMenu::aboutToShow, this, [this] { MenuImprimerClick(); });
    // The sheet's text form, in the file menu beside the game's.
    if (QMenu* fichier = menus.fichier) {
        // Made by hand rather than with `action`, because it goes to a chosen position in a menu
        // that is already filled.
        auto* a = new QAction(QStringLiteral("Enregistrer la feuille d'arbitrage au format texte"), &fenetre_);
        a->setObjectName("MEnregFeuille");
        connect(a, &QAction::triggered, this, [this] { MEnregFeuilleClick(); });
        const QList<QAction*> items = fichier->actions();
        // indexOf gives -1 when the text item is not in the menu. If it is at index 6 of 9, the
        // new item goes before items[7]; if it is last or absent, the null argument makes
        // insertAction append.
        const qsizetype i = items.indexOf(menus.actions.enregistreTexte);
        fichier->insertAction(i >= 0 && i + 1 < items.size() ? items[i + 1] : nullptr, a);
        fenetre_.addAction(a);
    }
    if (QMenu* partie = menus.partie) {
        partie->addSeparator();
        action(partie, "Imprimerlafeuilledarbitrage1", "Imprimer la feuille d'arbitrage", [this] { PrintArbClick(); });
    }
    if (QMenu* trap = menus.trap) {
        trap->addSeparator();
        // This second ranking item joins the same list as the print menu's, so one refresh sets
        // both, and the TRAP menu calls that refresh as it opens.
        avecCoups_.push_back(action(trap, "ClassementPartie", "Sortie du classement de la Partie", [this] { PrintClassClick(); }));
        classementCumul_ = action(trap, "ClassementCumul", "Sortie du classement Cumulé", [this] { ClassementCumulClick(); });
        connect(trap, &QMenu::aboutToShow, this, [this] { MenuImprimerClick(); });
    }
    // Runs after the items are stored, so their state and the disputes' caption are right before a
    // menu is first opened.
    MenuImprimerClick();
}

// Recomputes the state from the session each time instead of following changes, so commands that
// alter the game need not update these items themselves.
void ImpressionArbitre::MenuImprimerClick() {
    // An opened menu hides the zone selection's banner.
    if (auto* banniere = fenetre_.findChild<QLabel*>("StaticTextSelect")) banniere->hide();
    const Partie& p = session_.PartieEnCours();
    const bool avecCoups = p.coupCourant != 0;
    const int litiges = session_.RecompteLitiges();
    for (QAction* a : avecCoups_) a->setEnabled(avecCoups);
    // The cumulative ranking needs an earlier game as well as a move: game 1 of a series stays
    // grey, game 2 is enabled from its first move. The pointer is null when there was no TRAP
    // menu.
    if (QAction* a = classementCumul_) a->setEnabled(avecCoups && p.regles.numeroPartieSerie > 1);
    if (QAction* a = litiges_) {
        // For 0, 1 and 3 disputes the item reads "(pas de joueur en litige)", "&Imprimer le litige
        // ( 1 joueur )" and "&Imprimer les litiges ( 3 joueurs )".
        a->setText(litiges == 0   ? QStringLiteral("(pas de joueur en litige)")
                   : litiges == 1 ? QStringLiteral("&Imprimer le litige ( 1 joueur )")
                                  : QStringLiteral("&Imprimer les litiges ( %1 joueurs )").arg(litiges));
        a->setEnabled(litiges > 0);
    }
}

void ImpressionArbitre::PrintSetupClick() {
    Imprime(vue_, [this](impression::ContexteImpression& ctx) { impression::PrintSetupClick(&fenetre_, ctx); });
}

void ImpressionArbitre::PrintPartieClick() {
    // The closing true asks Contexte for the solutions and definitions of the moves; the other
    // commands leave it false.
    Imprime(vue_, [this](impression::ContexteImpression& ctx) { impression::PrintPartieClick(&fenetre_, ctx); }, true);
}

void ImpressionArbitre::PrintCoupClick() {
    // Moves are indexed from 0 but numbered from 1: with coupCourant at 5, m is 4 and numeroCoup
    // is 5. Before the first move m is -1 and nothing is printed.
    const int m = session_.PartieEnCours().coupCourant - 1;  // the last move played
    if (m < 0 || m >= kNbCoups) return;
    impression::TopsCoup tops;
    tops.numeroCoup = m + 1;
    const Coup& coup = session_.PartieEnCours().coups[m];
    tops.tirage.assign(coup.tirage, strnlen(coup.tirage, kTailleTirage));
    tops.nbPlacements = session_.NbPlacements(m);
    const ListeSolutions& l = session_.SolutionsDuCoup(m);
    // solutions and mots grow together, so the same index gives a solution and its accented
    // spelling; an entry skipped in one would shift the other.
    for (int i = 0; i < std::clamp<int>(l.nb, 0, kNbSolutionsCoup); ++i) {
        tops.solutions.push_back(l[i]);
        tops.mots.push_back(session_.GraphieAccentuee(std::string(l[i].mot, strnlen(l[i].mot, kTailleMotSolution))));
    }
    Imprime(vue_, [&](impression::ContexteImpression& ctx) { impression::PrintCoupClick(&fenetre_, ctx, tops); });
}

void ImpressionArbitre::PrintArbClick() {
    // The flag is read after the printout and inside the callback, while the context that carries
    // it still exists.
    Imprime(vue_, [this](impression::ContexteImpression& ctx) {
        impression::PrintArbClick(&fenetre_, ctx);
        GardeFeuilleImprimee(session_, ctx);
    });
}

void ImpressionArbitre::PrintLitigeClick() {
    Imprime(vue_, [this](impression::ContexteImpression& ctx) { impression::PrintLitigeClick(&fenetre_, ctx); });
}

void ImpressionArbitre::PrintInscItemClick() {
    Imprime(vue_, [this](impression::ContexteImpression& ctx) { impression::PrintInscItemClick(&fenetre_, ctx); });
}

void ImpressionArbitre::PrintClassClick() {
    // An interclubs match has no ranking dialog: the ranking window prints what it would show.
    if (session_.PartieEnCours().regles.type == TypePartie::Interclubs) {
        ::zozodurad::fenetres::ClassActClick(&fenetre_, session_.PartieEnCours(), vue_.contexteResultats(), VueClassement::Normale,
                                             true);
        return;
    }
    Imprime(vue_, [this](impression::ContexteImpression& ctx) { impression::PrintClassClick(&fenetre_, ctx); });
}

void ImpressionArbitre::ClassementCumulClick() {
    Imprime(vue_, [this](impression::ContexteImpression& ctx) { impression::ClassementCumulClick(&fenetre_, ctx); });
}

void ImpressionArbitre::MEnregFeuilleClick() {
    Imprime(vue_, [this](impression::ContexteImpression& ctx) {
        // The date is written into the state before the text is composed, because FeuilleTexte
        // receives that state.
        char date[dates::kTailleTexteDate] = {};
        dates::ChercheLaDate(date);
        ctx.etat.texteDate = date;
        const std::string dossier = session_.Fichiers().Absolu(session_.Fichiers().repertoireTxt);
        ::zozodurad::MEnregFeuilleClick(&fenetre_, dossier, [&ctx](std::string& texte) {
            // The tables are ranked by the game before the text is composed, since the ranking is
            // read from the record; the other order would write the previous ranking.
            impression::ClasseTables(ctx, Rangement::Partie);
            texte = impression::FeuilleTexte(ctx.partie, ctx.etat, ctx.jeu);
            return true;
        });
    });
}

// Nothing is printed here: Imprime serves only to obtain a context, and the order is copied out
// through the captured vector.
std::vector<int> ImpressionArbitre::OrdreClassementGeneral() {
    std::vector<int> ordre;
    Imprime(vue_, [&ordre](impression::ContexteImpression& ctx) { ordre = impression::OrdreClassementCumul(ctx); });
    return ordre;
}

// --- The print buttons of the other windows

void ImpressionArbitre::RelieImpressions(ContexteJoueurs& c) {
    // The button's own window is passed on instead of the main one. The callback keeps `this`, so
    // this object must outlive the context that holds it.
    c.imprimeInscriptions = [this](QWidget* fenetre) {
        Imprime(vue_, [&](impression::ContexteImpression& ctx) { impression::PrintInscItemClick(fenetre, ctx); });
    };
    // The list as the window's grid shows it: name, licence, series and club of rows 1 to n.
    c.imprimeListe = [this](QWidget* fenetre, int lignes, int mode) {
        std::vector<impression::LigneJoueur> l;
        // The grid is found by its object name, which must match the window's; without it the list
        // stays empty and the printout is still called.
        if (auto* g = fenetre->findChild<QTableWidget*>("GrilleJoueur")) {
            auto cellule = [g](int r, int col) {
                const QTableWidgetItem* it = g->item(r, col);
                // A cell that was never filled has no item in a QTableWidget, so it is read as an
                // empty string.
                return it != nullptr ? VersCp1252(it->text().trimmed()) : std::string();
            };
            // Row 0 is left out and the count is bounded by the grid: 50 rows asked of a grid of
            // 21 reads rows 1 to 20.
            for (int r = 1; r <= std::min(lignes, g->rowCount() - 1); ++r)
                l.push_back({cellule(r, 0), cellule(r, 1), cellule(r, 2), cellule(r, 3)});
        }
        const std::string club = LitBlocClub(session_.Parametres()).codeClub;
        Imprime(vue_, [&](impression::ContexteImpression& ctx) { impression::ImprimeListeJoueurs(fenetre, ctx, l, mode, club); });
    };
}

void ImpressionArbitre::RelieImpressions(ContexteResultats& c) {
    c.feuilleImprimee = session_.Fichiers().feuilleImprimee;
    // What the ranking window shows, as it shows it.
    c.imprimeClassement = [this](QWidget* fenetre) {
        // The lines are taken from the widgets rather than ranked again, so the paper agrees with
        // the screen even if the record has changed since.
        impression::ClassementActuel classement;
        if (auto* l = fenetre->findChild<QListWidget*>("ListBox"))
            for (int i = 0; i < l->count(); ++i) classement.lignes.push_back(VersCp1252(l->item(i)->text()));
        classement.nbOpen = NombreOpen(session_.PartieEnCours());
        // The cast gives null for another kind of window, and vueCumulee then keeps its default.
        if (auto* w = qobject_cast<TClassemt*>(fenetre)) classement.vueCumulee = w->Vue() == VueClassement::Cumulee;
        auto texte = [fenetre](const QString& nom) {
            const auto* t = fenetre->findChild<QLabel*>(nom);
            return t != nullptr ? VersCp1252(t->text()) : std::string();
        };
        // Label names are built from the field, the team number and a suffix: e = 0 and k = 1 read
        // TextPtEq1Pt and TextPtEq1Pl. Renaming a label in the window would leave its entry empty,
        // with no error.
        for (int e = 0; e < 2; ++e) {
            const QString n = QString::number(e + 1);
            const char* champs[3] = {"TextNomEq", "TextPtEq", "TextEc"};
            for (int k = 0; k < 3; ++k) {
                classement.equipesPoints[e][k] = texte(QLatin1String(champs[k]) + n + QStringLiteral("Pt"));
                classement.equipesPlaces[e][k] = texte(QLatin1String(champs[k]) + n + QStringLiteral("Pl"));
            }
        }
        Imprime(vue_, [&](impression::ContexteImpression& ctx) {
            impression::ImprimeClassementActuel(fenetre, ctx, classement);
        });
    };
}

}  // namespace zozodurad::fenetres
