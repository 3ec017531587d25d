#pragma once
// The check for cut texts, run by every program's window tests: at a window's size (the size it
// is designed for, or the size it opens at), every visible label, button, check box, radio
// button, group title and column header must show its whole text, measured with the widget's
// own font; a text shortened with "…" is reported too (a status panel is a label of the status
// bar). A table's heading drawn as a cell that cannot be chosen (the players grids' first row) is
// checked as a column header. Texts drawn by hand (a board, a grid) are not seen.
//
//   EXPECT_EQ(essais_qt::TextesCoupes(&fenetre), QStringList());
//
// Each entry names the widget (class, object name), its text, and the room it lacks.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace essais_qt {

namespace detail_coupes {

inline QString Nom(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
           (w->objectName().isEmpty() ? QStringLiteral("(sans nom)") : w->objectName());
}

// The width and height of a (possibly several-line) text, without the accelerator marks.
inline QSize TailleTexte(const QFontMetrics& fm, QString texte, bool accelerateurs) {
    if (accelerateurs) texte.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    int largeur = 0;
    for (const QString& l : lignes) largeur = std::max(largeur, fm.horizontalAdvance(l));
    return {largeur, fm.height() + (int(lignes.size()) - 1) * fm.lineSpacing()};
}

inline void Signale(QStringList& coupes, const QWidget* w, const QString& texte, QSize besoin, QSize place) {
    // Vertical room is given 2 pixels of grace: the descent of a line often overlaps a frame.
    if (besoin.width() <= place.width() && besoin.height() <= place.height() + 2) return;
    coupes << QStringLiteral("%1 « %2 » : %3x%4 pour %5x%6")
                  .arg(Nom(w), texte)
                  .arg(besoin.width())
                  .arg(besoin.height())
                  .arg(place.width())
                  .arg(place.height());
}

inline bool Elide(const QString& texte) { return texte.trimmed().endsWith(QChar(0x2026)); }

}  // namespace detail_coupes

// Shows the window if it is not (offscreen in the tests), lets its layouts settle at its size,
// then lists the cut texts.
inline QStringList TextesCoupes(QWidget* fenetre) {
    using namespace detail_coupes;
    if (!fenetre->isVisible()) fenetre->show();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    QStringList coupes;
    auto visible = [fenetre](const QWidget* w) {
        return w->isVisibleTo(fenetre) && w->width() > 0 && w->height() > 0;
    };
    for (QLabel* l : fenetre->findChildren<QLabel*>()) {
        if (!visible(l) || l->text().trimmed().isEmpty() || l->hasScaledContents()) continue;
        if (Elide(l->text())) coupes << Nom(l) + QStringLiteral(" « %1 » : texte abrégé").arg(l->text());
        const QRect place = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        QSize besoin;
        const bool riche = l->textFormat() == Qt::RichText ||
                           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (l->wordWrap() || riche) {
            // Laid out as the label lays it: at its width, the height it needs.
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            if (riche) doc.setHtml(l->text());
            else doc.setPlainText(l->text());
            doc.setTextWidth(l->wordWrap() ? place.width() : -1);
            besoin = QSize(int(doc.idealWidth() + 0.99), int(doc.size().height() + 0.99));
            if (l->wordWrap()) besoin.setWidth(std::min(besoin.width(), place.width()));
        } else {
            besoin = TailleTexte(l->fontMetrics(), l->text(), l->buddy() != nullptr);
        }
        Signale(coupes, l, l->text(), besoin, place.size());
    }
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) {
        if (!visible(b) || b->text().trimmed().isEmpty()) continue;
        if (Elide(b->text())) coupes << Nom(b) + QStringLiteral(" « %1 » : texte abrégé").arg(b->text());
        QSize besoin = TailleTexte(b->fontMetrics(), b->text(), true);
        int devant = 0;
        if (qobject_cast<QCheckBox*>(b) != nullptr || qobject_cast<QRadioButton*>(b) != nullptr) {
            const bool caseACocher = qobject_cast<QCheckBox*>(b) != nullptr;
            devant = b->style()->pixelMetric(caseACocher ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                     b->style()->pixelMetric(caseACocher ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
        } else {
            // A push or tool button: its frame and a little air on each side.
            devant = 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) + 4;
            // An icon beside the text takes width; above or below it, height.
            const auto* outil = qobject_cast<QToolButton*>(b);
            const Qt::ToolButtonStyle style = outil != nullptr ? outil->toolButtonStyle() : Qt::ToolButtonTextBesideIcon;
            if (!b->icon().isNull() && style == Qt::ToolButtonTextUnderIcon) besoin.rheight() += b->iconSize().height() + 4;
            else if (!b->icon().isNull() && style != Qt::ToolButtonTextOnly) devant += b->iconSize().width() + 4;
            if (auto* p = qobject_cast<QPushButton*>(b); p != nullptr && p->menu() != nullptr)
                devant += b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b);
        }
        besoin.rwidth() += devant;
        Signale(coupes, b, b->text(), besoin, b->size());
    }
    for (QGroupBox* g : fenetre->findChildren<QGroupBox*>()) {
        if (!visible(g) || g->title().trimmed().isEmpty() || g->isFlat()) continue;
        QSize besoin = TailleTexte(g->fontMetrics(), g->title(), true);
        // The title starts a few pixels in and needs as many after it.
        besoin.rwidth() += 12;
        if (g->isCheckable()) besoin.rwidth() += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) + 4;
        Signale(coupes, g, g->title(), besoin, QSize(g->width(), besoin.height()));
    }
    for (QHeaderView* h : fenetre->findChildren<QHeaderView*>()) {
        if (!visible(h) || h->model() == nullptr || h->orientation() != Qt::Horizontal) continue;
        const int marge = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) continue;
            const QString texte = h->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (texte.trimmed().isEmpty()) continue;
            QFont police = h->font();
            const QVariant f = h->model()->headerData(i, Qt::Horizontal, Qt::FontRole);
            if (f.canConvert<QFont>()) police = f.value<QFont>();
            QSize besoin = TailleTexte(QFontMetrics(police), texte, false);
            besoin.rwidth() += marge;
            if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
                besoin.rwidth() += h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h);
            if (Elide(texte)) coupes << Nom(h) + QStringLiteral(" colonne %1 « %2 » : texte abrégé").arg(i).arg(texte);
            Signale(coupes, h, QStringLiteral("colonne %1 : %2").arg(i).arg(texte), besoin,
                    QSize(h->sectionSize(i), h->height()));
        }
    }
    for (QTableWidget* t : fenetre->findChildren<QTableWidget*>()) {
        if (!visible(t)) continue;
        // The item delegate keeps a margin on each side of the text; the grid line takes a pixel.
        const int marge = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
        const int grille = t->showGrid() ? 1 : 0;
        for (int r = 0; r < t->rowCount(); ++r) {
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem* it = t->item(r, c);
                if (it == nullptr || (it->flags() & Qt::ItemIsSelectable) || it->text().trimmed().isEmpty()) continue;
                if (t->isColumnHidden(c) || t->isRowHidden(r)) continue;
                QSize besoin = TailleTexte(QFontMetrics(it->font()), it->text(), false);
                besoin.rwidth() += marge;
                Signale(coupes, t, QStringLiteral("case %1,%2 : %3").arg(r).arg(c).arg(it->text()), besoin,
                        QSize(t->columnWidth(c) - grille, t->rowHeight(r) - grille));
            }
        }
    }
    return coupes;
}

// The texts of a grid's cells (those that can be chosen too, which TextesCoupes leaves to the
// grid's own scrolling) that their column, or the grid's visible width, cannot show whole.
inline QStringList CasesCoupees(QTableWidget* t) {
    QStringList coupees;
    const int marge = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + (t->showGrid() ? 1 : 0);
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            if (const QTableWidgetItem* it = t->item(r, c); it != nullptr && !it->text().isEmpty()) {
                const int besoin = QFontMetrics(it->font()).horizontalAdvance(it->text()) + marge;
                const QRect vue = t->visualItemRect(it);
                if (besoin > t->columnWidth(c) || vue.left() < 0 || vue.left() + besoin > t->viewport()->width())
                    coupees << it->text();
            }
    return coupees;
}

}  // namespace essais_qt
