#include "arbitrage/session/fenetres/chronometre.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "arbitrage/session/fenetres/controles.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using controles::Bouton;
using controles::Label;

TKrono::TKrono(VueArbitre& arbitre) : QWidget(&arbitre.Fenetre(), Qt::Tool), arbitre_(arbitre) {
    setObjectName("Krono");
    // A tool window of the main window stays above it; not above every window: the dialogs
    // opened after it (the games list, the registrations) come above it, whole.
    setToolTip("Marche/Arrêt par F11");
    setMinimumSize(186, 100);
    // Shown beside the sheet, it leaves the keys to the main window; clicked, it does not take
    // them either: the window manager gives it no input focus, its buttons answer all the same.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    textKrono = Label(this, "TextKrono", "0:00");
    textKrono->setAlignment(Qt::AlignCenter);
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setBold(true);
    f.setPixelSize(32);
    textKrono->setFont(f);
    l->addWidget(textKrono);
    auto* b = new QHBoxLayout;
    bMarche = Bouton(this, "BMarche", "Marche");
    bPause = Bouton(this, "BPause", "Pause");
    bFerme = Bouton(this, "BFerme", "Ferme");
    for (QPushButton* x : {bMarche, bPause, bFerme}) b->addWidget(x);
    l->addLayout(b);
    connect(bMarche, &QPushButton::clicked, this, [this] { BMarcheClick(); });
    connect(bPause, &QPushButton::clicked, this, [this] { BPauseClick(); });
    connect(bFerme, &QPushButton::clicked, this, [this] { BFermeClick(); });
    minuterie_.setObjectName("TChrono");
    minuterie_.setInterval(1000);
    connect(&minuterie_, &QTimer::timeout, this, [this] { TChronoTimer(); });
    // The pop-up menu of the window.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* mParam = new QAction("Ouvrir la page de paramétrage", this);
    mActive = new QAction("Sonneries actives", this);
    mSilence = new QAction("Sonneries coupées", this);
    mRebours = new QAction("Temps écoulé", this);
    mIncrement = new QAction("Temps passé", this);
    for (QAction* a : {mActive, mSilence, mRebours, mIncrement}) a->setCheckable(true);
    addActions({mParam, mActive, mSilence, mRebours, mIncrement});
    connect(mParam, &QAction::triggered, this, [this] { arbitre_.Chrono().ChronoItemClick(); });
    connect(mActive, &QAction::triggered, this, [this] { chrono.reglages.muette1 = chrono.reglages.muette2 = false; ChoixMenu(); });
    connect(mSilence, &QAction::triggered, this, [this] { chrono.reglages.muette1 = chrono.reglages.muette2 = true; ChoixMenu(); });
    connect(mRebours, &QAction::triggered, this, [this] { chrono.reglages.rebours = true; ChoixMenu(); });
    connect(mIncrement, &QAction::triggered, this, [this] { chrono.reglages.rebours = false; ChoixMenu(); });
    chrono.reglages = ReglagesChrono::De(arbitre.Session().Parametres());
    setWindowTitle(QString::fromStdString(TitreChrono(chrono.reglages)));
    resize(220, 120);
    AfficheChrono();
}

void TKrono::AfficheChrono() {
    textKrono->setText(QString::fromStdString(chrono.Texte()));
    QPalette p = palette();
    QString texte;
    switch (chrono.Couleur()) {
        case CouleurChrono::Repos: p.setColor(QPalette::Window, plateforme::qt::CouleurBGR(0xF0CAA6)); texte = "blue"; break;
        case CouleurChrono::Marche: p.setColor(QPalette::Window, QColor(0, 255, 0)); texte = "navy"; break;
        case CouleurChrono::Alerte: p.setColor(QPalette::Window, QColor(255, 0, 0)); texte = "yellow"; break;
    }
    setPalette(p);
    textKrono->setStyleSheet("color: " + texte + ";");
    const bool muettes = chrono.reglages.muette1 && chrono.reglages.muette2;
    mSilence->setChecked(muettes);
    mActive->setChecked(!muettes);
    mRebours->setChecked(chrono.reglages.rebours);
    mIncrement->setChecked(!chrono.reglages.rebours);
    const QString titre = QString::fromStdString(TitreChrono(chrono.reglages));
    setWindowTitle(titre);
    // Wide enough for its whole caption beside the title bar's buttons.
    setMinimumWidth(std::max(186, plateforme::qt::LargeurPourTitre(this)));
    arbitre_.Annexes().MiroirChrono();
}

void TKrono::ChoixMenu() {
    AfficheChrono();
    SessionArbitrage& s = arbitre_.Session();
    s.GardeReglagesChrono(chrono.reglages);
}

void TKrono::Place(const QRect& cadre) { plateforme::qt::MetAuCadre(this, cadre); }

void TKrono::Place(const QPoint& p) { move(p); }

void TKrono::BasculeChrono() {
    chrono.Bascule();
    if (chrono.EnMarche()) minuterie_.start();
    else minuterie_.stop();
    bMarche->setText(chrono.EnMarche() ? "Arrêt" : "Marche");
    AfficheChrono();
    plateforme::qt::Sons().Joue(plateforme::qt::kSonTick, arbitre_.Session().Silencieux());
}

void TKrono::TChronoTimer() {
    const EffetsTic e = chrono.Tic();
    if (e.affiche) AfficheChrono();
    // The bells ring whatever the silent option; the second one never holds the window.
    if (e.sonnerie1) plateforme::qt::Sons().Joue(plateforme::qt::kSonSonnerie1);
    if (e.sonnerie2) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonSonnerie2);
        minuterie_.stop();
        bMarche->setText("Marche");
        AfficheChrono();
        plateforme::qt::Sons().Joue(plateforme::qt::kSonTick, arbitre_.Session().Silencieux());
    }
}

void TKrono::BMarcheClick() {
    BasculeChrono();
    RendLeFocus();
}

void TKrono::BPauseClick() {
    // A pause before the first second is refused; the keys go back all the same.
    if (chrono.Pause()) {
        if (chrono.EnMarche()) minuterie_.start();
        else minuterie_.stop();
        bPause->setText(chrono.EnMarche() ? "Pause" : "Reprise");
    }
    RendLeFocus();
}

void TKrono::RendLeFocus() {
    if (!arbitre_.Fenetre().isVisible()) return;
    // A window manager that activates it all the same, before or after the click reaches the
    // button, has the keys given back at that activation.
    rendreClavier_ = true;
    RendLeClavier();
}

void TKrono::RendLeClavier() {
    arbitre_.Fenetre().activateWindow();
    arbitre_.DonneClavier();
}

bool TKrono::event(QEvent* e) {
    const bool fait = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && rendreClavier_)
        QMetaObject::invokeMethod(this, [this] { RendLeClavier(); }, Qt::QueuedConnection);
    // Left for the main window: the click's keys are back.
    if (e->type() == QEvent::WindowDeactivate) rendreClavier_ = false;
    return fait;
}

void TKrono::Arrete() {
    minuterie_.stop();
    if (chrono.EnMarche()) chrono.Bascule();
    bMarche->setText("Marche");
    AfficheChrono();
}

void TKrono::BFermeClick() {
    chrono.reglages.visible = false;
    Arrete();
    hide();
}

void TKrono::closeEvent(QCloseEvent* e) {
    BFermeClick();
    e->accept();
}

}  // namespace zozodurad::fenetres
