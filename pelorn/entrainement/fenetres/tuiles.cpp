#include "pelorn/entrainement/fenetres/tuiles.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "outils/fenetres/fond_tuile.h"
#include "pelorn/entrainement/disposition.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/polices.h"
#include "plateforme/qt/textes.h"

namespace pelorn {

namespace {

// Wood (Matiere 1), with wavy fibres, or plastic; a light bevel on the top and left sides.
::fenetres::AspectFondTuile AspectFondTuile(bool bois) {
    ::fenetres::AspectFondTuile a;
    a.clair = bois ? QColor(236, 201, 148) : QColor(253, 250, 238);
    a.fonce = bois ? QColor(201, 154, 94) : QColor(226, 220, 200);
    a.bord = bois ? QColor(110, 70, 30) : QColor(140, 135, 120);
    a.retrait = 1.5;
    a.diviseurRayon = 9;
    a.diviseurBord = 36;
    if (bois) a.grain = ::fenetres::AspectFondTuile::Grain::Fibres;
    a.biseau = true;
    return a;
}

}  // namespace

QPixmap FondTuile(bool bois, int cote) { return ::fenetres::FondTuile(AspectFondTuile(bois), cote); }

namespace {

QFont FonteLettres(const BlocParametres& b) {
    QFont f;
    f.setFamilies({plateforme::qt::DepuisCp1252(b.Texte(champ::FonteLettres, kTailleFonte)), QStringLiteral("DejaVu Sans")});
    f.setItalic(b.Octet(champ::Italique) != 0);
    f.setBold(b.Octet(champ::Gras) != 0);
    return f;
}

// The pixel size at which "W" fills the side, in width then in height.
int TailleRemplissante(const QFont& f, int cote) { return plateforme::qt::TailleRemplissante(f, cote, 4, 4 * cote); }

// The value font: Arial bold, grown from `depart` until "10" is a third of the side wide.
QFont FonteValeurs(int cote, int depart) {
    QFont valeur = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    valeur.setBold(true);
    valeur.setPixelSize(plateforme::qt::TaillePolice(valeur, plateforme::qt::MesurePolice::LargeurDix, cote / 3, depart,
                                                     std::max(cote, depart)));
    return valeur;
}

}  // namespace

QPixmap EchantillonTuile(const BlocParametres& b, bool bois, int taille) {
    constexpr int cote = kCoteEchantillon;
    QPixmap p = FondTuile(bois, cote);
    QFont f = FonteLettres(b);
    // The largest size first: "W" wider than the tile plus one pixel, then the letters taller;
    // the two smaller writings are 7 and 8 tenths of it.
    const int t = TailleRemplissante(f, cote + 2);
    f.setPixelSize(std::max(1, taille == 0 ? t * 7 / 10 : taille == 1 ? t * 8 / 10 : t));
    const QColor couleur = plateforme::qt::CouleurBGR(static_cast<uint32_t>(b.Entier(champ::Couleur)));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setPen(couleur);
    g.setFont(f);
    g.drawText(QRect(0, 0, cote, cote), Qt::AlignCenter, QStringLiteral("S"));
    if (b.Octet(champ::AfficheValeurs) != 0) {
        const QFont valeur = FonteValeurs(cote, 4);
        const QFontMetrics m(valeur);
        g.setFont(valeur);
        const QString un = QStringLiteral("1");
        g.drawText(42 - m.horizontalAdvance(un), (bois ? 28 : 26) + m.ascent(), un);
    }
    return p;
}

JeuTuiles ConstruitTuiles(const BlocParametres& b, int cote, bool chevalet) {
    if (cote <= 0) cote = kTailleTuileDefaut;
    const QPixmap fond = FondTuile(b.Octet(champ::Matiere) == 1, cote);
    QFont lettre = FonteLettres(b);
    lettre.setPixelSize(TailleFonteTuile(TailleRemplissante(lettre, cote), b.Octet(champ::Taille)));
    QFont q = lettre;
    if (b.Texte(champ::FonteLettres, kTailleFonte) == "Quadrimo") {
        q.setFamily(QStringLiteral("Arial"));
        q.setBold(true);
    }
    const QFont valeur = FonteValeurs(cote, chevalet ? 6 : 4);
    const QColor couleur = plateforme::qt::CouleurBGR(static_cast<uint32_t>(b.Entier(champ::Couleur)));
    JeuTuiles jeu;
    for (int j = 0; j < 27; ++j) {
        QPixmap p(cote, cote);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setRenderHint(QPainter::TextAntialiasing);
        g.drawPixmap(0, 0, fond);
        const QString texte = j == 0 ? (chevalet ? QStringLiteral("?") : QString()) : QString(QChar(64 + j));
        // With the value in the corner the letter is drawn a little smaller, so the two never touch.
        QFont face = j == 17 ? q : lettre;
        if (b.Octet(champ::AfficheValeurs) != 0) face.setPixelSize(face.pixelSize() * 85 / 100);
        g.setFont(face);
        g.setPen(couleur);
        const bool valeurs = b.Octet(champ::AfficheValeurs) != 0 && j > 0;
        // The letter sits a little up and left when the value takes the corner.
        const QRect zone = valeurs ? QRect(0, 0, cote - cote / 10, cote - cote / 12) : QRect(0, 0, cote - 2, cote - 2);
        g.drawText(zone, Qt::AlignCenter, texte);
        if (valeurs) {
            g.setFont(valeur);
            const QFontMetrics m(valeur);
            const QString v = QString::number(kValeursLettres[j - 1]);
            g.drawText(cote - m.horizontalAdvance(v) - 3, cote - m.descent() - 2, v);
        }
        jeu[j] = p;
    }
    return jeu;
}

bool TuilesPelorn::Construit(const BlocParametres& b, int cote, bool chevalet) {
    if (cote <= 0) cote = kTailleTuileDefaut;
    if (!jeu_[0].isNull() && cote_ == cote && !aReconstruire_) return false;
    jeu_ = ConstruitTuiles(b, cote, chevalet);
    cote_ = cote;
    aReconstruire_ = false;
    ++nbConstructions_;
    return true;
}

QPixmap ImageMot(const JeuTuiles& jeu, int cote, const std::string& vue, int largeur) {
    QPixmap p(qMax(largeur, 1), qMax(cote, 1));
    p.fill(Qt::transparent);
    QPainter g(&p);
    for (size_t i = 0; i < vue.size(); ++i) {
        const char c = vue[i];
        if (c == '.' || c == ' ') continue;
        g.drawPixmap(static_cast<int>(i) * cote, 0, jeu[IndiceTuile(c)]);
    }
    return p;
}

}  // namespace pelorn
