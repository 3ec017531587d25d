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
    const int auDepart = Mesure(police, m, depart);
    if (auDepart >= cible) return depart;
    // The measure is about proportional to the size: start from the size it predicts.
    int t = auDepart > 0 ? int((int64_t(cible) * depart + auDepart - 1) / auDepart) : depart + 1;
    t = std::clamp(t, depart + 1, plafond);
    while (t > depart + 1 && Mesure(police, m, t - 1) >= cible) --t;
    while (t < plafond && Mesure(police, m, t) < cible) ++t;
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
