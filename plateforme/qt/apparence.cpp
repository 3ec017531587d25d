/*
 * Gives a widget its font, colours and border through its own properties, and holds back style
 * sheets until they are asked for. Applique first pins the look of the widgets already underneath,
 * then changes the widget itself, since Qt passes a parent's font and palette down to children
 * that have not set their own. The border is an event filter owned by the widget, found again by
 * its object name. Deferred sheets wait in a dynamic property, which PoseFeuille empties as it
 * sets them.
 */
#include "plateforme/qt/apparence.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <QVariant>
#include <QWidget>

#include <algorithm>

#include "plateforme/qt/places.h"
#include "plateforme/qt/police_suite.h"

namespace plateforme::qt {

namespace {

const QString kNomBordure = QStringLiteral("qt_apparence_bordure");
constexpr const char* kFeuilleDifferee = "kb_feuille_differee";

// The property is cleared (an invalid QVariant removes it) before the sheet is set, so a second
// pass finds nothing to do.
void PoseFeuille(QWidget* w) {
    const QVariant feuille = w->property(kFeuilleDifferee);
    if (!feuille.isValid()) return;
    w->setProperty(kFeuilleDifferee, QVariant());
    w->setStyleSheet(feuille.toString());
}

// The border, drawn before the widget paints its contents.
class Bordure : public QObject {
public:
    // As a child of the widget, the filter is deleted with it.
    Bordure(QWidget* w, int epaisseur, const QColor& teinte) : QObject(w), largeur(epaisseur), couleur(teinte) {
        setObjectName(kNomBordure);
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || o != parent()) return false;
        auto* w = static_cast<QWidget*>(o);
        const QRect r = w->rect();
        // At most half of each side, so that opposite bands never overlap: a border of 3 on a
        // widget 4 pixels high is drawn 2 thick, rows 0-1 and 2-3.
        const int l = std::min({largeur, r.width() / 2, r.height() / 2});
        if (l <= 0) return false;
        QPainter p(w);
        p.fillRect(QRect(r.left(), r.top(), r.width(), l), couleur);
        p.fillRect(QRect(r.left(), r.bottom() - l + 1, r.width(), l), couleur);
        p.fillRect(QRect(r.left(), r.top() + l, l, r.height() - 2 * l), couleur);
        p.fillRect(QRect(r.right() - l + 1, r.top() + l, l, r.height() - 2 * l), couleur);
        // Not consumed: the widget still paints its contents, over the border.
        return false;
    }
    int largeur;
    QColor couleur;
};

}  // namespace

void Applique(QWidget* w, const Apparence& a) {
    // As with a sheet, the widgets already under this one keep their own font and colours; only
    // a scroll area's viewport takes them.
    const auto* zone = qobject_cast<QAbstractScrollArea*>(w);
    for (QWidget* enfant : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (zone != nullptr && enfant == zone->viewport()) continue;
        QPalette sienne = enfant->palette();
        // With every bit of the mask set, the child counts all its roles as its own and takes none
        // from the palette set on its parent below.
        sienne.setResolveMask(~QPalette::ResolveMask(0));
        enfant->setPalette(sienne);
        QFont la = enfant->font();
        la.setResolveMask(QFont::AllPropertiesResolved);
        enfant->setFont(la);
    }
    QFont police = w->font();
    // Asked for by the installed family that draws it (PoliceSuite does the same): a family missing
    // here ("Courier New") is not looked for among every replacement the font system knows.
    if (!a.famille.isEmpty()) police.setFamilies({FamilleInstallee(a.famille)});
    if (a.pixels > 0) police.setPixelSize(a.pixels);
    // Given both sizes, the points win: setting them replaces the pixel size.
    if (a.points > 0) police.setPointSizeF(a.points);
    if (a.gras) police.setWeight(*a.gras ? QFont::Bold : QFont::Normal);
    if (a.italique) police.setStyle(*a.italique ? QFont::StyleItalic : QFont::StyleNormal);
    // Every setting held, as a sheet holds the font it resolved.
    police.setResolveMask(QFont::AllPropertiesResolved);
    // Comparing fonts leaves out the resolve mask, so it is tested apart; the palette below
    // likewise.
    if (police != w->font() || w->font().resolveMask() != QFont::AllPropertiesResolved) w->setFont(police);

    QPalette palette = w->palette();
    if (a.fond.isValid())
        for (QPalette::ColorRole r : {QPalette::Base, QPalette::Button, w->backgroundRole(), QPalette::Window})
            palette.setColor(r, a.fond);
    if (a.texte.isValid())
        for (QPalette::ColorRole r : {QPalette::ButtonText, w->foregroundRole(), QPalette::WindowText, QPalette::Text})
            palette.setColor(r, a.texte);
    if (palette != w->palette() || palette.resolveMask() != w->palette().resolveMask()) w->setPalette(palette);
    if (a.fond.isValid() && !w->autoFillBackground()) w->setAutoFillBackground(true);

    // Direct children only, or the border of a widget underneath could be taken for this one's.
    auto* bordure = static_cast<Bordure*>(w->findChild<QObject*>(kNomBordure, Qt::FindDirectChildrenOnly));
    if (a.bordure > 0 && bordure == nullptr) {
        new Bordure(w, a.bordure, a.couleurBordure);
    } else if (bordure != nullptr && (bordure->largeur != a.bordure || bordure->couleur != a.couleurBordure)) {
        // A width of 0 keeps the filter, which then draws nothing.
        bordure->largeur = a.bordure;
        bordure->couleur = a.couleurBordure;
        w->update();
    }
}

void FeuilleDifferee(QWidget* w, const QString& feuille) { w->setProperty(kFeuilleDifferee, feuille); }

void PoseFeuillesDifferees(QWidget* w) {
    PoseFeuille(w);
    // Depth first, each widget before the ones under it.
    for (QWidget* enfant : w->findChildren<QWidget*>()) PoseFeuille(enfant);
}

void DialogueFixe(QWidget* dialogue) {
    // Brings the layout's sizes up to date before they are read. With a hint of 200 x 100 and a
    // title needing 260, the dialog becomes 260 x 100.
    if (dialogue->layout() != nullptr) dialogue->layout()->activate();
    const QSize voulue = dialogue->sizeHint().expandedTo(dialogue->minimumSize());
    dialogue->setFixedSize(std::max(voulue.width(), LargeurPourTitre(dialogue)), voulue.height());
}

}  // namespace plateforme::qt
