#include "plateforme/qt/polices.h"

#include <QFontMetrics>

#include <algorithm>
#include <map>
#include <tuple>

namespace plateforme::qt {

namespace {

int Mesure(QFont f, MesurePolice m, int taille) {
    f.setPixelSize(taille);
    const QFontMetrics fm(f);
    switch (m) {
    case MesurePolice::LargeurW: return fm.horizontalAdvance(QLatin1Char('W'));
    case MesurePolice::Hauteur: return fm.height();
    case MesurePolice::LargeurDix: return fm.horizontalAdvance(QStringLiteral("10"));
    }
    return 0;
}

int Cherche(const QFont& police, MesurePolice m, int cible, int depart, int plafond) {
    if (plafond <= depart) return std::max(depart, plafond);
    std::map<int, int> mesures;  // each size measured once
    auto a = [&](int taille) {
        auto [it, nouveau] = mesures.try_emplace(taille, 0);
        if (nouveau) it->second = Mesure(police, m, taille);
        return it->second;
    };
    // The measure is about proportional to the size: start from the size it predicts, measured
    // at the target's own size (a measure of a few pixels, rounded, predicts it badly).
    const int reference = std::clamp(cible, depart, plafond);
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
