// The quick tab of the main window: the word, the seven buttons and their roles, the answers'
// panel and count.
#include "ormaquine/recherche/fenetres/onglet_rapide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <optional>

#include "ormaquine/recherche/fenetres/nommes.h"
#include "ormaquine/evaluation/recherche.h"
#include "ormaquine/listes/dico.h"
#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/fenetres/onglet_expert.h"
#include "ormaquine/recherche/fenetres/libelle_ligne.h"
#include "ormaquine/recherche/fichiers_requete.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_provisoire.h"
#include "plateforme/qt/textes.h"

namespace rech = ormaquine::recherche;
using ormaquine::fenetres::Nomme;
using ormaquine::fenetres::U;
using plateforme::qt::DepuisCp1252;
using plateforme::qt::VersCp1252;

namespace {

const char* kNomsBoutons[rech::kNbBoutonsRapides] = {
    "BoutonRapideAnagrammes", "BoutonRapideBenjamins", "BoutonRapideRallongesAvant", "BoutonRapideRallongesArriere",
    "BoutonRapidePlus1Lettre", "BoutonRapidePlusNLettres", "BoutonRapideMotLePlusLong"};
const char* kLegendesBoutons[rech::kNbBoutonsRapides] = {"Anagrammes",      "Benjamins",        "Rallonges Avant",
                                                       "Rallonges Arrière", "+ 1 lettre", "+ N lettres",
                                                       "Mot le plus long"};

}  // namespace

TOngletRapide::TOngletRapide(CommandesRapide& commandes) : commandes_(commandes) { setObjectName("OngletRapide"); }

// Built once the tab is in the window, so that each control takes the window's font at once.
void TOngletRapide::Construit() {
    if (EditRapideMot != nullptr) return;
    QWidget* onglet = this;
    auto* v = new QVBoxLayout(onglet);
    auto* groupe = Nomme(new QGroupBox(U("Recherche rapide :"), onglet), "GroupBoxRapide");
    v->addWidget(groupe);
    auto* g = new QGridLayout(groupe);
    // Each control is created in its group, so that it takes the window's font at once.
    g->addWidget(Nomme(new QLabel(U("Dictionnaire :"), groupe), "LabelDicoRapide"), 0, 0);
    ComboRapideSrc = Nomme(new QComboBox(groupe), "ComboRapideSrc");
    ComboRapideSrc->setToolTip(U("Sélectionnez un dictionnaire"));
    for (int i = 0; i < rech::kNbSourcesRapides; ++i)
        ComboRapideSrc->addItem(QString::fromUtf8(rech::LibelleSourceCombo(i).data(), static_cast<qsizetype>(rech::LibelleSourceCombo(i).size())));
    g->addWidget(ComboRapideSrc, 0, 1);
    g->addWidget(Nomme(new QLabel(U("Mot ou Tirage :"), groupe), "LabelMotOuTirage"), 1, 0);
    // The text fields would lay out their empty text in the application's default font while
    // they are built: the window's font stands in for it (see police_provisoire.h).
    std::optional<plateforme::qt::PoliceProvisoire> policeProvisoire(std::in_place, window()->font());
    EditRapideMot = Nomme(new QLineEdit(groupe), "EditRapideMot");
    QFont grand = EditRapideMot->font();
    grand.setBold(true);
    grand.setPixelSize(20);
    EditRapideMot->setFont(grand);
    connect(EditRapideMot, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString m = t.toUpper();
        if (m != t) {
            const int c = EditRapideMot->cursorPosition();
            EditRapideMot->setText(m);
            EditRapideMot->setCursorPosition(c);
        }
    });
    g->addWidget(EditRapideMot, 1, 1);
    auto* cliquez = Nomme(new QLabel(U("Cliquez sur l'un des boutons ci-dessous :"), groupe), "LabelCliquez");
    QFont gras = cliquez->font();
    gras.setBold(true);
    cliquez->setFont(gras);
    g->addWidget(cliquez, 2, 0, 1, 2);
    auto* boutons = new QGridLayout;
    for (int i = 0; i < rech::kNbBoutonsRapides; ++i) {
        auto* b = Nomme(new QPushButton(U(kLegendesBoutons[i]), groupe), kNomsBoutons[i]);
        b->setMinimumHeight(i >= 5 ? 48 : 30);
        BoutonsRapides[static_cast<size_t>(i)] = b;
        boutons->addWidget(b, i < 4 ? i : i - 4, i < 4 ? 0 : 1);
        connect(b, &QPushButton::clicked, this, [this, i] { BoutonRapideClick(i); });
    }
    g->addLayout(boutons, 3, 0, 1, 2);
    CheckBoxRapideEntree = Nomme(new QCheckBox(U("Ne chercher que les entrées"), groupe), "CheckBoxRapideEntree");
    g->addWidget(CheckBoxRapideEntree, 4, 0, 1, 2);
    RichEditRoleBouton = Nomme(new QTextEdit(groupe), "RichEditRoleBouton");
    RichEditRoleBouton->setReadOnly(true);
    RichEditRoleBouton->setFocusPolicy(Qt::NoFocus);
    g->addWidget(RichEditRoleBouton, 5, 0, 1, 2);
    LabelNbReponsesRapide = Nomme(new LibelleLigne(U("Réponses :"), groupe), "LabelNbReponsesRapide");
    g->addWidget(LabelNbReponsesRapide, 0, 2);
    // Empty until a first search: it takes its fixed font with the other tabs, after the first
    // frame (ConstruitOngletsCaches).
    MemoRapide = Nomme(new TPanneauRapide(groupe), "MemoRapide");
    g->addWidget(MemoRapide, 1, 2, 5, 1);
    policeProvisoire.reset();
    g->setColumnStretch(2, 1);
    g->setRowStretch(5, 1);
}

void TOngletRapide::AfficheRoleBouton(int index) {
    if (index < 0 || index >= rech::kNbBoutonsRapides) index = 0;
    IndexBoutonRapide = index;
    // The highlighted button: its caption bold and blue, and it is the default button (Enter).
    for (int i = 0; i < rech::kNbBoutonsRapides; ++i) {
        QPushButton* b = BoutonsRapides[static_cast<size_t>(i)];
        QFont f = b->font();
        f.setBold(i == index);
        b->setFont(f);
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, i == index ? QColor(0, 0, 255) : QColor(0, 0, 0));
        b->setPalette(p);
        b->setDefault(i == index);
    }
    // The role's text is laid out at the width of its box, which has none before the window's
    // first showing: it is written then (PreparePremiereImage), laid out once.
    if (!window()->isVisible()) {
        texteRoleEnAttente_ = true;
        return;
    }
    EcritTexteRole();
}

void TOngletRapide::EcritTexteRole() {
    texteRoleEnAttente_ = false;
    RichEditRoleBouton->clear();
    QTextCursor c(RichEditRoleBouton->document());
    // One edit: the text is laid out once, not after each of its pieces.
    c.beginEditBlock();
    bool premiere = true;
    for (const rech::LigneRole& l : rech::TexteRoleBouton(static_cast<rech::BoutonRapide>(IndexBoutonRapide))) {
        QTextCharFormat f;
        f.setFontWeight(l.style == rech::StyleRole::Gras || l.style == rech::StyleRole::GrasItalique ? QFont::Bold
                                                                                                 : QFont::Normal);
        f.setFontItalic(l.style == rech::StyleRole::Italique || l.style == rech::StyleRole::GrasItalique);
        if (!premiere) c.insertBlock();
        premiere = false;
        c.insertText(QString::fromUtf8(l.texte.data(), static_cast<qsizetype>(l.texte.size())), f);
    }
    c.endEditBlock();
    RichEditRoleBouton->moveCursor(QTextCursor::Start);
}

// show() sends its show event before the window's map request leaves for the display: the
// text laid out here, after show(), overlaps the window manager's work instead of preceding it.
void TOngletRapide::PreparePremiereImage() {
    if (texteRoleEnAttente_) EcritTexteRole();
}

void TOngletRapide::BoutonRapideClick(int index) {
    AfficheRoleBouton(index);
    const QString saisie = EditRapideMot->text();
    if (saisie.size() < 2 || RechercheRapideEnCours) return;
    // Typed keys are filtered, but a paste by the mouse can bring a character the search cannot
    // read: said, nothing runs.
    if (const std::string refus = rech::RefusChampRequete("Mot ou Tirage", plateforme::qt::Utf8Fidele(saisie)); !refus.empty()) {
        plateforme::qt::BoiteMessage(window(), QString::fromStdString(refus), U("Lancement impossible"),
                                     plateforme::qt::IconeMessage::Avertissement);
        return;
    }
    RechercheRapideEnCours = true;
    const rech::SaisieRapide s{ComboRapideSrc->currentIndex(), VersCp1252(saisie.toUpper()), CheckBoxRapideEntree->isChecked()};
    const std::string texte = rech::TexteRequeteRapide(static_cast<rech::BoutonRapide>(index), s, commandes_.ReglagesCourants());
    // The search form's dictionary follows (no selection for "Fichier texte"), silently.
    if (!texte.empty()) commandes_.LanceRequeteRapide(texte, ComboRapideSrc->currentIndex());
    RechercheRapideEnCours = false;
}

bool TOngletRapide::ToucheDuMot(QKeyEvent* k) {
    if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) {
        AfficheRoleBouton(rech::BoutonSuivant(IndexBoutonRapide, k->key() == Qt::Key_Down ? 1 : -1));
        return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        BoutonRapideClick(IndexBoutonRapide);
        return true;
    }
    // A typed character outside the field's set (the clipboard's control characters included)
    // is discarded; keys without a character pass.
    const QString t = k->text();
    if (t.size() == 1) {
        const std::string c = VersCp1252(t);
        if (c.size() != 1 || !rech::CaractereRapideAccepte(c[0])) return true;
    }
    return false;
}

bool TOngletRapide::AppuiDemande() const {
    return RechercheRapideEnCours && rech::BoutonAvecAppui(static_cast<rech::BoutonRapide>(IndexBoutonRapide));
}

void TOngletRapide::AchevePanneau() { MemoRapide->setFont(PoliceFixe()); }

void TOngletRapide::SourceSuivie(int source) { ComboRapideSrc->setCurrentIndex(source); }

void TOngletRapide::ReglagesAppliques(const rech::ReglagesOrmaquine& r) {
    BoutonsRapides[5]->setText(QString::fromStdString(rech::LegendePlusNLettres(r)));
    BoutonsRapides[6]->setText(QString::fromStdString(rech::LegendeMotLePlusLong(r)));
}

void TOngletRapide::AvantRequete(bool suivie) {
    // The run's label and lines name the button and the word of its start: a button pressed or
    // a word typed while it runs does not rename its answers.
    boutonDuLancement_ = IndexBoutonRapide;
    motDuLancement_ = EditRapideMot->text().toUpper();
    // A run from the form leaves the quick panel as it is, over rows and lists the run replaces.
    if (!suivie) MemoRapide->Fige();
}

void TOngletRapide::AfficheCompte(const QString& compte) {
    MemoRapide->Vide();
    LabelNbReponsesRapide->setText(compte);
}

void TOngletRapide::AfficheReponses(size_t n, bool annulee, bool appui, const rech::Reponses& reponses,
                                    const std::vector<int32_t>& ordre, ormaquine::Recherche* recherche) {
    const auto bouton = static_cast<rech::BoutonRapide>(boutonDuLancement_);
    if (!annulee) {
        const std::string profondeur = rech::TexteProfondeur(bouton, commandes_.ReglagesCourants());
        LabelNbReponsesRapide->setText(
            QString::fromStdString(rech::TexteReponsesRapides(bouton, motDuLancement_.toStdString(), n, profondeur)));
    }
    // The lines are made as the panel draws them, from this run's rows and lists: a run that
    // leaves the panel as it is makes them all first (AvantRequete). The "+ = " lines only for
    // the run of a button that gives support letters.
    MemoRapide->FixeLignes(rech::LignesRapides(appui ? bouton : rech::BoutonRapide::Anagrammes, reponses, ordre,
                                             [recherche](int32_t ligne, ormaquine::AccentsMot& accents) {
        ormaquine::Dico* dico = recherche->DicoCourant();
        const auto& numeros = recherche->NumerosReponses();
        if (dico == nullptr || ligne < 0 || static_cast<size_t>(ligne) >= numeros.size()) return false;
        return dico->LitAccents(numeros[static_cast<size_t>(ligne)], accents);
    }));
}
