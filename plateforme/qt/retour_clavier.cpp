/*
 * An application-wide event filter watches widgets being shown, hidden and destroyed, and keeps a
 * table from a shown window to the one active at that moment. A show writes the entry, a hide
 * takes it out and may reactivate the opener, a destroy drops it. The filter returns false on
 * every path, so each event still reaches its widget.
 */
#include "plateforme/qt/retour_clavier.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace plateforme::qt {

namespace {

bool FenetreQuiPrendLesTouches(const QWidget* w) {
    if (w == nullptr || !w->isWindow()) return false;
    switch (w->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::SplashScreen:
        case Qt::Desktop: return false;
        default: return !w->testAttribute(Qt::WA_ShowWithoutActivating);
    }
}

class RetourClavier : public QObject {
public:
    explicit RetourClavier(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide && e->type() != QEvent::Destroy) return false;
        if (!objet->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(objet);
        if (e->type() == QEvent::Destroy) {
            // The key is a bare pointer: an entry left behind could match a later window allocated
            // at the same address.
            ouvreurs_.remove(w);
            return false;
        }
        if (!FenetreQuiPrendLesTouches(w)) return false;
        if (e->type() == QEvent::Show) {
            QWidget* actif = QApplication::activeWindow();
            if (actif != nullptr && actif != w) ouvreurs_.insert(w, actif);
            return false;
        }
        // Taking the entry makes it serve one hide only. The result is null both without an entry
        // and when the opener was deleted meanwhile.
        const QPointer<QWidget> ouvreur = ouvreurs_.take(w);
        if (ouvreur.isNull() || !ouvreur->isVisible()) return false;
        const QWidget* actif = QApplication::activeWindow();
        if (actif != nullptr && actif != w) return false;  // the keys went somewhere already
        ouvreur->activateWindow();
        return false;
    }

private:
    QHash<QWidget*, QPointer<QWidget>> ouvreurs_;
};

}  // namespace

void InstalleRetourClavier() {
    // Becomes null when the application deletes its child, so a later application object gets a
    // new filter while repeated calls add none.
    static QPointer<RetourClavier> installe;
    if (installe.isNull() && qApp != nullptr) installe = new RetourClavier(qApp);
}

}  // namespace plateforme::qt
