/*
 * Runs the dictionary window: letters typed in the input field are completed from the library's
 * word graph, and a validated word is turned into a number whose definitions fill the list. The
 * list shows either a word's definitions or a page of consecutive texts; both live in lignes_,
 * whose index is the row number, and pageAffichee_ tells them apart. The selected line sets
 * cible_, which the conjugation buttons use. Keys for the field and the list go through
 * eventFilter first. The page size depends on the list's height, so Redimensionne, not the
 * constructor, loads the first page.
 */
#include "outils/fenetres/dictionnaire.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "outils/fenetres/fenetre_conjugaison.h"
#include "outils/fenetres/images.h"
#include "outils/fenetres/ligne_definition.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "outils/graphe.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace {

using plateforme::qt::DepuisCp1252;
using plateforme::qt::VersCp1252;

// Accented letters that a key may give: ignored, without the warning sound.
const QString kLettresAccentuees = QStringLiteral("çÇäÄåÅéÉöÖüÜñÑáÁâÂàÀãÃêÊëËèÈíÍîÎïÏìÌóÓôÔòÒúÚûÛùÙæÆœŒ");

// Colours of the window (0x00BBGGRR): the input panel's paper and the "Voir" panel.
constexpr uint32_t kCouleurPanneau = 0x00C8E4F0;
// Read as 0x00BBGGRR, this is blue A0, green D8 and red FF, a light orange; read as RRGGBB it
// would come out light blue.
constexpr uint32_t kCouleurOeil = 0x00A0D8FF;

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& legende) {
    auto* b = new QPushButton(legende, parent);
    b->setObjectName(QString::fromLatin1(nom));
    // A QDialog makes its push buttons auto-default, so an Enter key that the list leaves unused
    // would otherwise click one of them.
    b->setAutoDefault(false);
    return b;
}

QToolButton* BoutonFleche(QWidget* parent, const char* nom, Qt::ArrowType sens, const QString& bulle) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setArrowType(sens);
    b->setToolTip(bulle);
    b->setAutoRaise(true);
    b->setFixedSize(28, 28);
    return b;
}

}  // namespace

QString TDicLXD::Legende() { return QStringLiteral("Kalimbor 7 LXD 8 - Consultation de la liste LXD 8"); }

TDicLXD::TDicLXD(QWidget* parent)
    : QDialog(parent), source_(), avis_([this](const QString& texte) {
          plateforme::qt::BoiteMessage(this, texte, QStringLiteral("Attention"), plateforme::qt::IconeMessage::Avertissement);
      }) {
    setObjectName(QStringLiteral("DicLXD"));
    setWindowTitle(Legende());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(false);

    // The input panel, on its own paper.
    auto* saisie = new QFrame(this);
    saisie->setObjectName(QStringLiteral("PanneauSaisie"));
    saisie->setFrameShape(QFrame::StyledPanel);
    saisie->setAutoFillBackground(true);
    QPalette papier = saisie->palette();
    papier.setBrush(QPalette::Window, QBrush(fenetres::Texture(plateforme::qt::CouleurBGR(kCouleurPanneau))));
    saisie->setPalette(papier);

    auto* etiquette = new QLabel(QStringLiteral("Chercher une définition :"), saisie);
    BoxSaisie = new QComboBox(saisie);
    BoxSaisie->setObjectName(QStringLiteral("BoxSaisie"));
    BoxSaisie->setEditable(true);
    // The items are only the completions of the current prefix; the default policy would add the
    // typed text to them on Enter. The built-in completer is removed for a like reason: it would
    // fill in text on its own beside Completion().
    BoxSaisie->setInsertPolicy(QComboBox::NoInsert);
    BoxSaisie->setCompleter(nullptr);
    BoxSaisie->setMinimumWidth(260);
    BoxSaisie->lineEdit()->setMaxLength(static_cast<int>(consultation::kMaxPrefixe));
    etiquette->setBuddy(BoxSaisie);

    BValideDico = Bouton(saisie, "BValideDico", QStringLiteral("&Valide la saisie"));
    BConjugue = Bouton(saisie, "BConjugue", QStringLiteral("Conjuguer forme 1"));
    BConjugue2 = Bouton(saisie, "BConjugue2", QStringLiteral("Conjuguer forme 2"));
    BConjugue->setEnabled(false);
    BConjugue2->setEnabled(false);
    // Wide enough for the longest caption they take, so that the panel never cuts one.
    for (QPushButton* b : {BConjugue, BConjugue2})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString::fromUtf8(consultation::kLegendeTableau)) + 24);
    SBAvant = BoutonFleche(saisie, "SBAvant", Qt::LeftArrow, QStringLiteral("page précédente"));
    SBApres = BoutonFleche(saisie, "SBApres", Qt::RightArrow, QStringLiteral("page suivante"));
    BFermeDef = Bouton(saisie, "BFermeDef", QStringLiteral("&Fermer le dico"));

    CacheOeil = new QFrame(saisie);
    CacheOeil->setObjectName(QStringLiteral("CacheOeil"));
    CacheOeil->setFrameShape(QFrame::Box);
    CacheOeil->setAutoFillBackground(true);
    QPalette oeil = CacheOeil->palette();
    oeil.setColor(QPalette::Window, plateforme::qt::CouleurBGR(kCouleurOeil));
    CacheOeil->setPalette(oeil);
    auto* titreOeil = new QLabel(QStringLiteral("Voir"), CacheOeil);
    QFont gras = titreOeil->font();
    gras.setBold(true);
    titreOeil->setFont(gras);
    auto* avant = new QLabel(QStringLiteral("avant..."), CacheOeil);
    SBApprofondir = new QToolButton(CacheOeil);
    SBApprofondir->setObjectName(QStringLiteral("SBApprofondir"));
    SBApprofondir->setIcon(QIcon(fenetres::Oeil(22, QColor(0x20, 0x30, 0x80))));
    SBApprofondir->setIconSize(QSize(22, 22));
    SBApprofondir->setAutoRaise(true);
    auto* apres = new QLabel(QStringLiteral("...et après"), CacheOeil);
    auto* ligneOeil = new QHBoxLayout(CacheOeil);
    ligneOeil->setContentsMargins(6, 2, 6, 2);
    // The labels cover much of the panel, so they are filtered too: a press on one counts as a
    // press on the panel. The eye button also gets the filter, but eventFilter excludes it because
    // its clicked signal already does the work.
    for (QWidget* w : std::initializer_list<QWidget*>{titreOeil, avant, SBApprofondir, apres}) {
        ligneOeil->addWidget(w);
        w->installEventFilter(this);
    }
    CacheOeil->installEventFilter(this);
    CacheOeil->hide();

    // The input row; the eye panel goes to a second row below it when the first one would
    // make the window wider than its screen.
    auto* lignes = new QVBoxLayout(saisie);
    auto* ligneSaisie = new QHBoxLayout;
    ligneSaisie_ = ligneSaisie;
    ligneOeil_ = new QHBoxLayout;
    ligneOeil_->addStretch(1);
    lignes->addLayout(ligneSaisie);
    lignes->addLayout(ligneOeil_);
    ligneSaisie->addWidget(etiquette);
    ligneSaisie->addWidget(BoxSaisie);
    ligneSaisie->addWidget(BValideDico);
    ligneSaisie->addSpacing(12);
    ligneSaisie->addWidget(BConjugue);
    ligneSaisie->addWidget(BConjugue2);
    ligneSaisie->addSpacing(12);
    ligneSaisie->addWidget(SBAvant);
    ligneSaisie->addWidget(SBApres);
    ligneSaisie->addWidget(CacheOeil);
    ligneSaisie->addStretch(1);
    ligneSaisie->addWidget(BFermeDef);

    BoiteDef = new QListWidget(this);
    BoiteDef->setObjectName(QStringLiteral("BoiteDef"));
    // setItemDelegate does not take ownership, so the list is given as parent to delete the
    // delegate.
    BoiteDef->setItemDelegate(new fenetres::DelegueDefinitions(consultation::kHauteurLigne, BoiteDef));
    BoiteDef->setUniformItemSizes(true);
    BoiteDef->setSelectionMode(QAbstractItemView::SingleSelection);
    BoiteDef->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BoiteDef->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->addWidget(saisie);
    colonne->addWidget(BoiteDef, 1);

    // A key goes to whichever object has the focus: the line edit while typing, the popup's view
    // while completions are open. The list's viewport is there for its resize events, from which
    // the page size is worked out.
    for (QObject* o : std::initializer_list<QObject*>{BoxSaisie, BoxSaisie->lineEdit(), BoxSaisie->view(), BoiteDef,
                                                      BoiteDef->viewport()})
        o->installEventFilter(this);

    connect(BValideDico, &QPushButton::clicked, this, &TDicLXD::BValideDicoClick);
    connect(BFermeDef, &QPushButton::clicked, this, &QDialog::reject);
    connect(SBAvant, &QToolButton::clicked, this, &TDicLXD::SBAvantClick);
    connect(SBApres, &QToolButton::clicked, this, &TDicLXD::SBApresClick);
    connect(SBApprofondir, &QToolButton::clicked, this, &TDicLXD::SBApprofondirClick);
    connect(BConjugue, &QPushButton::clicked, this, &TDicLXD::BConjugueClick);
    connect(BConjugue2, &QPushButton::clicked, this, &TDicLXD::BConjugue2Click);
    connect(BoiteDef, &QListWidget::currentRowChanged, this, [this] { MajBoutonsConjugaison(); });
    // Clicking the row that is already current does not emit currentRowChanged, so the click is
    // connected as well.
    connect(BoiteDef, &QListWidget::itemClicked, this, [this] { BoiteDefClick(); });

    definitions::ProblemeDefinitions probleme;
    // Needed before the list gets its first size, since AffichePage compares with this count to
    // enable the next-page arrow.
    nbTextes_ = consultation::NombreTextes(source_, &probleme);
    Signale(probleme);
    resize(900, 600);
}

// Returns true when the key or click has been used up here, and false to let the widget handle it
// as usual. The resize is passed on because the list must still lay itself out.
bool TDicLXD::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::Resize && objet == BoiteDef->viewport()) {
        Redimensionne();
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress && (objet == CacheOeil || objet->parent() == CacheOeil) &&
        objet != SBApprofondir) {
        SBApprofondirClick();
        return true;
    }
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(objet, e);
    auto* touche = static_cast<QKeyEvent*>(e);
    const bool dansBox = objet == BoxSaisie || objet == BoxSaisie->lineEdit() || objet == BoxSaisie->view();
    const bool dansListe = objet == BoiteDef || objet == BoiteDef->viewport();
    if (!dansBox && !dansListe) return QDialog::eventFilter(objet, e);
    // Shortcuts such as copy and paste stay with the widgets. A paste changes the field without
    // touching prefixe_, which BoxSaisieKeyPress rebuilds from the field's text at the next letter
    // or backspace.
    if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // In the field and in the list alike, these keys turn pages and never move the cursor or the
    // selected row. They are consumed even when the arrow button is disabled, and Home and End
    // move by one page like the others.
    switch (touche->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (SBAvant->isEnabled()) SBAvantClick();
            return true;
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Right:
        case Qt::Key_Down:
            if (SBApres->isEnabled()) SBApresClick();
            return true;
        case Qt::Key_Escape:
            // Since the popup's view is filtered too, Escape closes the whole dialog and not just
            // an open popup.
            reject();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default: break;
    }
    // The list keeps its other keys. For the field everything left is consumed, so the line edit
    // never inserts a character itself: plain typing changes its text only through Completion().
    if (!dansBox) return false;
    BoxSaisieKeyPress(touche);
    return true;
}

void TDicLXD::BoxSaisieKeyPress(QKeyEvent* touche) {
    // Windows-1252 has one byte per character, so sizes and substr below count characters.
    const std::string texte = VersCp1252(BoxSaisie->lineEdit()->text());
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
        Validation();
        return;
    }
    if (touche->key() == Qt::Key_Backspace) {
        if (!texte.empty()) {
            // The last character goes, wherever the cursor stands: CHAT becomes CHA, whose
            // completions are then listed. From a single letter the prefix becomes empty and
            // Completion() just clears the field.
            prefixe_ = texte.substr(0, texte.size() - 1);
            Completion();
        }
        return;
    }
    const QString caracteres = touche->text();
    if (caracteres.isEmpty()) return;
    QChar c = caracteres.at(0);
    if (texte.empty()) prefixe_.clear();
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    // Lower case has been raised just above, so the prefix grows in capitals. A letter typed when
    // the field already holds kMaxPrefixe characters fails this test and ends at the warning
    // sound, as a digit does.
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z') && texte.size() < consultation::kMaxPrefixe) {
        prefixe_ = texte + static_cast<char>(c.unicode());
        Completion();
        return;
    }
    if (kLettresAccentuees.contains(c)) return;
    // Keys that give no printable character (Delete, for instance) are not refused letters.
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return;
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, graphe::SansSonRuriva());
}

void TDicLXD::Completion() {
    BoxSaisie->clear();
    if (prefixe_.empty()) {
        BoxSaisie->lineEdit()->clear();
        return;
    }
    const std::vector<std::string> mots =
        consultation::Completions(graphe::GrapheRuriva(), graphe::IndexRuriva(), prefixe_, static_cast<size_t>(taillePage_));
    for (const std::string& m : mots) BoxSaisie->addItem(DepuisCp1252(m));
    // One popup row per completion, with a minimum of one when no word matches.
    BoxSaisie->setMaxVisibleItems(std::max<int>(1, static_cast<int>(mots.size())));
    // Must follow the addItem calls: the first item added to an empty combo box becomes current
    // and overwrites the field's text. Putting the prefix back keeps what the user typed, with the
    // cursor at its end.
    BoxSaisie->lineEdit()->setText(DepuisCp1252(prefixe_));
    BoxSaisie->lineEdit()->setCursorPosition(BoxSaisie->lineEdit()->text().size());
    if (mots.size() == 1) {
        // A single completion is the word: it is validated at once.
        BoxSaisie->lineEdit()->setText(DepuisCp1252(mots.front()));
        Validation();
        return;
    }
    if (mots.empty()) {
        prefixe_.pop_back();
        return;
    }
    // A popup needs its window on screen.
    if (isVisible()) BoxSaisie->showPopup();
}

void TDicLXD::BValideDicoClick() { Validation(); }

void TDicLXD::Validation() {
    const std::string texte = VersCp1252(BoxSaisie->lineEdit()->text());
    auto videBox = [this] {
        BoxSaisie->clear();
        BoxSaisie->lineEdit()->clear();
        prefixe_.clear();
    };
    // One character or none cannot be a word here: NumeroMot refuses anything under two
    // characters. The field is reset and keeps the focus for the next attempt.
    if (texte.size() <= 1) {
        videBox();
        dernierMot_.clear();
        BoxSaisie->setFocus();
        return;
    }
    BoxSaisie->hidePopup();
    dernierMot_ = texte;
    // A word that is not in the list gives -1 and leaves the displayed definitions alone. The
    // field is emptied in both cases, so the next letter starts a new prefix.
    const int32_t numero = definitions::NumeroMot(texte.c_str());
    if (numero >= 0) {
        BoiteDef->clear();
        lignes_.clear();
        MontreOeil();
        AfficheDefinitions(numero);
    }
    videBox();
}

void TDicLXD::AfficheDefinitions(int32_t numero) {
    // The conjugation window reads definitions too; the list is left alone while it is open.
    if (ConjugaisonOuverte() != nullptr) return;
    definitions::ProblemeDefinitions probleme;
    lignes_ = consultation::DefinitionsDuMot(source_, graphe::TypeListeRuriva(), numero,
                                             [](const char* mot) { return definitions::NumeroMot(mot); }, &probleme);
    Signale(probleme);
    // Tells Redimensionne to keep these definitions when the list's height changes, instead of
    // loading a page over them.
    pageAffichee_ = false;
    RemplitListe();
    if (!lignes_.empty()) BoiteDef->setCurrentRow(0);
    MajBoutonsConjugaison();
}

// debut is the 0-based index of the first text to show. Paging back near the start can ask for a
// negative one, which becomes 0.
void TDicLXD::AffichePage(int32_t debut) {
    if (debut < 0) debut = 0;
    definitions::ProblemeDefinitions probleme;
    lignes_ = consultation::PageDeTextes(source_, debut, taillePage_, nbTextes_, &probleme);
    Signale(probleme);
    SBAvant->setEnabled(debut > 0);
    // With 100 texts and 25 rows, a page starting at 74 leaves the arrow enabled (99 < 100) and
    // one starting at 75 disables it (100 < 100 is false).
    SBApres->setEnabled(debut + taillePage_ < nbTextes_);
    pageAffichee_ = true;
    RemplitListe();
    MajBoutonsConjugaison();
}

void TDicLXD::RemplitListe() {
    // Without the blocker, clearing and refilling would run MajBoutonsConjugaison on a half-filled
    // list. As no signal comes from here, the callers refresh the buttons themselves.
    const QSignalBlocker bloque(BoiteDef);
    BoiteDef->clear();
    for (const consultation::LigneConsultee& l : lignes_) {
        auto* element = new QListWidgetItem(fenetres::TexteLigneDefinition(l.ligne), BoiteDef);
        // The item carries the raw line, mark-up included, beside its display text. QByteArray
        // copies the bytes, so the items do not depend on lignes_, which is replaced at the next
        // display.
        element->setData(fenetres::kRoleLigne, QByteArray(l.ligne.data(), static_cast<qsizetype>(l.ligne.size())));
    }
}

void TDicLXD::SBAvantClick() {
    const int32_t premier = lignes_.empty() ? 0 : lignes_.front().texte;
    // Pages overlap by one line. With 20 rows and text 40 on top, the new page starts at 40 - 20 +
    // 1 = 21 and ends with text 40. From text 5 the result is -14, which AffichePage raises to 0.
    AffichePage(premier - taillePage_ + 1);
}

void TDicLXD::SBApresClick() {
    const int32_t dernier = lignes_.empty() ? 0 : lignes_.back().texte;
    // The last text shown becomes the first of the next page, the same one-line overlap as when
    // going back.
    AffichePage(dernier);
}

void TDicLXD::SBApprofondirClick() {
    CacheOeil->hide();
    const int ligne = BoiteDef->currentRow();
    constexpr int kLignesApprofondies = 6;
    // Only the first six rows can be opened this way. With no selection, or one further down, the
    // panel is hidden and the list stays as it is.
    if (ligne < 0 || ligne >= kLignesApprofondies || ligne >= static_cast<int>(lignes_.size())) return;
    // Replaces the word's definitions by the page of texts that starts at the selected one, which
    // therefore lands on row 0 and is selected again. From there the arrows reach its neighbours
    // on both sides.
    AffichePage(lignes_[static_cast<size_t>(ligne)].texte);
    BoiteDef->setCurrentRow(0);
}

void TDicLXD::MontreOeil() {
    if (CacheOeil->isVisible()) return;
    // In the input row, after the arrows, unless the row would then not fit in the screen: it
    // goes below it. Placed before it shows, so that the window never grows to try.
    ligneSaisie_->removeWidget(CacheOeil);
    // The panel may still be in either row from an earlier display, and removing it from a layout
    // that does not hold it does nothing. Once it is out of both, the minimum width below excludes
    // it and its own width can be added.
    ligneOeil_->removeWidget(CacheOeil);
    layout()->invalidate();
    const int largeur = layout()->minimumSize().width() + ligneSaisie_->spacing() + CacheOeil->minimumSizeHint().width();
    const int cadre = frameGeometry().width() - width();
    const QScreen* ecran = screen();
    // For example, a minimum of 1100, a spacing of 6 and a panel of 260 make 1366; with a 16-pixel
    // frame that is 1382, too wide for a 1366-pixel screen, so the panel goes to the row below. If
    // no screen is known it stays in the input row.
    if (ecran != nullptr && largeur + cadre > ecran->availableGeometry().width())
        ligneOeil_->insertWidget(0, CacheOeil);
    else
        ligneSaisie_->insertWidget(ligneSaisie_->indexOf(SBApres) + 1, CacheOeil);
    CacheOeil->show();
}

void TDicLXD::Signale(const definitions::ProblemeDefinitions& probleme) {
    // A damaged file is told once, whatever damage later lookups meet in it.
    const std::string message = definitions::MessageProbleme(probleme);
    if (avis_.Signale(message, definitions::CleProbleme(probleme))) dits_.push_back(message);
}

void TDicLXD::BoiteDefClick() { MajBoutonsConjugaison(); }

void TDicLXD::MajBoutonsConjugaison() {
    const int ligne = BoiteDef->currentRow();
    // With no row selected, the buttons and cible_ keep the values of the last selected line.
    if (ligne < 0 || ligne >= static_cast<int>(lignes_.size())) return;
    cible_ = consultation::BoutonsPourLigne(lignes_[static_cast<size_t>(ligne)].ligne);
    // legende1 is optional: when it is absent, the first button keeps its current caption, whereas
    // the second is always given one.
    if (cible_.legende1) BConjugue->setText(QString::fromStdString(*cible_.legende1));
    BConjugue->setEnabled(cible_.actif1);
    BConjugue2->setText(QString::fromStdString(cible_.legende2));
    BConjugue2->setEnabled(cible_.actif2);
}

void TDicLXD::BConjugueClick() {
    char verbe[graphe::kTailleTamponMot] = {};
    // string::copy writes no terminator and may be given a longer word. The zeroed array and the
    // limit of one less than its size keep the text null-terminated.
    cible_.verbe.copy(verbe, graphe::kTailleTamponMot - 1);
    Conjugue(verbe, cible_.tableau1);
}

void TDicLXD::BConjugue2Click() {
    char verbe[graphe::kTailleTamponMot] = {};
    cible_.verbe.copy(verbe, graphe::kTailleTamponMot - 1);
    Conjugue2(verbe, cible_.tableau2);
}

void TDicLXD::Redimensionne() {
    const int taille = consultation::TaillePage(BoiteDef->viewport()->height());
    // A height change too small to gain or lose a row stops here, without reading the files again
    // or moving the focus.
    if (taille == taillePage_) return;
    const bool premiere = taillePage_ == 0;
    taillePage_ = taille;
    // The first display shows the first page. Afterwards the list keeps what the user reads
    // when its height changes (the "Voir" panel's own row shown or hidden, the window resized):
    // a word's definitions stay; a page is shown again from its first text, its selected line
    // selected again.
    if (premiere || pageAffichee_) {
        // The condition groups as (first display or no lines) ? 0 : first text. The start and the
        // selected row are both saved before AffichePage, which replaces lignes_ and clears the
        // selection.
        const int32_t debut = premiere || lignes_.empty() ? 0 : lignes_.front().texte;
        const int ligne = BoiteDef->currentRow();
        AffichePage(debut);
        // The page may now be shorter than the old row number; the selection is then dropped.
        if (ligne >= 0 && ligne < BoiteDef->count()) BoiteDef->setCurrentRow(ligne);
    }
    BoxSaisie->setFocus();
}

// The graph and index must already have been handed to the library, and must stay valid until this
// returns, because completions and word numbers are looked up in them while exec() runs.
extern "C" void ConsultLXD() {
    auto fenetre = std::make_unique<TDicLXD>();
    // Maximised on the screen of the window it is called from, not on the desktop's first one.
    if (const QWidget* appelant = QApplication::activeWindow())
        fenetre->move(appelant->screen()->availableGeometry().topLeft());
    // Set after the move, because a window is maximised on the screen where it lies.
    fenetre->setWindowState(Qt::WindowMaximized);
    fenetre->exec();
}
