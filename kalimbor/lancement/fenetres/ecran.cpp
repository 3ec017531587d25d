/*
 * Draws the launcher's main window and drives it: module buttons on the left, a background picture
 * over which descriptions appear on hover, and the update, hotline and quit commands below. The
 * constructor builds the widgets, starts the timer that keeps the buttons in step with the running
 * modules, then reads the install folder. The first activation may send one update check, whose
 * reply is stored in members and handled by FinVerification in a later turn of the event loop.
 * Mouse events of the child widgets pass through eventFilter to Survole. The flag aTerminer_ marks
 * a launcher that is to end and keeps a late reply from opening a box.
 */
#include "kalimbor/lancement/fenetres/ecran.h"

#include <QApplication>

#include <algorithm>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "kalimbor/lancement/demarrage.h"
#include "kalimbor/lancement/verification.h"
#include "plateforme/mutex.h"
#include "plateforme/processus.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"
#include "plateforme/suite/reglages_maj.h"

namespace {

// The client's failures that are the network's: no connection, no answer, an answer cut.
bool EchecReseau(plateforme::qt::EchecHttp echec) {
    using plateforme::qt::EchecHttp;
    // A failure listed here makes FinVerification pass on a status of 0. The others, such as
    // Annulee and TropGrand, give false and are told apart there.
    switch (echec) {
        case EchecHttp::HoteInconnu:
        case EchecHttp::ConnexionRefusee:
        case EchecHttp::Silence:
        case EchecHttp::DelaiTotal:
        case EchecHttp::Coupure: return true;
        default: return false;
    }
}

// The layout is fixed, in pixels: 772 - 134 leaves a background 638 wide, and 521 - 470 leaves a
// strip 51 high for the bottom buttons.
constexpr int kLargeur = 772;
constexpr int kHauteur = 521;
constexpr int kLargeurPanneau = 134;
constexpr int kHautBas = 470;  // top of the strip of the bottom buttons
constexpr int kPeriodeMs = 1000;
const QColor kBleuCiel = plateforme::qt::CouleurBGR(0xF0CAA6);

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The picture of a module button: a letter tile with the module's initial.
QIcon Tuile(QChar lettre, const QColor& couleur) {
    QPixmap image(48, 48);
    // A new pixmap has undefined content, so the margin and corners around the rounded tile must
    // be cleared first.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(couleur.darker(160), 2));
    p.setBrush(couleur);
    p.drawRoundedRect(QRectF(3, 3, 42, 42), 7, 7);
    QFont police = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    police.setPixelSize(28);
    police.setBold(true);
    p.setFont(police);
    p.setPen(Qt::black);
    p.drawText(QRect(3, 3, 42, 42), Qt::AlignCenter, QString(lettre));
    return QIcon(image);
}

// The background: a green baize with a few scattered tiles and the suite's name.
QPixmap Fond(int largeur, int hauteur) {
    QPixmap image(largeur, hauteur);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degrade(0, 0, largeur, hauteur);
    degrade.setColorAt(0, QColor(24, 96, 60));
    degrade.setColorAt(1, QColor(10, 52, 34));
    p.fillRect(image.rect(), degrade);
    QFont police = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    police.setBold(true);
    const char* mot = "QUADRIMO";
    for (int i = 0; mot[i] != 0; ++i) {
        // Tiles are 40 wide and 46 apart, with every second one 10 lower: the eighth starts at 40
        // + 7 * 46 = 362 and ends at 402, within the 638 of the background. Each byte of the word
        // becomes one QChar, so the word must stay plain ASCII.
        const QRectF case_(40 + i * 46, 395 + (i % 2) * 10, 40, 40);
        p.setPen(QPen(QColor(120, 90, 40), 1.5));
        p.setBrush(QColor(240, 222, 170));
        p.drawRoundedRect(case_, 5, 5);
        police.setPixelSize(24);
        p.setFont(police);
        p.setPen(QColor(40, 30, 10));
        p.drawText(case_, Qt::AlignCenter, QString(QChar(mot[i])));
    }
    police.setPixelSize(54);
    p.setFont(police);
    p.setPen(QColor(250, 240, 200));
    p.drawText(QRect(0, 90, largeur, 80), Qt::AlignCenter, QStringLiteral("Kalimbor 7"));
    police.setPixelSize(18);
    police.setBold(false);
    p.setFont(police);
    p.drawText(QRect(0, 170, largeur, 30), Qt::AlignCenter, U("Quadrimo en duplicate : arbitrage, entraînement, recherche"));
    return image;
}

QFrame* PanneauDescription(QWidget* parent, const kalimbor::ModuleLanceur& m, int numero) {
    auto* cadre = new QFrame(parent);
    cadre->setObjectName(QStringLiteral("PanDescription%1").arg(numero));
    cadre->setFrameShape(QFrame::Box);
    cadre->setLineWidth(1);
    // Without its own fill, a child widget would let the window behind it show through and the
    // palette colour below would not be painted.
    cadre->setAutoFillBackground(true);
    QPalette palette = cadre->palette();
    palette.setColor(QPalette::Window, kBleuCiel);
    palette.setColor(QPalette::WindowText, Qt::black);
    cadre->setPalette(palette);
    auto* disposition = new QVBoxLayout(cadre);
    auto* titre = new QLabel(U(m.titre), cadre);
    QFont police = titre->font();
    police.setBold(true);
    police.setPointSize(police.pointSize() + 4);
    titre->setFont(police);
    titre->setAlignment(Qt::AlignCenter);
    disposition->addWidget(titre);
    // An empty subtitle gets no label, so the layout leaves no blank row for it. The pointer is
    // read here and must not be null.
    if (*m.sousTitre != 0) {
        auto* sousTitre = new QLabel(U(m.sousTitre), cadre);
        sousTitre->setAlignment(Qt::AlignCenter);
        disposition->addWidget(sousTitre);
    }
    auto* lignes = new QLabel(U(m.presentation), cadre);
    lignes->setWordWrap(true);
    disposition->addWidget(lignes);
    disposition->addStretch();
    // The panels all share this place, 434 to 754 across and 215 to 380 down, which lies inside
    // the background. Each stays hidden until Survole shows it.
    cadre->setGeometry(kLargeurPanneau + 300, 215, 320, 165);
    cadre->hide();
    return cadre;
}

}  // namespace

TLanceur::TLanceur(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ecran"));
    setWindowTitle(QString::fromStdString(kalimbor::LegendeLanceur()));
    setFixedSize(kLargeur, kHauteur);

    // Created before the description panels because later siblings are stacked above earlier ones;
    // otherwise the picture would cover them.
    ImageFond = new QLabel(this);
    ImageFond->setObjectName(QStringLiteral("ImageFond"));
    ImageFond->setGeometry(kLargeurPanneau, 0, kLargeur - kLargeurPanneau, kHautBas);
    ImageFond->setPixmap(Fond(kLargeur - kLargeurPanneau, kHautBas));
    // Without tracking, a label receives move events only while a mouse button is held, and
    // eventFilter relies on them to notice that the pointer is back on the background.
    ImageFond->setMouseTracking(true);
    ImageFond->installEventFilter(this);

    PanBouton = new QFrame(this);
    PanBouton->setObjectName(QStringLiteral("PanBouton"));
    PanBouton->setGeometry(0, 0, kLargeurPanneau, kHauteur);
    PanBouton->setFrameShape(QFrame::StyledPanel);
    // Indexed by the module's row, so there must be at least kNbModules colours: adding a module
    // beyond the fifth means adding a colour too.
    const QColor couleurs[] = {QColor(230, 190, 90), QColor(140, 200, 120), QColor(170, 170, 220),
                               QColor(230, 140, 120), QColor(120, 190, 220)};
    for (int i = 0; i < kalimbor::kNbModules; ++i) {
        const auto& m = kalimbor::Modules()[i];
        auto* bouton = new QToolButton(PanBouton);
        bouton->setObjectName(QString::fromLatin1(m.bouton));
        bouton->setText(U(m.legende));
        bouton->setIcon(Tuile(U(m.nomAffiche).at(0), couleurs[i]));
        bouton->setIconSize(QSize(48, 48));
        bouton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        bouton->setCursor(Qt::PointingHandCursor);
        bouton->setToolTip(U("Cliquez pour démarrer"));
        // Rows are 101 apart and 92 high: a fifth button starts at 414 and ends at 506, inside the
        // 521 of the window. A sixth would not fit.
        bouton->setGeometry(7, 10 + i * 101, 120, 92);
        bouton->installEventFilter(this);
        // The row is captured by value, since the loop variable has moved on by the time a click
        // comes.
        connect(bouton, &QToolButton::clicked, this, [this, i] { ButtonClick(i); });
        boutons_[i] = bouton;
        panneaux_[i] = PanneauDescription(this, m, i + 1);
    }

    // Makes one button of the bottom strip. At 100 wide, the positions 440, 550 and 660 leave gaps
    // of 10 and end at 760, inside the 772 of the window.
    auto bas = [this](const char* nom, const char* legende, const char* bulle, int x) {
        auto* b = new QPushButton(U(legende), this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setToolTip(U(bulle));
        b->setGeometry(x, kHautBas + 12, 100, 30);
        return b;
    };
    BMaj = bas("BMaj", "&Mise à jour", "Vérifie l'existence d'une mise à jour", 440);
    BHotline = bas("BHotline", "&Hotline", "Contrôle à distance du PC par la hotline Vrel", 550);
    BQuitter = bas("BQuitter", "&Quitter", "Quitte définitivement Kalimbor", 660);
    connect(BMaj, &QAbstractButton::clicked, this, &TLanceur::BMajClick);
    connect(BHotline, &QAbstractButton::clicked, this, &TLanceur::BHotlineClick);
    connect(BQuitter, &QAbstractButton::clicked, this, &TLanceur::BQuitterClick);

    auto* souci = new QLabel(U("Un souci ? Consultez le site de la Vrel :"), this);
    souci->setGeometry(kLargeurPanneau + 10, kHautBas + 6, 290, 20);
    // The publisher's page of the configured server, at the width of its whole text in bold
    // (the hovered link is bold).
    LienSite = new QLabel(QString::fromStdString(vesperon::AdresseSite(kalimbor::ReglagesLanceur(FichierReglages().toStdString()).Serveur())), this);
    LienSite->setObjectName(QStringLiteral("LienSite"));
    QFont gras = LienSite->font();
    gras.setBold(true);
    LienSite->setGeometry(kLargeurPanneau + 10, kHautBas + 26,
                          std::max(290, QFontMetrics(gras).horizontalAdvance(LienSite->text()) + 4), 20);
    LienSite->setCursor(Qt::PointingHandCursor);
    LienSite->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline;"));
    LienSite->setMouseTracking(true);
    LienSite->installEventFilter(this);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    connect(Timer, &QTimer::timeout, this, &TLanceur::TimerTimer);
    Timer->start(kPeriodeMs);
    // The buttons of the modules already running are greyed from the first drawing on, not a
    // tick later.
    TimerTimer();

    // The folder is kept because ButtonClick and DemarreOutilMaj build their program paths from
    // it. An empty one brings two boxes in turn, or a single one when the registry itself cannot
    // be read.
    dossierInstallation_ = kalimbor::LitRepInstall();
    for (const auto& erreur : kalimbor::ErreursInstallation(dossierInstallation_)) {
        plateforme::qt::BoiteMessage(this, QString::fromStdString(erreur), QString(), plateforme::qt::IconeMessage::Erreur);
        aTerminer_ = true;
    }
}

TLanceur::~TLanceur() = default;

// Built at their first use, not before the launcher's first frame, then kept until the end.
TFMaj* TLanceur::FMaj() {
    if (fmaj_ == nullptr) fmaj_ = new TFMaj(this, *this);
    return fmaj_;
}

TFDetailMaj* TLanceur::FDetailMaj() {
    if (fdetailMaj_ == nullptr) fdetailMaj_ = new TFDetailMaj(this, *this);
    return fdetailMaj_;
}

TFHotline* TLanceur::FHotline() {
    if (fhotline_ == nullptr) fhotline_ = new TFHotline(this);
    return fhotline_;
}

// The window does not hold the launcher's lock, only the two calls that release it and take it
// again. Either may be left empty: DemarreOutilMaj tests each before calling it.
void TLanceur::FixeVerrou(std::function<void()> libere, std::function<void()> reprend) {
    libereVerrou_ = std::move(libere);
    reprendVerrou_ = std::move(reprend);
}

QString TLanceur::FichierReglages() const {
    return QString::fromStdString(vesperon::FichierReglages(QDir::currentPath().toStdString()));
}

// The settings are read afresh at each call, so the server is the one configured at that moment.
// The page is appended as it stands, so any separator must already be in one of the two parts.
QString TLanceur::Adresse(const char* page) const {
    const kalimbor::ReglagesLanceur reglages(FichierReglages().toStdString());
    return QString::fromStdString(reglages.Serveur()) + QLatin1String(page);
}

bool TLanceur::event(QEvent* evenement) {
    // The flag is cleared only in FormActivate, so several activations may each queue a call
    // before the first one runs; the test at the top of FormActivate ignores the extra ones.
    if (evenement->type() == QEvent::WindowActivate && premiereActivation_) {
        // After the activation has been handled, so that the window is drawn first.
        QTimer::singleShot(0, this, &TLanceur::FormActivate);
    }
    return QWidget::event(evenement);
}

void TLanceur::FormActivate() {
    if (!premiereActivation_) return;
    // Cleared before any box can open: closing a box activates this window again, which would
    // otherwise start the whole sequence a second time.
    premiereActivation_ = false;
    const kalimbor::ReglagesLanceur reglages(FichierReglages().toStdString());
    std::string illisible;
    const auto derniere = reglages.EstampilleAVerifier(&illisible);
    // The user's choice cannot be known: said once, at this first activation; nothing is written.
    if (!illisible.empty())
        plateforme::qt::BoiteMessage(this, QString::fromStdString(illisible), QString(), plateforme::qt::IconeMessage::Avertissement);
    // Without a stamp no request is sent, and the launcher simply goes on.
    if (!derniere) return;
    derniereVerif_ = *derniere;
    // The client is a local that ends with this method; the running request is held by
    // verification_, which must therefore stay set until the reply is in.
    plateforme::qt::ClientHttp client(delaiSilenceMs_, delaiTotalMs_);
    verification_ = client.Lance(Adresse(kalimbor::kPageEstampille), [this](const plateforme::qt::ReponseHttp& r) {
        // Copied into a member because it is used after this callback has returned, when the
        // reference may no longer be valid.
        reponseVerification_ = r;
        reponseAttendue_ = true;
        // Handled from the event loop: the request is ended there, out of its own call.
        QTimer::singleShot(0, this, [this] {
            verification_.reset();
            FinVerification();
        });
    }, static_cast<qint64>(kalimbor::kTailleMaxEstampille));
}

void TLanceur::FinVerification() {
    // Does nothing without a reply waiting, nor once the launcher is to end, for instance after
    // DemarreOutilMaj has started the update tool.
    if (!reponseAttendue_ || aTerminer_) return;
    // The user has opened a window of the launcher meanwhile: the reply waits for it to close.
    if (QApplication::activeModalWidget() != nullptr) {
        // Tries again every 300 ms while a modal window is open. reponseAttendue_ stays true
        // meanwhile, so the reply is kept.
        QTimer::singleShot(300, this, &TLanceur::FinVerification);
        return;
    }
    reponseAttendue_ = false;
    const plateforme::qt::ReponseHttp& reponse = reponseVerification_;
    // A failed check is told in one box (no connection, silence, a trickle past the delay: the
    // network; a refused certificate: an error), then the launcher works as usual.
    if (!reponse.reussie && reponse.echec == plateforme::qt::EchecHttp::Annulee) return;
    // A reply whose body stopped coming is no reply: its status does not count.
    const bool reseau = EchecReseau(reponse.echec);
    // A reply with status 200 that was cut midway is passed on with status 0 and the network flag
    // set, so the 200 cannot make it look complete.
    const kalimbor::ResultatHttp r{reponse.reussie, reseau ? 0 : reponse.statut, reponse.corps.toStdString(), reseau,
                                   reponse.echec == plateforme::qt::EchecHttp::TropGrand};
    if (const auto echec = kalimbor::EchecVerification(r)) {
        plateforme::qt::BoiteMessage(this, QString::fromStdString(echec->texte), QString(),
                                     echec->icone == kalimbor::IconeEchec::Information
                                         ? plateforme::qt::IconeMessage::Information
                                         : plateforme::qt::IconeMessage::Erreur);
        return;
    }
    // The body is compared with the stored stamp only here, after the failures have been ruled
    // out, so an error page is not mistaken for a stamp.
    if (!kalimbor::MiseAJourOfferte(r.corps, derniereVerif_)) return;
    const auto choix = plateforme::qt::BoiteMessage(this, U(kalimbor::kQuestionMiseAJour), QString(),
                                                    plateforme::qt::IconeMessage::Information,
                                                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (choix == QMessageBox::Ok) FDetailMaj()->exec();
}

void TLanceur::ButtonClick(int ligne) {
    // Greyed at once, so that a second click cannot start the module again before it has taken its
    // lock. If the start fails, the button stays grey until the next tick.
    boutons_.at(ligne)->setEnabled(false);
    const QString dossier = QString::fromStdString(dossierInstallation_);
    const QString programme = dossier + QLatin1Char('/') + QLatin1String(kalimbor::Modules()[ligne].programme);
    // The next tick enables the button again if the module did not take its lock.
    if (!plateforme::DemarreProgramme(programme.toStdString(), {}, dossier.toStdString()))
        plateforme::qt::BoiteMessage(this, U("Le programme n'a pas pu être exécuté :\n") + programme, QString(),
                                     plateforme::qt::IconeMessage::Erreur);
}

void TLanceur::TimerTimer() {
    // The state comes from the modules' named locks, not from processes started here, so a module
    // launched by other means is greyed too, and one that ends gets its button back within about a
    // second.
    const auto enCours = kalimbor::ModulesEnCours([](std::string_view m) { return plateforme::MutexExiste(m); });
    for (int i = 0; i < kalimbor::kNbModules; ++i) boutons_[i]->setEnabled(!enCours[i]);
}

void TLanceur::BMajClick() {
    // The locks are probed again rather than inferred from the buttons, whose state can be a full
    // period old.
    const auto ligne = kalimbor::PremierModuleEnCours([](std::string_view m) { return plateforme::MutexExiste(m); });
    if (ligne) {
        plateforme::qt::BoiteMessage(this, QString::fromStdString(kalimbor::MessageModuleEnCours(*ligne)), QString(),
                                     plateforme::qt::IconeMessage::Avertissement);
        return;
    }
    FMaj()->exec();
}

void TLanceur::BHotlineClick() { FHotline()->exec(); }

void TLanceur::BQuitterClick() { close(); }

void TLanceur::keyPressEvent(QKeyEvent* evenement) {
    // The buttons of a window that is not a dialog leave Enter to it: the focused one is pressed,
    // so that every command is reached by the keys alone (two captions share Alt+P, which then
    // only moves the keyboard between them).
    const bool entree = evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter;
    auto* bouton = qobject_cast<QAbstractButton*>(focusWidget());
    // Enter on the numeric keypad carries KeypadModifier, so that flag is masked out before
    // checking that no modifier is held. With no focused button, the cast gives null and the key
    // takes its usual course.
    if (entree && (evenement->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && bouton != nullptr &&
        bouton->isEnabled() && isAncestorOf(bouton)) {
        bouton->click();
        return;
    }
    QWidget::keyPressEvent(evenement);
}

// The label's text is itself the address that is opened, so changing the caption changes the
// target.
void TLanceur::LienSiteClick() {
    // No browser to open the page: the user is told, with the address to type elsewhere.
    if (!plateforme::OuvreAdresse(LienSite->text().toStdString()))
        plateforme::qt::BoiteMessage(this,
                                     U("La page du site de la Vrel n'a pas pu être ouverte : aucun navigateur "
                                       "n'a pu être démarré.\nAdresse : ") + LienSite->text(),
                                     QString(), plateforme::qt::IconeMessage::Erreur);
}

void TLanceur::DemarreOutilMaj(const QString& parametre) {
    const QString dossier = QString::fromStdString(dossierInstallation_);
    // The name is read up to its terminating null, so kProgrammeMaj must view a whole string
    // literal, not a part of one.
    const QString programme = dossier + QLatin1Char('/') + QLatin1String(kalimbor::kProgrammeMaj.data());
    // The tool refuses to start while the launcher's lock exists: it goes first.
    if (libereVerrou_) libereVerrou_();
    // On failure the launcher stays open, so the lock is taken back before the box, which may wait
    // long for its answer.
    if (!plateforme::DemarreProgramme(programme.toStdString(), {parametre.toStdString()}, dossier.toStdString())) {
        if (reprendVerrou_) reprendVerrou_();
        plateforme::qt::BoiteMessage(this, U("Le programme n'a pas pu être exécuté :\n") + programme, QString(),
                                     plateforme::qt::IconeMessage::Erreur);
        return;
    }
    // Closing the last window ends the program.
    aTerminer_ = true;
    // A dialog still open would keep its exec() running and count as a remaining window. Rejecting
    // the visible ones lets those calls return before the launcher itself closes.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible()) d->reject();
    close();
}

// States 1 to kNbModules stand for the module buttons, so state 3 shows panneaux_[2]; kLien is the
// link and anything else the background. Move events come in streams, and when survol_ answers
// false the widgets are left untouched.
void TLanceur::Survole(int etat) {
    if (etat >= 1 && etat <= kalimbor::kNbModules) {
        if (!survol_.SurBouton(etat - 1)) return;
        panneaux_[etat - 1]->show();
        // Panels are hidden only when the pointer reaches the background. Going straight from one
        // button to another leaves the former panel visible, so the new one must be raised above
        // it.
        panneaux_[etat - 1]->raise();
    } else if (etat == kalimbor::Survol::kLien) {
        if (!survol_.SurLien()) return;
        QFont police = LienSite->font();
        police.setBold(true);
        LienSite->setFont(police);
    } else {
        if (!survol_.SurFond()) return;
        for (auto* p : panneaux_) p->hide();
        QFont police = LienSite->font();
        police.setBold(false);
        LienSite->setFont(police);
    }
}

bool TLanceur::eventFilter(QObject* objet, QEvent* evenement) {
    const auto type = evenement->type();
    // Enter is needed as well as MouseMove: the module buttons are not given mouse tracking here,
    // so merely passing over them may send no move event.
    if (type == QEvent::MouseMove || type == QEvent::Enter) {
        for (int i = 0; i < kalimbor::kNbModules; ++i)
            if (objet == boutons_[i]) Survole(i + 1);
        if (objet == LienSite) Survole(kalimbor::Survol::kLien);
        if (objet == ImageFond) Survole(kalimbor::Survol::kAucun);
    }
    // A QLabel has no clicked signal, so the release of a mouse button stands for the click.
    if (objet == LienSite && type == QEvent::MouseButtonRelease) LienSiteClick();
    // The events are only watched: the base class's answer lets them go on to the widget, so the
    // buttons still receive their clicks.
    return QWidget::eventFilter(objet, evenement);
}
