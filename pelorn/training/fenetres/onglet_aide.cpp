/*
 * Stacks a version label above a text browser, then shows the start page, turning a bare page name
 * into a local file path.
 */
#include "pelorn/training/fenetres/onglet_aide.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TOngletAide::TOngletAide(std::string dossier, const char* version) : dossier_(std::move(dossier)) {
    setObjectName(QStringLiteral("TabAide"));
    auto* v = new QVBoxLayout(this);
    auto* numero = new QLabel(QString::fromUtf8("Pelorn version n\xC2\xB0 ") + QString::fromUtf8(version));
    numero->setObjectName(QStringLiteral("PanVersion"));
    Aide = new QTextBrowser;
    Aide->setObjectName(QStringLiteral("Aide"));
    v->addWidget(numero);
    v->addWidget(Aide);
    // Comes after Aide is created, since AffichePage writes to it.
    AffichePage(QStringLiteral("Pelorn"));
}

void TOngletAide::AffichePage(const QString& page) {
    // With folder "/opt/p", page "Pelorn" gives "/opt/p/Aide/html/Pelorn.html".
    const QString chemin = QString::fromStdString(dossier_) + QStringLiteral("/Aide/html/") + page + QStringLiteral(".html");
    // The path is escaped because setHtml would read "<" or "&" as markup.
    if (QFileInfo::exists(chemin)) Aide->setSource(QUrl::fromLocalFile(chemin));
    else Aide->setHtml(QStringLiteral("<p>Page d'aide introuvable : %1</p>").arg(chemin.toHtmlEscaped()));
}
