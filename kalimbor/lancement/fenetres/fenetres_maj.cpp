/*
 * Builds the launcher's three secondary dialogs and carries out their buttons. The update dialog
 * reads its tick from the settings file at each showing and writes it back before it starts the
 * update tool or closes. The notes dialog shows the copy on disk, downloads a new one, writes it,
 * then reads the file again, so the text displayed comes from that file. Both reach the settings
 * path and the update tool through ServicesMaj, which they keep by reference and which must
 * outlive them. The remote-help dialog needs no such service: it starts a program found beside the
 * launcher's executable.
 */
#include "kalimbor/lancement/fenetres/fenetres_maj.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "kalimbor/lancement/modules.h"
#include "kalimbor/lancement/verification.h"
#include "plateforme/fichiers.h"
#include "plateforme/processus.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/http.h"
#include "plateforme/qt/messages.h"

namespace {

// In milliseconds, so 30 seconds; FormActivate() gives it to the HTTP client that fetches the
// notes.
constexpr int kDelaiNotesMs = 30000;

// The accented captions are UTF-8 bytes in the source, so they must be decoded as such and not as
// Latin-1.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// `taille` is in pixels, not points. The label belongs to `parent`, which deletes it.
QLabel* Titre(const QString& texte, QWidget* parent, int taille = 16) {
    auto* l = new QLabel(texte, parent);
    QFont police = l->font();
    police.setBold(true);
    police.setPixelSize(taille);
    l->setFont(police);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// `nom` becomes the Qt object name, by which the button can be looked up; `legende` is the UTF-8
// caption the user sees.
QPushButton* Bouton(const char* nom, const char* legende, QWidget* parent) {
    auto* b = new QPushButton(U(legende), parent);
    b->setObjectName(QString::fromLatin1(nom));
    return b;
}

// "Vesperon7.rtf" of the current folder: the notes last downloaded.
std::string CheminNotes() {
    // The current folder is asked for at each call, so FinNotes() and MontreNotes() work on the
    // same file only as long as nothing changes that folder between them.
    return (QDir::currentPath() + QLatin1Char('/') + QLatin1String(kalimbor::kFichierNotes)).toStdString();
}

void Erreur(QWidget* parent, const QString& texte) {
    plateforme::qt::BoiteMessage(parent, texte, QString(), plateforme::qt::IconeMessage::Erreur);
}

}  // namespace

// --- TFMaj ----------------------------------------------------------------------------------

TFMaj::TFMaj(QWidget* parent, ServicesMaj& services) : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("FMaj"));
    setWindowTitle(U("Mise à jour de Kalimbor 7"));
    auto* d = new QVBoxLayout(this);
    d->addWidget(Titre(U("Mise à jour de Kalimbor 7"), this, 20));
    d->addWidget(new QLabel(U("Grâce au programme Vesperon7, mettez facilement à jour\n"
                              "tous les modules de Kalimbor 7. Si vous disposez d'une\n"
                              "connexion à Internet, Vesperon7 se chargera de tout !"),
                            this));
    // No signal of the box is connected: a tick is only a state on the screen until
    // NoteVerifAuto() writes it.
    CBVerifAuto = new QCheckBox(U("Vérifier à chaque lancement si une mise à jour est disponible"), this);
    CBVerifAuto->setObjectName(QStringLiteral("CBVerifAuto"));
    d->addWidget(CBVerifAuto);
    BBAuto = Bouton("BBAuto", "Lancer la mise à jour par Internet", this);
    d->addWidget(BBAuto);
    d->addSpacing(12);
    d->addWidget(new QLabel(U("Sinon, vous pouvez mettre à jour votre ordinateur par clé USB.\n"
                              "Pour cela, vous devez disposer d'une clé sur laquelle figure une\n"
                              "mise à jour préalablement obtenue depuis Vesperon7."),
                            this));
    BBManu = Bouton("BBManu", "Mettre à jour depuis une clé USB", this);
    d->addWidget(BBManu);
    d->addSpacing(12);
    BBFermer = Bouton("BBFermer", "Fermer", this);
    d->addWidget(BBFermer, 0, Qt::AlignRight);
    connect(BBAuto, &QPushButton::clicked, this, &TFMaj::BBAutoClick);
    connect(BBManu, &QPushButton::clicked, this, &TFMaj::BBManuClick);
    connect(BBFermer, &QPushButton::clicked, this, &TFMaj::BBFermerClick);
    // Fixed contents: no resizing border nor maximise button from the window manager.
    plateforme::qt::DialogueFixe(this);
}

void TFMaj::showEvent(QShowEvent* evenement) {
    // The window is kept between uses, so the tick is taken again from the settings at each
    // showing rather than once in the constructor.
    FormShow();
    QDialog::showEvent(evenement);
}

void TFMaj::FormShow() {
    const std::string fichier = services_.FichierReglages().toStdString();
    bool ecritureRatee = false;
    // A failure told during an earlier showing may be told again in this one.
    echecSignale_.reset();
    CBVerifAuto->setChecked(kalimbor::ReglagesLanceur(fichier).VerifAutoAuMontrer(&ecritureRatee));
    // Told before the window comes up; the update can still be started from it.
    if (ecritureRatee) {
        // The write that failed was the default "false". Recording it means that closing with the
        // box still unticked does not repeat the message, while ticking it and closing does tell
        // of a failure, since true differs from false.
        echecSignale_ = false;
        plateforme::qt::SignaleEchecEcriture(this, fichier, plateforme::DerniereErreurEcriture(),
                                             U("La vérification automatique reste désactivée ; "
                                               "la mise à jour peut tout de même être lancée."));
    }
}

void TFMaj::NoteVerifAuto() {
    const std::string fichier = services_.FichierReglages().toStdString();
    const bool coche = CBVerifAuto->isChecked();
    if (kalimbor::ReglagesLanceur(fichier).NoteVerifAuto(coche)) {
        // A successful write forgets the earlier failure, so that a later one is told even for the
        // same value.
        echecSignale_.reset();
        return;
    }
    // An empty optional equals neither true nor false, so the first failure gets past this test.
    // After a failed write of true, another failed true stops here, but a failed false is told.
    if (echecSignale_ == coche) return;
    echecSignale_ = coche;
    plateforme::qt::SignaleEchecEcriture(this, fichier, plateforme::DerniereErreurEcriture(),
                                         U("La case « vérification automatique » n'est pas retenue."));
}

void TFMaj::BBAutoClick() {
    // Written first, because DemarreOutilMaj() ends the launcher once the tool has started.
    NoteVerifAuto();
    services_.DemarreOutilMaj(QStringLiteral("-majauto"));
}

void TFMaj::BBManuClick() {
    NoteVerifAuto();
    services_.DemarreOutilMaj(QStringLiteral("-majmanuelle"));
}

void TFMaj::BBFermerClick() {
    NoteVerifAuto();
    // accept() and not reject(): the override of reject() notes the tick too, and would write it a
    // second time.
    accept();
}

void TFMaj::reject() {
    // Closed another way than by "Fermer" (Escape, the close box): the tick is not lost.
    NoteVerifAuto();
    // The base version does the closing. QDialog's own close event calls reject(), which is how
    // the close box comes through here.
    QDialog::reject();
}

// --- TFDetailMaj ----------------------------------------------------------------------------

TFDetailMaj::TFDetailMaj(QWidget* parent, ServicesMaj& services) : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("FDetailMaj"));
    setWindowTitle(U("Mise à jour disponible"));
    setMinimumHeight(377);
    // The widget is still hidden, so Qt holds the resize event back until the showing. Sent now,
    // it would run PlaceControles() on pointers that are not set yet.
    resize(520, 440);
    auto* ligne1 = Titre(U("Une mise à jour"), this, 22);
    auto* ligne2 = Titre(U("est disponible !"), this, 22);
    // 496 is the initial width of 520 less a margin of 12 on each side. The titles are placed only
    // here; the second ends at 78, above the text, which starts at 96.
    ligne1->setGeometry(12, 16, 496, 30);
    ligne2->setGeometry(12, 48, 496, 30);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setTabStopDistance(32);
    BBMaj = Bouton("BBMaj", "Télécharger la mise à jour", this);
    BitBtn1 = Bouton("BitBtn1", "Ne pas mettre à jour", this);
    connect(BBMaj, &QPushButton::clicked, this, &TFDetailMaj::BBMajClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFDetailMaj::BitBtn1Click);
    // In place from the start: the window may be built after the launcher is shown, when no
    // resize comes before its own showing.
    PlaceControles();
}

void TFDetailMaj::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    // Once the window is up, so that it shows while the notes arrive.
    QTimer::singleShot(0, this, &TFDetailMaj::FormActivate);
}

void TFDetailMaj::resizeEvent(QResizeEvent* evenement) {
    QDialog::resizeEvent(evenement);
    PlaceControles();
}

void TFDetailMaj::PlaceControles() {
    // At 520 by 440 the text is 496 by 240 and ends at 336. The buttons start at 348, each (520 -
    // 36) / 2 = 242 wide; the second begins at 24 + 242 = 266 and ends at 508, which leaves the
    // margin of 12. At the minimum height of 377 the text still has 177.
    const int l = width(), h = height();
    RichEdit1->setGeometry(12, 96, l - 24, h - 200);
    BBMaj->setGeometry(12, h - 92, (l - 36) / 2, 32);
    BitBtn1->setGeometry(24 + (l - 36) / 2, h - 92, (l - 36) / 2, 32);
}

void TFDetailMaj::hideEvent(QHideEvent* evenement) {
    // Closed (its buttons, the close box, Escape): the request ends with it, and no reply can
    // raise a box over the launcher afterwards.
    notes_.reset();
    QDialog::hideEvent(evenement);
}

void TFDetailMaj::FormActivate() {
    // A second activation does not double a request under way, and a window closed before this
    // queued call ran sends none.
    if (notes_ != nullptr || !isVisible()) return;
    MontreNotes(false);  // the earlier notes, if any, while the new ones come
    // The client is local and gone when the method returns; the running request is held by
    // `notes_`, and resetting that ends it.
    plateforme::qt::ClientHttp client(kDelaiNotesMs);
    notes_ = client.Lance(QUrl(services_.Adresse(kalimbor::kPageNotes)), [this](const plateforme::qt::ReponseHttp& r) {
        // Handled from the event loop, out of the request's own call, which ends there.
        QTimer::singleShot(0, this, [this, r] {
            if (notes_ == nullptr) return;  // the window closed meanwhile
            // Cleared before FinNotes(), so that NotesEnCours() is already false while its message
            // boxes are up.
            notes_.reset();
            FinNotes(r);
        });
    }, static_cast<qint64>(kalimbor::kTailleMaxNotes));
    if (notes_ == nullptr) FinNotes({});  // no request could be sent: said as a failed download
}

void TFDetailMaj::FinNotes(const plateforme::qt::ReponseHttp& reponse) {
    const std::string fichier = CheminNotes();
    kalimbor::ResultatHttp r{reponse.reussie, reponse.statut, reponse.corps.toStdString()};
    r.tropGrand = reponse.echec == plateforme::qt::EchecHttp::TropGrand;
    // An empty result means that the body is acceptable. A refused reply never reaches the write,
    // so it cannot replace the notes already on disk.
    if (const auto echec = kalimbor::EchecNotes(r)) {
        Erreur(this, QString::fromStdString(*echec));
    } else if (!plateforme::EcritFichierAtomique(fichier, r.corps)) {
        // The copy of an earlier download, if any, is kept whole.
        plateforme::qt::SignaleEchecEcriture(this, fichier, plateforme::DerniereErreurEcriture());
    }
    // Done after a failure as well: the earlier copy is then shown again, and if it cannot be read
    // a second box says so.
    MontreNotes(true);
}

void TFDetailMaj::MontreNotes(bool signaleAbsence) {
    const std::string fichier = CheminNotes();
    // Emptied before the reading, so a failed read leaves a blank field and not the previous text.
    RichEdit1->clear();
    const kalimbor::NotesLues notes = kalimbor::LitNotes(fichier);
    if (!notes.texte) {
        // LitNotes() sets `echec` whenever it gives no text, so there is a message to show here.
        if (signaleAbsence) Erreur(this, U(notes.echec));
        return;
    }
    // Set as plain text: anything in the notes that looks like HTML is shown as it is written.
    RichEdit1->setPlainText(QString::fromStdString(*notes.texte));
}

// The same parameter as the Internet button of TFMaj. There is no tick to save here, and the
// dialog is not closed by this method.
void TFDetailMaj::BBMajClick() { services_.DemarreOutilMaj(QStringLiteral("-majauto")); }

// Closing hides the dialog, and hideEvent() then ends a download still under way.
void TFDetailMaj::BitBtn1Click() { reject(); }

// --- TFHotline ------------------------------------------------------------------------------

TFHotline::TFHotline(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FHotline"));
    setWindowTitle(U("Hotline Kalimbor 7"));
    auto* d = new QVBoxLayout(this);
    d->addWidget(Titre(U("Hotline de Kalimbor 7"), this, 20));
    // A local pointer is enough: the text is never changed afterwards, and the dialog owns the
    // widget.
    auto* memo = new QPlainTextEdit(this);
    memo->setReadOnly(true);
    memo->setPlainText(U("Avant toute chose, téléphonez à la hotline : ses coordonnées figurent sur le "
                         "site de la Vrel.\n\n"
                         "Le technicien vous demandera alors de lancer TeamViewer avec le bouton "
                         "ci-dessous, puis prendra le contrôle de votre ordinateur le temps de "
                         "résoudre votre problème."));
    memo->setMinimumSize(380, 130);
    d->addWidget(memo);
    BBTeamViewer = Bouton("BBTeamViewer", "Lancer TeamViewer", this);
    BBFermer = Bouton("BBFermer", "Fermer", this);
    d->addWidget(BBTeamViewer);
    d->addWidget(BBFermer, 0, Qt::AlignRight);
    connect(BBTeamViewer, &QPushButton::clicked, this, &TFHotline::BBTeamViewerClick);
    connect(BBFermer, &QPushButton::clicked, this, &TFHotline::BBFermerClick);
    plateforme::qt::DialogueFixe(this);
}

void TFHotline::BBTeamViewerClick() {
    // Looked for in the executable's own folder, not in the current folder as the notes are.
    // data() can be passed without a length because the constant views a string literal, which
    // ends with a null character.
    const QString chemin =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kalimbor::kProgrammeHotline.data());
    if (!plateforme::DemarreProgramme(chemin.toStdString())) Erreur(this, U("Le programme n'a pas pu être exécuté :\n") + chemin);
    // The dialog closes whether or not the program could be started.
    accept();
}

void TFHotline::BBFermerClick() { reject(); }
