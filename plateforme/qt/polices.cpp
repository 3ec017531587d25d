#include "plateforme/qt/polices.h"

#include <QFontMetrics>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace plateforme::qt {

namespace {

// The measure as the font system gives it for the font at that size (one font lookup).
int MesureQt(QFont f, MesurePolice m, int taille) {
    f.setPixelSize(taille);
    const QFontMetrics fm(f);
    switch (m) {
    case MesurePolice::LargeurW: return fm.horizontalAdvance(QLatin1Char('W'));
    case MesurePolice::Hauteur: return fm.height();
    case MesurePolice::LargeurDix: return fm.horizontalAdvance(QStringLiteral("10"));
    }
    return 0;
}

// The face of a font, looked up once for the run. Each size asked of the font system is a font
// lookup (a fontconfig match and set-up, 2 to 5 M instructions); every size measured here is
// instead a scaled copy of this face with its rendering settings, whose metrics are the ones the
// font system gives for the font at that size. Invalid when the face has no "W", "1" or "0"
// (the font system then takes them from another face, and is asked itself).
struct Face {
    QRawFont brute;
    quint32 w = 0, un = 0, zero = 0;
};

const Face& FaceDe(const QFont& police, int taille) {
    // Never destroyed: its faces must not outlive the application object at exit.
    static auto* faces = new std::map<QString, Face>;
    QFont f = police;
    f.setPixelSize(1);
    auto [it, nouvelle] = faces->try_emplace(f.key());
    if (!nouvelle) return it->second;
    f.setPixelSize(taille);
    Face& face = it->second;
    face.brute = QRawFont::fromFont(f);
    if (!face.brute.isValid()) return face;
    const QList<quint32> g = face.brute.glyphIndexesForString(QStringLiteral("W10"));
    if (g.size() != 3 || g[0] == 0 || g[1] == 0 || g[2] == 0) {
        face.brute = QRawFont();
        return face;
    }
    face.w = g[0];
    face.un = g[1];
    face.zero = g[2];
    return face;
}

// One measure of one font at many sizes, each size measured once.
class Mesures {
public:
    Mesures(const QFont& police, MesurePolice m, int tailleBase)
        : police_(police), mesure_(m), face_(FaceDe(police, tailleBase)) {}

    int operator()(int taille) {
        auto [it, nouveau] = connues_.try_emplace(taille, 0);
        if (nouveau) it->second = Calcule(taille);
        return it->second;
    }

private:
    int Calcule(int taille) const {
        if (!face_.brute.isValid()) return MesureQt(police_, mesure_, taille);
        QRawFont r = face_.brute;
        r.setPixelSize(taille);
        if (!r.isValid()) return MesureQt(police_, mesure_, taille);
        // Rounded as the font system rounds: each vertical metric, and a string's whole width.
        if (mesure_ == MesurePolice::Hauteur) return int(std::lround(r.ascent()) + std::lround(r.descent()));
        const bool dix = mesure_ == MesurePolice::LargeurDix;
        const quint32 glyphes[2] = {dix ? face_.un : face_.w, face_.zero};
        QPointF avances[2];
        if (!r.advancesForGlyphIndexes(glyphes, avances, dix ? 2 : 1)) return MesureQt(police_, mesure_, taille);
        return int(std::lround(dix ? avances[0].x() + avances[1].x() : avances[0].x()));
    }

    QFont police_;
    MesurePolice mesure_;
    const Face& face_;
    std::map<int, int> connues_;
};

int Cherche(const QFont& police, MesurePolice m, int cible, int depart, int plafond) {
    if (plafond <= depart) return std::max(depart, plafond);
    // The measure is about proportional to the size: start from the size it predicts, measured
    // at the target's own size (a measure of a few pixels, rounded, predicts it badly).
    const int reference = std::clamp(cible, depart, plafond);
    Mesures a(police, m, reference);
    const int aLaReference = a(reference);
    int t = aLaReference > 0 ? int((int64_t(cible) * reference + aLaReference - 1) / aLaReference) : depart;
    t = std::clamp(t, depart, plafond);
    while (t > depart && a(t - 1) >= cible) --t;
    while (t < plafond && a(t) < cible) ++t;
    return t;
}

}  // namespace

int TaillePolice(const QFont& police, MesurePolice mesure, int cible, int depart, int plafond) {
    using Cle = std::tuple<QString, int, int, int, int>;
    static std::map<Cle, int> connues;
    QFont f = police;
    f.setPixelSize(depart);
    const Cle cle{f.key(), int(mesure), cible, depart, plafond};
    if (auto it = connues.find(cle); it != connues.end()) return it->second;
    const int t = Cherche(police, mesure, cible, depart, plafond);
    connues.emplace(cle, t);
    return t;
}

int TailleRemplissante(const QFont& police, int cote, int depart, int plafond) {
    const int largeur = TaillePolice(police, MesurePolice::LargeurW, cote, depart, plafond);
    return TaillePolice(police, MesurePolice::Hauteur, cote, largeur, plafond);
}

}  // namespace plateforme::qt
