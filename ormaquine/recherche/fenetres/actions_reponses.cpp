// The menus of the main window: the dictionary window, the help and the about box.
#include <QFile>
#include <QTextBrowser>
#include <QUrl>

#include <unistd.h>

#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/aide.h"
#include "outils/aide.h"
#include "ormaquine/recherche/fenetres/a_propos.h"
#include "ormaquine/recherche/fenetres/fenetre.h"
#include "ormaquine/listes/dico.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "outils/graphe.h"
#include "outils/ruriva.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/textes.h"
#include "plateforme/suite/reglages_maj.h"

namespace rech = ormaquine::recherche;
using plateforme::qt::DepuisCp1252;

namespace {
QString U(const char* t) { return QString::fromUtf8(t); }
}  // namespace

void TFenetre::Consulterledictionnaire1Click() {
    // The dictionary window reads its files below the current folder and works on its own
    // copies of the complete list and of the second graph, freed when it closes.
    std::vector<uint8_t> liste;
    const std::string chemin = installation_ + "/" + std::string(ormaquine::EditionDuNom("LXD8").graphe);
    const graphe::CodeGraphe code =
        graphe::LitFichierGraphe(plateforme::ResoutChemin(chemin), ormaquine::EditionDuNom("LXD8").schema, liste);
    if (code != graphe::CodeGraphe::Ok) {
        plateforme::qt::BoiteMessage(this, QString::fromUtf8(graphe::MessageErreurGraphe(code)), U("Erreur"),
                                     plateforme::qt::IconeMessage::Erreur);
        return;
    }
    const auto index = graphe::ConstruitIndexDeuxLettres(liste.data(), liste.size() / graphe::kTailleNoeud);
    PasseVariable(liste.data(), graphe::kListeComplete, index.Noeud.data(), index.MotsAvant.data(),
                  index.NumeroNoeud.data(), 1);
    char ancien[4096] = {};
    const bool garde = ::getcwd(ancien, sizeof ancien) != nullptr;
    if (::chdir(installation_.c_str()) == 0) {
        ConsultLXD();
        if (garde) (void)::chdir(ancien);
    }
    PasseVariable(nullptr, 0, nullptr, nullptr, nullptr, 1);
}

void TFenetre::Aide(const QString& sujet) {
    ConstruitOngletsCaches();
    MontrePageAide(sujet);
    if (demarre_) ActiveOnglet(kOngletAide);
}

void TFenetre::MontrePageAide(const QString& sujet) {
    const QString page = QString::fromStdString(rech::PageAide(sujet.toStdString(), ongletFormulaire_->ModeSimple));
    PageAideDemandee = page;
    // The install folder's pages first; the pages built into the program otherwise.
    const QString installee = QString::fromStdString(aide::CheminPage(installation_, page.toStdString()));
    QUrl url;
    if (QFile::exists(installee)) url = QUrl::fromLocalFile(installee);
    else if (QFile::exists(":/aide/" + page)) url = QUrl("qrc:/aide/" + page);
    else url = QUrl("qrc:/aide/ormaquine.html");
    Browser->setSource(url);
}

void TFenetre::AProposClick() {
    TAProposOrmaquine apropos(this, vesperon::AdresseSite(vesperon::AdresseServeur(vesperon::FichierReglages(installation_))));
    apropos.exec();
}
