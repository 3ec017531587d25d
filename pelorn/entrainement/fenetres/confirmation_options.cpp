// The change of the options that choose the draws: the confirmation window, the questions before
// a new list, the saved and personal files that the options panel empties, chooses or deletes.
#include "pelorn/entrainement/fenetres/confirmation_options.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <optional>

#include "pelorn/entrainement/changement_options.h"
#include "pelorn/entrainement/fenetres/attente.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"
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
using plateforme::qt::DepuisCp1252;

TEcran::OKDlgEcarte::OKDlgEcarte(TOKDlg* d) : dlg(d), visible(d != nullptr && d->isVisible()) {
    if (visible) dlg->hide();
}

TEcran::OKDlgEcarte::~OKDlgEcarte() {
    if (visible && reprend) dlg->show();
}

TOKDlg::TOKDlg(TEcran* ecran)
    : QWidget(ecran, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      ecran_(ecran) {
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
    connect(OKBtn, &QPushButton::clicked, ecran, &TEcran::OKDlgValide);
    connect(CancelBtn, &QPushButton::clicked, ecran, &TEcran::OKDlgAnnule);
    // Of the size of its texts: the window manager gives it no maximise button.
    v->setSizeConstraint(QLayout::SetFixedSize);
}

void TOKDlg::closeEvent(QCloseEvent* e) {
    // Closed while the choice is open: the options go back as "Annuler" puts them.
    if (isVisible()) ecran_->OKDlgAnnule();
    e->accept();
}

void TOKDlg::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        ecran_->OKDlgAnnule();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TEcran::ModifieOption(const std::function<void(BlocParametres&)>& ecrit) {
    // The block as the start leaves it once its list of draws is in place.
    if (!ChargeListe()) return;
    if (changement_.Ouvert()) changement_.Modifie(*cycle_, Contexte(), gestionAutoRates_, {}, ecrit);
    else OuvreChangement(ecrit);
    OptionChangee();
}

void TEcran::OptionChangee() {
    if (!ChargeListe()) return;
    // The list captions count the draws of the lengths and source now chosen.
    jeu_->AfficheBase();
    // The new list is counted for the dialog; it is made only on OK.
    const ResultatPreparation r = ChangementOptions::Compte(Contexte(), gestionAutoRates_);
    okDlg_->Compte->setText(QString::fromStdString(TexteTiragesPossibles(r.compte)));
    okDlg_->show();
    okDlg_->raise();
}

void TEcran::OKDlgValide() {
    if (!ChargeListe()) return;
    // Hidden first: the messages and the further-options dialog would open under it.
    okDlg_->hide();
    if (!PreparationConfirmee()) return;
    std::optional<TAttenteTirages> attente(std::in_place, this);
    const ResultatPreparation r = changement_.Valide(Contexte(), gestionAutoRates_);
    attente.reset();
    for (const MessagePreparation& m : r.messages)
        if (m.avertissement) {
            Avertit(QString::fromUtf8(m.texte));
        } else {
            plateforme::qt::AfficheMessage(this, QString::fromUtf8(m.texte));
        }
    cycle_->NouvelleListe();
    setWindowTitle(TitreSession());
    jeu_->RemplitOptions();
    jeu_->RafraichitOngletJeu(false);
    // A list made to its end: the next key press asks for its first draw.
    if (r.listeRenouvelee && jeu_->SuivantPossible()) jeu_->DonneFocus();
}

void TEcran::OKDlgAnnule() {
    okDlg_->hide();
    changement_.Annule(parametres_->bloc);
    // The options, the list captions and counters, the live score and the title as they were.
    setWindowTitle(TitreSession());
    jeu_->RemplitOptions();
    score_.AfficheScore(parametres_->bloc);
    jeu_->Synchronise();
    repaint();
}

void TEcran::VideFichier(ListeSauvee& liste, const char* legende) {
    const OKDlgEcarte ecarte(okDlg_);
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, parametres_->bloc.Octet(champ::Silence) != 0);
    if (plateforme::qt::BoiteMessage(this, QString::fromUtf8("Confirmez-vous la suppression D\xC3\x89" "FINITIVE de ce fichier ?"),
                                     QString::fromUtf8(legende), plateforme::qt::IconeMessage::Question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    liste.Vide();
    jeu_->AfficheCompteurs();
}

void TEcran::SBFavoriClick() { VideFichier(listes_->favoris, "Suppression du fichier des tirages favoris"); }

void TEcran::SBRateClick() { VideFichier(listes_->rates, "Suppression du fichier des tirages rat\xC3\xA9s"); }

void TEcran::SBTrouveClick() { VideFichier(listes_->trouves, "Suppression du fichier des tirages trouv\xC3\xA9s"); }

// The button hinted "Supprime un fichier personnel" deletes a personal file of the personal
// folder, chosen in a list, after confirmation; the saved lists are left alone.
void TEcran::SBSupPersoClick() {
    const OKDlgEcarte ecarte(okDlg_);
    const std::vector<FichierPerso> fichiers = ListeFichiersPerso(reglages_.repertoirePerso);
    if (fichiers.empty()) {
        plateforme::qt::AfficheMessage(this, QString::fromUtf8("Aucun fichier personnel dans le r\xC3\xA9pertoire ") +
                                                 DepuisCp1252(reglages_.repertoirePerso));
        return;
    }
    QStringList noms;
    for (const FichierPerso& f : fichiers) noms << QString::fromStdString(std::filesystem::path(f.chemin).filename().string());
    QInputDialog choix(this);
    choix.setObjectName(QStringLiteral("ChoixSupPerso"));
    choix.setWindowTitle(QStringLiteral("Suppression d'un fichier personnel"));
    choix.setLabelText(QString::fromUtf8("Fichier personnel \xC3\xA0 supprimer :"));
    choix.setComboBoxItems(noms);
    if (choix.exec() != QDialog::Accepted) return;
    const std::string nom = choix.textValue().toStdString();
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, parametres_->bloc.Octet(champ::Silence) != 0);
    if (plateforme::qt::BoiteMessage(this, QString::fromUtf8("Confirmez-vous la suppression D\xC3\x89" "FINITIVE de ce fichier ?"),
                                     QStringLiteral("Suppression d'un fichier personnel"),
                                     plateforme::qt::IconeMessage::Question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) != QMessageBox::Yes)
        return;
    std::string erreur;
    if (!SupprimeFichierPerso(reglages_.repertoirePerso, nom, erreur)) {
        plateforme::qt::AfficheMessage(this, QString::fromUtf8(erreur));
        return;
    }
    // The chosen personal file is gone: its draws go with it.
    if (std::filesystem::path(reglages_.fichierPerso).filename() == nom) {
        reglages_.fichierPerso.clear();
        listes_->perso.clear();
        listes_->compteursPerso = {};
    }
}

void TEcran::SBPersoClick() {
    if (!ChargeListe()) return;
    // Choosing a personal file is an option change: the confirmation window comes up first.
    if (!changement_.Ouvert()) ModifieOption({});
    repaint();
    TFichiersPerso ouvre(this, reglages_.repertoirePerso, parametres_->bloc.Octet(champ::Silence) != 0);
    {
        const OKDlgEcarte ecarte(okDlg_);
        ouvre.exec();
    }
    reglages_.repertoirePerso = ouvre.Repertoire();
    if (ouvre.FichierChoisi() && ouvre.FichierPerso().size() > 2) {
        reglages_.fichierPerso = ouvre.FichierPerso();
        listes_->ChargeFichierPerso(reglages_.fichierPerso);
        jeu_->RemplitFiltres();
        jeu_->AfficheBase();
        OptionChangee();
    }
}

void TEcran::CompleteOKDlg() {
    okDlg_->OKBtn->setText(QStringLiteral("OUI"));
    if (auto* texte = okDlg_->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly); texte != nullptr && texte != okDlg_->Compte)
        texte->setText(QString::fromUtf8(
            "Modifiez toutes les options de votre choix,\npuis confirmez en cliquant sur \xC2\xABOUI\xC2\xBB\n\n"
            "Pelorn pr\xC3\xA9parera (et comptera) la liste des tirages possibles.\n"
            "Elle sera enregistr\xC3\xA9" "e dans le r\xC3\xA9pertoire \xC2\xABTrivo\xC2\xBB de Kalimbor\n"
            "sous le nom \xC2\xABTirages \xC3\xA0 chercher.txt\xC2\xBB\n"
            "Chaque tirage recherch\xC3\xA9 sera ensuite retir\xC3\xA9 de cette liste."));
}

// The first change of options: the draw in course and the session end, the run's draws are
// merged by the source played and everything is saved (ChangementOptions::Modifie), under the
// saving window; then the change. "Annuler" puts the options back, not the ended session.
void TEcran::OuvreChangement(const std::function<void(BlocParametres&)>& change) {
    const bool rates = parametres_->bloc.Octet(champ::Source) == static_cast<uint8_t>(SourceTirages::Rates) && gestionAutoRates_;
    QLabel sauve(QString::fromUtf8(rates ? "Mise \xC3\xA0 jour des rat\xC3\xA9s" : "Sauvegarde en cours"), this,
                 Qt::FramelessWindowHint | Qt::Window);
    sauve.setObjectName(QStringLiteral("Sauve"));
    sauve.setAlignment(Qt::AlignCenter);
    sauve.resize(260, 90);
    ChangementOptions::Ecritures ecritures;
    ecritures.reglages = [this] { EcritReglages(fichierIni_, reglages_); };
    ecritures.avantFusion = [&sauve] { sauve.show(); };
    ecritures.apresFusion = [&sauve] { sauve.setText(QStringLiteral("Sauvegarde en cours")); };
    changement_.Modifie(*cycle_, Contexte(), gestionAutoRates_, ecritures, change);
    jeu_->Synchronise();
    // The session is over and the list about to change: no counter holds.
    jeu_->CompteursEnAttente();
    // Centred on the main window, its bottom edge on the top of the options panel.
    okDlg_->adjustSize();
    const int haut = jeu_->HautOptionsGlobal();
    okDlg_->move(frameGeometry().x() + (frameGeometry().width() - okDlg_->frameGeometry().width()) / 2,
                 std::max(haut - okDlg_->frameGeometry().height(), 0));
}

bool TEcran::PreparationConfirmee() {
    BlocParametres& b = parametres_->bloc;
    if (b.Octet(champ::Source) == static_cast<uint8_t>(SourceTirages::Perso) && reglages_.fichierPerso.size() < 2) {
        Avertit(QString::fromUtf8("Vous devez d'abord choisir un fichier personnel !"));
        OKDlgAnnule();
        return false;
    }
    const QuestionsOKDeb q = QuestionsAvantPreparation(b);
    if (!q.binome) b.FixeOctet(champ::OrdreAlpha, 1);
    OuvreOKDeb(q);
    return true;
}

void TEcran::OuvreOKDeb(const QuestionsOKDeb& q) {
    if (q.Aucune()) return;
    BlocParametres& b = parametres_->bloc;
    auto compte = [this](uint8_t base) {
        parametres_->bloc.FixeOctet(champ::Base, base);
        const TAttenteTirages attente(this);
        return ChangementOptions::Compte(Contexte(), gestionAutoRates_).compte;
    };
    TOKDeb d(this, q, b, gestionAutoRates_, compte);
    d.exec();
    if (q.base) b.FixeOctet(champ::Base, d.Base());
    if (q.binome) b.FixeOctet(champ::OrdreAlpha, d.OrdreAlpha());
    if (q.rates) gestionAutoRates_ = d.GestionAutoRates();
}
