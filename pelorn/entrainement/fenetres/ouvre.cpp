#include "pelorn/entrainement/fenetres/ouvre.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "pelorn/entrainement/fichiers_perso.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;
using plateforme::qt::DepuisCp1252;

namespace {
constexpr int kLignesSansDetail = 5000;
constexpr int kLignesTailleFixe = 2000;

// The file's lines as the editor shows them, each decoded on its own: a UTF-8 line keeps every
// character, one Windows-1252 lacks too, for the player to see and correct (never a '?').
// None when the file cannot be read or is too large, `raison` then saying why.
std::optional<QStringList> LignesAffichees(const std::string& chemin, std::string& raison) {
    QStringList r;
    // A file too large for a personal file is refused before it is read (LitFichierPerso).
    const auto octets = LitFichierPerso(chemin, raison);
    if (!octets) return std::nullopt;
    std::string_view texte(reinterpret_cast<const char*>(octets->data()), octets->size());
    if (texte.starts_with("\xEF\xBB\xBF")) texte.remove_prefix(3);
    while (!texte.empty()) {
        const size_t fin = texte.find('\n');
        std::string_view l = texte.substr(0, fin);
        texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        r << (plateforme::EnWindows1252(l).etaitUtf8 ? QString::fromUtf8(l.data(), static_cast<qsizetype>(l.size()))
                                                     : plateforme::qt::DepuisCp1252(l));
    }
    return r;
}
}  // namespace

TFichiersPerso::TFichiersPerso(QWidget* parent, std::string repertoire, bool silence)
    : QDialog(parent), repertoire_(std::move(repertoire)), silence_(silence) {
    setObjectName(QStringLiteral("Ouvre"));
    setWindowTitle(QString::fromUtf8("Fichiers TXT du r\xC3\xA9pertoire : ") + QString::fromStdString(repertoire_));
    auto* h = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    ListOuvre = new QTreeWidget;
    ListOuvre->setObjectName(QStringLiteral("ListOuvre"));
    ListOuvre->setRootIsDecorated(false);
    ListOuvre->setHeaderLabels({QStringLiteral("Nom du Fichier TXT"), QString::fromUtf8("Date de cr\xC3\xA9" "ation")});
    ListOuvre->setToolTip(QStringLiteral("Tri en cliquant sur le titre de la colonne"));
    ListOuvre->header()->setSectionsClickable(true);
    // The columns as wide as their titles and names: "Nom du Fichier TXT" is never cut.
    ListOuvre->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    StatusTri = new QLabel;
    StatusTri->setObjectName(QStringLiteral("StatusTri"));
    auto* choisissez = new QLabel(QString::fromUtf8("Choisissez le fichier \xC3\xA0 partir duquel vous souhaitez vous entra\xC3\xAEner"));
    choisissez->setObjectName(QStringLiteral("LabChoisissez"));
    choisissez->setWordWrap(true);
    gauche->addWidget(choisissez);
    gauche->addWidget(ListOuvre);
    gauche->addWidget(StatusTri);
    h->addLayout(gauche, 2);
    auto* milieu = new QVBoxLayout;
    milieu->addWidget(new QLabel(QString::fromUtf8("Aper\xC3\xA7u du fichier")));
    auto* modifiez = new QLabel(QString::fromUtf8("Vous pouvez modifier le fichier directement."));
    modifiez->setObjectName(QStringLiteral("LabModifiez"));
    milieu->addWidget(modifiez);
    RichEdit = new QPlainTextEdit;
    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setFont(plateforme::qt::PoliceSuite(QStringLiteral("Courier New"), 11));
    RichEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    milieu->addWidget(RichEdit);
    h->addLayout(milieu, 2);
    auto* droite = new QVBoxLayout;
    TitreContenu = new QLabel(QStringLiteral("Contenu"));
    TitreContenu->setObjectName(QStringLiteral("TitreContenu"));
    droite->addWidget(TitreContenu);
    auto* g = new QGridLayout;
    const char* titres[] = {"Mots ou tirages", "2 lettres", "3 lettres", "4 lettres", "5 lettres",
                            "6 lettres", "7 lettres", "8 lettres", "9 lettres", ">9 lettres"};
    for (int i = 0; i < 10; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(titres[i])), i, 0);
        comptes_[i] = new QLabel(QStringLiteral(" "));
        comptes_[i]->setObjectName(QStringLiteral("Compte%1").arg(i));
        g->addWidget(comptes_[i], i, 1);
    }
    droite->addLayout(g);
    auto bouton = [droite](const char* nom, const char* texte) {
        auto* b = new QPushButton(QString::fromUtf8(texte));
        b->setObjectName(QString::fromUtf8(nom));
        droite->addWidget(b);
        return b;
    };
    BSauve = bouton("BSauve", "&Sauve les modifications");
    BNettoie = bouton("BNettoie", "&Nettoie le fichier");
    BNettoie->setToolTip(QStringLiteral("Retrait du superflu"));
    BOuvre = bouton("BOuvre", "&Ouvre le fichier s\xC3\xA9lectionn\xC3\xA9");
    auto* nouveau = bouton("BNouveau", "&Cr\xC3\xA9" "e un nouveau fichier");
    auto* gestionnaire = bouton("BGFichier", "Ouvre le &Gestionnaire de Fichiers");
    connect(nouveau, &QPushButton::clicked, this, &TFichiersPerso::BNouveauClick);
    connect(gestionnaire, &QPushButton::clicked, this, &TFichiersPerso::BGFichierClick);
    auto* ferme = bouton("BFerme", "&Ferme");
    for (QPushButton* b : {BSauve, BNettoie, BOuvre}) b->setEnabled(false);
    droite->addStretch();
    h->addLayout(droite, 1);
    // A row chosen, by the arrows or a press of the mouse, shows at once; a click on the row
    // already chosen loads it again (asking first when it was edited).
    connect(ListOuvre, &QTreeWidget::itemSelectionChanged, this, &TFichiersPerso::ListOuvreSelection);
    connect(ListOuvre, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        if (i == choisieAvantAppui_) ListOuvreClick();
    });
    ListOuvre->viewport()->installEventFilter(this);
    // Return on a row chooses it, as a double click does.
    connect(ListOuvre, &QTreeWidget::itemDoubleClicked, this, &TFichiersPerso::BOuvreClick);
    ListOuvre->installEventFilter(this);
    connect(ListOuvre->header(), &QHeaderView::sectionClicked, this, &TFichiersPerso::ListOuvreColumnClick);
    connect(RichEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (!chargement_) BSauve->setEnabled(true);
    });
    connect(BSauve, &QPushButton::clicked, this, &TFichiersPerso::BSauveClick);
    connect(BNettoie, &QPushButton::clicked, this, &TFichiersPerso::BNettoieClick);
    connect(BOuvre, &QPushButton::clicked, this, &TFichiersPerso::BOuvreClick);
    connect(ferme, &QPushButton::clicked, this, &TFichiersPerso::BFermeClick);
    resize(900, 520);
    RemplitListeFichiers();
    AfficheTri();
}

bool TFichiersPerso::eventFilter(QObject* o, QEvent* e) {
    if (o == ListOuvre->viewport() && e->type() == QEvent::MouseButtonPress) {
        const QList<QTreeWidgetItem*> l = ListOuvre->selectedItems();
        choisieAvantAppui_ = l.size() == 1 ? l.front() : nullptr;
    }
    if (o == ListOuvre && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            BOuvreClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFichiersPerso::ListOuvreSelection() {
    const QList<QTreeWidgetItem*> l = ListOuvre->selectedItems();
    if (l.size() == 1 && l.front() == ListOuvre->currentItem()) ListOuvreClick();
}

void TFichiersPerso::RemplitListeFichiers() {
    // Filled by the program: no row is chosen by the user on the way.
    const QSignalBlocker bloque(ListOuvre);
    choisieAvantAppui_ = nullptr;
    ListOuvre->clear();
    std::vector<pelorn::FichierPerso> l = ListeFichiersPerso(repertoire_);
    std::stable_sort(l.begin(), l.end(), [this](const pelorn::FichierPerso& a, const pelorn::FichierPerso& b) {
        const bool avant = colonneTri_ == 0 ? QString::fromStdString(a.nom).compare(QString::fromStdString(b.nom), Qt::CaseInsensitive) < 0
                                            : a.date < b.date;
        const bool apres = colonneTri_ == 0 ? QString::fromStdString(b.nom).compare(QString::fromStdString(a.nom), Qt::CaseInsensitive) < 0
                                            : b.date < a.date;
        return triCroissant_ ? avant : apres;
    });
    for (const pelorn::FichierPerso& f : l) {
        auto* i = new QTreeWidgetItem(ListOuvre, {QString::fromStdString(f.nom),
                                                  QDateTime::fromSecsSinceEpoch(f.date).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))});
        i->setData(0, Qt::UserRole, QString::fromStdString(f.chemin));
    }
    // No row is current until one is chosen: the first arrow key chooses the first row, where the
    // list would otherwise take the keys on an unchosen first row and the first arrow pass it by.
    ListOuvre->setCurrentIndex(QModelIndex());
}

void TFichiersPerso::AfficheTri() {
    StatusTri->setText(QString::fromUtf8(triCroissant_ ? "Tri actuel : CROISSANT sur" : "Tri actuel : D\xC3\x89" "CROISSANT sur") +
                       QString::fromUtf8(colonneTri_ == 0 ? " le NOM du fichier." : " la DATE de cr\xC3\xA9" "ation du fichier."));
}

void TFichiersPerso::ListOuvreColumnClick(int colonne) {
    if (colonne == colonneTri_) triCroissant_ = !triCroissant_;
    else colonneTri_ = colonne;
    RemplitListeFichiers();
    AfficheTri();
}

// The edited text is not saved: asks whether to save it. False when the user said yes and the
// save failed (the text stays in the editor); true otherwise, saved or given up.
bool TFichiersPerso::DemandeSauvegarde() {
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, silence_);
    return plateforme::qt::BoiteMessage(this, QStringLiteral("Voulez-vous sauvegarder les modifications faites au fichier"),
                                        QStringLiteral("Sauvegarde"), plateforme::qt::IconeMessage::Question,
                                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes ||
           Sauve();
}

void TFichiersPerso::ListOuvreClick() {
    QTreeWidgetItem* i = ListOuvre->currentItem();
    if (i == nullptr) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, silence_);
        plateforme::qt::AfficheMessage(this, QStringLiteral("Cliquez sur un NOM de fichier"));
        return;
    }
    const std::string choisi = i->data(0, Qt::UserRole).toString().toStdString();
    if (BSauve->isEnabled()) {
        if (!DemandeSauvegarde()) {
            // The file that could not be written stays in the editor with its text, and selected.
            SelectionneFichier(fichierEdite_);
            return;
        }
        // A saved file may be new to the list, which is filled again.
        SelectionneFichier(choisi);
    }
    chargement_ = true;
    fichierEdite_ = choisi;
    std::string raison;
    const std::optional<QStringList> lignes = LignesAffichees(fichierEdite_, raison);
    RichEdit->setPlainText(lignes ? lignes->join(QLatin1Char('\n')) : QString());
    // A file that cannot be read (gone meanwhile, a refused read) is told, and cannot be chosen:
    // its empty preview is not its content.
    BOuvre->setEnabled(lignes.has_value());
    illisible_ = lignes ? std::string() : fichierEdite_;
    CompteParLongueur(QFileInfo(QString::fromStdString(fichierEdite_)).size());
    chargement_ = false;
    BSauve->setEnabled(false);
    TitreContenu->setText(QFileInfo(QString::fromStdString(fichierEdite_)).fileName());
    if (!lignes) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, silence_);
        plateforme::qt::AfficheMessage(this, QString::fromUtf8("Le fichier \xC2\xAB ") + TitreContenu->text() +
                                                 QString::fromUtf8(" \xC2\xBB n'a pas pu \xC3\xAAtre lu : ") +
                                                 QString::fromStdString(raison) + QLatin1Char('.'));
    }
}

void TFichiersPerso::SelectionneFichier(const std::string& chemin) {
    const QSignalBlocker bloque(ListOuvre);
    const QString c = QString::fromStdString(chemin);
    for (int n = 0; n < ListOuvre->topLevelItemCount(); ++n)
        if (ListOuvre->topLevelItem(n)->data(0, Qt::UserRole).toString() == c) {
            ListOuvre->setCurrentItem(ListOuvre->topLevelItem(n));
            return;
        }
    ListOuvre->setCurrentItem(nullptr);
}

void TFichiersPerso::CompteParLongueur(long long taille) {
    for (QLabel* c : comptes_) c->setText(QStringLiteral(" "));
    const QStringList lignes = RichEdit->toPlainText().split(QLatin1Char('\n'));
    const int n = RichEdit->toPlainText().isEmpty() ? 0 : static_cast<int>(lignes.size());
    if (n > kLignesSansDetail) {
        plateforme::qt::AfficheMessage(
            this, QString::fromUtf8("Pas de d\xC3\xA9tail pour les fichiers de plus de 5000 mots.\n\n\rEssayez d'\xC3\xA9viter les fichiers trop "
                                    "volumineux qui\n\rg\xC3\xA9n\xC3\xA8rent des temps de traitement prohibitifs !"));
        comptes_[0]->setText(QString::number(n));
        return;
    }
    if (n > kLignesTailleFixe && taille % n == 0) {
        // Every line holds one word of the same length: no need to read them.
        const long long longueur = taille / n - 2;
        comptes_[0]->setText(QString::number(n));
        if (longueur >= 2) comptes_[std::min<long long>(longueur, 10) - 1]->setText(QString::number(n));
        BNettoie->setEnabled(false);
        return;
    }
    ListeTirages l;
    for (const QString& s : lignes) l.push_back(plateforme::qt::VersCp1252(s));
    const ComptePerso c = CompteFichierPerso(l);
    if (c.total) comptes_[0]->setText(QString::number(c.total));
    std::array<int, 10> parBoite{};
    for (int lg = 2; lg <= 15; ++lg) parBoite[std::min(lg, 10) - 1] += c.parLongueur[lg];
    for (int b = 1; b < 10; ++b)
        if (parBoite[b]) comptes_[b]->setText(QString::number(parBoite[b]));
    // A character Windows-1252 lacks is superfluous too: the cleaning takes its line out.
    BNettoie->setEnabled(c.aNettoyer || plateforme::EnWindows1252(RichEdit->toPlainText().toStdString()).caracteresPerdus > 0);
}

void TFichiersPerso::BSauveClick() { Sauve(); }

bool TFichiersPerso::Sauve() {
    // The file is Windows-1252: a character it lacks would be written '?', a joker in the draws
    // and the character lost. The text stays in the editor to be corrected.
    if (const size_t perdus = plateforme::EnWindows1252(RichEdit->toPlainText().toStdString()).caracteresPerdus; perdus > 0) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, silence_);
        plateforme::qt::BoiteMessage(this,
                                     QString::fromUtf8("Le texte contient des caract\xC3\xA8res que le fichier ne peut pas garder (%1) : "
                                                       "corrigez-les avant de sauvegarder.")
                                         .arg(perdus),
                                     QStringLiteral("Sauvegarde"), plateforme::qt::IconeMessage::Avertissement);
        return false;
    }
    ListeTirages l;
    for (const QString& s : RichEdit->toPlainText().split(QLatin1Char('\n')))
        if (!s.isEmpty()) l.push_back(plateforme::qt::VersCp1252(s));
    // A list that could not be written (told at each try) stays in the editor.
    if (!EcritListeDemandee(fichierEdite_, l)) return false;
    chargement_ = true;
    RichEdit->clear();
    chargement_ = false;
    BSauve->setEnabled(false);
    RemplitListeFichiers();  // a new file joins the list
    return true;
}

void TFichiersPerso::BNettoieClick() {
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, silence_);
    if (plateforme::qt::BoiteMessage(
            this, QString::fromUtf8("Les changements seront d\xC3\xA9" "finitifs et irr\xC3\xA9versibles\n\n    \xC3\x8A"
                                    "tes-vous sur de vouloir les faire ?"),
            QString::fromUtf8("Nettoyage d'un fichier personnel"), plateforme::qt::IconeMessage::Question,
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    ListeTirages l;
    // A line with a character Windows-1252 lacks holds no word the training could take (it would
    // read as a joker): the cleaning leaves it out.
    for (const QString& s : RichEdit->toPlainText().split(QLatin1Char('\n')))
        if (plateforme::EnWindows1252(s.toStdString()).caracteresPerdus == 0) l.push_back(plateforme::qt::VersCp1252(s));
    // A file that could not be written keeps its text in the editor, as it was.
    if (!EcritListeDemandee(fichierEdite_, NettoieLignes(l))) return;
    BSauve->setEnabled(false);
    ListOuvreClick();
}

void TFichiersPerso::BOuvreClick() {
    // The chosen row, never one the keys merely passed over without choosing it.
    const QList<QTreeWidgetItem*> choisies = ListOuvre->selectedItems();
    QTreeWidgetItem* i = choisies.size() == 1 ? choisies.front() : nullptr;
    if (i == nullptr) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, silence_);
        plateforme::qt::AfficheMessage(this, QString::fromUtf8("S\xC3\xA9lectionnez d'abord un fichier en cliquant sur son NOM"));
        return;
    }
    // A file that could not be read is not chosen by Return or a double click on its row either:
    // its button is greyed, and its box has already said why.
    if (const std::string chemin = i->data(0, Qt::UserRole).toString().toStdString(); chemin == illisible_) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, silence_);
        return;
    }
    fichierPerso_ = i->data(0, Qt::UserRole).toString().toStdString();
    choisi_ = true;
    accept();
}

void TFichiersPerso::done(int resultat) {
    if (BSauve->isEnabled()) {
        if (!DemandeSauvegarde()) {
            // The text that could not be written stays in the editor; no file is chosen.
            choisi_ = false;
            return;
        }
    }
    QDialog::done(resultat);
}

void TFichiersPerso::BFermeClick() {
    choisi_ = false;
    reject();
}
