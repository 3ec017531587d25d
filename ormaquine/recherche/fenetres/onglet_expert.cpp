// The expert tab of the main window: the query memo, its reset, its save and import.
#include "ormaquine/recherche/fenetres/onglet_expert.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "ormaquine/recherche/fenetres/nommes.h"
#include "ormaquine/recherche/exports.h"
#include "ormaquine/recherche/fichiers_requete.h"
#include "ormaquine/recherche/requetes.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

namespace rech = ormaquine::recherche;
using ormaquine::fenetres::Nomme;
using ormaquine::fenetres::U;
using plateforme::qt::DepuisCp1252;
using plateforme::qt::VersCp1252;

// The memos' fixed font.
QFont PoliceFixe() {
    QFont f = plateforme::qt::PoliceSuite("Courier New");
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(15);
    return f;
}

TOngletExpert::TOngletExpert(CommandesExpert& commandes) : commandes_(commandes) { setObjectName("OngletRequete"); }

void TOngletExpert::Construit() {
    if (MemoRequete != nullptr) return;
    QWidget* onglet = this;
    auto* v = new QVBoxLayout(onglet);
    auto* groupe = Nomme(new QGroupBox(U("Requête :"), onglet), "GroupBoxRequete");
    auto* vg = new QVBoxLayout(groupe);
    MemoRequete = Nomme(new QPlainTextEdit, "MemoRequete");
    MemoRequete->setFont(PoliceFixe());
    MemoRequete->setPlainText(DepuisCp1252(rech::TexteRequeteInitiale()));
    MemoRequete->installEventFilter(this);
    vg->addWidget(MemoRequete);
    v->addWidget(groupe, 1);
    auto* actions = Nomme(new QGroupBox(onglet), "GroupBoxBoutonsRequete");
    auto* h = new QHBoxLayout(actions);
    auto* reinit = Nomme(new QPushButton(U("Réinitialiser")), "BoutonReinitialiserRequete");
    auto* enregistrer = Nomme(new QPushButton(U("Enregistrer")), "BitBtn6");
    auto* importer = Nomme(new QPushButton(U("Importer")), "BitBtn7");
    BoutonLancerRequete = Nomme(new QPushButton(U("Lancer la requête")), "BoutonLancerRequete");
    QFont gras = BoutonLancerRequete->font();
    gras.setBold(true);
    BoutonLancerRequete->setFont(gras);
    for (QPushButton* b : {reinit, enregistrer, importer}) h->addWidget(b);
    h->addStretch();
    h->addWidget(BoutonLancerRequete);
    v->addWidget(actions);
    connect(reinit, &QPushButton::clicked, this, &TOngletExpert::BoutonReinitialiserRequeteClick);
    connect(enregistrer, &QPushButton::clicked, this, &TOngletExpert::EnregistrerRequete);
    connect(importer, &QPushButton::clicked, this, &TOngletExpert::ImporterRequete);
    connect(BoutonLancerRequete, &QPushButton::clicked, this, &TOngletExpert::LanceMemo);
}

bool TOngletExpert::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == MemoRequete && (evenement->type() == QEvent::KeyPress || evenement->type() == QEvent::ShortcutOverride)) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->key() == Qt::Key_A && touche->modifiers().testFlag(Qt::ControlModifier)) {
            // Taken from the window's shortcuts, then consumed by the memo.
            touche->accept();
            if (evenement->type() == QEvent::KeyPress) MemoRequete->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void TOngletExpert::BoutonReinitialiserRequeteClick() {
    MemoRequete->setPlainText(DepuisCp1252(rech::TexteRequeteReinitialisee()));
    QTextCursor c = MemoRequete->textCursor();
    // The template's CR LF count as one character each in the memo.
    const std::string modele = rech::TexteRequeteReinitialisee().substr(0, rech::kCurseurReinitialise);
    c.setPosition(static_cast<int>(modele.size() - static_cast<size_t>(std::count(modele.begin(), modele.end(), '\r'))));
    MemoRequete->setTextCursor(c);
    MemoRequete->setFocus();
    commandes_.RequeteReinitialisee();
}

// The folder of the query files, created when missing; the dialogs open in it.
QString TOngletExpert::DossierRequetes() const {
    const std::string dossier = rech::DossierFichiersOrmaquine(commandes_.Installation());
    std::error_code e;
    std::filesystem::create_directories(std::filesystem::path(dossier), e);
    return QString::fromStdString(dossier) + "/";
}

void TOngletExpert::EnregistrerRequete() {
    if (MemoRequete->toPlainText().isEmpty()) return;
    // A character the query files cannot hold (one Windows-1252 lacks, a control character) is
    // said before a name is asked for: nothing is written, the text stays as typed.
    const std::string memo = plateforme::qt::Utf8Fidele(MemoRequete->toPlainText().replace("\n", "\r\n"));
    if (const std::string refus = rech::RefusEnregistrementRequete(memo); !refus.empty()) {
        plateforme::qt::BoiteMessage(window(), QString::fromStdString(refus), U(plateforme::kTitreEchecEcriture),
                                     plateforme::qt::IconeMessage::Avertissement);
        commandes_.TexteDuMemoRefuse();
        return;
    }
    const QString chemin = commandes_.DemandeUnFichier(true, U("Enregistrer la requête"), DossierRequetes(),
                                                        U("Sauvegardes Ormaquine (*.txt)"), nullptr,
                                                        [](const QString& nom, const QString&) {
                                                            return QString::fromStdString(rech::NomFichierRequete(nom.toStdString()));
                                                        });
    if (chemin.isEmpty()) return;
    // A file that cannot be written is told; the keys stay on the button, from which the save is
    // asked again elsewhere: the memo is not at fault.
    const auto r = rech::EnregistreRequete(rech::NomFichierRequete(chemin.toStdString()), memo);
    if (!r.ok && !r.message.empty()) plateforme::qt::AfficheMessage(window(), QString::fromStdString(r.message));
}

void TOngletExpert::ImporterRequete() {
    // A query file is loaded to run at once: not while another runs (its answers would be shown
    // under the memo's new text).
    if (commandes_.RequeteEnCours()) return;
    const QString chemin = commandes_.DemandeUnFichier(false, U("Importer une requête"), DossierRequetes(),
                                                        U("Tous les fichiers (*)"), nullptr, {});
    if (chemin.isEmpty()) return;
    // A file that is no query is said, with its cause; the memo and the answers stay.
    const rech::LectureRequete l = rech::ChargeRequete(chemin.toStdString());
    if (!l.ok) {
        plateforme::qt::BoiteMessage(window(), QString::fromStdString(l.message), U(rech::kTitreImportImpossible),
                                     plateforme::qt::IconeMessage::Avertissement);
        return;
    }
    QString t = DepuisCp1252(l.texte);
    t.replace("\r\n", "\n");
    MemoRequete->setPlainText(t);
    // The loaded query runs at once.
    Lance();
}

// The memo's query run. A character the search cannot read (one Windows-1252 lacks, a control
// character) is said, with its line, and nothing runs: the memo and the answers stay as they are.
void TOngletExpert::LanceMemo() {
    if (commandes_.RequeteEnCours()) return;
    const QString memo = MemoRequete->toPlainText().replace("\n", "\r\n");
    if (const std::string refus = rech::RefusLancementRequete(plateforme::qt::Utf8Fidele(memo)); !refus.empty()) {
        plateforme::qt::BoiteMessage(window(), QString::fromStdString(refus), U("Lancement impossible"),
                                     plateforme::qt::IconeMessage::Avertissement);
        commandes_.TexteDuMemoRefuse();
        return;
    }
    commandes_.LanceRequete(VersCp1252(memo));
}

void TOngletExpert::MontreRequete(const QString& texte) { MemoRequete->setPlainText(texte); }

void TOngletExpert::Lance() { BoutonLancerRequete->click(); }
