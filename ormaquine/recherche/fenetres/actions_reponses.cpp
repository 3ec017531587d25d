// The answers tab's actions and the menus of the main window: sorting by a header click,
// saving, printing, the personal list, the dictionary window, the help and the about box.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <unistd.h>

#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/aide.h"
#include "outils/aide.h"
#include "ormaquine/recherche/fenetres/a_propos.h"
#include "ormaquine/recherche/fenetres/configuration_impression.h"
#include "ormaquine/recherche/fenetres/en_cours.h"
#include "ormaquine/recherche/fenetres/fenetre.h"
#include "ormaquine/recherche/fenetres/options.h"
#include "ormaquine/listes/dico.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "outils/graphe.h"
#include "outils/ruriva.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/textes.h"
#include "plateforme/suite/reglages_maj.h"

namespace rech = ormaquine::recherche;
using plateforme::qt::DepuisCp1252;

namespace {
QString U(const char* t) { return QString::fromUtf8(t); }
// The path a save dialog opens on: the folder, with the proposed name when there is one (an
// untitled query proposes none, not the folder's own name).
QString CheminPropose(const QString& dossier, const QString& nom) {
    return nom.isEmpty() ? QDir(dossier).path() + "/" : QDir(dossier).filePath(nom);
}
}  // namespace

rech::SourceExport TFenetre::Source() const {
    ormaquine::Dico* dico = recherche_ ? recherche_->DicoCourant() : nullptr;
    return rech::SourceExport{reponses_, ordre_, etatTri_->Regrouper, dico != nullptr ? &dico->Mots() : nullptr};
}

void TFenetre::ClicEntete(int colonne) {
    if (colonne < 0 || colonne >= reponses_.NbColonnes() || ordre_.empty()) return;
    const std::string cle = reponses_.Colonnes[static_cast<size_t>(colonne)];
    if (const auto refus = rech::RefusTri(cle, etatTri_->Regrouper)) {
        plateforme::qt::BoiteMessage(this, QString::fromStdString(*refus), U("Tri impossible"),
                                     plateforme::qt::IconeMessage::Information);
        return;
    }
    rech::CliqueTri(*etatTri_, cle);
    rech::TrieReponses(ordre_, reponses_, *etatTri_);
    grille_->Modele().Recharge();
    grille_->horizontalHeader()->viewport()->update();
}

void TFenetre::EnregistrerReponses() {
    if (ordre_.empty()) return;
    static int indexFiltre = 1;
    static QString nom;
    const QString dossier = QString::fromStdString(rech::DossierFichiersOrmaquine(installation_));
    if (!etatTri_->Titre.empty()) nom = QString::fromStdString(rech::NomFichierPropose(DepuisCp1252(etatTri_->Titre).toStdString()));
    // "name|pattern|name|pattern" into Qt's "name (pattern);;name (pattern)".
    const QStringList morceaux = QString::fromStdString(rech::FiltreExport()).split('|');
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) filtres << morceaux[i] + " (" + morceaux[i + 1] + ")";
    const QString filtre = filtres.join(";;");
    QString choisi = filtres.value(indexFiltre - 1);
    const QString chemin = Fichier(true, QString(), CheminPropose(dossier, nom), filtre, &choisi);
    if (chemin.isEmpty()) return;
    indexFiltre = std::max<int>(1, static_cast<int>(filtres.indexOf(choisi)) + 1);
    const rech::ChoixExport c = rech::CompleteNomExport(chemin.toStdString(), indexFiltre);
    if (!c.format) {
        plateforme::qt::BoiteMessage(this, QString::fromStdString(c.message), U("Attention"),
                                     plateforme::qt::IconeMessage::Avertissement);
        return;
    }
    nom = QFileInfo(QString::fromStdString(c.chemin)).fileName();
    rech::ResultatExport r;
    if (*c.format == rech::FormatExport::Classeur) {
        enCours_->ExportEnCours = true;
        enCours_->ExportAnnule = false;
        enCours_->show();
        r = rech::EcritExport(c.chemin, Source(), *c.format, [this](int32_t ecrites) {
            enCours_->AfficheEtatExport(ecrites, ordre_.size());
            return !enCours_->ExportAnnule;
        });
        enCours_->ExportEnCours = false;
        enCours_->hide();
    } else {
        r = rech::EcritExport(c.chemin, Source(), *c.format);
    }
    if (!r.ok) plateforme::qt::BoiteMessage(this, QString::fromStdString(r.message), U("Erreur"), plateforme::qt::IconeMessage::Erreur);
}

void TFenetre::ExportPelorn() {
    if (ordre_.empty()) return;
    const QString dossier = QString::fromStdString(rech::DossierListesPerso(installation_));
    QString nom = etatTri_->Titre.empty() ? QString() : QString::fromStdString(rech::NomFichierPropose(DepuisCp1252(etatTri_->Titre).toStdString()));
    QString chemin = Fichier(true, U("Export vers Pelorn"), CheminPropose(dossier, nom), U("Fichiers TXT de Pelorn (*.txt)"));
    if (chemin.isEmpty()) return;
    if (QFileInfo(chemin).suffix().isEmpty()) chemin += ".txt";
    const rech::ResultatExport r = rech::EcritListePerso(chemin.toStdString(), Source());
    if (!r.ok) plateforme::qt::BoiteMessage(this, QString::fromStdString(r.message), U("Erreur"), plateforme::qt::IconeMessage::Erreur);
}

void TFenetre::ImprimerReponses() {
    if (ordre_.empty() || confImp_ == nullptr) return;
    confImp_->Etat.ImprimerDemande = false;
    // The layout follows what the query did (grouped by entry or not), not the form's box:
    // the definition numbers of a query that did not group are not one a row.
    const DispositionImpression d = etatTri_->Regrouper ? DispositionImpression::Entrees : DispositionImpression::Mots;
    // The printer first: without one, the printout may go to a PDF file, or nothing happens
    // (the layout dialog is not opened for nothing).
    QString pdf;
    if (plateforme::qt::ImpressionPdf().isEmpty() && !plateforme::qt::ImprimanteSysteme()) {
        pdf = plateforme::qt::ChoisitFichierPdf(this, U("Aucune imprimante n'a été trouvée sur cet ordinateur."),
                                                TFenetreConfImp::NomDocument(d));
        if (pdf.isEmpty()) return;
    }
    confImp_->PrepareImpression(d, ordre_.size(), DepuisCp1252(etatTri_->Titre).toStdString());
    if (!confImp_->Etat.ImprimerDemande) return;
    const SourceImpression s{&reponses_, &ordre_, &recherche_->NumerosReponses(), recherche_->DicoCourant(), etatTri_.get()};
    QString erreur;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = confImp_->Imprime(s, erreur, pdf);
    QApplication::restoreOverrideCursor();
    // Declined (no printer, no PDF file wanted): nothing to say.
    if (!ok && !erreur.isEmpty()) plateforme::qt::BoiteMessage(this, erreur, U("Erreur"), plateforme::qt::IconeMessage::Erreur);
}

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
