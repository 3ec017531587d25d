#include "plateforme/qt/places.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "plateforme/ini.h"

namespace plateforme::qt {

std::string CleHaut(std::string_view nom) { return std::string(nom) + ".Haut"; }
std::string CleGauche(std::string_view nom) { return std::string(nom) + ".Gauche"; }

PlaceFenetre LitPlace(const FichierIni& ini, std::string_view nom) {
    return {ini.LitEntier(kSectionFenetre, CleHaut(nom), kPlaceParDefaut),
            ini.LitEntier(kSectionFenetre, CleGauche(nom), kPlaceParDefaut)};
}

void EcritPlace(FichierIni& ini, std::string_view nom, PlaceFenetre place) {
    ini.EcritEntier(kSectionFenetre, CleHaut(nom), place.haut);
    ini.EcritEntier(kSectionFenetre, CleGauche(nom), place.gauche);
}

int LargeurPourTitre(const QWidget* fenetre) {
    constexpr int kMargeTitre = 110;  // the title bar's buttons and edges beside the caption
    QFont police = fenetre->font();
    police.setBold(true);
    return QFontMetrics(police).horizontalAdvance(fenetre->windowTitle()) + kMargeTitre;
}

PlaceFenetre PlaceDe(const QWidget* fenetre) {
    const QPoint p = fenetre->pos();
    return {p.y(), p.x()};
}

void MetALaPlace(QWidget* fenetre, PlaceFenetre place) {
    if (place.haut != kPlaceParDefaut) {
        fenetre->move(place.gauche, place.haut);
        return;
    }
    QScreen* ecran = fenetre->screen() != nullptr ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (ecran == nullptr) return;
    const QRect zone = ecran->availableGeometry();
    const QSize taille = fenetre->frameGeometry().size();
    fenetre->move(zone.x() + (zone.width() - taille.width()) / 2, zone.y() + (zone.height() - taille.height()) / 2);
}

QRect CadreDe(const QWidget* fenetre) { return QRect(fenetre->pos(), fenetre->size()); }

void MetAuCadre(QWidget* fenetre, const QRect& cadre) {
    if (cadre.width() > 0 && cadre.height() > 0) fenetre->resize(cadre.size());
    fenetre->move(cadre.topLeft());
}

void MetCadreA(QWidget* fenetre, QPoint cadre, const QWidget* modele) {
    const bool cadreConnu = fenetre->testAttribute(Qt::WA_WState_Created) && fenetre->frameGeometry() != fenetre->geometry();
    if (cadreConnu || modele == nullptr) {
        fenetre->move(cadre);
        return;
    }
    // At the size its first show gives it, its inside where the frame of `modele` puts its own.
    if (!fenetre->testAttribute(Qt::WA_Resized)) fenetre->adjustSize();
    const QPoint dedans = modele->geometry().topLeft() - modele->frameGeometry().topLeft();
    fenetre->setGeometry(QRect(cadre + dedans, fenetre->size()));
}

namespace {
std::string& Reglages() {
    static std::string chemin;
    return chemin;
}
}  // namespace

std::string FichierReglages() {
    if (!Reglages().empty()) return Reglages();
    const QString programme = QCoreApplication::applicationFilePath();
    if (programme.isEmpty()) return std::string();
    return programme.toStdString() + ".INI";
}

void FixeFichierReglages(std::string chemin) { Reglages() = std::move(chemin); }

void RestaurePlace(QWidget* fenetre, const std::string& cheminIni, std::string_view nom) {
    PlaceFenetre place;
    if (!cheminIni.empty()) place = LitPlace(FichierIni(cheminIni), nom);
    MetALaPlace(fenetre, place);
}

bool SauvePlace(const QWidget* fenetre, const std::string& cheminIni, std::string_view nom) {
    if (cheminIni.empty()) return false;
    FichierIni ini(cheminIni);
    EcritPlace(ini, nom, PlaceDe(fenetre));
    return ini.Enregistre();
}

}  // namespace plateforme::qt
