/*
 * Shows one installed help page in a text browser, or a short built-in page when the file is not
 * there. The choice is made once, in the constructor, and the button closes the dialog with
 * accept().
 */
#include "arbitrage/session/fenetres/aide_en_ligne.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "arbitrage/session/fenetres/controles.h"

namespace zozodurad::fenetres {

using controles::Bouton;
using controles::kBleuCiel;

THelp::THelp(QWidget* parent, const std::string& page) : QDialog(parent) {
    setObjectName("Help");
    setWindowTitle("Aide en ligne");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    browser = new QTextBrowser(this);
    browser->setObjectName("Browser");
    l->addWidget(browser, 1);
    auto* p1 = new QWidget(this);
    p1->setObjectName("Panel1");
    p1->setFixedHeight(51);
    p1->setStyleSheet(QString("background: %1;").arg(kBleuCiel));
    auto* h = new QHBoxLayout(p1);
    h->addStretch(1);
    auto* f = Bouton(p1, "SBFerme", "&Fermer l'aide");
    h->addWidget(f);
    l->addWidget(p1);
    connect(f, &QPushButton::clicked, this, [this] { accept(); });
    const QString chemin = QString::fromStdString(page);
    // Tested before loading, because a browser given a missing file would just stay empty; the
    // built-in page names the path that was tried and lists the main keys.
    if (QFile::exists(chemin)) {
        browser->setSource(QUrl::fromLocalFile(chemin));
    } else {
        // The path is escaped because a & or < in a folder name would otherwise be read as HTML.
        browser->setHtml(
            "<h2>Zozodurad</h2><p>La page d'aide <i>" + chemin.toHtmlEscaped() +
            "</i> n'est pas installée : les pages d'aide de la suite sont installées avec ses données, dans le "
            "dossier Aide/Html du dossier d'installation.</p><p><b>F4</b> : tirage des lettres &nbsp; <b>F5</b> : choix du mot &nbsp; "
            "<b>F6</b> : reliquat &nbsp; <b>F11</b> : chronomètre &nbsp; <b>Ctrl+Q</b> : quitter.</p>");
    }
    resize(792, 566);
}

}  // namespace zozodurad::fenetres
