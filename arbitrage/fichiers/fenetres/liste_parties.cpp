/*
 * Shows the saved games in a list with filters and a sort, from which one window opens a game and
 * the other deletes games. Scanne reads the folder into lignes_, RemplitListe derives affichees_
 * from it and makes a row for each line, and LigneSelectionnee leads from the selected row back to
 * its line. A filter button or a title click changes filtres_ and fills the list again without
 * reading the folder. TOuvre and TPurger put their own buttons in zoneBoutons_, and the two
 * functions at the end scan before showing the window.
 */
#include "arbitrage/fichiers/fenetres/liste_parties.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

#include "arbitrage/fichiers/chemins.h"
#include "arbitrage/fichiers/fenetres/dialogues_parties.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

using namespace zozodurad;
using namespace zozodurad::fichiers;

namespace {

// The form's widths; the date column a little wider for the platform's font.
constexpr int kLargeurs[kNbColonnesParties] = {155, 135, 90, 70, 110, 40, 25};
constexpr const char* kTitres[kNbColonnesParties] = {"Nom de la partie", "Date", "Type", "Style", "Base", "Top", "Cp"};
const char* const kMessageSelection = "Sélectionnez d'abord une partie en cliquant sur son NOM";

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& legende) {
    auto* b = new QPushButton(legende, parent);
    b->setObjectName(QString::fromLatin1(nom));
    // Push buttons in a QDialog are auto-default, so Enter pressed in the list could set one off,
    // a deletion included.
    b->setAutoDefault(false);
    return b;
}

void Colore(QWidget* w, uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, plateforme::qt::CouleurBGR(bgr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A radio group: (object name, caption, value); the first is checked.
QGroupBox* Groupe(QWidget* parent, const QString& titre, std::initializer_list<std::tuple<const char*, const char*, int>> boutons,
                  const std::function<void(int)>& choisi) {
    auto* g = new QGroupBox(titre, parent);
    auto* l = new QHBoxLayout(g);
    bool premier = true;
    for (const auto& [nom, legende, valeur] : boutons) {
        auto* r = new QRadioButton(QString::fromUtf8(legende), g);
        r->setObjectName(QString::fromLatin1(nom));
        // Checked before the connection, so building the group calls nothing: TListeParties makes
        // its groups before liste_, and RemplitListe would run on a tree that does not exist yet.
        // In return, filtres_ must already hold the first button's value when the window starts.
        r->setChecked(premier);
        premier = false;
        const int v = valeur;
        // Both the button left and the button chosen emit toggled; only the second calls choisi.
        // The function is captured by copy because the caller's is a temporary.
        QObject::connect(r, &QRadioButton::toggled, g, [choisi, v](bool coche) {
            if (coche) choisi(v);
        });
        l->addWidget(r);
    }
    return g;
}

}  // namespace

// Builds what both windows share and leaves the list empty. Scanne has to wait until the derived
// object is complete, because filling the list ends in ApresRemplissage, and a call made from this
// constructor would not reach TPurger's version.
TListeParties::TListeParties(FichiersPartie& fichiers, Navigateur navigateur, QWidget* parent)
    : QDialog(parent), fichiers_(fichiers), navigateur_(navigateur) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont police = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    police.setPixelSize(13);
    setFont(police);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Groupe(this, QStringLiteral("TYPE de partie"),
                        {{"RBTouType", "Tous", kTousFiltres},
                         {"RBSimul", "Simultané", 1},
                         {"RBClu", "Club", 2},
                         {"RBPap", "PAP", 3},
                         {"RBTra", "TRAP", 4},
                         {"RBHom", "Tournoi", 5},
                         {"RBInter", "Interclubs", 6}},
                        [this](int v) {
                            filtres_.type = v;
                            RemplitListe();
                        }));
    l->addWidget(Groupe(this, QStringLiteral("STYLE de partie"),
                        {{"RBTouStyle", "Tous", kTousFiltres},
                         {"RBNormal", "Normal", 0},
                         {"RBJoker", "Joker", 1},
                         {"RBOrig", "Original", 2},
                         {"RBSpecial", "Spécial", 3}},
                        [this](int v) {
                            filtres_.style = v;
                            RemplitListe();
                        }));
    liste_ = new QTreeWidget(this);
    liste_->setObjectName(navigateur == Navigateur::Ouvre ? QStringLiteral("ListOuvre") : QStringLiteral("ListPurge"));
    liste_->setColumnCount(kNbColonnesParties);
    QStringList titres;
    for (const char* t : kTitres) titres << QString::fromUtf8(t);
    liste_->setHeaderLabels(titres);
    for (int c = 0; c < kNbColonnesParties; ++c) liste_->setColumnWidth(c, kLargeurs[c]);
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setCursor(Qt::PointingHandCursor);
    liste_->setToolTip(QStringLiteral("Tri en cliquant sur le titre de la colonne"));
    liste_->setStyleSheet(QStringLiteral("QTreeWidget { background: #FFF5F5; gridline-color: #C0C0C0; } "
                                         "QTreeWidget::item { border-right: 1px solid #C0C0C0; border-bottom: 1px solid #C0C0C0; } "
                                         "QTreeWidget::item:selected { background: #3070D0; color: white; }"));
    QFont petite = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    petite.setPixelSize(11);
    liste_->setFont(petite);
    // Qt's own sorting stays off, and without it the titles of a tree do not react to clicks. The
    // order comes from ColonneClick, which changes filtres_ and fills the list again.
    liste_->header()->setSectionsClickable(true);
    liste_->setMinimumSize(640, 300);
    connect(liste_->header(), &QHeaderView::sectionClicked, this, &TListeParties::ColonneClick);
    connect(liste_, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChangee(); });
    l->addWidget(liste_);
    StatusTri = new QLabel(this);
    StatusTri->setObjectName(QStringLiteral("StatusTri"));
    QFont gras = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    gras.setPixelSize(13);
    gras.setBold(true);
    StatusTri->setFont(gras);
    StatusTri->setStyleSheet(QStringLiteral("color: navy;"));
    l->addWidget(StatusTri);
    zoneBoutons_ = new QWidget(this);
    l->addWidget(zoneBoutons_);
}

void TListeParties::Scanne() {
    ResultatScan r = ScanneParties(fichiers_.Dossier(), navigateur_, fichiers_.cheminPartie, fichiers_.PartieCourante().regles.type);
    // affichees_ still holds pointers taken from the former lignes_, so RemplitListe must follow
    // before LigneSelectionnee is used again.
    lignes_ = std::move(r.lignes);
    messages_ = std::move(r.messages);
    RemplitListe();
}

void TListeParties::RemplitListe() {
    liste_->clear();
    affichees_ = LignesAffichees(lignes_, filtres_);
    for (size_t i = 0; i < affichees_.size(); ++i) {
        const auto cellules = Cellules(*affichees_[i]);
        QStringList textes;
        for (const auto& c : cellules) textes << Q(c);
        auto* item = new QTreeWidgetItem(liste_, textes);
        // The row carries its index in affichees_, which leads back to the right line even when
        // two rows show the same texts.
        item->setData(0, Qt::UserRole, int(i));
    }
    ApresRemplissage();
}

void TListeParties::AfficheTri() { StatusTri->setText(Q(LigneTri(filtres_))); }

void TListeParties::ColonneClick(int colonne) {
    CliqueColonne(filtres_, colonne);
    RemplitListe();
    AfficheTri();
}

// Null without a selection, or when the row's index is outside affichees_. The pointer holds only
// until the list is next scanned or filled, so a caller that needs the line longer must copy it.
const LignePartie* TListeParties::LigneSelectionnee() const {
    const auto choisis = liste_->selectedItems();
    if (choisis.isEmpty()) return nullptr;
    const int i = choisis.first()->data(0, Qt::UserRole).toInt();
    return i >= 0 && size_t(i) < affichees_.size() ? affichees_[size_t(i)] : nullptr;
}

// --- TOuvre

TOuvre::TOuvre(FichiersPartie& fichiers, QWidget* parent) : TListeParties(fichiers, Navigateur::Ouvre, parent) {
    setObjectName(QStringLiteral("Ouvre"));
    setWindowTitle(QStringLiteral("Ouvre une ancienne partie"));
    Colore(this, 0x0070FF70);
    auto* l = new QHBoxLayout(zoneBoutons_);
    BOuvre = Bouton(zoneBoutons_, "BOuvre", QStringLiteral("&Ouvre la partie sélectionnée"));
    BGFichier = Bouton(zoneBoutons_, "BGFichier", QStringLiteral("Ouvre le &Gestionnaire de Fichiers"));
    BFerme = Bouton(zoneBoutons_, "BFerme", QStringLiteral("&Ferme"));
    l->addWidget(BOuvre);
    l->addWidget(BGFichier);
    l->addWidget(BFerme);
    connect(BOuvre, &QPushButton::clicked, this, &TOuvre::BOuvreClick);
    connect(BGFichier, &QPushButton::clicked, this, &TOuvre::BGFichierClick);
    connect(BFerme, &QPushButton::clicked, this, &TOuvre::BFermeClick);
    connect(liste_, &QTreeWidget::itemDoubleClicked, this, [this] { BOuvreClick(); });
    // Kept in a member so that another chooser can be put in its place; 7 makes the dialog start
    // with the filter that shows all the game types.
    choisitFichier = [this](QWidget* proprietaire) {
        return zozodurad::fichiers::fenetres::ChoisitPartieAOuvrir(proprietaire, fichiers_.Absolu(kDossierParties), 7);
    };
    BFerme->setFocus();
}

void TOuvre::Ouvre(const std::string& chemin, TypePartie type) {
    // A refusal by partieQuittee leaves the window open and the current game as it was. Past this
    // point accept() closes the window, but the object lives on in FileOpenClick, so the remaining
    // steps still run.
    if (partieQuittee && !partieQuittee()) return;
    accept();
    // The order matters: the current game is saved while cheminPartie still names it. Path and
    // type change only afterwards, and both before the loading. With TypePartie::Aucun the type is
    // left alone.
    fichiers_.Enregistre();
    fichiers_.PropageTrap();
    fichiers_.cheminPartie = chemin;
    if (type != TypePartie::Aucun) fichiers_.ChoisitType(type);
    fichiers_.ChargeDernierePartie();
    // From now on a start, after a close or a crash, comes back to the game opened.
    fichiers_.EcritFichierIni();
    // Set last, so FileOpenClick returns true only when the whole sequence has run.
    ouverte_ = true;
}

void TOuvre::BOuvreClick() {
    const LignePartie* l = LigneSelectionnee();
    if (l == nullptr) {
        plateforme::qt::AfficheMessage(this, QString::fromUtf8(kMessageSelection));
        return;
    }
    const LignePartie ligne = *l;
    const std::string chemin = CheminOuverture(ligne);
    if (chemin.empty()) return;
    Ouvre(chemin, static_cast<TypePartie>(ligne.type));
}

void TOuvre::BGFichierClick() {
    const auto choix = choisitFichier ? choisitFichier(this) : std::nullopt;
    if (!choix) return;
    // The names are compared without their folders: with "a/finale.SIP" open, choosing
    // "b/finale.SIP" gives this message too.
    if (MemeNom(NomSansDossier(choix->first), NomSansDossier(fichiers_.cheminPartie))) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, fichiers_.Parametres().OrdinateurSilencieux() != 0);
        plateforme::qt::AfficheMessage(this, QStringLiteral("Cette partie est déjà ouverte !"));
        return;
    }
    Ouvre(choix->first, static_cast<TypePartie>(choix->second));
}

void TOuvre::BFermeClick() { reject(); }

// --- TPurger

TPurger::TPurger(FichiersPartie& fichiers, QWidget* parent) : TListeParties(fichiers, Navigateur::Purge, parent) {
    setObjectName(QStringLiteral("Purger"));
    setWindowTitle(QStringLiteral("Supprime une ancienne partie"));
    Colore(this, 0x008080FF);
    auto* l = new QHBoxLayout(zoneBoutons_);
    PanBoutonP = new QWidget(zoneBoutons_);
    PanBoutonP->setObjectName(QStringLiteral("PanBoutonP"));
    auto* lp = new QHBoxLayout(PanBoutonP);
    BPurgeP = Bouton(PanBoutonP, "BPurgeP", QStringLiteral("&Supprime la partie sélectionnée"));
    BPurgeTous = Bouton(PanBoutonP, "BPurgeTous", QStringLiteral("Supprime &Toutes les parties"));
    BFermeP = Bouton(PanBoutonP, "BFermeP", QStringLiteral("&Ferme"));
    lp->addWidget(BPurgeP);
    lp->addWidget(BPurgeTous);
    lp->addWidget(BFermeP);
    PanBoutonT = new QWidget(zoneBoutons_);
    PanBoutonT->setObjectName(QStringLiteral("PanBoutonT"));
    auto* lt = new QHBoxLayout(PanBoutonT);
    BPurgeTrap = Bouton(PanBoutonT, "BPurgeTrap", QStringLiteral("Supprime &toutes les parties du TRAP"));
    QFont gras = BPurgeTrap->font();
    gras.setBold(true);
    BPurgeTrap->setFont(gras);
    BFermeT = Bouton(PanBoutonT, "BFermeT", QStringLiteral("&Ferme"));
    lt->addWidget(BPurgeTrap);
    lt->addWidget(BFermeT);
    l->addWidget(PanBoutonP);
    l->addWidget(PanBoutonT);
    // The two panels share one zone; SelectionChangee shows one and hides the other according to
    // the selected row.
    PanBoutonT->hide();
    connect(BPurgeP, &QPushButton::clicked, this, &TPurger::BPurgePClick);
    connect(BPurgeTous, &QPushButton::clicked, this, &TPurger::BPurgeTousClick);
    connect(BPurgeTrap, &QPushButton::clicked, this, &TPurger::BPurgeTrapClick);
    connect(BFermeP, &QPushButton::clicked, this, &QDialog::close);
    connect(BFermeT, &QPushButton::clicked, this, &QDialog::close);
    connect(liste_, &QTreeWidget::itemDoubleClicked, this, [this] { BPurgePClick(); });
}

void TPurger::ApresRemplissage() {
    // Selecting the first row after each filling lets another deletion follow at once.
    // SelectionChangee is also called directly, since an empty list has no row to select and must
    // still bring back the ordinary panel. The panel is settled before the focus, which goes to a
    // button in it.
    if (liste_->topLevelItemCount() > 0) liste_->setCurrentItem(liste_->topLevelItem(0));
    SelectionChangee();
    (PanBoutonT->isVisible() ? BFermeT : BFermeP)->setFocus();
}

void TPurger::SelectionChangee() {
    const LignePartie* l = LigneSelectionnee();
    // The test looks for "TRAP" in the text of the type, not at its number. Without a selection
    // the ordinary panel is shown.
    const bool trap = l != nullptr && TypeLigne(*l).find("TRAP") != std::string::npos;
    PanBoutonT->setVisible(trap);
    PanBoutonP->setVisible(!trap);
}

void TPurger::BPurgePClick() {
    const LignePartie* l = LigneSelectionnee();
    if (l == nullptr) {
        plateforme::qt::AfficheMessage(this, QString::fromUtf8(kMessageSelection));
        return;
    }
    // The value returned by SupprimeLigne goes into the total used by the closing message. Scanne
    // then replaces lignes_, so `l` must not be used after it.
    supprimees_ += SupprimeLigne(fichiers_.Dossier(), *l, false);
    Scanne();
}

void TPurger::BPurgeTousClick() {
    if (plateforme::qt::BoiteMessage(this, QString::fromUtf8("Confirmez-vous la suppression de TOUTES les parties affichées ici ?\n\r"),
                                     QString(), plateforme::qt::IconeMessage::Question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    // Only the rows shown are taken, so the filters limit the deletion: with "Club" chosen, just
    // the lines that filter leaves are passed on. They are copied before the first deletion, and
    // the folder is read again once, at the end.
    std::vector<LignePartie> affichees;
    for (int i = 0; i < liste_->topLevelItemCount(); ++i) {
        liste_->setCurrentItem(liste_->topLevelItem(i));
        if (const LignePartie* l = LigneSelectionnee()) affichees.push_back(*l);
    }
    for (const LignePartie& l : affichees) supprimees_ += SupprimeLigne(fichiers_.Dossier(), l, false);
    Scanne();
}

void TPurger::BPurgeTrapClick() {
    const LignePartie* l = LigneSelectionnee();
    if (l == nullptr) return;
    if (plateforme::qt::BoiteMessage(this, QString::fromUtf8("Confirmez-vous la suppression de TOUTES les parties du TRAP ?"), QString(),
                                     plateforme::qt::IconeMessage::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The last argument is true here and false for the other two buttons: it asks for the whole
    // TRAP, the selected line serving to designate it.
    supprimees_ += SupprimeLigne(fichiers_.Dossier(), *l, true);
    Scanne();
}

void TPurger::done(int resultat) {
    // Every way out (a "Ferme" button, the close box, Escape) tells where the games went.
    if (!messageFermeture_) {
        // Set before the message is shown: the box runs its own event loop, during which done()
        // could be called again and show it twice.
        messageFermeture_ = true;
        const std::string message = MessagePurge(supprimees_);
        if (!message.empty()) plateforme::qt::AfficheMessage(this, Q(message));
    }
    QDialog::done(resultat);
}

// --- The commands

bool FileOpenClick(QWidget* parent, FichiersPartie& fichiers, std::function<bool()> partieQuittee) {
    TOuvre fenetre(fichiers, parent);
    fenetre.partieQuittee = std::move(partieQuittee);
    fenetre.AfficheTri();  // ascending on the name
    // Scanning before exec() means the window opens already filled. The messages below then come
    // first and belong to `parent`, as the window itself is not on screen yet.
    fenetre.Scanne();
    // The games left out of the list, each with why.
    for (const std::string& m : fenetre.Messages()) plateforme::qt::AfficheMessage(parent, Q(m));
    fenetre.exec();
    return fenetre.Ouverte();
}

int FileDeleteClick(QWidget* parent, FichiersPartie& fichiers) {
    TPurger fenetre(fichiers, parent);
    // The autosave leaves the game alone while games are deleted; a game its file does not hold
    // (its last save failed) stays marked, for the autosave to try again afterwards.
    if (!fichiers.PartieNonEnregistree()) fichiers.partieModifiee = false;
    fenetre.Scanne();
    fenetre.AfficheTri();
    fenetre.exec();
    // The total of the deletions made while the window was open. Leaving with Escape does not undo
    // them, as each is carried out at once.
    return fenetre.Supprimees();
}
