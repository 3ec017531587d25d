/*
 * Turns the game's settings and letter table into the pictures of the tiles, squares and marks.
 * DessineGrille is the widest entry point and goes through PrepareTuiles; each tile set gets a
 * RecetteJeu, handed to its JeuTuiles by ChoisitJeu, and the set calls the recipe back when a tile
 * is first asked for. A recipe holds copies of the settings and letters, so a later change of
 * either shows only after one of the preparing functions runs again. The draw window's set is the
 * exception to the late drawing: its tiles are painted as soon as it is chosen.
 */
#include "arbitrage/session/fenetres/images_tuiles.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <memory>

#include "arbitrage/session/fenetres/fond_tuile_arbitre.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/polices.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

namespace c = parametres::champ;

::fenetres::AspectFondTuile AspectFondTuile(bool bois) {
    ::fenetres::AspectFondTuile a;
    a.clair = bois ? QColor(0xF3, 0xDB, 0xA8) : QColor(0xFD, 0xFB, 0xF2);
    a.fonce = bois ? QColor(0xD9, 0xB2, 0x72) : QColor(0xE4, 0xDE, 0xC8);
    a.bord = bois ? QColor(0x8A, 0x62, 0x2A) : QColor(0x9A, 0x94, 0x80);
    a.retrait = 2;
    a.diviseurRayon = 7;
    a.rayonEntier = true;
    a.rayonMin = 2;
    a.bordRectangleArrondi = true;
    if (bois) a.grain = ::fenetres::AspectFondTuile::Grain::Traits;
    return a;
}

namespace {

// Copied by value into each recipe, because tiles may be drawn long after the game or parameters
// were read.
struct Lettres {
    int8_t valeur[kNbLettres] = {};
    uint32_t couleur[kNbLettres] = {};
};

Lettres LettresDe(const parametres::ParametresPartie& p, const Partie* partie) {
    Lettres l;
    for (int e = 0; e < kNbLettres; ++e) {
        if (partie != nullptr) {
            l.valeur[e] = partie->lettres[e].valeur;
            // In the game's table the colour is carried by the entry's `complement` field.
            l.couleur[e] = uint32_t(partie->lettres[e].complement);
        } else {
            const auto x = p.Lettre(e);
            l.valeur[e] = x.valeur;
            l.couleur[e] = x.couleur;
        }
    }
    return l;
}

QPixmap Transparente(int s) {
    QPixmap px(s, s);
    // A new pixmap's pixels are undefined until filled; without this the tile's corners would show
    // leftovers.
    px.fill(Qt::transparent);
    return px;
}

// Grows a font on the "W" until it fills the tile, then scales it by the writing size.
QFont PoliceLettre(const std::string& nom, bool italique, bool gras, int s, int tailleEcriture) {
    QFont f = plateforme::qt::PoliceSuite(QString::fromStdString(nom.empty() ? std::string("Arial") : nom));
    f.setItalic(italique);
    f.setBold(gras);
    const int taille = plateforme::qt::TailleRemplissante(f, s, 8, 400);
    // Writing size 0 gives 70 % of the filling size, 1 gives 80 %, anything else all of it. The
    // result is then rounded up to an even number: a filling size of 31 at writing size 0 gives
    // 21, then 22.
    int t = tailleEcriture == 0 ? taille * 70 / 100 : tailleEcriture == 1 ? taille * 80 / 100 : taille;
    if (t % 2 != 0) ++t;
    f.setPixelSize(std::max(t, 4));
    return f;
}

// The values are in bold Arial whatever font the letters use.
QFont PoliceValeur(int borne) {
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setBold(true);
    f.setPixelSize(plateforme::qt::TaillePolice(f, plateforme::qt::MesurePolice::LargeurDix, borne, 6, 200));
    return f;
}

// What a set of tiles is drawn from, taken when the set is chosen; its fonts and background are
// made with the set's first tile.
struct RecetteJeu {
    int s = 0;
    bool bois = false;
    std::string nom;
    bool italique = false, gras = false;
    int cotePolice = 0;  // the tile the letter font is fitted to
    int tailleEcriture = 0;
    bool joker = false;  // the joker set: the letter in the joker entry's colour and font, no value
    bool valeurs = false;
    // The value's right edge stands `decalageValeur` pixels in from the tile's right side;
    // `borneValeur` bounds the size of its font.
    int decalageValeur = 0, borneValeur = 0;
    Lettres l;

    // Guards the three members below, which are empty until Prepare has run.
    bool pret = false;
    QPixmap fond;
    QFont lettre, valeur;

    // Does its work once per recipe, so the tiles of a set share one background and one fitted
    // font. `valeur` stays a default font when no value is to be written, and Tuile then never
    // reads it.
    void Prepare() {
        if (pret) return;
        pret = true;
        fond = ::fenetres::FondTuile(AspectFondTuile(bois), s);
        lettre = PoliceLettre(nom, italique, gras, cotePolice, tailleEcriture);
        if (!joker && valeurs) valeur = PoliceValeur(borneValeur);
    }

    QPixmap Tuile(int i) {
        Prepare();
        QPixmap px = Transparente(s);
        QPainter pe(&px);
        if (joker) {
            pe.drawPixmap(0, 0, fond);
            // Index 0 of the joker set is the bare background, without a letter.
            if (i > 0) {
                pe.setFont(lettre);
                // Entry 0 is the joker's: its colour serves for every letter of this set.
                pe.setPen(plateforme::qt::CouleurBGR(l.couleur[0]));
                const QString t(QChar('A' + i - 1));
                const QFontMetrics m(lettre);
                pe.drawText(QRect((s - 2 - m.horizontalAdvance(t)) / 2, (s - m.height()) / 2,
                                  m.horizontalAdvance(t) + 2, m.height()),
                            Qt::AlignLeft | Qt::AlignTop, t);
            }
            pe.end();
            return px;
        }
        pe.setRenderHint(QPainter::TextAntialiasing);
        pe.drawPixmap(0, 0, fond);
        QFont f = lettre;
        // Index 17 is Q ('A' + 16). With the "Quadrimo" font this one letter is written in bold
        // Arial at the same pixel size; the change is made on a copy so that the next tiles keep
        // the set's font.
        if (i == 17 && nom == "Quadrimo") {
            f.setFamily("Arial");
            f.setBold(true);
        }
        pe.setFont(f);
        // The "?" takes the colour of entry 1, the A, not that of the joker entry.
        pe.setPen(plateforme::qt::CouleurBGR(l.couleur[i == 0 ? 1 : i]));
        const QString t = i == 0 ? QStringLiteral("?") : QString(QChar('A' + i - 1));
        const QFontMetrics m(f);
        // Centred by integer halves, as the letters were always placed.
        const int x = (s - 2 - m.horizontalAdvance(t)) / 2;
        // With s = 30 and a text 16 wide and 20 high, x is 6 and y is 4; the joker set, which
        // takes no 2 off the height, puts its letter at y = 5.
        const int y = (s - 2 - m.height()) / 2;
        pe.drawText(QRect(x, y, m.horizontalAdvance(t) + 2, m.height()), Qt::AlignLeft | Qt::AlignTop, t);
        if (valeurs && i > 0) {
            pe.setFont(valeur);
            const QFontMetrics mv(valeur);
            const QString v = QString::number(l.valeur[i]);
            const int h = mv.height();
            // Set against the bottom edge: on a 28-pixel tile with an offset of 2, a value 6 wide
            // runs from x = 20 to 26.
            pe.drawText(QRect(s - decalageValeur - mv.horizontalAdvance(v), s - h, mv.horizontalAdvance(v) + 1, h),
                        Qt::AlignLeft | Qt::AlignTop, v);
        }
        // Ended before the picture is handed out: a pixmap still painted on is copied whole.
        pe.end();
        return px;
    }
};

// A std::function must be copyable and may be copied; the shared pointer makes all copies use one
// recipe, so its fonts and background are not made again.
void ChoisitJeu(JeuTuiles& jeu, RecetteJeu r) {
    jeu.Choisit([r = std::make_shared<RecetteJeu>(std::move(r))](int i) { return r->Tuile(i); });
}

// What every tile set takes from the game's settings: side, material, its font and the letters.
RecetteJeu RecetteCommune(int s, const parametres::ParametresPartie& p, const Lettres& l, size_t police,
                          size_t italique, size_t gras) {
    RecetteJeu r;
    r.s = s;
    r.bois = p.Octet(c::kMatiereJetons) == 1;
    r.nom = p.Texte(police, c::kLargeurPolice);
    r.italique = p.Octet(italique) != 0;
    r.gras = p.Octet(gras) != 0;
    r.cotePolice = s;
    r.tailleEcriture = p.Octet(c::kTailleEcriture);
    r.l = l;
    return r;
}

RecetteJeu RecetteLettres(int s, const parametres::ParametresPartie& p, const Lettres& l, int decalageValeur,
                          int borneValeur, bool tirage) {
    RecetteJeu r = RecetteCommune(s, p, l, c::kPoliceJetons, c::kPoliceJetonsItalique, c::kPoliceJetonsGras);
    if (tirage) r.cotePolice = kTuileTirage;
    r.valeurs = p.Octet(c::kValeursSurJetons) != 0;
    r.decalageValeur = decalageValeur;
    r.borneValeur = borneValeur;
    return r;
}

// `valeurs` keeps its default of false: a joker set has no values.
RecetteJeu RecetteJoker(int s, const parametres::ParametresPartie& p, const Lettres& l) {
    RecetteJeu r = RecetteCommune(s, p, l, c::kPoliceJoker, c::kPoliceJokerItalique, c::kPoliceJokerGras);
    r.joker = true;
    return r;
}

QPixmap PeintPrime(int s, uint32_t couleur, uint32_t ligne, bool relief, bool normale) {
    QPixmap px(s, s);
    QPainter p(&px);
    p.setPen(plateforme::qt::CouleurBGR(ligne));
    p.setBrush(plateforme::qt::CouleurBGR(couleur));
    // An outline one pixel wide reaches one pixel past the given size, so s - 1 covers the whole
    // pixmap, which was not filled beforehand.
    p.drawRect(0, 0, s - 1, s - 1);
    if (relief) {
        for (const LigneRelief& l : ReliefCase(couleur, s, s, normale)) {
            p.setPen(plateforme::qt::CouleurBGR(l.couleur));
            const QPoint pts[3] = {{l.a.x, l.a.y}, {l.b.x, l.b.y}, {l.c.x, l.c.y}};
            p.drawPolyline(pts, 3);
        }
    }
    return px;
}

QPixmap Marque(bool rejet) {
    QPixmap px = Transparente(kTailleMarque);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(rejet ? QColor(0xC0, 0x20, 0x20) : QColor(0x20, 0x80, 0x30));
    p.drawEllipse(QRectF(1, 1, 17, 17));
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(5, 9.5), QPointF(14, 9.5));
    // The second stroke turns the bar of the rejection mark into a plus, crossing it at the disc's
    // centre (9.5, 9.5).
    if (!rejet) p.drawLine(QPointF(9.5, 5), QPointF(9.5, 14));
    return px;
}

}  // namespace

// Const for the callers, yet fills the mutable cache. The index is not checked and must be below
// size(). With no recipe chosen the tile is marked done as a null pixmap, until Choisit clears the
// marks. The reference stays valid as long as the set, but its picture changes when the tile is
// redrawn.
const QPixmap& JeuTuiles::operator[](size_t i) const {
    if (!faites_[i]) {
        faites_[i] = true;
        if (dessin_) tuiles_[i] = dessin_(int(i));
    }
    return tuiles_[i];
}

void JeuTuiles::Choisit(Dessin dessin) {
    dessin_ = std::move(dessin);
    // Only the marks are cleared: an old picture stays in its place until that tile is asked for
    // again, so a holder of its address sees the old look until then.
    faites_.reset();
}

void JeuTuiles::DessineTout() const {
    for (size_t i = 0; i < size(); ++i) (*this)[i];
}

void PrepareTuilesTirage(ImagesTuiles& im, const parametres::ParametresPartie& p, const Partie* partie) {
    // The draw window holds its pictures by address: they are all drawn at once.
    ChoisitJeu(im.tirage, RecetteLettres(kTuileTirage, p, LettresDe(p, partie), 2, 9, true));
    im.tirage.DessineTout();
}

void PrepareTuiles(ImagesTuiles& im, int tuileReglette, const parametres::ParametresPartie& p, const Partie* partie,
                   bool avecTirage) {
    const Lettres l = LettresDe(p, partie);
    // A side of zero or less leaves the rack set with its former recipe. The value's bound follows
    // the side: 10 for a tile of 30.
    if (tuileReglette > 0) ChoisitJeu(im.reglette, RecetteLettres(tuileReglette, p, l, 3, tuileReglette / 3, false));
    if (avecTirage) {
        ChoisitJeu(im.tirage, RecetteLettres(kTuileTirage, p, l, 2, 9, true));
        im.tirage.DessineTout();
    }
    im.fondLettre = QPixmap(29, 29);
    im.fondLettre.fill(QColor(0xB8, 0xB0, 0xA0));
    im.rejet = Marque(true);
    im.plus = Marque(false);
}

void DessineGrille(ImagesTuiles& im, const Geometrie& g, const parametres::ParametresPartie& p, const Partie* partie,
                   bool avecTirage) {
    const int s = g.tailleCase;
    // Without a usable square size nothing is touched, not even the rack, the draw set or the
    // marks.
    if (s <= 0) return;
    const Lettres l = LettresDe(p, partie);
    ChoisitJeu(im.grille, RecetteLettres(s, p, l, 2, s / 3, false));
    ChoisitJeu(im.joker, RecetteJoker(s, p, l));
    PrepareTuiles(im, g.tuileReglette, p, partie, avecTirage);
    // Set before the premium squares are painted below, as they read it.
    im.relief = p.Octet(c::kRelief3D) != 0;
    const uint32_t q = p.Couleur(c::kCouleurQuadrillage);
    im.quadrillage = plateforme::qt::CouleurBGR(q);
    im.caseNormale = plateforme::qt::CouleurBGR(p.Couleur(c::kCouleurCaseNormale));
    // Must stay in the order of the Prime enumeration, by which ImagesTuiles::Prime indexes the
    // result; the plain square is last, hence the test `i == 4` below.
    const size_t couleurs[5] = {c::kCouleurLettreDouble, c::kCouleurLettreTriple, c::kCouleurMotDouble,
                                c::kCouleurMotTriple, c::kCouleurCaseNormale};
    for (size_t i = 0; i < 5; ++i) im.primes[i] = PeintPrime(s, p.Couleur(couleurs[i]), q, im.relief, i == 4);
}

}  // namespace zozodurad::fenetres
