/*
 * Shows the program's version and, under it, a help page from the folder given at construction.
 * AffichePage turns a page name into a path in that folder, then loads the file or writes a note
 * naming the path in its place. The constructor ends with a first call to it, which needs the
 * browser already made.
 */
#include "pelorn/entrainement/fenetres/onglet_aide.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "outils/aide.h"
#include "pelorn/entrainement/aide.h"

TOngletAide::TOngletAide(std::string dossier, const char* version) : dossier_(std::move(dossier)) {
    setObjectName(QStringLiteral("TabAide"));
    auto* v = new QVBoxLayout(this);
    auto* numero = new QLabel(QString::fromUtf8("Pelorn version n\xC2\xB0 ") + QString::fromUtf8(version));
    numero->setObjectName(QStringLiteral("PanVersion"));
    Aide = new QTextBrowser;
    Aide->setObjectName(QStringLiteral("Aide"));
    v->addWidget(numero);
    v->addWidget(Aide);
    AffichePage(QString::fromUtf8(pelorn::kPageAidePelorn));
}

void TOngletAide::AffichePage(const QString& page) {
    const QString chemin = QString::fromStdString(aide::CheminPage(dossier_, page.toStdString()));
    // Checked first, so that a missing page gives an explanation. The path is escaped there, since
    // a folder name may hold characters such as & that HTML would interpret.
    if (QFileInfo::exists(chemin)) Aide->setSource(QUrl::fromLocalFile(chemin));
    else Aide->setHtml(QString::fromUtf8("<h2>Pelorn</h2><p>La page d'aide <i>%1</i> n'est pas install\xC3\xA9" "e.</p>"
                                         "<p>Les pages d'aide de la suite sont install\xC3\xA9" "es avec ses donn\xC3\xA9" "es, "
                                         "dans le dossier Aide/Html du dossier d'installation.</p>")
                           .arg(chemin.toHtmlEscaped()));
}
