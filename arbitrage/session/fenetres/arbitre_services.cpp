/*
 * Answers the requests of the sheet's rules and of the dialogue interface with message boxes,
 * sounds, dialogs and session calls. Texts arrive as UTF-8 and are turned into Qt strings on the
 * way to a box. An edited cell takes two paths: the game is marked modified at once, while the
 * signal that redraws the cells waits in the event queue and stands for a whole batch. The score
 * of the chosen solution is found by rebuilding the list's lines from the session and indexing
 * them with the list's current row.
 */
#include "arbitrage/session/fenetres/arbitre_services.h"

#include <QListWidget>
#include <QMessageBox>

#include <utility>

#include "arbitrage/feuille/fenetres/commandes_feuille.h"
#include "arbitrage/feuille/fenetres/recherches.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/joueurs/fenetres/inscriptions_tables.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/sons.h"

namespace zozodurad::fenetres {

namespace {
// The switch has no default label, so a compiler that checks enum switches can point out a new
// icon left unmapped. A value outside the three falls through to no icon.
plateforme::qt::IconeMessage IconeQt(ServicesDialogue::Icone i) {
    switch (i) {
        case ServicesDialogue::Icone::Information: return plateforme::qt::IconeMessage::Information;
        case ServicesDialogue::Icone::Avertissement: return plateforme::qt::IconeMessage::Avertissement;
        case ServicesDialogue::Icone::Erreur: return plateforme::qt::IconeMessage::Erreur;
    }
    return plateforme::qt::IconeMessage::Aucune;
}
// The length comes from the view, so the text needs no terminating zero.
QString Q(std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }
}  // namespace

// Any result other than Yes counts as a refusal.
bool DialogueArbitre::Question(std::string_view titre, std::string_view texte) {
    return plateforme::qt::BoiteMessage(parent_, Q(texte), Q(titre), plateforme::qt::IconeMessage::Question,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Same contract as Question; the warning icon is the difference.
bool DialogueArbitre::QuestionAvertissement(std::string_view titre, std::string_view texte) {
    return plateforme::qt::BoiteMessage(parent_, Q(texte), Q(titre), plateforme::qt::IconeMessage::Avertissement,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void DialogueArbitre::Message(std::string_view titre, std::string_view texte, Icone icone) {
    // Over the window the arbiter works in (a choice window above the main one included), so
    // that it is seen and its Enter not taken for the other window's.
    plateforme::qt::BoiteMessage(plateforme::qt::FenetreDeTravail(parent_), Q(texte), Q(titre), IconeQt(icone));
}

// The view carries references, so the main window and the solution list must outlive this object.
ServicesFeuilleArbitre::ServicesFeuilleArbitre(VueServices vue) : vue_(std::move(vue)) {}

// "son/x.wav" is played as "x.wav"; a name without the prefix goes through unchanged.
void ServicesFeuilleArbitre::Son(std::string_view fichier) {
    // The rules name the file under son/; the sound service plays from there.
    if (fichier.starts_with("son/")) fichier.remove_prefix(4);
    plateforme::qt::Sons().Joue(fichier);
}
// The parent is the main window itself, where DialogueArbitre::Message looks for the window being
// worked in.
void ServicesFeuilleArbitre::Message(std::string_view texte) {
    plateforme::qt::BoiteMessage(&vue_.arbitre.Fenetre(), Q(texte), "Zozodurad", plateforme::qt::IconeMessage::Information, QMessageBox::Ok);
}
bool ServicesFeuilleArbitre::Question(std::string_view titre, std::string_view texte) {
    return vue_.arbitre.Dialogue().Question(titre, texte);
}
// True for OK alone, so a caller can go ahead on true without telling the other results apart.
bool ServicesFeuilleArbitre::QuestionOkAnnuler(std::string_view titre, std::string_view texte) {
    return plateforme::qt::BoiteMessage(&vue_.arbitre.Fenetre(), Q(texte), Q(titre), plateforme::qt::IconeMessage::Question,
                                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}
int ServicesFeuilleArbitre::DemandeValeur(int genre, int valeur) {
    // The dialog gives the value in force back on cancel: an unchanged value is no change.
    const int v = AppelOptArb(genre, valeur);
    // With 5 in force, an answer of 7 gives 7 and an answer of 5 gives -1, whether 5 was confirmed
    // or the dialog cancelled.
    return v == valeur ? -1 : v;
}
std::string ServicesFeuilleArbitre::DemandeDeuxTables() {
    // The C string is copied into a std::string before returning, so the caller does not depend on
    // the dialog's buffer. A null answer becomes "0".
    const char* r = AppelOptArb2C();
    return r != nullptr ? std::string(r) : std::string("0");
}
std::string ServicesFeuilleArbitre::DemandeTable(int mode) {
    return zozodurad::DemandeTableOptArbC(&vue_.arbitre.Fenetre(), mode, vue_.arbitre.Session().Regles(), vue_.arbitre.Session().Silencieux(),
                                          vue_.arbitre.Session().Fichiers().fichierReglages);
}
bool ServicesFeuilleArbitre::RechercheOuverte() const { return zozodurad::RechercheOuverteFenetre(); }
int ServicesFeuilleArbitre::ScoreSelectionRecherche() const { return zozodurad::ScoreSelectionRechercheFenetre(); }
bool ServicesFeuilleArbitre::FermeRecherche() { return zozodurad::FermeRechercheFenetre(); }
void ServicesFeuilleArbitre::CommandeSuivante(bool tirage) {
    vue_.commandeSuivante(tirage);
}
void ServicesFeuilleArbitre::SauvePartie() { vue_.arbitre.Session().Sauve(); }
void ServicesFeuilleArbitre::EcritReglages() { vue_.arbitre.Session().EcritFichierIni(); }

// Table and move are not passed on: the signal says that the selection changed, not where.
void ServicesFeuilleArbitre::SelectionDeplacee(int, int) { vue_.arbitre.Session().Signale(kChangeTable); }
void ServicesFeuilleArbitre::PlaceModifiee() { vue_.arbitre.Session().MarqueModifiee(); }
void ServicesFeuilleArbitre::MoyenneModifiee(int, int) { CellulesModifiees(); }
void ServicesFeuilleArbitre::CelluleModifiee(int, int) {
    vue_.arbitre.Session().MarqueModifiee();
    CellulesModifiees();
}
void ServicesFeuilleArbitre::CellulesModifiees() {
    // The first change sets the flag and queues the signal; later ones return here until it has
    // run. A command that changes 30 cells thus gives one signal.
    if (std::exchange(cellulesEnAttente_, true)) return;
    // The window is the context object: Qt drops the queued call if the window is destroyed first.
    QMetaObject::invokeMethod(
        &vue_.arbitre.Fenetre(),
        [this] {
            // Cleared before the signal, so that a cell changed by a listener queues a new signal
            // instead of being swallowed by this one.
            cellulesEnAttente_ = false;
            vue_.arbitre.Session().Signale(kChangeCellules);
        },
        Qt::QueuedConnection);
}

int ServicesFeuilleArbitre::ScoreSelectionListe(int coup) const {
    const SessionArbitrage& s = vue_.arbitre.Session();
    if (coup < 0 || coup >= kNbCoups || s.NbPlacements(coup) <= 0) return -1;
    // These must be the lines the list was filled with, since its row number is used as an index
    // into them.
    const LignesListe l = LignesListeSolutions(s.SolutionsDuCoup(coup), s.NbPlacements(coup),
                                               s.PartieEnCours().coups[coup].indexChoisi);
    // The list must be showing that move's lines.
    const int ligne = vue_.listeSolutions.currentRow();
    // The list counts as showing this move when it has as many lines as were just rebuilt. A
    // currentRow of -1, no line chosen, also ends here.
    if (vue_.listeSolutions.count() != int(l.lignes.size()) || ligne < 0 || ligne >= int(l.indexSolution.size())) return -1;
    const int i = l.indexSolution[size_t(ligne)];
    // A negative index marks a line that stands for no solution and so has no score.
    if (i < 0) return -1;
    return s.SolutionsDuCoup(coup)[i].score;
}

void ServicesFeuilleArbitre::InscritNouveauJoueur(int table) {
    ContexteJoueurs ctx = vue_.contexteInscription();
    TSaisiT form(&vue_.arbitre.Fenetre(), ctx);
    form.Prepare(true);
    // The name entry on the empty table's row.
    SaisieTables& s = form.Session();
    s.Debut();
    // Steps down the entry lines until one whose slot is at least `table`. The bound of kNbTables
    // steps ends the loop even if no line reaches that slot.
    for (int i = 0; i < kNbTables && s.SlotDeLigne(s.LigneCourante()) < table; ++i) s.LigneSuivante();
    form.AffichePage();
    // The name entry is opened before exec, which returns once the form is closed.
    form.TNomClick(s.LigneCourante());
    form.exec();
    // Looked at after the form has closed, when the additions made in it are known.
    if (ctx.fichiers.AjoutsEnAttente()) ctx.fichiers.ChargeFichierJoueurs();
}

}  // namespace zozodurad::fenetres
