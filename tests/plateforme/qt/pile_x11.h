#pragma once
// The window manager's stack of a real X display, as a person sees it: which window lies above
// which, and which window it keeps above the normal layer. Read from the root window's _NET_CLIENT_LIST_STACKING (xprop, package x11-utils, which
// avec_openbox.sh requires).
#include <QProcess>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace essais_qt {

// The windows the window manager stacks, from the bottom up.
inline std::vector<WId> Pile() {
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    p.waitForFinished(30000);
    const QString texte = QString::fromLatin1(p.readAllStandardOutput());
    std::vector<WId> pile;
    for (const QString& id : texte.mid(texte.indexOf(QLatin1Char('#')) + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        pile.push_back(static_cast<WId>(id.trimmed().toULongLong(nullptr, 16)));
    return pile;
}

// The place of a window in that stack (0 at the bottom); -1 when the window manager does not
// show it.
inline int Rang(const std::vector<WId>& pile, const QWidget* w) {
    const auto i = std::find(pile.begin(), pile.end(), w->winId());
    return i == pile.end() ? -1 : static_cast<int>(i - pile.begin());
}

// Whether the window manager keeps the window above the windows of the normal layer (its state
// _NET_WM_STATE_ABOVE).
inline bool AuDessus(const QWidget* w) {
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("_NET_WM_STATE")});
    p.waitForFinished(30000);
    return QString::fromLatin1(p.readAllStandardOutput()).contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
}

}  // namespace essais_qt
