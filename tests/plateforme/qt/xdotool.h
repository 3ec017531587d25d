#pragma once
// The X display seen from outside the program, as a person's tools see it: the output of a short
// command (xdotool, xwininfo) and the windows xdotool finds by name.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <iostream>

namespace essais_qt {

// The output of a short command, empty when it failed or did not end within 30 s (far above what
// a busy machine needs).
inline QString SortieCommande(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString Xdotool(const QStringList& arguments) {
    return SortieCommande(QStringLiteral("xdotool"), arguments).trimmed();
}

// The first visible window whose name matches, waited for at most `secondes`; empty when none
// came, the screen's windows (their tree, with names and places) then written on the error
// output for the failure's report. Searched again and again: a search that meets a window going
// away (a splash leaving the screen) ends in error.
inline QString AttendFenetre(const QString& nom, int secondes) {
    QString id;
    (void)QTest::qWaitFor(
        [&] {
            id = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), nom})
                     .section(u'\n', 0, 0);
            return !id.isEmpty();
        },
        secondes * 1000);
    if (id.isEmpty())
        std::cerr << "aucune fenêtre « " << nom.toStdString() << " » en " << secondes << " s ; fenêtres de l'écran :\n"
                  << SortieCommande(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}).toStdString()
                  << std::endl;
    return id;
}

}  // namespace essais_qt
