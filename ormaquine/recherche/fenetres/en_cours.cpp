#include "ormaquine/recherche/fenetres/en_cours.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/reponses.h"

#include <algorithm>

namespace {
// The run's colour ($FFC0C0: red 192, green 192, blue 255) and the form's own (money green).
const QColor kCouleurRecherche(192, 192, 255);
const QColor kCouleurFormulaire(192, 220, 192);
}  // namespace

TFenetreEnCours::TFenetreEnCours(QWidget* parent) : QDialog(parent) {
    setObjectName("FenetreEnCours");
    setWindowTitle(QString::fromUtf8("Recherche en cours ..."));
    setFixedSize(349, 177);
    setModal(false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kCouleurFormulaire);
    setPalette(p);

    etape_ = new QLabel(QString::fromUtf8("Recherche en cours, veuillez patienter ..."), this);
    etape_->setObjectName("LabelEtapeRecherche");
    QFont gras = etape_->font();
    gras.setBold(true);
    etape_->setFont(gras);
    etape_->setGeometry(10, 12, 329, 20);
    etape_->setAlignment(Qt::AlignCenter);
    barre_ = new QProgressBar(this);
    barre_->setObjectName("ProgressBar1");
    barre_->setGeometry(16, 42, 317, 20);
    barre_->setTextVisible(false);
    reponses_ = new QLabel("LabelNbReponses", this);
    reponses_->setObjectName("LabelNbReponses");
    reponses_->setGeometry(10, 72, 329, 40);
    reponses_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fermer_ = new QPushButton("Fermer", this);
    fermer_->setObjectName("BitBtnEnCoursFermer");
    fermer_->setGeometry(40, 130, 120, 30);
    afficher_ = new QPushButton("Afficher (F4)", this);
    afficher_->setObjectName("BitBtnEnCoursAfficher");
    afficher_->setGeometry(189, 130, 120, 30);
    fermer_->installEventFilter(this);
    afficher_->installEventFilter(this);
    connect(fermer_, &QPushButton::clicked, this, &TFenetreEnCours::BitBtnEnCoursFermerClick);
    connect(afficher_, &QPushButton::clicked, this, &TFenetreEnCours::BitBtnEnCoursAfficherClick);
}

void TFenetreEnCours::Ouvre() {
    dernierAvance_ = {};
    QPalette p = palette();
    p.setColor(QPalette::Window, kCouleurRecherche);
    setPalette(p);
    etape_->setText(QString::fromUtf8("Recherche en cours, veuillez patienter ..."));
    reponses_->setText(QString::fromUtf8("recherche en cours ..."));
    barre_->setRange(0, 1);
    barre_->setValue(0);
}

bool TFenetreEnCours::AfficherListe() const { return !Operations || !Operations().compteSeul; }

bool TFenetreEnCours::ExportEnCours() const {
    return Operations && Operations().enCours == ormaquine::recherche::Operation::Export;
}

void TFenetreEnCours::showEvent(QShowEvent* e) {
    afficher_->setEnabled(false);
    QDialog::showEvent(e);
}

void TFenetreEnCours::Etape(ormaquine::EtapeRecherche etape, const ormaquine::Recherche& recherche) {
    using E = ormaquine::EtapeRecherche;
    // The run this window follows, from its first step on: its reading, its load of the lists and
    // its sort are part of it as much as its word tests.
    recherche_ = const_cast<ormaquine::Recherche*>(&recherche);
    switch (etape) {
        case E::Initialisation: etape_->setText(QString::fromUtf8("Initialisation de la recherche ...")); break;
        case E::AnalyseSyntaxique: etape_->setText(QString::fromUtf8("Analyse syntaxique en cours ...")); break;
        case E::ChargementDictionnaire:
            etape_->setText(QString::fromUtf8("Chargement du dictionnaire ..."));
            reponses_->setText(QString::fromUtf8("Veuillez patienter"));
            break;
        case E::PreparationCriteres: reponses_->setText(QString::fromUtf8("Initialisation de la recherche ...")); break;
        case E::Recherche:
            AfficheEtat(recherche);
            break;
        case E::Tri:
            etape_->setText(QString::fromUtf8("Tri des réponses en cours ..."));
            afficher_->setEnabled(false);
            break;
        case E::Terminee:
            barre_->setValue(barre_->maximum());
            AfficheEtat(recherche);
            break;
        case E::Abandon:
            // An error: the main window ends the run, which takes this window away, and tells it.
            break;
    }
    Centre();
    Pompe();
}

void TFenetreEnCours::Avance(ormaquine::Recherche& recherche, int32_t position, int32_t maximum) {
    recherche_ = &recherche;
    // The progress is shown, and the player's clicks let through, every 40 ms at most besides
    // the first and the last step of a pass: a window redrawn at each hundredth of a pass costs a
    // heavy run a tenth of its time.
    const auto maintenant = std::chrono::steady_clock::now();
    if (position > 0 && position < maximum && maintenant - dernierAvance_ < std::chrono::milliseconds(40)) return;
    dernierAvance_ = maintenant;
    if (maximum > 0) {
        barre_->setRange(0, maximum);
        barre_->setValue(std::min(position, maximum));
    }
    AfficheEtat(recherche);
    Pompe();
}

void TFenetreEnCours::AfficheEtat(const ormaquine::Recherche& r) {
    etape_->setText(QString::fromStdString(ormaquine::TexteEtatRecherche(r)));
    if (!r.RechercheEnCours()) afficher_->setEnabled(true);
    reponses_->setText(QString::fromStdString(ormaquine::TexteReponsesRecherche(r)));
    Centre();
}

void TFenetreEnCours::AfficheEtatExport(int32_t ecrites, size_t nbReponses) {
    etape_->setText(QString::fromUtf8("Export en cours, veuillez patienter ..."));
    // The bar follows the rows written, out of those the save can write.
    const int total = static_cast<int>(std::min<size_t>(nbReponses, ormaquine::recherche::kLignesGrilleMax));
    barre_->setRange(0, std::max(1, total));
    barre_->setValue(std::clamp(ecrites, 0, std::max(1, total)));
    reponses_->setText(QString::fromStdString(ormaquine::recherche::TexteExportEnCours(ecrites, nbReponses)));
    Centre();
    Pompe();
}

void TFenetreEnCours::Centre() {
    for (QLabel* l : {etape_, reponses_}) {
        l->adjustSize();
        l->move((width() - l->width()) / 2, l->y());
    }
}

// The run keeps the window alive by letting the pending events through here.
void TFenetreEnCours::Pompe() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TFenetreEnCours::closeEvent(QCloseEvent* e) {
    // Every close goes through the main window's operations: a run or a save asked to stop (the
    // run decides whether it can still stop, not once its words are tested), a count closed.
    e->accept();
    if (SurFermeture) SurFermeture();
    else hide();
}

bool TFenetreEnCours::Occupe() const { return (recherche_ != nullptr && recherche_->ExecutionEnCours()) || ExportEnCours(); }

// Enter, the key that starts a search, pressed again while one runs (from the reading of its text
// and the load of its lists to its sort): the window has the keyboard, on its "Fermer", which
// Enter would press. Only a deliberate close (a click, the space bar on the button, the close box)
// stops a run or a save.
bool TFenetreEnCours::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && Occupe()) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFenetreEnCours::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (!Occupe()) close();
        e->accept();
        return;
    }
    if (Occupe() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        return;
    }
    // The main menu's F4 and F5, pressed while this window has the keyboard: F4 asks for the
    // list (this search's and the next ones') and shows it; F5 asks for counts only.
    if (e->key() == Qt::Key_F4 || e->key() == Qt::Key_F5) {
        const bool liste = e->key() == Qt::Key_F4;
        if (SurListe) SurListe(liste);
        if (liste) BitBtnEnCoursAfficherClick();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFenetreEnCours::BitBtnEnCoursFermerClick() { close(); }

void TFenetreEnCours::BitBtnEnCoursAfficherClick() {
    // Not while a run or a workbook save works: closing this window would stop it, and the save
    // would leave a workbook of the rows written so far, which nobody asked to stop.
    if (Occupe() || !ReponsesPresentes || !ReponsesPresentes()) return;
    close();
    if (SurAfficher) SurAfficher();
}
