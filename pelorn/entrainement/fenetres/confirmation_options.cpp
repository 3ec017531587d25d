// The change of the options that choose the draws: the confirmation window, the questions before
// a new list, the saved and personal files that the options panel empties, chooses or deletes.
#include "pelorn/entrainement/fenetres/confirmation_options.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>
#include <optional>

#include "pelorn/entrainement/changement_options.h"
#include "pelorn/entrainement/fenetres/attente.h"
#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/cycle_tirage.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/scores.h"
#include "pelorn/entrainement/fenetres/options_nouvelle_liste.h"
#include "pelorn/entrainement/fenetres/ouvre.h"
#include "pelorn/entrainement/fichiers_perso.h"
#include "pelorn/entrainement/preparation_liste.h"
#include "pelorn/entrainement/reglages.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

EcarteConfirmation::EcarteConfirmation(TOKDlg* d) : dlg(d), visible(d != nullptr && d->isVisible()) {
    if (visible) dlg->hide();
}

EcarteConfirmation::~EcarteConfirmation() {
    if (visible && reprend) dlg->show();
}

TOKDlg::TOKDlg(QWidget* fenetre, TConfirmationOptions* confirmation)
    : QWidget(fenetre, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      confirmation_(confirmation) {
    setObjectName(QStringLiteral("OKDlg"));
    setWindowTitle(QStringLiteral("Confirmation"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QString::fromUtf8("Ce changement de param\xC3\xA8tre va cr\xC3\xA9" "er une nouvelle liste de tirages.")));
    Compte = new QLabel;
    Compte->setObjectName(QStringLiteral("Compte"));
    v->addWidget(Compte);
    auto* h = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Annuler"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    h->addWidget(OKBtn);
    h->addWidget(CancelBtn);
    v->addLayout(h);
    connect(OKBtn, &QPushButton::clicked, confirmation, &TConfirmationOptions::OKDlgValide);
    connect(CancelBtn, &QPushButton::clicked, confirmation, &TConfirmationOptions::OKDlgAnnule);
    // Of the size of its texts: the window manager gives it no maximise button.
    v->setSizeConstraint(QLayout::SetFixedSize);
    // Every modal window of the program, whoever opens it.
    qApp->installEventFilter(this);
}

bool TOKDlg::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (w == nullptr || w == this || !w->isWindow() || !w->isModal()) return false;
    if (e->type() == QEvent::Show) {
        // Above every window, it would cover the modal one, which alone takes the keys and clicks.
        if (isVisible()) {
            ecarteeParModale_ = true;
            hide();
        }
    } else if (ecarteeParModale_) {
        // Once the closing window has left the modal ones.
        QTimer::singleShot(0, this, &TOKDlg::Reprend);
    }
    return false;
}

void TOKDlg::Reprend() {
    if (!ecarteeParModale_ || QApplication::activeModalWidget() != nullptr) return;
    ecarteeParModale_ = false;
    // A change confirmed or cancelled meanwhile has closed it for good.
    if (!confirmation_->Ouvert()) return;
    show();
    raise();
}

void TOKDlg::closeEvent(QCloseEvent* e) {
    // Closed while the choice is open: the options go back as "Annuler" puts them.
    if (isVisible()) confirmation_->OKDlgAnnule();
    e->accept();
}

void TOKDlg::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        confirmation_->OKDlgAnnule();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TConfirmationOptions::ModifieOption(const std::function<void(BlocParametres&)>& ecrit) {
    // The block as the start leaves it once its list of draws is in place.
    if (!vue_.chargeListe()) return;
    if (changement_.Ouvert()) changement_.Modifie(vue_.cycle, vue_.contexte(), vue_.gestionAutoRates, {}, ecrit);
    else OuvreChangement(ecrit);
    OptionChangee();
}

void TConfirmationOptions::OptionChangee() {
    if (!vue_.chargeListe()) return;
    // The list captions count the draws of the lengths and source now chosen.
    vue_.legendes();
    // The new list is counted for the dialog; it is made only on OK.
    const ResultatPreparation r = ChangementOptions::Compte(vue_.contexte(), vue_.gestionAutoRates);
    okDlg_->Compte->setText(QString::fromStdString(TexteTiragesPossibles(r.compte)));
    okDlg_->show();
    okDlg_->raise();
}

void TConfirmationOptions::OKDlgValide() {
    if (!vue_.chargeListe()) return;
    // Hidden first: the messages and the further-options dialog would open under it.
    okDlg_->hide();
    if (!PreparationConfirmee()) return;
    std::optional<TAttenteTirages> attente(std::in_place, vue_.fenetre);
    ChangementOptions::Ecritures ecritures;
    ecritures.reglages = [this] { EcritReglages(vue_.fichierIni, vue_.reglages); };
    const ResultatPreparation r = changement_.Valide(vue_.contexte(), vue_.gestionAutoRates, ecritures);
    attente.reset();
    for (const MessagePreparation& m : r.messages)
        if (m.avertissement) {
            vue_.avertit(QString::fromUtf8(m.texte));
        } else {
            plateforme::qt::AfficheMessage(vue_.fenetre, QString::fromUtf8(m.texte));
        }
    vue_.listeNouvelle(r.listeRenouvelee);
}

void TConfirmationOptions::OKDlgAnnule() {
    okDlg_->hide();
    changement_.Annule(vue_.parametres.bloc);
    // The options, the list captions and counters, the live score and the title as they were.
    vue_.score.AfficheScore(vue_.parametres.bloc);
    vue_.optionsRestaurees();
}

void TConfirmationOptions::Vide(ListeSauvee& liste, const char* legende) {
    const EcarteConfirmation ecarte(okDlg_);
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, vue_.parametres.bloc.Octet(champ::Silence) != 0);
    if (plateforme::qt::BoiteMessage(vue_.fenetre, QString::fromUtf8("Confirmez-vous la suppression D\xC3\x89" "FINITIVE de ce fichier ?"),
                                     QString::fromUtf8(legende), plateforme::qt::IconeMessage::Question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    liste.Vide();
    vue_.compteurs();
}

void TConfirmationOptions::VideFichier(int liste) {
    if (liste == 1) Vide(vue_.listes.favoris, "Suppression du fichier des tirages favoris");
    if (liste == 2) Vide(vue_.listes.rates, "Suppression du fichier des tirages rat\xC3\xA9s");
    if (liste == 3) Vide(vue_.listes.trouves, "Suppression du fichier des tirages trouv\xC3\xA9s");
}

// The button hinted "Supprime un fichier personnel" deletes a personal file of the personal
// folder, chosen in a list, after confirmation; the saved lists are left alone.
void TConfirmationOptions::SBSupPersoClick() {
    const EcarteConfirmation ecarte(okDlg_);
    const std::vector<FichierPerso> fichiers = ListeFichiersPerso(vue_.reglages.repertoirePerso);
    if (fichiers.empty()) {
        plateforme::qt::AfficheMessage(vue_.fenetre, QString::fromUtf8("Aucun fichier personnel dans le r\xC3\xA9pertoire ") +
                                                 QString::fromStdString(vue_.reglages.repertoirePerso));
        return;
    }
    QStringList noms;
    for (const FichierPerso& f : fichiers) noms << QString::fromStdString(std::filesystem::path(f.chemin).filename().string());
    QInputDialog choix(vue_.fenetre);
    choix.setObjectName(QStringLiteral("ChoixSupPerso"));
    choix.setWindowTitle(QStringLiteral("Suppression d'un fichier personnel"));
    choix.setLabelText(QString::fromUtf8("Fichier personnel \xC3\xA0 supprimer :"));
    choix.setComboBoxItems(noms);
    if (choix.exec() != QDialog::Accepted) return;
    const std::string nom = choix.textValue().toStdString();
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, vue_.parametres.bloc.Octet(champ::Silence) != 0);
    if (plateforme::qt::BoiteMessage(vue_.fenetre, QString::fromUtf8("Confirmez-vous la suppression D\xC3\x89" "FINITIVE de ce fichier ?"),
                                     QStringLiteral("Suppression d'un fichier personnel"),
                                     plateforme::qt::IconeMessage::Question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) != QMessageBox::Yes)
        return;
    std::string erreur;
    if (!SupprimeFichierPerso(vue_.reglages.repertoirePerso, nom, erreur)) {
        plateforme::qt::AfficheMessage(vue_.fenetre, QString::fromUtf8(erreur));
        return;
    }
    // The chosen personal file is gone: its draws go with it, and the panel shows no file.
    if (OublieFichierPersoSupprime(vue_.reglages.fichierPerso, vue_.listes, nom)) vue_.persoChoisi();
}

void TConfirmationOptions::SBPersoClick() {
    if (!vue_.chargeListe()) return;
    // Choosing a personal file is an option change: it is opened first (the session ends). Its
    // window, above every window, would cover the files window, which alone takes the keys: it
    // comes up (or back) once the files window is closed, never shown and hidden at once.
    const bool dejaOuvert = changement_.Ouvert();
    if (!dejaOuvert) OuvreChangement({});
    vue_.fenetre->repaint();
    TFichiersPerso ouvre(vue_.fenetre, vue_.reglages.repertoirePerso, vue_.parametres.bloc.Octet(champ::Silence) != 0);
    {
        const EcarteConfirmation ecarte(okDlg_);
        ouvre.exec();
    }
    vue_.reglages.repertoirePerso = ouvre.Repertoire();
    // The file in use may have been edited there even when none was chosen: its draws, the
    // captions and the count of the confirmation window follow the file as it now stands.
    std::string erreur;
    const bool relu = RelitFichierPersoApresFenetre(vue_.reglages.fichierPerso, vue_.listes,
                                                    ouvre.FichierChoisi() ? ouvre.FichierPerso() : std::string(), erreur);
    // A file that could not be read is told before the confirmation window comes back.
    if (!erreur.empty()) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, vue_.parametres.bloc.Octet(champ::Silence) != 0);
        plateforme::qt::AfficheMessage(vue_.fenetre, QString::fromStdString(erreur));
    }
    if (relu) vue_.persoChoisi();
    if (relu || !dejaOuvert) OptionChangee();
}

TConfirmationOptions::TConfirmationOptions(Vue v) : vue_(std::move(v)) {
    okDlg_ = new TOKDlg(vue_.fenetre, this);
    okDlg_->OKBtn->setText(QStringLiteral("OUI"));
    if (auto* texte = okDlg_->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly); texte != nullptr && texte != okDlg_->Compte)
        texte->setText(QString::fromUtf8(
            "Modifiez toutes les options de votre choix,\npuis confirmez en cliquant sur \xC2\xABOUI\xC2\xBB\n\n"
            "Pelorn pr\xC3\xA9parera (et comptera) la liste des tirages possibles.\n"
            "Elle sera enregistr\xC3\xA9" "e dans le r\xC3\xA9pertoire \xC2\xABTrivo\xC2\xBB de Kalimbor\n"
            "sous le nom \xC2\xABTirages \xC3\xA0 chercher.txt\xC2\xBB\n"
            "Chaque tirage recherch\xC3\xA9 sera ensuite retir\xC3\xA9 de cette liste."));
}

TConfirmationOptions::~TConfirmationOptions() { delete okDlg_; }

// The first change of options: the draw in course and the session end, the run's draws are
// merged by the source played and everything is saved (ChangementOptions::Modifie), under the
// saving window; then the change. "Annuler" puts the options back, not the ended session.
void TConfirmationOptions::OuvreChangement(const std::function<void(BlocParametres&)>& change) {
    const bool rates =
        vue_.parametres.bloc.Octet(champ::Source) == static_cast<uint8_t>(SourceTirages::Rates) && vue_.gestionAutoRates;
    QLabel sauve(QString::fromUtf8(rates ? "Mise \xC3\xA0 jour des rat\xC3\xA9s" : "Sauvegarde en cours"), vue_.fenetre,
                 Qt::FramelessWindowHint | Qt::Window);
    sauve.setObjectName(QStringLiteral("Sauve"));
    sauve.setAlignment(Qt::AlignCenter);
    sauve.resize(260, 90);
    ChangementOptions::Ecritures ecritures;
    ecritures.reglages = [this] { EcritReglages(vue_.fichierIni, vue_.reglages); };
    ecritures.avantFusion = [&sauve] { sauve.show(); };
    ecritures.apresFusion = [&sauve] { sauve.setText(QStringLiteral("Sauvegarde en cours")); };
    changement_.Modifie(vue_.cycle, vue_.contexte(), vue_.gestionAutoRates, ecritures, change);
    // The session is over and the list about to change: no counter holds.
    vue_.changementOuvert();
    // Centred on the main window, its bottom edge on the top of the options panel.
    okDlg_->adjustSize();
    const int haut = vue_.hautOptions();
    const QRect cadre = vue_.fenetre->frameGeometry();
    okDlg_->move(cadre.x() + (cadre.width() - okDlg_->frameGeometry().width()) / 2,
                 std::max(haut - okDlg_->frameGeometry().height(), 0));
}

bool TConfirmationOptions::PreparationConfirmee() {
    BlocParametres& b = vue_.parametres.bloc;
    if (b.Octet(champ::Source) == static_cast<uint8_t>(SourceTirages::Perso) && vue_.reglages.fichierPerso.size() < 2) {
        vue_.avertit(QString::fromUtf8("Vous devez d'abord choisir un fichier personnel !"));
        OKDlgAnnule();
        return false;
    }
    // A new list is coming: the ended draw leaves the screen before the further questions.
    vue_.cycle.NouvelleListe();
    vue_.tirageEfface();
    const QuestionsOKDeb q = QuestionsAvantPreparation(b);
    if (!q.binome) b.FixeOctet(champ::OrdreAlpha, 1);
    OuvreOKDeb(q);
    return true;
}

void TConfirmationOptions::OuvreOKDeb(const QuestionsOKDeb& q) {
    if (q.Aucune()) return;
    BlocParametres& b = vue_.parametres.bloc;
    auto compte = [this](uint8_t base) {
        vue_.parametres.bloc.FixeOctet(champ::Base, base);
        const TAttenteTirages attente(vue_.fenetre);
        return ChangementOptions::Compte(vue_.contexte(), vue_.gestionAutoRates).compte;
    };
    TOKDeb d(vue_.fenetre, q, b, vue_.gestionAutoRates, compte);
    d.exec();
    if (q.base) b.FixeOctet(champ::Base, d.Base());
    if (q.binome) b.FixeOctet(champ::OrdreAlpha, d.OrdreAlpha());
    if (q.rates) vue_.gestionAutoRates = d.GestionAutoRates();
}
