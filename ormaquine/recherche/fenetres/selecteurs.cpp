/*
 * Runs a modal dialog of check boxes that edits one selector, with captions and object names
 * chosen by the selector's kind. Each user action is passed to the selector at once, and
 * Rafraichit copies the selector's state back into the controls, so the selector is the reference
 * and the widgets only mirror it. The flag miseAJour_ keeps that copy from being taken for user
 * input. Opening has to go through Ouvre, which saves the state that reject later restores.
 */
#include "ormaquine/recherche/fenetres/selecteurs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "plateforme/qt/messages.h"

namespace rech = ormaquine::recherche;


namespace {

struct Forme {
    const char* nom;
    const char* titre;
    const char* invite;
    const char* groupe;
    const char* liste;
    const char* compte;
    int colonnes;
};

// The kind's numeric value is the row number, so the rows must stay in the order of the
// GenreSelecteur values, and the value must lie between 0 and 3.
const Forme& FormeDe(rech::GenreSelecteur g) {
    static const Forme formes[4] = {
        {"FenetreRubriques", "Définitions - Rubriques", "Veuillez cocher les rubriques qui vous intéressent :",
         "Rubriques disponibles :", "CLB_Rubriques", "LabelNbRubriques", 2},
        {"FenetreNatures", "Définitions - Natures", "Veuillez cocher les natures qui vous intéressent :",
         "Natures disponibles :", "CLB_Natures", "LabelNbNatures", 2},
        {"FenetrePluriels", "Définitions - Pluriels", "Veuillez cocher les pluriels qui vous intéressent :",
         "Pluriels atypiques (autres que -S) :", "CLB_Pluriels", "LabelNbPluriels", 2},
        {"FenetreFeminins", "Définitions - Féminins", "Veuillez cocher les féminins qui vous intéressent :",
         "Féminins disponibles :", "CLB_Feminins", "LabelNbFeminins", 3},
    };
    return formes[static_cast<int>(g)];
}

// The length is passed along because a string_view need not end with a null character.
QString U(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

}  // namespace

TFenetreSelecteur::TFenetreSelecteur(rech::Selecteur& selecteur, QWidget* parent) : QDialog(parent), s_(selecteur) {
    const Forme& f = FormeDe(s_.Genre());
    setObjectName(f.nom);
    setWindowTitle(QString::fromUtf8(f.titre));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* invite = new QLabel(QString::fromUtf8(f.invite));
    QFont gras = invite->font();
    gras.setBold(true);
    invite->setFont(gras);
    v->addWidget(invite);
    auto* groupe = new QGroupBox(QString::fromUtf8(f.groupe));
    auto* vg = new QVBoxLayout(groupe);
    Liste = new QListWidget;
    Liste->setObjectName(f.liste);
    Liste->setFlow(QListView::TopToBottom);
    Liste->setWrapping(true);
    Liste->setResizeMode(QListView::Adjust);
    // The minimum width follows the number of columns: 2 give 360 pixels, 3 give 540.
    Liste->setMinimumSize(180 * f.colonnes, 360);
    // A row's position in the list is the index later given to Coche and ChangeCoche, so the items
    // must keep the order of ElementsSelecteur. They are filled in before itemChanged is
    // connected, so this first unchecking does not reach the selector.
    for (const rech::ElementSelecteur& e : rech::ElementsSelecteur(s_.Genre())) {
        auto* item = new QListWidgetItem(U(e.libelle), Liste);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    vg->addWidget(Liste);
    v->addWidget(groupe, 1);
    auto* cas = new QGridLayout;
    constexpr int kParLigne = 4;
    int k = 0;
    for (std::string_view libelle : rech::CasParticuliers(s_.Genre())) {
        auto* c = new QCheckBox(U(libelle));
        // Object names count from 1 while the grid and the selector count from 0: the fifth box is
        // CasParticulier5, at row 1, column 0, with index 4.
        c->setObjectName(QString("CasParticulier%1").arg(++k));
        Particuliers.push_back(c);
        cas->addWidget(c, (k - 1) / kParLigne, (k - 1) % kParLigne);
        const int i = k - 1;
        connect(c, &QCheckBox::toggled, this, [this, i](bool coche) {
            // toggled also fires when Rafraichit sets the box, and that must not be sent back to
            // the selector.
            if (miseAJour_) return;
            s_.ChangeParticulier(i, coche);
        });
    }
    if (s_.Genre() == rech::GenreSelecteur::Natures) {
        auto* tableau = new QHBoxLayout;
        tableau->addWidget(new QLabel(QString::fromUtf8("Tableau de conjug. n° ")));
        NumTableau = new QLineEdit;
        NumTableau->setObjectName("NumTableau");
        NumTableau->setMaximumWidth(60);
        tableau->addWidget(NumTableau);
        tableau->addStretch();
        // The division rounds up to the first free row: 4 boxes give row 1, 5 boxes give row 2.
        // The field then spans the full width.
        cas->addLayout(tableau, (k + kParLigne - 1) / kParLigne, 0, 1, kParLigne);
        // textEdited fires for typing only, not for setText, so this handler needs no miseAJour_
        // test.
        connect(NumTableau, &QLineEdit::textEdited, this, [this](const QString& t) { s_.ChangeNumTableau(t.toStdString()); });
    }
    v->addLayout(cas);
    LabelNb = new QLabel;
    LabelNb->setObjectName(f.compte);
    v->addWidget(LabelNb);
    auto* boutons = new QHBoxLayout;
    auto* enregistrer = new QPushButton(QString::fromUtf8("Enregistrer"));
    enregistrer->setObjectName("BoutonEnregistrer");
    auto* decocher = new QPushButton(QString::fromUtf8("Tout décocher"));
    decocher->setObjectName("BoutonToutDecocher");
    auto* annuler = new QPushButton(QString::fromUtf8("Annuler"));
    annuler->setObjectName("BoutonAnnuler");
    boutons->addWidget(enregistrer);
    boutons->addWidget(decocher);
    boutons->addStretch();
    boutons->addWidget(annuler);
    v->addLayout(boutons);
    connect(enregistrer, &QPushButton::clicked, this, [this] {
        // This is the selector's own Rafraichit, not the window's. Accepting does not pass through
        // reject, so the edits are kept.
        s_.Rafraichit();
        accept();
    });
    connect(decocher, &QPushButton::clicked, this, [this] {
        // Only the selector is cleared here, and the window's Rafraichit then unticks the boxes.
        // The state saved by Ouvre is not replaced, so Annuler can still go back to it.
        s_.ToutDecoche();
        Rafraichit();
    });
    connect(annuler, &QPushButton::clicked, this, &TFenetreSelecteur::reject);
    connect(Liste, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (miseAJour_) return;
        const int i = Liste->row(item);
        // A non-empty result is the text of a refusal, shown to the user as a warning.
        if (auto refus = s_.ChangeCoche(i, item->checkState() == Qt::Checked)) {
            plateforme::qt::BoiteMessage(this, QString::fromStdString(*refus), QString::fromUtf8("Attention"),
                                         plateforme::qt::IconeMessage::Avertissement);
        }
        // Needed after a refusal too: the click has already changed the item on screen, and this
        // puts back what the selector holds. It also updates the count label.
        Rafraichit();
    });
}

void TFenetreSelecteur::Rafraichit() {
    // setCheckState emits itemChanged, whose handler calls this method again; without the flag
    // each row updated here would re-enter it and write to the selector.
    miseAJour_ = true;
    for (int i = 0; i < Liste->count(); ++i) Liste->item(i)->setCheckState(s_.Coche(i) ? Qt::Checked : Qt::Unchecked);
    for (size_t i = 0; i < Particuliers.size(); ++i) Particuliers[i]->setChecked(s_.Particulier(static_cast<int>(i)));
    // The field is created for the Natures kind only.
    if (NumTableau != nullptr) NumTableau->setText(QString::fromStdString(s_.NumTableau()));
    LabelNb->setText(QString::fromStdString(s_.TexteCompte()));
    miseAJour_ = false;
}

void TFenetreSelecteur::Ouvre() {
    // Must come before any edit, since reject returns to this saved state. exec() then blocks
    // until the dialog closes.
    s_.Sauvegarde();
    Rafraichit();
    exec();
}

// Annuler, Escape and the close box all arrive here. The controls are refreshed after the restore
// so that they match the selector again before the dialog closes.
void TFenetreSelecteur::reject() {
    s_.Restaure();
    Rafraichit();
    QDialog::reject();
}
