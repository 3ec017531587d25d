#include "plateforme/qt/places.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <vector>

#include "plateforme/fichiers.h"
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

QMargins BordsPrevus(const QWidget* fenetre) {
    std::vector<const QWindow*> candidats{fenetre->windowHandle()};
    if (const QWidget* parent = fenetre->parentWidget()) candidats.push_back(parent->window()->windowHandle());
    for (const QWindow* w : QGuiApplication::topLevelWindows()) candidats.push_back(w);
    for (const QWindow* natif : candidats)
        if (natif != nullptr && natif->isVisible() && Encadree(natif)) return natif->frameMargins();
    return {};
}

void MetALaPlace(QWidget* fenetre, PlaceFenetre place) {
    // Not shown yet, a window has its size only when it shows: its layout sets its smallest
    // size, and a window never resized takes the size its contents ask for. It takes them now,
    // as its show would (which sizes it again if its contents change before).
    if (!fenetre->isVisible()) {
        if (QLayout* l = fenetre->layout()) l->activate();
        if (!fenetre->testAttribute(Qt::WA_Resized)) {
            fenetre->adjustSize();
            fenetre->setAttribute(Qt::WA_Resized, false);
        }
    }
    if (place.haut != kPlaceParDefaut) {
        // A kept place that the monitors do not hold (a damaged file, a monitor gone) counts as
        // none: the window is centred.
        const QPoint voulu(place.gauche, place.haut);
        if (CadreSurLesEcrans(fenetre, QRect(voulu, QSize())).topLeft() == voulu) {
            fenetre->move(voulu);
            return;
        }
    }
    QScreen* ecran = fenetre->screen() != nullptr ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (ecran == nullptr) return;
    const QRect zone = ecran->availableGeometry();
    // Its frame centred (a window's place is its frame's).
    const QSize taille = fenetre->isVisible() && fenetre->frameGeometry() != fenetre->geometry()
                             ? fenetre->frameGeometry().size()
                             : fenetre->size().grownBy(BordsPrevus(fenetre));
    fenetre->move(zone.x() + (zone.width() - taille.width()) / 2, zone.y() + (zone.height() - taille.height()) / 2);
}

QRect CadreDe(const QWidget* fenetre) {
    // Shown and framed: the window system's own frame place (the widget's record of it may be a
    // step behind after a show).
    if (const QWindow* natif = fenetre->windowHandle();
        natif != nullptr && natif->isVisible() && !natif->frameMargins().isNull())
        return QRect(natif->framePosition(), fenetre->size());
    return QRect(fenetre->pos(), fenetre->size());
}

bool Encadree(const QWindow* natif) {
    if (natif == nullptr) return false;
    const QMargins m = natif->frameMargins();
    return !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
}

void MetAuCadre(QWidget* fenetre, const QRect& cadre) {
    if (cadre.width() > 0 && cadre.height() > 0) fenetre->resize(cadre.size());
    fenetre->move(cadre.topLeft());
    // A native window that exists (shown before, or asked for by a control) is moved by its
    // frame on the window system too: hidden, Qt may have forgotten its frame and would put its
    // client area at the place, the window manager its title bar above.
    if (QWindow* natif = fenetre->windowHandle(); natif != nullptr && natif->handle() != nullptr)
        natif->setFramePosition(cadre.topLeft());
}

namespace {

bool Tenue(const QWidget* fenetre);

// Where the record comes from: kept from before (a former session, another monitor), or given by
// the program for this opening from its parent's place (MetCadreA: a dialog, which the dialogs'
// keeper holds whole on its parent's monitor).
enum class Record { Garde, Donne };

class GardienCadre : public QObject {
public:
    GardienCadre(QWidget* fenetre, std::function<QRect()> lit, std::function<void(const QRect&)> ecrit,
                 TailleGardee taille, Record record = Record::Garde)
        : QObject(fenetre), fenetre_(fenetre), lit_(std::move(lit)), ecrit_(std::move(ecrit)), taille_(taille),
          record_(record) {
        fenetre->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet == fenetre_) {
            switch (e->type()) {
                case QEvent::Show:
                    Place();
                    // Its native window tells when it is on screen with its frame.
                    if (QWindow* natif = fenetre_->windowHandle(); natif != nullptr && natif != natif_) {
                        natif_ = natif;
                        natif->installEventFilter(this);
                    }
                    break;
                case QEvent::Move:
                case QEvent::Resize:
                    if (!placement_ && fenetre_->isVisible()) Note();
                    break;
                case QEvent::Hide:
                    // Its native window is off the screen already: the place is the widget's,
                    // when the widget knows its frame.
                    aVerifier_.reset();
                    if (fenetre_->frameGeometry() != fenetre_->geometry()) ecrit_(QRect(fenetre_->pos(), fenetre_->size()));
                    break;
                default: break;
            }
        } else if (objet == natif_ && e->type() == QEvent::Show && voulu_) {
            // Right before the map, after every resize of the show (the widget's own show event,
            // its layout), each of which makes Qt give the window system the client area's place
            // again: the place is given once more as the frame's.
            natif_->setFramePosition(*voulu_);
            aVerifier_ = voulu_;
            voulu_.reset();
        } else if (objet == natif_ && e->type() == QEvent::Expose && fenetre_->isVisible()) {
            Note();
        }
        return false;
    }

    void NoteTaille() {
        if (fenetre_->isVisible()) return;
        const QRect r = lit_();
        if (r.top() != kPlaceParDefaut) ecrit_(QRect(r.topLeft(), fenetre_->size()));
    }

private:
    // While the window manager maps the window, its place is its client area's for a moment:
    // noted once it is framed.
    // A window manager may keep a new dialog on one monitor (openbox does): a dialog given a
    // place across the line between two monitors, inside the desktop, is put there once more
    // when it is first drawn, as a move of a window on screen is taken as it is. It is put there
    // whatever place Qt knows then: the window manager's word of its own placement may come after
    // the first drawing, on a loaded machine. Before that drawing, the places seen are the
    // window manager's work in progress, not the window's.
    void Note() {
        QWindow* natif = fenetre_->windowHandle();
        if (natif == nullptr || !natif->isVisible() || natif->frameMargins().isNull()) return;
        if (aVerifier_) {
            // (The check below reads the frame's size: it waits for the frame to be made.)
            if (!natif->isExposed() || !Encadree(natif)) return;
            const QPoint voulu = *aVerifier_;
            aVerifier_.reset();
            const QRect cadre(voulu, fenetre_->frameGeometry().size());
            const QScreen* ecran = natif->screen();
            if (ecran != nullptr && ecran->virtualGeometry().contains(cadre) &&
                (CadreDe(fenetre_).topLeft() != voulu || SurPlusieursEcrans(cadre))) {
                natif->setFramePosition(voulu);
                return;
            }
        }
        ecrit_(CadreDe(fenetre_));
    }
    static bool SurPlusieursEcrans(const QRect& cadre) {
        for (const QScreen* e : QGuiApplication::screens())
            if (e->geometry().contains(cadre)) return false;
        return true;
    }
    void Place() {
        const QRect r = lit_();
        if (r.top() == kPlaceParDefaut) return;
        QSize taille(0, 0);
        if (taille_ == TailleGardee::Entiere && r.width() > 0 && r.height() > 0) taille = r.size();
        else if (taille_ == TailleGardee::Hauteur && r.height() > 0) taille = QSize(fenetre_->width(), r.height());
        // A kept place that the monitors no longer hold is refused, whichever road shows the
        // window, by the rule of every program; a held window's, or one that reaches the
        // forbidden zone, by the hold's rule.
        const QRect voulu(r.topLeft(), taille.isEmpty() ? fenetre_->size() : taille);
        const QRect tenu = record_ == Record::Donne && !Tenue(fenetre_) ? voulu : CadreTenu(fenetre_, voulu);
        const QPoint place = tenu.topLeft();
        // Refused, a kept size goes with its place: the window opens at the size the rule gives.
        if (!taille.isEmpty()) taille = tenu.size();
        placement_ = true;
        MetAuCadre(fenetre_, QRect(place, taille));
        placement_ = false;
        voulu_ = place;
    }

    QWidget* fenetre_;
    QWindow* natif_ = nullptr;
    std::optional<QPoint> voulu_;  // the place given at the show, until the window is mapped
    std::optional<QPoint> aVerifier_;  // the same, until the window manager has framed it
    std::function<QRect()> lit_;
    std::function<void(const QRect&)> ecrit_;
    TailleGardee taille_;
    Record record_;
    bool placement_ = false;
};

}  // namespace

void GardeCadre(QWidget* fenetre, std::function<QRect()> lit, std::function<void(const QRect&)> ecrit,
                TailleGardee taille) {
    new GardienCadre(fenetre, std::move(lit), std::move(ecrit), taille);
}

void NoteTailleCachee(QWidget* fenetre) {
    for (QObject* enfant : fenetre->children())
        if (auto* gardien = dynamic_cast<GardienCadre*>(enfant)) gardien->NoteTaille();
}

void MetCadreA(QWidget* fenetre, QPoint cadre) {
    // The place given is the window's record, which the guard of the kept frames puts it back at
    // at its next show.
    static constexpr const char* kCadreDonne = "kb_cadre_donne";
    const bool garde = fenetre->property(kCadreDonne).isValid();
    fenetre->setProperty(kCadreDonne, cadre);
    if (!garde)
        new GardienCadre(
            fenetre, [fenetre] { return QRect(fenetre->property(kCadreDonne).toPoint(), QSize(0, 0)); },
            [](const QRect&) {}, TailleGardee::Aucune, Record::Donne);
    MetAuCadre(fenetre, QRect(cadre, QSize(0, 0)));
}

namespace {

QRect& Zone() {
    static QRect zone;
    return zone;
}

RectangleEcran Rectangle(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The frame of a window put at `coin` (its frame's top-left) at its size.
QRect CadreEntier(const QWidget* fenetre, QPoint coin) {
    const QMargins bords = BordsPrevus(fenetre);
    return QRect(coin, fenetre->size().grownBy(bords));
}

class GardienZone : public QObject {
public:
    GardienZone(QWidget* fenetre, std::function<QPoint()> refuge, GlisseSurZone glisse)
        : QObject(fenetre), fenetre_(fenetre), refuge_(std::move(refuge)), glisse_(glisse) {
        Tous().push_back(this);
        fenetre->installEventFilter(this);
        if (fenetre->isVisible()) client_ = fenetre->geometry().topLeft();
    }
    ~GardienZone() override { std::erase(Tous(), this); }

    static std::vector<GardienZone*>& Tous() {
        static std::vector<GardienZone*> tous;
        return tous;
    }
    static GardienZone* De(const QWidget* fenetre) {
        for (GardienZone* g : Tous())
            if (g->fenetre_ == fenetre) return g;
        return nullptr;
    }

    // The rule: `cadre` (frame top-left, size without the frame) wholly on the monitors that do not
    // reach the zone, else the refuge.
    QRect Regle(const QRect& cadre) const {
        const QMargins bords = BordsPrevus(fenetre_);
        const MargesCadre marges{bords.left(), bords.top(), bords.right(), bords.bottom()};
        const QSize taille = (cadre.isEmpty() ? fenetre_->size() : cadre.size()).expandedTo(fenetre_->minimumSize());
        const RectangleEcran voulue{cadre.x() + bords.left(), cadre.y() + bords.top(), taille.width(), taille.height()};
        const std::vector<RectangleEcran> zones = ZonesEcrans();
        const RectangleEcran interdite = Rectangle(Zone());
        RectangleEcran defaut{voulue};
        if (refuge_) {
            const QPoint r = refuge_();
            defaut.x = r.x() + bords.left();
            defaut.y = r.y() + bords.top();
        } else {
            // Centred on the main monitor, or the first that the zone leaves free.
            const RectangleEcran* e = zones.empty() ? nullptr : &zones.front();
            for (const RectangleEcran& z : zones)
                if (!AtteintZone(z, interdite)) {
                    e = &z;
                    break;
                }
            if (e != nullptr) {
                defaut.x = e->x + (e->largeur - taille.width() - bords.left() - bords.right()) / 2 + bords.left();
                defaut.y = e->y + (e->hauteur - taille.height() - bords.top() - bords.bottom()) / 2 + bords.top();
            }
        }
        const RectangleEcran p = PlaceHorsZone(voulue, defaut, marges, zones, interdite);
        return QRect(p.x - bords.left(), p.y - bords.top(), p.largeur, p.hauteur);
    }

    // The zone set: off it, when the window on screen reaches it.
    void ZoneChangee() {
        if (!fenetre_->isVisible()) return;
        QPoint coin = CadreDe(fenetre_).topLeft();
        if (AtteintLaZone(coin)) {
            coin = Regle(CadreDe(fenetre_)).topLeft();
            Met(coin);
        }
        Dessus(false);
        client_ = coin + QPoint(BordsPrevus(fenetre_).left(), BordsPrevus(fenetre_).top());
    }

    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet != fenetre_) return false;
        if (e->type() == QEvent::Show) {
            // Shown on the zone (a place given before the show): off it.
            QPoint coin = fenetre_->pos();
            if (AtteintLaZone(coin)) {
                coin = Regle(QRect(coin, fenetre_->size())).topLeft();
                Met(coin);
            }
            // Never shown on the zone: in its own layer again.
            Dessus(false);
            client_ = coin + QPoint(BordsPrevus(fenetre_).left(), BordsPrevus(fenetre_).top());
        } else if (e->type() == QEvent::Move && fenetre_->isVisible()) {
            const QPoint coin = CadreDe(fenetre_).topLeft();
            if (glisse_ == GlisseSurZone::Permise) {
                // Dragged onto the zone: above what stays above its layer there (the board), in
                // the user's sight; dragged off it: back in its own layer.
                Dessus(AtteintLaZone(coin));
                client_ = fenetre_->geometry().topLeft();
                return false;
            }
            if (!AtteintLaZone(coin)) {
                client_ = fenetre_->geometry().topLeft();
                return false;
            }
            // Moved onto the zone (a drag): back at its last place off it, known by its client
            // area's (while the window manager maps a window, its frame's place is not known yet),
            // its frame around it as it is now. The move is not told further: the window's record
            // keeps its place.
            QPoint vers = coin;
            if (client_) vers = *client_ - QPoint(BordsPrevus(fenetre_).left(), BordsPrevus(fenetre_).top());
            Met(Regle(QRect(vers, fenetre_->size())).topLeft());
            return true;
        }
        return false;
    }

private:
    bool AtteintLaZone(QPoint coin) const {
        return AtteintZone(Rectangle(CadreEntier(fenetre_, coin)), Rectangle(Zone()));
    }
    // The window kept above the windows of the normal layer, or back among them. Its flags change
    // on the widget without a new native window (which would hide it, and end a dialog's modal
    // loop), and on the native window, whose window system takes them while it shows (on X11 the
    // state _NET_WM_STATE_ABOVE asked from the window manager) and keeps them for its next show.
    void Dessus(bool dessus) {
        if (dessus == dessus_) return;
        dessus_ = dessus;
        fenetre_->overrideWindowFlags(fenetre_->windowFlags().setFlag(Qt::WindowStaysOnTopHint, dessus));
        if (QWindow* natif = fenetre_->windowHandle())
            natif->setFlags(natif->flags().setFlag(Qt::WindowStaysOnTopHint, dessus));
    }
    void Met(QPoint coin) {
        if (coin == CadreDe(fenetre_).topLeft() && coin == fenetre_->pos()) return;
        // On screen with its frame: moved by its frame alone (the client area's place given as
        // well, the window manager may take it for the frame's while the referee drags the
        // window, and the window comes back a title bar lower).
        if (QWindow* natif = fenetre_->windowHandle(); fenetre_->isVisible() && Encadree(natif) && natif->handle() != nullptr) {
            natif->setFramePosition(coin);
            return;
        }
        MetAuCadre(fenetre_, QRect(coin, QSize()));
    }

    QWidget* fenetre_;
    std::function<QPoint()> refuge_;
    GlisseSurZone glisse_;
    std::optional<QPoint> client_;  // the last place of its client area off the zone while shown
    bool dessus_ = false;           // kept above the normal layer, dragged onto the zone
};

}  // namespace

void FixeZoneInterdite(const QRect& zone) {
    Zone() = zone;
    for (GardienZone* g : std::vector<GardienZone*>(GardienZone::Tous())) g->ZoneChangee();
}

QRect ZoneInterdite() { return Zone(); }

void TiensHorsZone(QWidget* fenetre, std::function<QPoint()> refuge, GlisseSurZone glisse) {
    if (fenetre == nullptr || GardienZone::De(fenetre) != nullptr) return;
    new GardienZone(fenetre, std::move(refuge), glisse);
}

namespace {
bool Tenue(const QWidget* fenetre) { return GardienZone::De(fenetre) != nullptr; }
}  // namespace

QRect CadreTenu(const QWidget* fenetre, const QRect& cadre) {
    const GardienZone* g = GardienZone::De(fenetre);
    return g != nullptr ? g->Regle(cadre) : CadreSurLesEcrans(fenetre, cadre);
}

std::vector<RectangleEcran> ZonesEcrans() {
    QList<QScreen*> liste = QGuiApplication::screens();
    if (QScreen* principal = QGuiApplication::primaryScreen()) {
        liste.removeAll(principal);
        liste.prepend(principal);
    }
    std::vector<RectangleEcran> zones;
    for (const QScreen* e : liste) {
        const QRect z = e->availableGeometry();
        zones.push_back({z.x(), z.y(), z.width(), z.height()});
    }
    return zones;
}

QRect CadreSurLesEcrans(const QWidget* fenetre, const QRect& cadre) {
    const QMargins bords = BordsPrevus(fenetre);
    const MargesCadre marges{bords.left(), bords.top(), bords.right(), bords.bottom()};
    // The sizes the window will take: raised to its least size, as a resize would.
    const QSize propre = fenetre->size().expandedTo(fenetre->minimumSize());
    const QSize taille =
        cadre.width() > 0 && cadre.height() > 0 ? cadre.size().expandedTo(fenetre->minimumSize()) : propre;
    // Worked on the window's inside, its frame around it.
    const RectangleEcran voulue{cadre.x() + bords.left(), cadre.y() + bords.top(), taille.width(), taille.height()};
    RectangleEcran defaut{0, 0, propre.width(), propre.height()};
    const std::vector<RectangleEcran> zones = ZonesEcrans();
    if (!zones.empty()) {
        // Centred at the size it opens with: the kept one, unless the monitors together cannot
        // hold it (then its own, as the rule says).
        QRect bureau;
        for (const RectangleEcran& z : zones) bureau |= QRect(z.x, z.y, z.largeur, z.hauteur);
        QSize ouverte = taille;
        if (ouverte.width() + bords.left() + bords.right() > bureau.width()) ouverte.setWidth(propre.width());
        if (ouverte.height() + bords.top() + bords.bottom() > bureau.height()) ouverte.setHeight(propre.height());
        const RectangleEcran& e = zones.front();
        const int largeur = ouverte.width() + bords.left() + bords.right();
        const int hauteur = ouverte.height() + bords.top() + bords.bottom();
        defaut.x = e.x + (e.largeur - largeur) / 2 + bords.left();
        defaut.y = e.y + (e.hauteur - hauteur) / 2 + bords.top();
    }
    const RectangleEcran p = PlaceSurLesEcrans(voulue, defaut, marges, zones);
    return QRect(p.x - bords.left(), p.y - bords.top(), p.largeur, p.hauteur);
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
    // The file's other settings stay as they were: the file is replaced whole or not at all.
    return SuitEcriture(ini.Chemin(), ini.Enregistre());
}

}  // namespace plateforme::qt
