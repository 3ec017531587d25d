/*
 * Builds the update tool's three secondary dialogs and gathers the machine facts that the first of
 * them lists. Each dialog does its work in its constructor: it reads its data, fills its widgets
 * and ties the close button to accept(), so what it shows is a snapshot that changes only when a
 * new dialog is built. The widgets get the dialog as parent and are deleted with it. The
 * diagnostic table takes its rows from FaitsDuSysteme by way of LignesDiagnostic, and the history
 * turns the RTF notes into plain text.
 */
#include "vesperon/mise_a_jour/fenetres/fenetres_annexes.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <arpa/inet.h>
#include <algorithm>
#include <cstdint>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include "plateforme/fichiers.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/lien.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/rtf.h"
#include "plateforme/suite/reglages_maj.h"
#include "plateforme/suite/routines.h"
#include "vesperon/mise_a_jour/check.h"

namespace vesperon {

// Runs on the caller's thread, and the name lookup can block it while the resolver waits. A fact
// that cannot be had (no screen, a name that does not resolve) keeps the value a new FaitsSysteme
// gives it.
FaitsSysteme FaitsDuSysteme(const std::string& repInstall) {
    FaitsSysteme f;
    f.systeme = QSysInfo::prettyProductName().toStdString();
    // Cut to 15 characters: "poste-comptabilite-02" is shown as "poste-comptabil". The lookup
    // below fetches the name again because it needs it whole.
    f.nomMachine = QSysInfo::machineHostName().left(15).toStdString();
    if (const QScreen* e = QGuiApplication::primaryScreen()) {
        f.largeurEcran = e->size().width();
        f.hauteurEcran = e->size().height();
    }
    // Held in 64 bits so that the products are too: 4096-byte pages times 4194304 pages make
    // 17179869184 bytes, far beyond a 32-bit integer.
    const int64_t page = ::sysconf(_SC_PAGESIZE);
    f.ramTotale = page * ::sysconf(_SC_PHYS_PAGES);
    f.ramDisponible = page * ::sysconf(_SC_AVPHYS_PAGES);
    // The machine's name as the resolver knows it, and its first IPv4 address (a plain lookup:
    // no network library is loaded for two lines of this window).
    const std::string nom = QSysInfo::machineHostName().toStdString();
    addrinfo indices{};
    // Either family is accepted, so a machine known only by an IPv6 address still gets its
    // nomHote; only adresseIp then stays unset.
    indices.ai_family = AF_UNSPEC;
    indices.ai_flags = AI_ADDRCONFIG;
    addrinfo* adresses = nullptr;
    // The list is allocated only when the lookup succeeds, which is why it is freed inside this
    // branch and nowhere else.
    if (!nom.empty() && ::getaddrinfo(nom.c_str(), nullptr, &indices, &adresses) == 0) {
        f.nomHote = nom;
        for (const addrinfo* a = adresses; a != nullptr; a = a->ai_next) {
            // The cast to sockaddr_in below is valid only for an AF_INET entry. The first one
            // wins, and it may be a loopback address if the hosts file maps the name to one.
            if (a->ai_family != AF_INET) continue;
            char texte[INET_ADDRSTRLEN] = {};
            if (::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr, texte, sizeof texte)) {
                f.adresseIp = texte;
                break;
            }
        }
        ::freeaddrinfo(adresses);
    }
    f.repInstall = repInstall;
    return f;
}

TFenetreDiagnostic::TFenetreDiagnostic(TCheck& check, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FenetreDiagnostic"));
    setWindowTitle(QStringLiteral("Vesperon7 LXD 8 - Diagnostic"));
    resize(480, 370);
    tab_ = new QTableWidget(this);
    tab_->setObjectName(QStringLiteral("TabDiagnostic"));
    tab_->setGeometry(10, 10, width() - 30, height() - 80);
    tab_->setColumnCount(2);
    tab_->setHorizontalHeaderLabels({QStringLiteral("Variable"), QStringLiteral("Valeur")});
    tab_->verticalHeader()->hide();
    tab_->horizontalHeader()->setStretchLastSection(true);
    tab_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const auto lignes = LignesDiagnostic(FaitsDuSysteme(check.LitRepInstall()));
    tab_->setRowCount(static_cast<int>(lignes.size()));
    // The row count has to be set before this loop, since setItem needs an existing row. The table
    // takes ownership of the items.
    for (int i = 0; i < static_cast<int>(lignes.size()); ++i) {
        tab_->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(lignes[i].first).trimmed()));
        tab_->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(lignes[i].second).trimmed()));
    }
    // Every name and value whole: the window as wide as its longest ones need (an install folder
    // deep in a user's documents), within the screen; its contents fixed, so is its size.
    tab_->resizeColumnsToContents();
    // Width the table needs: both frame edges, both columns and 2 spare pixels. With a frame of 1
    // and columns of 150 and 420 that is 574; adding the 30 of side margins asks for a window of
    // 604.
    const int grille = 2 * tab_->frameWidth() + tab_->columnWidth(0) + tab_->columnWidth(1) + 2;
    int largeur = std::max(width(), grille + 30);
    // The parent's screen counts, not the primary one, as the dialog may open on another monitor.
    // A screen with 1366 usable pixels caps the width at 1326.
    if (const QScreen* e = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
        largeur = std::min(largeur, e->availableGeometry().width() - 40);
    setMinimumSize(largeur, height());
    plateforme::qt::DialogueFixe(this);
    // No layout manages this table, so its geometry must be worked out again from the final width;
    // the first call used the initial 480.
    tab_->setGeometry(10, 10, width() - 30, height() - 80);
    auto* fermer = new QPushButton(QStringLiteral("Fermer cette fenêtre"), this);
    fermer->setObjectName(QStringLiteral("Bouton1"));
    // bottom() is the last row of pixels inside the table: at a height of 370 the table ends at
    // 299 and the button starts at 319.
    fermer->setGeometry(10, tab_->geometry().bottom() + 20, 160, 25);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
}

TFenetreHistorique::TFenetreHistorique(const std::string& repInstall, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FenetreHistorique"));
    setWindowTitle(QStringLiteral("Historique des mises à jour de Kalimbor 7 LXD 8"));
    setFixedSize(560, 420);
    auto* disposition = new QVBoxLayout(this);
    texte_ = new QTextEdit(this);
    texte_->setObjectName(QStringLiteral("RichEditHistorique"));
    texte_->setFont(plateforme::qt::PoliceSuite(QStringLiteral("Arial")));
    texte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texte_->setAlignment(Qt::AlignLeft);
    disposition->addWidget(texte_);
    auto* fermer = new QPushButton(QStringLiteral("Fermer cette fenêtre"), this);
    fermer->setObjectName(QStringLiteral("BoutonFermer"));
    disposition->addWidget(fermer, 0, Qt::AlignRight);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    texte_->clear();
    const auto chemin = plateforme::TrouveFichier(repInstall, "Vesperon7.rtf");
    // An empty optional, whether from the search or from the read, ends in the "pas été trouvé"
    // message. An empty file still counts as read and goes through the conversion.
    const auto octets = chemin ? plateforme::LitFichier(*chemin, kTailleMaxNotes) : std::nullopt;
    // Tested before the conversion, so an oversized file is never parsed. A file of exactly
    // kTailleMaxNotes bytes is accepted.
    if (octets && octets->size() > kTailleMaxNotes) {
        texte_->setPlainText(QStringLiteral("Erreur : Le fichier Vesperon7.rtf est bien trop gros pour un historique "
                                            "(plus de 16 Mo)."));
    } else if (octets) {
        const std::string rtf(octets->begin(), octets->end());
        // Set as plain text so that Qt does not take anything resembling HTML in the notes for
        // formatting.
        texte_->setPlainText(QString::fromStdString(plateforme::TexteRtf(rtf)));
    } else {
        texte_->setPlainText(QStringLiteral("Erreur : Le fichier Vesperon7.rtf n'a pas été trouvé."));
    }
}

TAProposMaj::TAProposMaj(QWidget* parent, const std::string& adresseSite) : QDialog(parent) {
    setObjectName(QStringLiteral("VAPropos"));
    setWindowTitle(QStringLiteral("A propos de Vesperon7"));
    auto* disposition = new QVBoxLayout(this);
    auto* nom = new QLabel(QStringLiteral("Vesperon7 LXD 8"), this);
    QFont f = nom->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    // font() returned a copy, so the larger bold font has no effect until it is set back.
    nom->setFont(f);
    disposition->addWidget(nom);
    disposition->addWidget(new QLabel(QStringLiteral("Outil de mise à jour et de maintenance de Kalimbor 7 LXD 8"), this));
    routines::Routines routines;
    auto* version = new QLabel(QStringLiteral("Version n° ") + QString::fromStdString(routines.LitVersion(4)), this);
    version->setObjectName(QStringLiteral("Version"));
    disposition->addWidget(version);
    auto* ligneLien = new QHBoxLayout;
    ligneLien->addWidget(new QLabel(QStringLiteral("Mise à jour et informations :"), this));
    auto* lien = new plateforme::qt::LienWeb(QString::fromStdString(adresseSite), this);
    lien->setObjectName(QStringLiteral("LienVrel"));
    ligneLien->addWidget(lien);
    // The stretch takes the spare width and keeps the link next to its label.
    ligneLien->addStretch(1);
    disposition->addLayout(ligneLien);
    auto* fermer = new QPushButton(QStringLiteral("&Fermer"), this);
    fermer->setObjectName(QStringLiteral("BoutonFermer"));
    fermer->setDefault(true);
    disposition->addWidget(fermer, 0, Qt::AlignRight);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);  // Escape closes a dialog too
    // Fixed contents: no resizing border nor maximise button from the window manager.
    plateforme::qt::DialogueFixe(this);
}

}  // namespace vesperon
