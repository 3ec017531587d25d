/*
 * Draws one line of text cut to the label's width and offers the whole in a hint; text() itself is
 * never shortened, so Coupe measures the full string.
 */
#include "ormaquine/recherche/fenetres/libelle_ligne.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

LibelleLigne::LibelleLigne(const QString& texte, QWidget* parent) : QLabel(texte, parent) {
    // Characters such as < are shown as typed, not interpreted as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Its height as a label's; its width only what the layout gives it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(0);
}

bool LibelleLigne::Coupe() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }

void LibelleLigne::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = contentsRect();
    const QString vu = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    style()->drawItemText(&p, r, static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), vu, foregroundRole());
}

bool LibelleLigne::event(QEvent* e) {
    // A hint set with setToolTip takes precedence and is left to QLabel.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // When the text fits, a hint still showing is hidden.
        if (Coupe()) QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        else QToolTip::hideText();
        return true;
    }
    return QLabel::event(e);
}
