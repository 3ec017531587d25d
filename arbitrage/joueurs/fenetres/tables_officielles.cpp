/*
 * Takes the results of a simultaneous game from the list of official players to the server or to a
 * text file. OuvreSimultane ranks the tables, runs TSimul, passes its ticks to the context, and
 * then follows the choice that window left behind. For a send it opens TNET, where BEnvoiClick
 * posts the results and waits, while events still run so that the cancel button works. For an
 * export it asks for a path and writes the text. Both windows keep a reference to the game, which
 * must outlive them.
 */
#include "arbitrage/joueurs/fenetres/tables_officielles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/fenetres/outils_fenetres.h"
#include "arbitrage/joueurs/resultats_officiels.h"
#include "plateforme/qt/http.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

using namespace zozodurad;

namespace {

constexpr int kGris = 192;  // silver: a table that does not count

QString U(const std::string& utf8) { return QString::fromStdString(utf8); }

// Upper case as typed.
void Majuscules(QLineEdit* e) {
    // setText does not emit textEdited, so the handler does not call itself, but it does move the
    // cursor, hence the save and restore. The field is also the connection's context, so the link
    // ends with it.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const int curseur = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(curseur);
    });
}

}  // namespace

// Fills the list and the two totals once, here. The tables must already be ranked, because later
// changes to the game do not reach an open window.
TSimul::TSimul(const Partie& partie, bool exporte, QWidget* parent) : QDialog(parent), partie_(partie) {
    setObjectName(QStringLiteral("Simul"));
    setWindowTitle(QStringLiteral("Joueurs comptant officiellement pour le simultané"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(600, 520);
    auto* groupe =
        new QGroupBox(QStringLiteral("Liste des inscrits (modifiable en passant par la saisie des inscriptions)"), this);
    groupe->setGeometry(8, 8, 584, 400);
    CheckList = new QListWidget(groupe);
    CheckList->setObjectName(QStringLiteral("CheckList"));
    QFont police = plateforme::qt::PoliceSuite(QStringLiteral("Courier New"), 10);
    police.setStyleHint(QFont::Monospace);
    CheckList->setFont(police);
    CheckList->setGeometry(10, 26, 564, 364);
    auto* note = new QLabel(QStringLiteral("Seuls, les joueurs dont le nom est coché participent officiellement"), this);
    note->setGeometry(12, 414, 576, 22);
    LabNbOff = new QLabel(this);
    LabNbOff->setObjectName(QStringLiteral("LabNbOff"));
    LabNbOff->setGeometry(12, 440, 280, 22);
    LabNbTot = new QLabel(this);
    LabNbTot->setObjectName(QStringLiteral("LabNbTot"));
    LabNbTot->setGeometry(300, 440, 280, 22);
    BEnvoiI = fenetres::Bouton(this, "BEnvoiI", QStringLiteral("&Envoyer"), {12, 474, 200, 34});
    // Takes the same rectangle as BEnvoiI; exporte decides which of the two is visible.
    BEnvoiF = fenetres::Bouton(this, "BEnvoiF", QStringLiteral("&Exporter"), {12, 474, 200, 34});
    BAbandon = fenetres::Bouton(this, "BAbandon", QStringLiteral("&Abandon"), {388, 474, 200, 34});
    connect(BEnvoiI, &QPushButton::clicked, this, &TSimul::BEnvoiIClick);
    connect(BEnvoiF, &QPushButton::clicked, this, &TSimul::BEnvoiFClick);
    connect(BAbandon, &QPushButton::clicked, this, &TSimul::BAbandonClick);
    BEnvoiI->setVisible(!exporte);
    BEnvoiF->setVisible(exporte);

    // The ticks show the official tables; they are chosen in the registration forms, so a
    // click on a box changes nothing.
    for (const LigneSimultane& l : ListeSimultane(partie_)) {
        auto* item = new QListWidgetItem(plateforme::qt::DepuisCp1252(l.texte), CheckList);
        // Leaving out ItemIsUserCheckable keeps the box drawn but deaf to clicks, while the row
        // can still be selected.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(l.coche ? Qt::Checked : Qt::Unchecked);
        item->setForeground(l.coche ? QColor(Qt::black) : QColor(kGris, kGris, kGris));
    }
    LabNbOff->setText(QStringLiteral("Officiels : %1").arg(NombreOfficiels(partie_)));
    LabNbTot->setText(QStringLiteral("Participants : %1").arg(NombreParticipants(partie_)));
}

void TSimul::BEnvoiIClick() {
    // The choice is stored before closing because OuvreSimultane reads it once exec has returned;
    // exec's own result is not used.
    suite_ = Suite::Envoi;
    close();
}

void TSimul::BEnvoiFClick() {
    suite_ = Suite::Export;
    close();
}

void TSimul::BAbandonClick() {
    suite_ = Suite::Aucune;
    close();
}

// Gives one value per row, in the order ListeSimultane produced them, so the receiver must match
// them by position.
std::vector<bool> TSimul::Coches() const {
    std::vector<bool> coches;
    for (int i = 0; i < CheckList->count(); ++i) coches.push_back(CheckList->item(i)->checkState() == Qt::Checked);
    return coches;
}

// The context is kept by reference, and its server, delay and sound setting are read at the time
// of the send. The club and game codes are only starting values for fields the arbiter may change.
TNET::TNET(const Partie& partie, const fenetres::ContexteResultats& c, QWidget* parent)
    : QDialog(parent), partie_(partie), contexte_(c) {
    setObjectName(QStringLiteral("NET"));
    setWindowTitle(QStringLiteral("Envoi des résultats par internet"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(680, 470);
    auto* lClub = new QLabel(QStringLiteral("Code de votre CLUB :"), this);
    lClub->setGeometry(12, 12, 220, 24);
    EditClub = new QLineEdit(this);
    EditClub->setObjectName(QStringLiteral("EditClub"));
    EditClub->setGeometry(240, 12, 100, 26);
    Majuscules(EditClub);
    auto* aideClub = new QLabel(QStringLiteral("( Une lettre et deux chiffres ex : C02 )"), this);
    aideClub->setGeometry(350, 12, 320, 24);
    auto* lId = new QLabel(QStringLiteral("Identifiant de la partie :"), this);
    lId->setGeometry(12, 46, 220, 24);
    EditId = new QLineEdit(this);
    EditId->setObjectName(QStringLiteral("EditId"));
    EditId->setMaxLength(10);
    EditId->setGeometry(240, 46, 140, 26);
    Majuscules(EditId);
    auto* aideId = new QLabel(QStringLiteral("( Dix chiffres ex : 2612150001 )"), this);
    aideId->setGeometry(390, 46, 280, 24);
    auto* lNb = new QLabel(QStringLiteral("Nombre de participants «officiels» :"), this);
    lNb->setGeometry(12, 80, 260, 24);
    TextNb = new QLabel(this);
    TextNb->setObjectName(QStringLiteral("TextNb"));
    TextNb->setGeometry(280, 80, 100, 24);
    BEnvoi = fenetres::Bouton(this, "BEnvoi", QStringLiteral("Envoi au serveur de la Vrel"), {12, 116, 260, 34});
    BFermer = fenetres::Bouton(this, "BFermer", QStringLiteral("Fermer"), {408, 116, 260, 34});
    // The one control that takes clicks and keys while the server is waited for.
    BAnnuler = fenetres::Bouton(this, "BAnnuler", QStringLiteral("&Annuler"), {284, 116, 112, 34});
    BAnnuler->setProperty(plateforme::qt::kActifPendantAttente, true);
    BAnnuler->setToolTip(QStringLiteral("Arrête l'envoi en cours"));
    // Enabled only while a request is waiting; BEnvoiClick switches it on and off.
    BAnnuler->setEnabled(false);
    auto* groupe = new QGroupBox(QStringLiteral("Accusé de réception"), this);
    groupe->setGeometry(8, 160, 664, 300);
    Memo1 = new QPlainTextEdit(groupe);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setGeometry(10, 26, 644, 264);
    connect(BEnvoi, &QPushButton::clicked, this, &TNET::BEnvoiClick);
    connect(BFermer, &QPushButton::clicked, this, &QDialog::close);
    connect(BAnnuler, &QPushButton::clicked, this, &TNET::BAnnulerClick);

    TextNb->setText(QString::number(NombreOfficiels(partie_)));
    EditClub->setText(plateforme::qt::DepuisCp1252(c.codeClub));
    EditId->setText(plateforme::qt::DepuisCp1252(c.identifiantPartie));
}

// Runs the whole send in one call: lock the buttons, post, turn the answer into lines, then
// unlock. The window stays alive and handles events while PosteCorps waits, so the state set
// before the call must hold until the end.
void TNET::BEnvoiClick() {
    // Covers a second call arriving while the first still waits, which disabled buttons alone
    // would not stop if the method were called directly.
    if (envoiEnCours_) return;
    envoiEnCours_ = true;
    // The previous answer goes: what the field shows is always this send's.
    Memo1->setPlainText(QStringLiteral("Envoi en cours..."));
    BEnvoi->setEnabled(false);
    BFermer->setEnabled(false);
    BAnnuler->setEnabled(true);
    BAnnuler->setFocus();
    // The codes come from the fields as they stand now, not from the context, and are turned into
    // CP1252 like the game's other texts.
    const std::string corps = CorpsEnvoi(partie_, plateforme::qt::VersCp1252(EditId->text()),
                                         plateforme::qt::VersCp1252(EditClub->text()));
    setCursor(Qt::WaitCursor);
    // The button has a cursor of its own, which hides the one set on the window, so both must be
    // changed and later put back.
    BEnvoi->setCursor(Qt::WaitCursor);
    plateforme::qt::ClientHttp client(contexte_.delaiEnvoiMs);
    const plateforme::qt::ReponseHttp r = client.PosteCorps(
        QUrl(U(AdresseEnvoi(contexte_.serveur))), QByteArray::fromStdString(corps),
        {{"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}, {"Accept-Charset", "*"}, {"Accept-Language", "*"}});
    // The request is over, so there is nothing left to cancel.
    BAnnuler->setEnabled(false);
    QStringList lignes;
    // A cancellation also comes back as not successful. It is told apart here so that it gets its
    // own lines and skips the sounds below.
    const bool annule = r.echec == plateforme::qt::EchecHttp::Annulee;
    if (r.reussie) {
        for (const std::string& l : LignesReponse(r.corps.toStdString())) lignes << U(l);
    } else if (annule) {
        // The arbiter's own choice: said as such, without the warning sounds.
        for (const std::string& l : LignesEnvoiAnnule()) lignes << U(l);
    } else {
        // Never shown as received: the failure lines, then what went wrong. Once the request
        // may have gone (any failure but those that come before a byte is sent: a bad address,
        // no server, a refused certificate), the results may have been taken all the same,
        // whatever the server answered (an error status, an answer too large or garbled, none).
        using plateforme::qt::EchecHttp;
        // The list names the failures that prove nothing was sent. An unknown host gives false; a
        // failure not listed gives true, so a new kind added to the enumeration counts as possibly
        // received until it is put here.
        const bool peutEtreRecu = r.echec != EchecHttp::AdresseInvalide && r.echec != EchecHttp::DejaEnCours &&
                                  r.echec != EchecHttp::HoteInconnu && r.echec != EchecHttp::ConnexionRefusee &&
                                  r.echec != EchecHttp::Certificat;
        for (const std::string& l : LignesEchecEnvoi(HoteEnvoi(contexte_.serveur), peutEtreRecu)) lignes << U(l);
        // The blank entry sets the technical error apart from the lines meant for the arbiter.
        lignes << QString() << r.erreur;
    }
    Memo1->setPlainText(lignes.join(QLatin1Char('\n')));
    // The sound is played twice, each time to its end, so the second does not cut the first short.
    if (!r.reussie && !annule)
        for (int i = 0; i < 2; ++i)
            plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, contexte_.sansSon,
                                        plateforme::qt::AttenteSon::JusquALaFin);
    BEnvoi->setCursor(Qt::PointingHandCursor);
    unsetCursor();
    // Clicks made while the request waited were held back: they reach the disabled buttons
    // now and are dropped, instead of sending again once the answer is shown.
    QCoreApplication::processEvents();
    // Unlocking must come after the events have been processed. Before that, a held click would
    // find the button enabled and send the results a second time.
    BEnvoi->setEnabled(true);
    BFermer->setEnabled(true);
    envoiEnCours_ = false;
    BEnvoi->setFocus();
}

void TNET::BAnnulerClick() {
    // Annule is a static call that takes no client, so the flag limits it to a send started by
    // this window.
    if (envoiEnCours_) plateforme::qt::ClientHttp::Annule();
}

// Closing during a send cancels it first, so that BEnvoiClick stops waiting and can finish. With
// no send running, the cancel does nothing.
void TNET::closeEvent(QCloseEvent* e) {
    BAnnulerClick();
    QDialog::closeEvent(e);
}

namespace zozodurad::fenetres {

namespace {

// Proposes a name built from the game, club and arbiter, with no starting folder. An empty path
// means the choice was cancelled and nothing is written; EcritTexte tells the user of a failure,
// so its result is not needed here.
void SauveResultatsEnvoyes(QWidget* parent, const Partie& partie, const ContexteResultats& c) {
    const std::string nom = NomResultatsEnvoyes(c.identifiantPartie, c.codeClub, partie.nomArbitre);
    const QString chemin = ChoisitFichierTexte(parent, c, QStringLiteral("Sauvegarde en fichier texte"), QString(),
                                               plateforme::qt::DepuisCp1252(nom));
    if (!chemin.isEmpty()) EcritTexte(parent, chemin, TexteResultatsEnvoyes(partie));
}

}  // namespace

// Drives the whole sequence for both commands; exporte selects the wording of the question and the
// button shown in the list.
void OuvreSimultane(QWidget* parent, const Partie& partie, const ContexteResultats& c, bool exporte) {
    // A game not marked as finished needs a clear Yes. No is the default button, and refusing
    // returns before the tables are ranked or the context is told of a change.
    if (partie.finPartie == 0) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, c.sansSon);
        const QString question = exporte ? QStringLiteral("Désirez-vous quand même exporter les résultats ?")
                                         : QStringLiteral("Désirez-vous quand même envoyer les résultats ?");
        if (plateforme::qt::BoiteMessage(parent, question, QStringLiteral("La partie n'est PAS TERMINÉE !"),
                                         plateforme::qt::IconeMessage::Question,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    // Must come before TSimul is built, since its constructor reads the tables to fill the list.
    ClasseTables(c, Rangement::Partie);
    // Declared outside the block so that the choice survives the list window, which is destroyed
    // before the next one opens.
    TSimul::Suite suite;
    {
        TSimul liste(partie, exporte, parent);
        liste.exec();
        // The ticks are passed on however the window was closed, after an abandon too. The
        // callback is optional.
        if (c.fixeOfficiels) c.fixeOfficiels(liste.Coches());
        suite = liste.suite();
    }
    // The change is announced before the send or export starts, so it does not depend on how that
    // ends.
    if (c.partieModifiee) c.partieModifiee();
    if (suite == TSimul::Suite::Envoi) {
        TNET envoi(partie, c, parent);
        envoi.exec();
    } else if (suite == TSimul::Suite::Export) {
        SauveResultatsEnvoyes(parent, partie, c);
    }
}

// The menu command for sending; the export goes through OuvreSimultane with true.
void MInterItemClick(QWidget* parent, const Partie& partie, const ContexteResultats& c) {
    OuvreSimultane(parent, partie, c, false);
}

}  // namespace zozodurad::fenetres
