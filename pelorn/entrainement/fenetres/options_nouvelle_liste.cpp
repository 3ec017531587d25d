#include "pelorn/entrainement/fenetres/options_nouvelle_liste.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "pelorn/entrainement/fenetres/attente.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"
#include "pelorn/entrainement/changement_options.h"
#include "pelorn/entrainement/reglages.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

namespace {

QRadioButton* Radio(QVBoxLayout* v, const char* nom, const char* texte, bool coche) {
    auto* b = new QRadioButton(QString::fromUtf8(texte));
    b->setObjectName(QString::fromUtf8(nom));
    b->setChecked(coche);
    v->addWidget(b);
    return b;
}

QGroupBox* Groupe(QVBoxLayout* v, const char* nom, const char* titre, std::initializer_list<const char*> lignes, QVBoxLayout*& dedans) {
    auto* g = new QGroupBox(QString::fromUtf8(titre));
    g->setObjectName(QString::fromUtf8(nom));
    dedans = new QVBoxLayout(g);
    for (const char* l : lignes) dedans->addWidget(new QLabel(QString::fromUtf8(l)));
    v->addWidget(g);
    return g;
}

}  // namespace

TOKDeb::TOKDeb(QWidget* parent, const QuestionsOKDeb& q, const BlocParametres& b, bool gestionAutoRates,
               std::function<int32_t(uint8_t)> compte)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), compte_(std::move(compte)) {
    setObjectName(QStringLiteral("OKDeb"));
    setWindowTitle(QString::fromUtf8("Options suppl\xC3\xA9mentaires relatives \xC3\xA0 certains de vos choix"));
    auto* v = new QVBoxLayout(this);
    QVBoxLayout* g = nullptr;
    int hauteur = 100;
    const bool perso = b.Octet(champ::Source) == static_cast<uint8_t>(SourceTirages::Perso);
    auto* base = Groupe(v, "GroupBase", "Choix de la base de recherche", {}, g);
    if (perso) {
        g->addWidget(new QLabel(QString::fromUtf8("Un fichier PERSONNEL peut contenir des MOTS et/ou des TIRAGES.")));
        g->addWidget(new QLabel(QString::fromUtf8("Cependant, Pelorn consid\xC3\xA8re toutes les entr\xC3\xA9" "es comme des TIRAGES")));
    } else {
        g->addWidget(new QLabel(QString::fromUtf8(" Le fichier que vous avez choisi contient des TIRAGES.")));
    }
    g->addWidget(new QLabel(QString::fromUtf8("Souhaitez-vous que Pelorn recherche les solutions avec ou sans les conjugaisons ?")));
    RBComplet = Radio(g, "RBComplet", "Recherches dans le fichier complet.", b.Octet(champ::Base) == 0);
    RBReduit = Radio(g, "RBReduit", "Recherches dans le fichier r\xC3\xA9" "duit (sans les conjugaisons).", b.Octet(champ::Base) != 0);
    base->setVisible(q.base);
    if (q.base) hauteur += base->sizeHint().height();
    auto* binome = Groupe(v, "GroupBinome", "Bin\xC3\xB4me ?",
                          {"Vous avez choisi des tirages avec 2 solutions.", "Sous quelle forme voulez-vous les chercher ?"}, g);
    RBAlpha = Radio(g, "RBAlpha", "Ordre alphab\xC3\xA9tique classique (ACEELNOR)", b.Octet(champ::OrdreAlpha) != 0);
    RBAna = Radio(g, "RBAna", "Anagramme de ( OLECRANE pour trouver LECANORE )", b.Octet(champ::OrdreAlpha) == 0);
    binome->setVisible(q.binome);
    if (q.binome) hauteur += binome->sizeHint().height();
    auto* rates = Groupe(v, "GroupRates", "Fichier des tirages rat\xC3\xA9s",
                         {"Souhaitez-vous que Pelorn supprime les tirages trouv\xC3\xA9s et les bascule",
                          "automatiquement dans le fichier des tirages trouv\xC3\xA9s ?"},
                         g);
    RBOui = Radio(g, "RBOui", "OUI : gestion automatique.", gestionAutoRates);
    RBNon = Radio(g, "RBNon", "NON ", !gestionAutoRates);
    rates->setVisible(q.rates);
    if (q.rates) hauteur += rates->sizeHint().height();
    auto* bas = new QHBoxLayout;
    SBCompte = new QPushButton(QStringLiteral("Compter les tirages possibles"));
    SBCompte->setObjectName(QStringLiteral("SBCompte"));
    SBCompte->setVisible(q.base);
    LabTrouves = new QLabel(QString::fromUtf8("Tirages trouv\xC3\xA9s :"));
    LabTrouves->setObjectName(QStringLiteral("LabTrouves"));
    LabTrouves->hide();
    TextNb = new QLabel(QStringLiteral(" "));
    TextNb->setObjectName(QStringLiteral("TextNb"));
    TextNb->hide();
    SBFerme = new QPushButton(QStringLiteral("OUI (valide et ferme)"));
    SBFerme->setObjectName(QStringLiteral("SBFerme"));
    for (QWidget* w : std::initializer_list<QWidget*>{SBCompte, LabTrouves, TextNb}) bas->addWidget(w);
    bas->addStretch();
    bas->addWidget(SBFerme);
    v->addLayout(bas);
    connect(SBFerme, &QPushButton::clicked, this, &TOKDeb::SBFermeClick);
    connect(SBCompte, &QPushButton::clicked, this, &TOKDeb::SBCompteClick);
    connect(RBComplet, &QRadioButton::clicked, this, &TOKDeb::RBCompletClick);
    connect(RBReduit, &QRadioButton::clicked, this, &TOKDeb::RBReduitClick);
    resize(std::max(sizeHint().width(), 560), std::max(hauteur, sizeHint().height()));
}

uint8_t TOKDeb::Base() const { return RBReduit->isChecked() ? 1 : 0; }
bool TOKDeb::OrdreAlpha() const { return RBAlpha->isChecked(); }
bool TOKDeb::GestionAutoRates() const { return RBOui->isChecked(); }

void TOKDeb::SBFermeClick() { accept(); }

void TOKDeb::SBCompteClick() {
    const int32_t n = compte_ ? compte_(Base()) : 0;
    LabTrouves->show();
    TextNb->setText(QString::number(n));
    TextNb->show();
}

void TOKDeb::RBCompletClick() { TextNb->setText(QStringLiteral(" ")); }
void TOKDeb::RBReduitClick() { TextNb->setText(QStringLiteral(" ")); }

void TOKDeb::closeEvent(QCloseEvent* e) {
    // The close box and the window manager's close key validate the choices shown.
    setResult(QDialog::Accepted);
    QDialog::closeEvent(e);
}

// --- The main form's side: the confirmation window's texts, the checks and questions before a
// preparation.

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
