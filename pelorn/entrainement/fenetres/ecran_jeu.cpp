// The main window's side of the training tab: the next-draw command, the options changed and
// their confirmation window, the saved lists emptied, the personal files, the level and countdown.
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <tuple>

#include "pelorn/recherche/recherche.h"
#include "pelorn/entrainement/disposition.h"
#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "pelorn/entrainement/fenetres/ouvre.h"
#include "pelorn/entrainement/fichiers_perso.h"
#include "pelorn/entrainement/fenetres/attente.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/fenetres/onglet_recherche.h"
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"
#include "pelorn/entrainement/fenetres/prolongements_fenetre.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;
using plateforme::qt::DepuisCp1252;


void pelorn::RemplitArbre(QTreeWidget* t, const Arbre& a, bool deroule) {
    t->clear();
    QTreeWidgetItem* tete = nullptr;
    for (const NoeudArbre& n : a) {
        if (n.tete || tete == nullptr) tete = new QTreeWidgetItem(t, {DepuisCp1252(n.texte)});
        else new QTreeWidgetItem(tete, {DepuisCp1252(n.texte)});
    }
    if (deroule) t->expandAll();
}

void TEcran::ActionNewExecute() {
    // Asked before the rest of the start: the words and the draws come first.
    if (!ChargeListe()) return;
    const int onglet = Onglet->currentIndex();
    if (onglet == 1) {
        OngletRecherche().SBValideClick();
        return;
    }
    if (onglet != 0 || !jeu_->SuivantPossible()) return;
    if (okDlg_ != nullptr && okDlg_->isVisible()) {
        OKDlgValide();
        return;
    }
    jeu_->NouveauTirage();
}

// A new draw is in play: the definition strip and the prolongements of the last one go.
void TEcran::DebutTirage() {
    dernierSurvol_ = 255;
    if (ListDef != nullptr) ListDef->hide();
    IndicationParDefaut();
    prolongements_->Vide();
}

// Enter runs the next draw wherever the focus stands on the training tab, once the button
// "Chercher un nouveau tirage" is there; keys the focused control leaves come here.
void TEcran::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Onglet->currentIndex() == 0 && jeu_->SuivantPossible()) {
        ActionNewExecute();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// Both tabs share the roll state: the trees filled later follow it.
void TEcran::RouleListes(bool deroule) {
    jeu_->RouleArbres(deroule);
    // A research tab not built yet reads the roll state when it is.
    if (ongletRecherche_ != nullptr) ongletRecherche_->Roule(deroule);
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

void TEcran::ChangeNiveau(int niveau) {
    if (niveau < 0 || niveau >= kNbNiveaux || niveau == parametres_->bloc.Octet(champ::Niveau)) return;
    // A change of level ends the session at once: its record carries the old level.
    cycle_->FinSession();
    BlocParametres& b = parametres_->bloc;
    b.FixeOctet(champ::Niveau, static_cast<uint8_t>(niveau));
    score_.ChargeRecords(dossier_ + "/" + kFichierScores, b, reglages_.tempsNiveau);
    score_.AfficheScore(b);
    jeu_->Synchronise();
}

void TEcran::ChangeModeChrono() {
    // The session ends: its record, then the records of the mode's level again.
    cycle_->FinSession();
    score_.ChargeRecords(dossier_ + "/" + kFichierScores, parametres_->bloc, reglages_.tempsNiveau);
    jeu_->Synchronise();
}
