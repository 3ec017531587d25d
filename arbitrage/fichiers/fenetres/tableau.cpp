/*
 * Shows the current game on a second monitor: grid, rack, clock and end-of-game summary. TTableau
 * holds the widgets, and TableauElectronique fills them from the game, grid and settings it keeps
 * by reference. Rafraichit is the full path: it computes the layout from the window size, renders
 * the tile and square pixmaps, then copies them into the grid and rack images. Drawing goes into
 * the pixmap of an Image widget, which reaches the screen at its next paint. While the board is
 * shown, its monitor is also the zone that the other windows must keep off.
 */
#include "arbitrage/fichiers/fenetres/tableau.h"

#include <QEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstring>
#include <map>

#include "plateforme/qt/ecrans.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

using namespace zozodurad;
using namespace zozodurad::tableau;
using plateforme::qt::CouleurBGR;

namespace zozodurad::fenetres_tableau {

namespace {

// The delegate's row height and the height computed for the end-of-game panel both use this value;
// they must agree or the panel no longer fits its rows.
constexpr int kHauteurLigneListe = 20;
constexpr int kLargeurPanPartie = 380;
constexpr int kHauteurPanResume = 130;
constexpr const char* kEcranIntrouvable = "Le deuxième écran est introuvable !";

QFont Police(const QString& nom, int pixels, bool gras, bool italique = false) {
    // Sizes are in pixels, not points, because they are compared with tile sides in pixels. Qt
    // refuses a pixel size of zero or less, hence the floor of 1.
    QFont f = plateforme::qt::PoliceSuite(nom);
    f.setPixelSize(std::max(pixels, 1));
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

QFrame* Panneau(QWidget* parent, const char* nom, const QColor& fond) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(nom));
    // A plain child widget does not paint its Window colour by itself; without the automatic fill
    // the palette set below would have no visible effect.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, fond);
    p->setPalette(pal);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Panels start hidden; the end-of-game view and the clock code show them when needed.
    p->hide();
    return p;
}

QLabel* Texte(QWidget* parent, const char* nom, const QFont& police, const QColor& couleur) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setFont(police);
    l->setAlignment(Qt::AlignCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleur);
    l->setPalette(pal);
    return l;
}

// A font of `nom` grown from 8 pixels while "W" is narrower, then lower, than `cote`.
QFont PoliceAgrandie(const QString& nom, bool italique, bool gras, int cote) {
    QFont f = Police(nom, 8, gras, italique);
    // Both loops share this counter, so the second continues from the size the first reached. The
    // cap of four times cote ends them even for a font whose measures never grow: with cote 40 the
    // size stops at 160 at the latest.
    int taille = 8;
    while (QFontMetrics(f).horizontalAdvance(QLatin1Char('W')) < cote && taille < 4 * cote) f.setPixelSize(++taille);
    while (QFontMetrics(f).height() < cote && taille < 4 * cote) f.setPixelSize(++taille);
    return f;
}

// The font of the letter values: Arial 6 bold, grown while "10" is narrower than a quarter tile.
QFont PoliceValeurs(int cote) {
    QFont f = Police(QStringLiteral("Arial"), 6, true);
    // The quarter is an integer division: a 42-pixel tile asks for "10" to be at least 10 pixels
    // wide. The second test stops the growth at the tile side.
    while (QFontMetrics(f).horizontalAdvance(QStringLiteral("10")) < cote / 4 && f.pixelSize() < cote)
        f.setPixelSize(f.pixelSize() + 1);
    return f;
}

// Tile i (0 the joker's "?", in the colour of A): the background, the letter centred, the Q of
// the "Quadrimo" font in Arial bold, and with the values shown the value in the bottom corner,
// `retrait` pixels from the right edge.
QPixmap DessineTuile(const QPixmap& fond, int cote, int i, const QFont& police, bool quadrimo, const QFont* valeurs,
                     int retrait, bool plastique, const Partie& partie) {
    // The copy shares its pixels with fond until painting starts, then Qt detaches it, so the same
    // background serves for the whole set of tiles.
    QPixmap t = fond;
    QPainter g(&t);
    QFont fi = police;
    // Index 17 is Q, since A is 1.
    if (i == 17 && quadrimo) {
        fi = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
        fi.setPixelSize(police.pixelSize());
        fi.setItalic(police.italic());
        fi.setBold(true);
    }
    g.setFont(fi);
    const QString lettre = i == 0 ? QStringLiteral("?") : QString(QChar('A' + i - 1));
    const QColor couleur = CouleurBGR(uint32_t(partie.lettres[i == 0 ? 1 : i].complement));
    g.setPen(couleur);
    const QFontMetrics fm(fi);
    // drawText takes the baseline, so the ascent is added to the top of the centred line. With
    // cote 40 and a letter 20 pixels wide, x is (38 - 20) / 2 = 9.
    g.drawText((cote - 2 - fm.horizontalAdvance(lettre)) / 2, (cote - 2 - fm.height()) / 2 + fm.ascent(), lettre);
    if (i > 0 && valeurs != nullptr) {
        g.setFont(*valeurs);
        const QFontMetrics fv(*valeurs);
        const QString v = QString::number(partie.lettres[i].valeur);
        // The value is right-aligned, so "10" grows to the left and keeps the same margin as "1".
        // On plastic it sits 2 pixels higher.
        g.drawText(cote - retrait - fv.horizontalAdvance(v), cote - fv.height() - (plastique ? 2 : 0) + fv.ascent(), v);
    }
    return t;
}

// The logo of the end-of-game view, drawn here.
QPixmap Logo() {
    QPixmap p(kLargeurPanPartie, 90);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0x1E, 0x3C, 0x78));
    g.setPen(QPen(QColor(0xF0, 0xC8, 0x50), 3));
    g.drawRoundedRect(QRectF(2, 2, kLargeurPanPartie - 4, 86), 14, 14);
    g.setPen(QColor(0xF0, 0xC8, 0x50));
    g.setFont(Police(QStringLiteral("Arial"), 44, true));
    g.drawText(QRect(0, 0, kLargeurPanPartie, 90), Qt::AlignCenter, QStringLiteral("Kalimbor 7"));
    return p;
}

// Draws a list line from its style: cells of the width of "R", bold red bonus words, the joker
// letters underlined, the total bold and 23 cells to the right.
class DessinLigne : public QStyledItemDelegate {
public:
    DessinLigne(QObject* parent, const Partie& partie, const parametres::ParametresPartie& p)
        : QStyledItemDelegate(parent), partie_(partie), p_(p) {}

    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool choisi = option.state & QStyle::State_Selected;
        const QListWidget* liste = qobject_cast<const QListWidget*>(option.widget);
        // The view lends the same painter to successive rows, so the font and pen changed here
        // must be restored at the end.
        g->save();
        g->fillRect(option.rect, choisi ? option.palette.highlight() : option.palette.base());
        // In code page 1252 a character is one byte, which lets the style work byte by byte and
        // give one cell per character. UTF-8 would split accented letters over several cells.
        const std::string ligne = plateforme::qt::VersCp1252(index.data().toString());
        const int i = index.row();
        // The list can have more rows than there are moves, such as the total, so the row is
        // clamped to keep the index inside coups.
        const Coup& coup = partie_.coups[std::clamp(i, 0, kNbCoups - 1)];
        const StyleLigne s = StyleDeLigne(ligne, coup, partie_.partieJeune != 0, p_.QuadrimosEnRouge() != 0);
        QFont base = liste ? liste->font() : option.font;
        const int cellule = QFontMetrics(base).horizontalAdvance(QLatin1Char('R'));
        const QColor normale = choisi ? option.palette.highlightedText().color() : option.palette.text().color();
        // With cells 8 pixels wide, a total line starts 4 + 23 * 8 = 188 pixels from the left
        // edge.
        int x = option.rect.left() + 4 + (s.total ? 23 * cellule : 0);
        const int y = option.rect.top();
        for (const StyleCaractere& c : s.caracteres) {
            QFont f = base;
            f.setBold(c.gras);
            f.setUnderline(c.souligne);
            g->setFont(f);
            // On a selected row the red words turn white to stay readable on the highlight.
            g->setPen(c.rouge ? (choisi ? QColor(Qt::white) : QColor(Qt::red)) : normale);
            // The rectangle is 4 pixels wider than the cell so that a wide bold glyph is not cut,
            // while x advances by the plain cell. Columns thus stay aligned even when the font is
            // not truly monospaced.
            g->drawText(QRect(x, y, cellule + 4, option.rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                        plateforme::qt::DepuisCp1252(std::string(1, c.c)));
            x += cellule;
        }
        g->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        return {QStyledItemDelegate::sizeHint(o, i).width(), kHauteurLigneListe};
    }

private:
    // Held by reference: the game and the settings must outlive the list that owns this delegate.
    const Partie& partie_;
    const parametres::ParametresPartie& p_;
};

}  // namespace

Image::Image(QWidget* parent, const char* nom) : QWidget(parent) {
    setObjectName(QString::fromLatin1(nom));
    // The transparent parts of the pixmap let the board's background colour show through.
    setAttribute(Qt::WA_TranslucentBackground);
}

// The widget paints nothing but its pixmap, so code that changes image must call update() for the
// change to appear.
void Image::paintEvent(QPaintEvent*) {
    if (image.isNull()) return;
    QPainter g(this);
    g.drawPixmap(0, 0, image);
}

}  // namespace zozodurad::fenetres_tableau

using namespace zozodurad::fenetres_tableau;

// Builds the widgets once, with the window as their direct or indirect parent, so Qt deletes them
// with it. Positions that depend on the window size are left to TableauElectronique; what is fixed
// here is the inside of the panels.
TTableau::TTableau(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Tableau"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setCursor(Qt::BlankCursor);
    setAutoFillBackground(true);
    setFont(Police(QStringLiteral("Arial"), 11, false));

    imTableau = new Image(this, "imTableau");
    imChevalet = new Image(this, "imChevalet");
    RectSelect = new Image(this, "RectSelect");
    // The frame lies above the grid and would otherwise take the mouse events meant for it.
    RectSelect->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectSelect->hide();
    imLogo = new Image(this, "imLogo");
    imLogo->image = Logo();
    imLogo->resize(imLogo->image.size());
    imLogo->hide();

    PanPartie = Panneau(this, "PanPartie", CouleurBGR(0x00DAA4A2));
    LegendePartie = new QLabel(QString::fromUtf8("   Cp    Mot                        Place  Pts"), PanPartie);
    LegendePartie->setObjectName(QStringLiteral("LegendePartie"));
    LegendePartie->setFont(Police(QStringLiteral("Arial"), 13, true));
    LegendePartie->setGeometry(4, 4, kLargeurPanPartie - 8, 20);
    ListPartie = new QListWidget(PanPartie);
    ListPartie->setObjectName(QStringLiteral("ListPartie"));
    QFont courier = Police(QStringLiteral("Courier New"), 13, false);
    courier.setStyleHint(QFont::Monospace);
    ListPartie->setFont(courier);
    QPalette pl = ListPartie->palette();
    // The list borrows the system's tooltip background; the delegate then reads it back as the
    // base colour.
    pl.setColor(QPalette::Base, pl.color(QPalette::ToolTipBase));
    pl.setColor(QPalette::Text, QColor(0, 0, 0x80));
    ListPartie->setPalette(pl);
    // Lets the view measure one row for all of them, which holds because the delegate gives a
    // constant height.
    ListPartie->setUniformItemSizes(true);
    // The window hides the mouse pointer, so the list needs a cursor of its own to be usable.
    ListPartie->setCursor(Qt::PointingHandCursor);
    ListPartie->setToolTip(QString::fromUtf8("Clic gauche pour sélectionner. Clic droit pour la définition."));
    ListPartie->setStatusTip(
        QString::fromUtf8("Clic gauche pour sélectionner une solution. Clic droit pour la définition du mot survolé."));
    ListPartie->move(4, 28);

    PanResume = Panneau(this, "PanResume", QColor(0xA6, 0xCA, 0xF0));
    PanResume->resize(kLargeurPanPartie, kHauteurPanResume);
    LabCp = Texte(PanResume, "LabCp", Police(QStringLiteral("Arial"), 40, true), Qt::black);
    LabCp->setGeometry(5, 8, kLargeurPanPartie - 10, 54);
    LabPts = Texte(PanResume, "LabPts", Police(QStringLiteral("Arial"), 40, true), Qt::black);
    LabPts->setGeometry(5, 66, kLargeurPanPartie - 10, 54);

    PanChrono = Panneau(this, "PanChrono", Qt::black);
    PanChrono->resize(kLargeurChrono, kHauteurChrono);
    TextTemps = Texte(PanChrono, "TextTemps", Police(QStringLiteral("Arial"), 64, true), CouleurBGR(kCouleurChronoAvant));
    TextTemps->setGeometry(3, 3, 164, 68);
    TextReste = Texte(PanChrono, "TextReste", Police(QStringLiteral("Arial"), 16, true), CouleurBGR(kCouleurChronoAvant));
    TextReste->setGeometry(3, 72, 164, 21);
    TextTemps->setText(QStringLiteral("0:00"));
}

void TTableau::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The callback is empty until the first display is complete and again during closing, so
    // resizes at those moments draw nothing.
    if (redimensionne) redimensionne();
}

void TTableau::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (deplace) deplace();
}

namespace zozodurad::fenetres_tableau {

// The game, grid and settings are kept as references and read at each refresh; they must outlive
// this object. No window exists until MTabAfficheClick.
TableauElectronique::TableauElectronique(const Partie& partie, const Grille& grille,
                                         const parametres::ParametresPartie& parametres, std::string dossierProgramme)
    : partie_(partie), grille_(grille), parametres_(parametres), dossier_(std::move(dossierProgramme)) {}

TableauElectronique::~TableauElectronique() { CacheSansForme(); }

// Common end of closing and destruction. Deleting the window is not enough: the forbidden zone
// lives outside this object and must be emptied too, or the other windows would go on avoiding a
// monitor that no longer shows a board.
void TableauElectronique::CacheSansForme() {
    forme_.reset();
    affiche_ = false;
    plateforme::qt::FixeZoneInterdite(QRect());
}

void TableauElectronique::SuitEcranTableau() {
    // Move and resize events can come while the window is hidden or closing; the zone must not
    // follow those.
    if (!affiche_ || !forme_ || !forme_->isVisible()) return;
    // The monitor the board stands on now (the one it was given, or another when the monitors
    // changed): the windows keep off that one.
    const QPoint centre = forme_->geometry().center();
    for (const QRect& e : plateforme::qt::GeometriesEcrans())
        if (e.contains(centre)) ecranTableau_ = e;
    // If no monitor contains the window's centre, ecranTableau_ keeps its last value and the zone
    // stays as it was.
    plateforme::qt::FixeZoneInterdite(ecranTableau_);
}

// Opens the board on another monitor than the main window's and returns false, after a message,
// when none can be used. On success the windows listed in fenetres that overlap that monitor are
// moved to refuge; null entries are skipped.
bool TableauElectronique::MTabAfficheClick(QWidget* principale, std::initializer_list<QWidget*> fenetres, QPoint refuge) {
    forme_ = std::make_unique<TTableau>();
    forme_->hide();
    const std::vector<QRect> ecrans = plateforme::qt::GeometriesEcrans();
    // The number serves as an index both into ecrans and into Qt's screen list, so the two must be
    // in the same order. A negative result means that no monitor was found.
    const int i = ChoisitEcranTableau(int(ecrans.size()), plateforme::qt::EcranDe(principale));
    if (ecrans.size() < 2 || i < 0) {
        plateforme::qt::AfficheMessage(principale, QString::fromUtf8(kEcranIntrouvable));
        // The window already exists at this point, so the failure goes through the normal closing,
        // which also clears the state of a board shown before.
        MTabCacheClick();
        return false;
    }
    ecranTableau_ = ecrans[size_t(i)];
    forme_->setGeometry(ecranTableau_);
    // value() gives null for an index outside the list, in which case the geometry alone places
    // the window.
    if (QScreen* e = QGuiApplication::screens().value(i)) forme_->setScreen(e);
    forme_->show();
    // The geometry is given again because the window system may move or resize a window when it is
    // first shown.
    forme_->setGeometry(ecranTableau_);
    // Must come before Rafraichit, which returns at once while this is false.
    affiche_ = true;
    Rafraichit();
    // Set after the first refresh, so the events caused by the placement above do not start a
    // drawing of their own. Later size changes redo the layout and every pixmap, since the tile
    // side depends on the window.
    forme_->redimensionne = [this] {
        Rafraichit();
        SuitEcranTableau();
    };
    forme_->deplace = [this] { SuitEcranTableau(); };
    // The held windows keep off the board's monitor from now on: those on it leave it.
    plateforme::qt::FixeZoneInterdite(ecranTableau_);
    // The detached windows given that still lie on the board's monitor come back over the main window.
    for (QWidget* w : fenetres)
        if (w != nullptr && ChevaucheEcran(w->frameGeometry())) w->move(refuge);
    // Showing the board may have taken the keyboard focus; it goes back to the main window.
    if (principale != nullptr) principale->activateWindow();
    return true;
}

void TableauElectronique::MTabCacheClick() {
    if (forme_) {
        // The callbacks go first: the resize to zero just below would otherwise start a full
        // refresh of a window about to be deleted.
        forme_->redimensionne = nullptr;
        forme_->deplace = nullptr;
        forme_->resize(0, 0);
        forme_->hide();
    }
    CacheSansForme();
}

// Redraws the whole board from the game. The order matters: the layout makes new images, the empty
// squares and tiles are painted on them, then the last move's marks and frame, then the rack. The
// end-of-game view comes last because it hides the rack.
void TableauElectronique::Rafraichit() {
    if (!affiche_) return;
    // m is the number of moves played and k the index of the last one. With coupCourant at 5, the
    // last solution is coups[4] and the rack comes from coups[5]. At 0 there is no move to frame.
    const int m = std::clamp(int(partie_.coupCourant), 0, kNbCoupsJouables);
    const int k = m > 0 ? m - 1 : 0;
    DisposeTableau();
    EffaceTableau();
    AfficheGrilleTableau(m);
    if (m > 0) {
        const Solution& s = partie_.coups[k].solution;
        AfficheReperesTableau(s.colonne, s.ligne);
        AfficheCoupTableau(k, s);
    }
    const Coup& c = partie_.coups[m];
    // The caller's draw, when tirageCourant is set, takes precedence over the recorded one. A
    // rejected draw has no kept letters, so its rack is shown without any set apart.
    AfficheTirageTableau(tirageCourant ? tirageCourant() : c.tirage, c.rejete ? 0 : c.nbGardees);
    if (partie_.finPartie) AfficheFinPartieTableau();
}

QPixmap TableauElectronique::FondJeton(int cote) const {
    const int matiere = parametres_.TableauMatiere();
    // Pictures are sorted by size: a 40-pixel tile of material 1 is read from /BMP/40/Fond1.bmp
    // under the program folder. Any material other than 1 uses Fond2.
    const QString chemin = QString::fromStdString(dossier_) +
                           QStringLiteral("/BMP/%1/Fond%2.bmp").arg(cote).arg(matiere == 1 ? 1 : 2);
    QPixmap lue(chemin);
    // A picture whose real size differs from its folder's is brought to the exact side, since the
    // tiles are laid out on that side.
    if (!lue.isNull()) return lue.scaled(cote, cote);
    // No picture for this size: the background is drawn (wood grain or plastic).
    QPixmap p(cote, cote);
    QPainter g(&p);
    if (matiere == 1) {
        QLinearGradient d(0, 0, cote, cote);
        d.setColorAt(0, QColor(0xE8, 0xC8, 0x90));
        d.setColorAt(1, QColor(0xC8, 0x9A, 0x5E));
        g.fillRect(p.rect(), d);
        g.setPen(QColor(0xB0, 0x84, 0x50, 90));
        for (int y = 3; y < cote; y += std::max(cote / 9, 3)) g.drawLine(0, y, cote, y + cote / 12);
    } else {
        QLinearGradient d(0, 0, 0, cote);
        d.setColorAt(0, QColor(0xFF, 0xFB, 0xEC));
        d.setColorAt(1, QColor(0xE6, 0xDC, 0xC0));
        g.fillRect(p.rect(), d);
        g.setPen(QColor(0xFF, 0xFF, 0xFF));
        g.drawLine(1, 1, cote - 2, 1);
        g.drawLine(1, 1, 1, cote - 2);
    }
    g.setPen(QColor(0x80, 0x70, 0x50));
    g.drawRect(0, 0, cote - 1, cote - 1);
    return p;
}

void TableauElectronique::DisposeTableau() {
    if (!forme_) return;
    TTableau& f = *forme_;
    // The board image is replaced below, while AfficheReperesTableau skips a pair it already
    // holds. Forgetting the pair makes it paint the margin and coordinates on the new image.
    colonneRepere_ = ligneRepere_ = kAucunRepere;
    d_ = CalculeDisposition(f.width(), f.height(), partie_.regles.tailleTirage, partie_.regles.septSurHuit != 0,
                            parametres_.TableauTailleChevalet());
    tuilesCreees_ = true;
    f.imTableau->setGeometry(0, 0, d_.H, d_.H);
    // A pixmap with a zero side is null and cannot be painted on, hence the minimum of 1 when the
    // window has no height.
    f.imTableau->image = QPixmap(std::max(d_.H, 1), std::max(d_.H, 1));
    f.imTableau->image.fill(Qt::transparent);
    const Rect r = RectChevalet(d_, false);
    f.imChevalet->setGeometry(r.gauche, r.haut, r.Largeur(), r.Hauteur());
    f.RectSelect->hide();
    const Rect chrono = RectChrono(d_);
    f.PanChrono->setGeometry(chrono.gauche, chrono.haut, chrono.Largeur(), chrono.Hauteur());
    QPalette pal = f.palette();
    pal.setColor(QPalette::Window, CouleurBGR(CouleurFond(parametres_)));
    f.setPalette(pal);
    // These need the d_ and the board image set above, as the first one also paints the margin.
    PrepareTuilesTableau();
    PrepareChevaletTableau();
    MontreChronoTableau();
}

// Renders the grid's tiles once per layout, so that drawing a square is a simple copy. tuiles_
// holds the ordinary letters and jokers_ the letters played with a joker; both are indexed from A
// = 1.
void TableauElectronique::PrepareTuilesTableau() {
    TTableau& f = *forme_;
    AfficheReperesTableau(kSansRepere, kSansRepere);
    const int S = std::max(d_.S, 2);
    f.imFond = FondJeton(S);
    const int taille = parametres_.TableauTailleEcriture();
    const QString nomTuiles = plateforme::qt::DepuisCp1252(parametres_.PoliceJetons());
    QFont police = PoliceAgrandie(nomTuiles, parametres_.PoliceJetonsItalique(), parametres_.PoliceJetonsGras(), S);
    police.setPixelSize(TailleEcriture(police.pixelSize(), taille));
    const bool plastique = parametres_.TableauMatiere() != 1;
    const QFont valeurs = PoliceValeurs(S);
    // A null pointer tells DessineTuile to leave the values out; otherwise it points to the local
    // font, which lives until the loop ends.
    const QFont* avecValeurs = parametres_.TableauValeurLettres() ? &valeurs : nullptr;
    const bool quadrimo = nomTuiles == QLatin1String("Quadrimo");
    for (int i = 0; i < kNbLettres; ++i)
        tuiles_[size_t(i)] = DessineTuile(f.imFond, S, i, police, quadrimo, avecValeurs, 2, plastique, partie_);
    const QString nomJoker = plateforme::qt::DepuisCp1252(parametres_.PoliceJoker());
    QFont joker = PoliceAgrandie(nomJoker, parametres_.PoliceJokerItalique(), parametres_.PoliceJokerGras(), S);
    joker.setPixelSize(TailleEcriture(joker.pixelSize(), taille));
    // Joker tiles have their own font and colour and show no value. Entry 0 stays a bare
    // background, unlike tuiles_[0], which carries the question mark.
    for (int j = 0; j < kNbLettres; ++j) {
        QPixmap t = f.imFond;
        if (j > 0) {
            QPainter g(&t);
            g.setFont(joker);
            const QFontMetrics fm(joker);
            const QString lettre(QChar('A' + j - 1));
            g.setPen(CouleurBGR(uint32_t(partie_.lettres[0].complement)));
            g.drawText((S - 2 - fm.horizontalAdvance(lettre)) / 2, (S - fm.height()) / 2 + fm.ascent(), lettre);
        }
        jokers_[size_t(j)] = t;
    }
    PrepareCasesTableau();
}

// The rack has its own tile side T, so its letters are rendered apart rather than scaled from the
// grid's. When T is not positive the earlier pixmaps are left as they are.
void TableauElectronique::PrepareChevaletTableau() {
    const int T = d_.T;
    if (T <= 0 || !forme_) return;
    const QPixmap fond = FondJeton(T);
    QFont police = PoliceAgrandie(plateforme::qt::DepuisCp1252(parametres_.PoliceJetons()),
                                  parametres_.PoliceJetonsItalique(), parametres_.PoliceJetonsGras(), T);
    police.setPixelSize(TailleEcriture(police.pixelSize(), parametres_.TableauTailleEcriture()));
    const bool quadrimo = parametres_.PoliceJetons() == "Quadrimo";
    const bool plastique = parametres_.TableauMatiere() != 1;
    const QFont valeurs = PoliceValeurs(T);
    const QFont* avecValeurs = parametres_.TableauValeurLettres() ? &valeurs : nullptr;
    for (int i = 0; i < kNbLettres; ++i)
        chevalet_[size_t(i)] = DessineTuile(fond, T, i, police, quadrimo, avecValeurs, 3, plastique, partie_);
}

void TableauElectronique::PrepareCasesTableau() {
    TTableau& f = *forme_;
    const int S = std::max(d_.S, 2);
    const uint32_t grille = parametres_.CouleurQuadrillage();
    const bool relief = parametres_.TableauRelief3DCases() != 0;
    // Paints one kind of square: a filled rectangle outlined in the grid colour, then the relief
    // lines if that setting is on. The rectangle is S - 1 wide because Qt's outline adds one
    // pixel.
    auto dessine = [&](QPixmap& image, uint32_t couleur, int pas) {
        image = QPixmap(S, S);
        QPainter g(&image);
        g.setPen(CouleurBGR(grille));
        g.setBrush(CouleurBGR(couleur));
        g.drawRect(0, 0, S - 1, S - 1);
        if (!relief) return;
        for (const Trait& t : ReliefCase(couleur, pas, S, S)) {
            g.setPen(CouleurBGR(t.couleur));
            // The points form an open polyline: three points give two segments, and fewer than two
            // give none.
            for (size_t i = 1; i < t.points.size(); ++i)
                g.drawLine(t.points[i - 1].x, t.points[i - 1].y, t.points[i].x, t.points[i].y);
        }
    };
    dessine(f.imL2, parametres_.CouleurLettreDouble(), 25);
    dessine(f.imL3, parametres_.CouleurLettreTriple(), 25);
    dessine(f.imM2, parametres_.CouleurMotDouble(), 25);
    dessine(f.imM3, parametres_.CouleurMotTriple(), 25);
    dessine(f.imN, parametres_.CouleurCaseNormale(), 28);
}

// Paints one square into the board image without refreshing the widget; the caller calls update()
// once after its loop. With vide true the bare square is drawn even if a letter lies there, which
// is how earlier positions are shown.
void TableauElectronique::DessineCaseTableau(int ligne, int colonne, bool vide) {
    TTableau& f = *forme_;
    const Point p = PositionCase(d_, ligne, colonne);
    QPainter g(&f.imTableau->image);
    const Case& c = grille_(ligne, colonne);
    if (vide || !c.Occupee()) {
        const QPixmap* image = &f.imN;
        // The square's kind comes from its letter and word multipliers in the game, so a changed
        // bonus layout shows without a change here.
        switch (GenreDeCase(partie_.MultiplicateurLettre(ligne, colonne), partie_.MultiplicateurMot(ligne, colonne))) {
        case GenreCase::LettreDouble: image = &f.imL2; break;
        case GenreCase::LettreTriple: image = &f.imL3; break;
        case GenreCase::MotDouble: image = &f.imM2; break;
        case GenreCase::MotTriple: image = &f.imM3; break;
        case GenreCase::Normale: break;
        }
        g.drawPixmap(p.x, p.y, *image);
        return;
    }
    const ContenuCase k = ContenuAuCoup(c, kNbCoups + 1);
    // 'C' gives 3. A character outside A to Z gives 0, which keeps the index inside both arrays.
    const int index = k.lettre >= 'A' && k.lettre <= 'Z' ? k.lettre - 'A' + 1 : 0;
    g.drawPixmap(p.x - 1, p.y - 1, k.joker ? jokers_[size_t(index)] : tuiles_[size_t(index)]);
}

void TableauElectronique::EffaceTableau() {
    if (!forme_) return;
    for (int r = 0; r < kTailleGrille; ++r)
        for (int c = 0; c < kTailleGrille; ++c) DessineCaseTableau(r, c, true);
    forme_->RectSelect->hide();
    AfficheReperesTableau(kSansRepere, kSansRepere);
    forme_->imTableau->update();
}

void TableauElectronique::AfficheGrilleTableau(int n) {
    if (!forme_) return;
    for (int r = 0; r < kTailleGrille; ++r)
        for (int c = 0; c < kTailleGrille; ++c) DessineCaseTableau(r, c, ContenuAuCoup(grille_(r, c), n).vide);
    forme_->imTableau->update();
}

void TableauElectronique::AfficheReperesTableau(int colonne, int ligne) {
    if (!forme_) return;
    // Repainting the margin costs many text calls, so an unchanged pair is skipped. Code that
    // replaces the image must therefore reset the stored pair, as DisposeTableau does.
    if (colonne == colonneRepere_ && ligne == ligneRepere_) return;
    const bool reference = parametres_.TableauReference() != 0;
    // With the reference option off, the stored pair matches no row or column and all coordinates
    // stay black.
    colonneRepere_ = reference ? colonne : kSansRepere;
    ligneRepere_ = reference ? ligne : kSansRepere;
    QPixmap& image = forme_->imTableau->image;
    QPainter g(&image);
    const int W = image.width(), H = image.height();
    const auto couleurs = CouleursZoneReperes(parametres_.CouleurQuadrillage(), parametres_.CouleurCaseNormale(), d_.M,
                                              parametres_.TableauRelief3DReference() != 0);
    g.setBrush(Qt::NoBrush);
    // Nested outlines from the edge inwards, one pixel per colour. They are painted before the
    // texts so that a former red mark does not remain under the new one.
    for (int i = 0; i < int(couleurs.size()); ++i) {
        g.setPen(CouleurBGR(couleurs[size_t(i)]));
        g.drawRect(i, i, W - 1 - 2 * i, H - 1 - 2 * i);
    }
    // The size is in points and is converted at 96 dots per inch: 9 points become 12 pixels.
    const QFont police = Police(QStringLiteral("Arial"), TailleCoordonnees(d_.S) * 96 / 72, true);
    g.setFont(police);
    const QFontMetrics fm(police);
    const QColor rouge = CouleurBGR(parametres_.TableauCouleurReference());
    const int S = d_.S, M = d_.M, h = fm.height();
    for (int i = 1; i <= kTailleGrille; ++i) {
        const QString nombre = QString::number(i);
        g.setPen(i - 1 == colonneRepere_ ? rouge : QColor(Qt::black));
        // Neighbouring squares share a line, so the step is S - 1. With S 40, M 30 and a number 14
        // pixels wide, column 3 gives 78 + 30 + 13 = 121.
        const int x = (i - 1) * (S - 1) + M + (S - fm.horizontalAdvance(nombre)) / 2;
        g.drawText(x, (M - h) / 2 + fm.ascent(), nombre);
        // The far margin starts at M plus 15 steps of S - 1, written here as 15 * S + M - 15: with
        // S 40 and M 30, that is 615.
        g.drawText(x, 15 * S + M + (M - h) / 2 - 15 + fm.ascent(), nombre);
        const QString lettre(QChar('A' + i - 1));
        // The marks count from 0 and the labels from 1, so row mark 7 turns the letter H red.
        g.setPen(i - 1 == ligneRepere_ ? rouge : QColor(Qt::black));
        const int y = M + (i - 1) * (S - 1) + (S - h) / 2 + fm.ascent();
        const int w = fm.horizontalAdvance(lettre);
        g.drawText((M - w) / 2, y, lettre);
        g.drawText(15 * S + M + (M - w) / 2 - 15, y, lettre);
    }
    forme_->imTableau->update();
}

void TableauElectronique::EncadreMotTableau(const Solution& s) {
    TTableau& f = *forme_;
    f.RectSelect->hide();
    // The old frame is already hidden here, so an empty word or a disabled option leaves the board
    // without one.
    if (!parametres_.TableauEncadrement() || s.mot[0] == 0) return;
    const Rect r = RectCadre(d_, s);
    // RectCadre counts from the grid's corner, while the frame is a child of the window, hence the
    // added offset.
    f.RectSelect->setGeometry(r.gauche + f.imTableau->x(), r.haut + f.imTableau->y(), r.Largeur(), r.Hauteur());
    QPixmap cadre(std::max(r.Largeur(), 1), std::max(r.Hauteur(), 1));
    cadre.fill(Qt::transparent);
    QPainter g(&cadre);
    QPen stylo(CouleurBGR(parametres_.TableauCouleurCadre()), 3);
    stylo.setJoinStyle(Qt::MiterJoin);
    g.setPen(stylo);
    // A 3-pixel pen spreads 1.5 pixels on both sides of its line. Starting at 1.5 and taking 3 off
    // the size keeps the whole stroke inside the pixmap.
    g.drawRect(QRectF(1.5, 1.5, r.Largeur() - 3, r.Hauteur() - 3));
    f.RectSelect->image = cadre;
    f.RectSelect->show();
    f.RectSelect->raise();
}

// Adds the letters of move k over what is already drawn, without clearing anything, then marks and
// frames the word. The squares are found by their NumCoup, so the grid must already hold the move.
void TableauElectronique::AfficheCoupTableau(int k, const Solution& s) {
    if (!affiche_ || !forme_) return;
    for (int r = 0; r < kTailleGrille; ++r)
        for (int c = 0; c < kTailleGrille; ++c)
            if (grille_(r, c).Occupee() && grille_(r, c).NumCoup == k) DessineCaseTableau(r, c, false);
    if (s.mot[0] != 0) AfficheReperesTableau(s.colonne, s.ligne);
    EncadreMotTableau(s);
    forme_->imTableau->update();
}

// Makes a new, empty rack image and hides the end-of-game panels, which returns the board to its
// playing look. With abaisse the rack takes its other position, used when letters are kept.
void TableauElectronique::EffaceChevaletTableau(bool abaisse) {
    if (!affiche_ || !forme_) return;
    TTableau& f = *forme_;
    f.PanPartie->hide();
    f.PanResume->hide();
    f.imLogo->hide();
    const Rect r = RectChevalet(d_, abaisse);
    f.imChevalet->setGeometry(r.gauche, r.haut, r.Largeur(), r.Hauteur());
    QPixmap p(std::max(r.Largeur(), 1), std::max(r.Hauteur(), 1));
    QPainter g(&p);
    g.setPen(CouleurBGR(parametres_.TableauCouleurCadreChevalet()));
    g.setBrush(CouleurBGR(parametres_.TableauCouleurFondChevalet()));
    // Fill and outline together cover the whole pixmap, which starts with undefined content.
    g.drawRect(0, 0, p.width() - 1, p.height() - 1);
    f.imChevalet->image = p;
    f.imChevalet->show();
    f.imChevalet->update();
}

void TableauElectronique::AfficheTirageTableau(const char* tirage, int nbGardees) {
    if (!affiche_ || !forme_ || tirage == nullptr) return;
    // Must precede the painter below, since it replaces the image that the painter draws on.
    EffaceChevaletTableau(nbGardees > 0);
    QPainter g(&forme_->imChevalet->image);
    for (int i = 0; i <= d_.N && i < kTailleTirage; ++i) {
        const char c = tirage[i];
        const char avant = tirage[i == 0 ? 0 : i - 1];
        if (c == 0 || c == ' ' || avant == 0) continue;
        // The joker maps to 0, the question mark tile, and A to Z to 1 to 26. Any other character
        // gives -1 and leaves its place empty.
        const int k = c == kCarJoker ? 0 : (c >= 'A' && c <= 'Z' ? c - 'A' + 1 : -1);
        if (k < 0) continue;
        const Point p = PositionLettreChevalet(d_, i, nbGardees);
        g.drawPixmap(p.x, p.y, chevalet_[size_t(k)]);
    }
    forme_->imChevalet->update();
}

void TableauElectronique::RemplitPartieTableau() {
    TTableau& f = *forme_;
    f.ListPartie->clear();
    // A new list comes with Qt's standard delegate, so the type is tested, not just the pointer.
    // Ours is installed at the first call and reused, which avoids adding one per refresh.
    if (!f.ListPartie->itemDelegate() || !dynamic_cast<DessinLigne*>(f.ListPartie->itemDelegate()))
        f.ListPartie->setItemDelegate(new DessinLigne(f.ListPartie, partie_, parametres_));
    for (const std::string& l : LignesPartie(partie_, parametres_.EtoileNouveauxMots() != 0, motAffiche))
        f.ListPartie->addItem(plateforme::qt::DepuisCp1252(l));
}

void TableauElectronique::AfficheFinPartieTableau() {
    if (!affiche_ || !forme_ || !parametres_.TableauFinPartie()) return;
    TTableau& f = *forme_;
    f.imChevalet->hide();
    RemplitPartieTableau();
    const int m = std::clamp(int(partie_.coupCourant), 0, kNbCoups);
    // Two rows are counted beyond the moves: 10 moves give 12 rows, or 240 pixels. With the list
    // at y 28, the panel is 240 + 28 + 8 = 276 high unless the window is lower.
    const int hauteurListe = kHauteurLigneListe * (m + 2);
    const int hauteur = std::min(hauteurListe + f.ListPartie->y() + 8, f.height());
    f.ListPartie->resize(kLargeurPanPartie - 8, hauteur - f.ListPartie->y() - 4);
    // The panel stands right of the grid, or overlaps it if the window is too narrow: with a width
    // of 1280 and a grid of 1024, it starts at 900.
    f.PanPartie->setGeometry(std::min(d_.H, f.width() - kLargeurPanPartie), 0, kLargeurPanPartie, hauteur);
    f.PanPartie->show();
    f.LabCp->setText(QString::fromStdString(TexteNbCoups(m)));
    f.LabPts->setText(QString::fromStdString(TexteTotal(partie_)));
    f.PanResume->move(f.PanPartie->x(), f.height() - f.PanResume->height());
    f.PanResume->show();
    f.imLogo->move(f.PanPartie->x(), f.PanPartie->y() + f.PanPartie->height() + 10);
    f.imLogo->show();
    // Both callbacks are optional, and the switch is made only if the clock is reported as
    // running; calling it on a stopped clock could start it.
    if (chronoEnMarche && chronoEnMarche() && basculeChrono) basculeChrono();
    // Hidden after the callback, because an AfficheChrono call made meanwhile would show the panel
    // again.
    f.PanChrono->hide();
}

void TableauElectronique::MontreChronoTableau() {
    if (!forme_) return;
    forme_->PanChrono->setVisible(ChronoMontre(parametres_.TableauChrono(), partie_.finPartie != 0));
}

void TableauElectronique::AfficheChrono(int secondes, int premiereCloche, int secondeCloche) {
    // The setting may exclude the mirrored clock; the call then changes nothing, so it can be made
    // at each tick.
    if (!affiche_ || !forme_ || !ChronoMiroir(parametres_.TableauChrono())) return;
    const TextesChrono t = TextesDuChrono(secondes, premiereCloche, secondeCloche);
    TTableau& f = *forme_;
    f.TextTemps->setText(QString::fromStdString(t.temps));
    f.TextReste->setText(QString::fromStdString(t.reste));
    for (QLabel* l : {f.TextTemps, f.TextReste}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, CouleurBGR(t.couleur));
        l->setPalette(pal);
    }
    // The panel may have been hidden by the layout or the end view. It is raised because other
    // widgets can cover its place.
    if (f.PanChrono->isHidden()) {
        f.PanChrono->show();
        f.PanChrono->raise();
    }
}

bool TableauElectronique::ConfirmeAffichageTop(const Solution& solution) {
    const auto r = plateforme::qt::BoiteMessage(nullptr, QString::fromStdString(TexteAffichageTop(solution)),
                                                QString::fromUtf8(kTitreAffichageTop), plateforme::qt::IconeMessage::Question,
                                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return r == QMessageBox::Yes;
}

bool TableauElectronique::ChevaucheEcran(const QRect& propose) const {
    if (!affiche_) return false;
    // The edges are computed as left plus width because QRect::right() is one less: a 1920-pixel
    // screen starting at 1920 ends at 3840 here, not 3839.
    const Rect ecran{ecranTableau_.left(), ecranTableau_.top(), ecranTableau_.left() + ecranTableau_.width(),
                     ecranTableau_.top() + ecranTableau_.height()};
    const Rect r{propose.left(), propose.top(), propose.left() + propose.width(), propose.top() + propose.height()};
    // The namespace is required: inside the class, the plain name would find this method and not
    // the free function.
    return tableau::ChevaucheEcran(ecran, r);
}

// Hands the window to the shared keep-out service, which reads the zone set when the board opens,
// moves or closes.
void TableauElectronique::ProtegeFenetre(QWidget* fenetre, plateforme::qt::GlisseSurZone glisse) {
    plateforme::qt::TiensHorsZone(fenetre, {}, glisse);
}

}  // namespace zozodurad::fenetres_tableau
