/*
 * Lets the user set up a printout of the answers, then draws it page by page. PrepareImpression
 * computes the page geometry, fills the controls from Etat and shows the dialog. While the dialog
 * is open, a change of orientation or size goes through Recalcule into PrepareImpression again.
 * Closing the dialog in whatever way passes through done, which copies the page range, size and
 * copies into Etat. Imprime then draws from Etat and the rows it is handed, so it must run after
 * PrepareImpression has filled the geometry; the title alone is read straight from its edit box.
 */
#include "ormaquine/recherche/fenetres/configuration_impression.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ormaquine/recherche/reponses.h"
#include "ormaquine/listes/dico.h"
#include "ormaquine/listes/requete.h"
#include "outils/ruriva.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"
#include "plateforme/suite/routines.h"

namespace rech = ormaquine::recherche;
using plateforme::qt::DepuisCp1252;


namespace {
QString U(const char* t) { return QString::fromUtf8(t); }
constexpr int kTitreMax = 90;
}  // namespace

TFenetreConfImp::TFenetreConfImp(QWidget* parent) : QDialog(parent) {
    setObjectName("FenetreConfImp");
    setWindowTitle(U("Configuration de l'impression"));
    setModal(true);
    QFont f = plateforme::qt::PoliceSuite("Tahoma");
    f.setPixelSize(11);
    setFont(f);
    auto* g = new QGridLayout(this);

    auto* etendue = new QGroupBox(U("Etendue d'impression"));
    etendue->setObjectName("GroupEtendue");
    auto* ve = new QVBoxLayout(etendue);
    RBTout = new QRadioButton(U("Tout"));
    RBTout->setObjectName("RBTout");
    RBTout->setChecked(true);
    ve->addWidget(RBTout);
    auto* page = new QHBoxLayout;
    RBPage = new QRadioButton(U("Page(s) de"));
    RBPage->setObjectName("RBPage");
    EditDe = new QLineEdit;
    EditDe->setObjectName("EditDe");
    EditA = new QLineEdit;
    EditA->setObjectName("EditA");
    // Three characters hold a page number up to 999. The filter sends the keys of both boxes
    // through eventFilter before the boxes see them.
    for (QLineEdit* e : {EditDe, EditA}) {
        e->setMaxLength(3);
        e->setMaximumWidth(50);
        e->installEventFilter(this);
    }
    page->addWidget(RBPage);
    page->addWidget(EditDe);
    page->addWidget(new QLabel(U("à")));
    page->addWidget(EditA);
    ve->addLayout(page);
    // The two choices sit apart in the form: one group keeps them exclusive.
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(RBTout);
    groupe->addButton(RBPage);
    g->addWidget(etendue, 0, 0);

    auto* copies = new QGroupBox(U("Copies"));
    copies->setObjectName("GroupCopie");
    auto* hc = new QHBoxLayout(copies);
    hc->addWidget(new QLabel(U("Nombre de copies :")));
    EditNb = new QSpinBox;
    EditNb->setObjectName("EditNb");
    EditNb->setRange(1, 100);
    EditNb->setValue(1);
    // The spin box's inner text field is read-only, so the number changes in steps only and stays
    // between 1 and 100.
    EditNb->findChild<QLineEdit*>()->setReadOnly(true);
    hc->addWidget(EditNb);
    g->addWidget(copies, 0, 1);

    auto* oriente = new QGroupBox(U("Orientation"));
    oriente->setObjectName("GroupOriente");
    auto* vo = new QVBoxLayout(oriente);
    RBPortrait = new QRadioButton(U("Portrait"));
    RBPortrait->setObjectName("RBPortrait");
    RBPaysage = new QRadioButton(U("Paysage"));
    RBPaysage->setObjectName("RBPaysage");
    RBPortrait->setChecked(true);
    vo->addWidget(RBPortrait);
    vo->addWidget(RBPaysage);
    g->addWidget(oriente, 1, 0);

    auto* taille = new QGroupBox(U("Taille de l'impression"));
    taille->setObjectName("GroupTaille");
    auto* vt = new QVBoxLayout(taille);
    RBStd = new QRadioButton(U("Taille standard "));
    RBStd->setObjectName("RBStd");
    RBBig = new QRadioButton(U("Impression agrandie de 50%"));
    RBBig->setObjectName("RBBig");
    // An initial choice only: PrepareImpression checks this pair again from Etat.Agrandie before
    // the dialog shows.
    RBBig->setChecked(true);
    vt->addWidget(RBStd);
    vt->addWidget(RBBig);
    g->addWidget(taille, 1, 1);

    auto* titre = new QGroupBox(U("Titre de l'impression (90 caractères maximum)"));
    titre->setObjectName("GroupBox1");
    auto* vti = new QVBoxLayout(titre);
    TitreImpression = new QLineEdit(U("Sans titre"));
    TitreImpression->setObjectName("TitreImpression");
    TitreImpression->setMaxLength(kTitreMax);
    vti->addWidget(TitreImpression);
    g->addWidget(titre, 2, 0, 1, 2);

    auto* boutons = new QHBoxLayout;
    BConfig = new QPushButton(U("&Configuration de votre imprimante"));
    BConfig->setObjectName("BConfig");
    BImprime = new QPushButton(U("&Imprimer"));
    BImprime->setObjectName("BImprime");
    BAbandon = new QPushButton(U("&Abandon"));
    BAbandon->setObjectName("BAbandon");
    for (QPushButton* b : {BConfig, BImprime, BAbandon}) {
        b->setCursor(Qt::PointingHandCursor);
        // Inside a dialog push buttons are auto-default: without this, Enter in the title box
        // would press one of them.
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    g->addLayout(boutons, 3, 0, 1, 2);

    // The request must be set before done, which only ever clears it. After an earlier "Abandon"
    // this button is the one place that turns it back on.
    connect(BImprime, &QPushButton::clicked, this, [this] {
        Etat.ImprimerDemande = true;
        done(QDialog::Accepted);
    });
    // Escape and the title bar's close box are "Abandon": never a printout.
    connect(BAbandon, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    for (QRadioButton* b : {RBPortrait, RBPaysage})
        connect(b, &QRadioButton::toggled, this, [this](bool coche) {
            // A change of choice fires toggled twice, for the button going off and for the one
            // coming on; only the second counts. Nor do the checks made by PrepareImpression
            // itself count, or it would call itself again.
            if (!coche || Etat.EnMiseAJour) return;
            Etat.Paysage = RBPaysage->isChecked();
            Recalcule();
        });
    for (QRadioButton* b : {RBStd, RBBig})
        connect(b, &QRadioButton::toggled, this, [this](bool coche) {
            if (!coche || Etat.EnMiseAJour) return;
            Etat.Agrandie = RBBig->isChecked();
            Recalcule();
        });
    // The page set-up dialog works on a print job of its own. Only the orientation is taken back
    // from it into Etat, and the page count and controls are then worked out again.
    connect(BConfig, &QPushButton::clicked, this, [this] {
        plateforme::qt::TravailImpression travail(U("Configuration"));
        travail.DialogueMiseEnPage(this);
        Etat.Paysage = travail.Imprimante().pageLayout().orientation() == QPageLayout::Landscape;
        Recalcule();
    });
}

// A caption set here is what an untitled query prints under: PrepareImpression replaces it only if
// it is empty, "Sans titre", or the query has a title.
void TFenetreConfImp::FixeTitre(const QString& titre) { TitreImpression->setText(titre.left(kTitreMax)); }

// The page geometry for the state's orientation and size, on the printer in use.
void TFenetreConfImp::Calcule() {
    // This job serves for measuring and is never started with Commence. The orientation must be
    // applied before the height is read, since turning the page swaps its height and width.
    plateforme::qt::TravailImpression mesure(U("Configuration"));
    QPagedPaintDevice& imprimante = mesure.Imprimante();
    imprimante.setPageOrientation(Etat.Paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    const int hauteur = imprimante.pageLayout().paintRectPixels(mesure.Resolution()).height();
    Etat.Geometrie = rech::CalculeGeometrie(nbReponses_, Etat.Agrandie, Etat.Paysage, imprimante.logicalDpiX(),
                                          imprimante.logicalDpiY(), hauteur);
}

// Passes the stored values back in, so the title is assigned to itself, which std::string allows.
// Meant for an open dialog: with the dialog hidden, PrepareImpression would show it.
void TFenetreConfImp::Recalcule() { PrepareImpression(Etat.Disposition, nbReponses_, titreRequete_); }

void TFenetreConfImp::PrepareImpression(DispositionImpression disposition, size_t nbReponses, const std::string& titreRequete) {
    Etat.Disposition = disposition;
    nbReponses_ = nbReponses;
    titreRequete_ = titreRequete;
    Calcule();
    // Setting the radio buttons below emits toggled at once; the flag keeps those signals from
    // starting another recalculation until it is lowered after the title is filled.
    Etat.EnMiseAJour = true;
    const int pages = Etat.Geometrie.nbPages;
    RBPage->setEnabled(pages >= 2);
    EditDe->setEnabled(pages >= 2);
    EditA->setEnabled(pages >= 2);
    // Each recalculation puts the range back to the whole printout, because the page count may
    // have changed. With 7 pages the boxes show 1 and 7; with none they show 1 and 1, disabled.
    RBTout->setChecked(true);
    EditDe->setText("1");
    EditA->setText(QString::number(std::max(1, pages)));
    (Etat.Paysage ? RBPaysage : RBPortrait)->setChecked(true);
    (Etat.Agrandie ? RBBig : RBStd)->setChecked(true);
    const QString t = TitreImpression->text();
    if (t.isEmpty() || t == U("Sans titre") || !titreRequete.empty())
        TitreImpression->setText(QString::fromStdString(rech::TitreImpressionPropose(titreRequete, nbReponses)).left(kTitreMax));
    Etat.EnMiseAJour = false;
    // The first call waits here until the dialog closes, and the caller then finds the outcome in
    // Etat. A call from Recalcule finds the dialog visible and only refreshes it.
    if (!isVisible()) exec();
}

// QDialog's own reject, used by Escape and the close box, ends here too. The choices are therefore
// stored even on "Abandon", but with the print request cleared.
void TFenetreConfImp::done(int r) {
    if (r != QDialog::Accepted) Etat.ImprimerDemande = false;
    Etat.Agrandie = RBBig->isChecked();
    const rech::PagesImprimees p = rech::BornesPages(EditDe->text().toStdString(), EditA->text().toStdString(),
                                                 Etat.Geometrie.nbPages);
    // Page numbers in Etat count from 0: Imprime draws page + 1 in the heading.
    Etat.PageDe = p.de;
    Etat.PageA = p.a;
    Etat.Copies = EditNb->value();
    QDialog::done(r);
}

// Returning true swallows the key, false lets the box handle it. Escape passes through, so that it
// can close the dialog.
bool TFenetreConfImp::eventFilter(QObject* o, QEvent* e) {
    auto* champ = qobject_cast<QLineEdit*>(o);
    if (champ != nullptr && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) return false;
        bool avale = false;
        if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Up || k->key() == Qt::Key_Backspace) {
            // Backspace (and the keys that would move left) take off the box's last character.
            QString t = champ->text();
            t.chop(1);
            champ->setText(t);
            champ->setCursorPosition(static_cast<int>(t.size()));
            avale = true;
        } else if (k->text().size() == 1 && k->text()[0].isDigit()) {
            // A digit goes on to the box, which inserts it within its three-character limit.
            avale = false;
        } else if (!k->text().isEmpty() || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, false);
            avale = true;
        } else {
            // Keys without text, such as Right or a function key, keep their usual effect and
            // leave the range choice alone.
            return false;
        }
        // Touching a page box means a page range is wanted, so "Tout" gives way to "Page(s) de",
        // even when the key was refused with the sound.
        if (RBTout->isChecked()) RBPage->setChecked(true);
        return avale;
    }
    return QDialog::eventFilter(o, e);
}

QString TFenetreConfImp::NomDocument(DispositionImpression disposition) {
    return disposition == DispositionImpression::Mots ? U("Recherches sur mots") : U("Recherches sur entrées");
}

bool TFenetreConfImp::Imprime(const SourceImpression& s, QString& erreur, const QString& pdf) {
    const EtatImpression& e = Etat;
    const rech::GeometrieImpression& g = e.Geometrie;
    const bool mots = e.Disposition == DispositionImpression::Mots;
    plateforme::qt::TravailImpression travail(NomDocument(e.Disposition));
    if (!pdf.isEmpty()) travail.FixeFichierPdf(pdf);
    // The output file and the orientation must be settled before Commence opens the first page.
    // The orientation has to match the one Calcule measured, or the rows per column would not fit
    // the page.
    travail.Imprimante().setPageOrientation(e.Paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!travail.Commence(this)) {
        erreur = travail.Erreur();
        return false;
    }
    QPagedPaintDevice& imprimante = travail.Imprimante();
    QPainter& p = travail.Peintre();
    const int largeurPage = imprimante.pageLayout().paintRectPixels(travail.Resolution()).width();
    // Five pixels are held back before the width is shared out: 2405 pixels in 3 columns give 800
    // each. The lower bound of 1 prevents a division by zero.
    const int W = (largeurPage - 5) / std::max(1, g.nbColonnesPage);
    char date[64] = {};
    ChercheLaDate(date);
    const std::string entete1 = rech::EnteteImpression(rech::kVersionImpression, std::string(date).substr(0, 39));
    const QString entete2 = TitreImpression->text();
    // Fonts in printer pixels, sized as points at the printer's resolution.
    auto Police = [&](const char* famille, int points, bool gras) {
        QFont f = plateforme::qt::PoliceSuite(famille);
        // A point is 1/72 inch: 8 points at 600 dots per inch give 66 pixels. Qt refuses a pixel
        // size of 0, hence the minimum of 1.
        f.setPixelSize(std::max(1, points * imprimante.logicalDpiY() / 72));
        f.setBold(gras);
        p.setFont(f);
    };
    bool premiere = true;
    // Copies are drawn as complete sets: two copies of pages 1 and 2 come out as 1, 2, 1, 2.
    for (int copie = 0; copie < e.Copies; ++copie) {
        for (int page = e.PageDe; page <= e.PageA; ++page) {
            // Commence has already opened a page, so a new one is asked for only between pages;
            // otherwise the printout would begin with a blank sheet.
            if (!premiere) imprimante.newPage();
            premiere = false;
            Police("Arial", 8, mots);
            int y = 0;
            const QFontMetrics fm = p.fontMetrics();
            p.drawText(0, y + fm.ascent(), DepuisCp1252(entete1));
            // The page number starts at the middle of the last column: with 3 columns of 800
            // pixels, at 2000. drawText takes the baseline, hence the ascent added to y.
            p.drawText(static_cast<int>(W * (g.nbColonnesPage - 0.5)), y + fm.ascent(),
                       QString("page %1/%2").arg(page + 1).arg(g.nbPages));
            y += static_cast<int>(1.5 * g.hauteurEntete);
            p.drawText(0, y + fm.ascent(), entete2);
            y += static_cast<int>(1.5 * g.hauteurEntete);
            Police(mots ? "Courier New" : "Arial", g.taillePolice, false);
            // Metrics must be taken after Police has changed the painter's font; those of the
            // heading would misjudge the width of the rows.
            const QFontMetrics fl = p.fontMetrics();
            for (const rech::ColonneImprimee& c :
                 rech::ColonnesPage(page, g.nbLignes, g.lignesParColonne, g.nbColonnesPage, W)) {
                // Starts empty in each column, so the first row of a column is composed without
                // regard to the last row of the column before.
                std::string appuiPrecedent;
                int yl = y;
                for (int rangee = c.premiere; rangee < c.fin; ++rangee) {
                    // The row range counts display positions, with the end excluded; ordre turns a
                    // position into the row number used for the values, accents and definitions.
                    const size_t ligne = static_cast<size_t>((*s.ordre)[static_cast<size_t>(rangee)]);
                    std::string texte;
                    if (mots) {
                        ormaquine::AccentsMot accents;
                        // Accents are optional: without a dictionary, without a number for this
                        // row or when reading fails, the word is composed with a null pointer
                        // instead.
                        const bool avec = s.dico != nullptr && s.numeros != nullptr && ligne < s.numeros->size() &&
                                          s.dico->LitAccents((*s.numeros)[ligne], accents);
                        const bool triAppui = s.etat != nullptr && s.etat->NbClesTri > 0 && s.etat->ClesTri[0] == "APP";
                        texte = rech::LigneImpressionMots(s.reponses->Valeur(rech::kValMot, ligne), avec ? &accents : nullptr,
                                                        s.reponses->Valeur(rech::kValApp, ligne), appuiPrecedent, triAppui);
                    } else if (s.dico != nullptr) {
                        const auto& nums = s.dico->NumerosDefinitionsReponses;
                        // LitDefinition must come before Entree, which takes no number and gives
                        // the entry just read. A row beyond the list reads definition 0.
                        s.dico->LitDefinition(ligne < nums.size() ? nums[ligne] : 0);
                        texte = rech::LigneImpressionEntree(s.dico->Entree());
                    }
                    QString t = DepuisCp1252(texte);
                    // A row never runs over its column's right line into the next column.
                    const int place = rech::LargeurTexteImprime(W, g.largeurCar);
                    while (!t.isEmpty() && fl.horizontalAdvance(t) > place) t.chop(1);
                    // Half a character of margin keeps the text off the column's left line.
                    p.drawText(c.x + g.largeurCar / 2, yl + fl.ascent(), t);
                    yl += g.hauteurLigne;
                }
                // The frame is drawn after the rows because yl now holds its bottom. It starts
                // half a row above the text: with rows of 40 pixels, 20 above y, and 3 rows end at
                // y + 120.
                const int m = g.hauteurLigne / 2;
                p.drawLine(c.x, y - m, c.x + W, y - m);
                p.drawLine(c.x, y - m, c.x, yl);
                p.drawLine(c.x + W, y - m, c.x + W, yl);
                p.drawLine(c.x, yl, c.x + W, yl);
            }
        }
    }
    // A failure can still show up when the job is closed, after all pages are drawn, so success is
    // reported only past this point.
    if (!travail.Termine()) {
        erreur = travail.Erreur();
        return false;
    }
    return true;
}
