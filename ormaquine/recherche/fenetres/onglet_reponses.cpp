// The answers tab of the main window: sorting by a header click, saving, printing, the list for
// Pelorn.
#include "ormaquine/recherche/fenetres/onglet_reponses.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <memory>

#include "ormaquine/recherche/fenetres/nommes.h"
#include "ormaquine/evaluation/recherche.h"
#include "ormaquine/listes/dico.h"
#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/fenetres/configuration_impression.h"
#include "ormaquine/recherche/fenetres/en_cours.h"
#include "ormaquine/recherche/fenetres/libelle_ligne.h"
#include "ormaquine/recherche/fichiers_requete.h"
#include "ormaquine/recherche/reponses.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

namespace rech = ormaquine::recherche;
using ormaquine::fenetres::Nomme;
using ormaquine::fenetres::U;
using plateforme::qt::DepuisCp1252;

namespace {
// The path a save dialog opens on: the folder, with the proposed name when there is one (an
// untitled query proposes none, not the folder's own name).
QString CheminPropose(const QString& dossier, const QString& nom) {
    return nom.isEmpty() ? QDir(dossier).path() + "/" : QDir(dossier).filePath(nom);
}
// The trainer's list file: a name without extension takes ".txt".
QString NomListePerso(const QString& nom, const QString&) {
    return QFileInfo(nom).suffix().isEmpty() ? nom + ".txt" : nom;
}
}  // namespace

TOngletReponses::TOngletReponses(SourceGrille& source, std::vector<int32_t>& ordre, CommandesReponses& commandes)
    : source_(source), ordre_(ordre), commandes_(commandes) {
    setObjectName("OngletReponses");
}

void TOngletReponses::Construit() {
    if (grille_ != nullptr) return;
    QWidget* onglet = this;
    auto* v = new QVBoxLayout(onglet);
    auto* groupe = Nomme(new QGroupBox(U("Réponses :"), onglet), "GroupBoxReponsesReponses");
    QFont gras = plateforme::qt::PoliceSuite("Arial");
    gras.setPixelSize(15);
    gras.setBold(true);
    groupe->setFont(gras);
    auto* vg = new QVBoxLayout(groupe);
    LabelNbReponses = Nomme(new LibelleLigne(U("Aucune réponse.")), "LabelNbReponses");
    vg->addWidget(LabelNbReponses);
    grille_ = new GrilleReponses(source_, groupe);
    grille_->SurClicEntete = [this](int c) { ClicEntete(c); };
    vg->addWidget(new CadreGrille(grille_, groupe), 1);
    v->addWidget(groupe, 1);
    auto* actions = Nomme(new QGroupBox(onglet), "GroupBoxReponsesActions");
    auto* h = new QHBoxLayout(actions);
    auto* pelorn = Nomme(new QPushButton(U("Export vers Pelorn")), "BitBtnReponsesExportPelorn");
    auto* enregistrer = Nomme(new QPushButton(U("Enregistrer")), "BitBtnReponsesEnregistrer");
    auto* imprimer = Nomme(new QPushButton(U("Imprimer")), "BitBtnReponsesImprimer");
    h->addWidget(pelorn);
    h->addStretch();
    h->addWidget(enregistrer);
    h->addWidget(imprimer);
    v->addWidget(actions);
    connect(pelorn, &QPushButton::clicked, this, &TOngletReponses::ExportPelorn);
    connect(enregistrer, &QPushButton::clicked, this, &TOngletReponses::EnregistrerReponses);
    connect(imprimer, &QPushButton::clicked, this, &TOngletReponses::ImprimerReponses);
}

const ormaquine::EtatRequete& TOngletReponses::Etat() const {
    static const ormaquine::EtatRequete kAucune;
    const ormaquine::Recherche* recherche = commandes_.Recherche();
    return recherche != nullptr ? recherche->Etat() : kAucune;
}

rech::SourceExport TOngletReponses::Source() const {
    ormaquine::Recherche* recherche = commandes_.Recherche();
    ormaquine::Dico* dico = recherche != nullptr ? recherche->DicoCourant() : nullptr;
    return rech::SourceExport{*source_.reponses, ordre_, Etat().Regrouper, dico != nullptr ? &dico->Mots() : nullptr};
}

void TOngletReponses::ClicEntete(int colonne) {
    if (colonne < 0 || colonne >= source_.reponses->NbColonnes() || ordre_.empty()) return;
    ormaquine::Recherche* recherche = commandes_.Recherche();
    // Not while a run fills the rows, nor while a workbook save writes them in the order it
    // found: a sort then would give the file the rows of two orders.
    if (recherche == nullptr || recherche->ExecutionEnCours() || commandes_.OperationEnCours()) return;
    const std::string cle = source_.reponses->Colonnes[static_cast<size_t>(colonne)];
    if (const auto refus = rech::TrieParEntete(*recherche, *source_.reponses, cle)) {
        plateforme::qt::BoiteMessage(window(), QString::fromStdString(*refus), U("Tri impossible"),
                                     plateforme::qt::IconeMessage::Information);
        return;
    }
    // The order the search now has, under the keys it now has.
    ordre_ = recherche->OrdreReponses();
    grille_->Modele().Recharge();
    grille_->horizontalHeader()->viewport()->update();
}

void TOngletReponses::EnregistrerReponses() {
    // Not while a run fills the rows, nor a save writes them.
    if (ordre_.empty() || commandes_.OperationEnCours()) return;
    static int indexFiltre = 1;
    static QString nom;
    const QString dossier = QString::fromStdString(rech::DossierFichiersOrmaquine(commandes_.Installation()));
    if (!Etat().Titre.empty()) nom = QString::fromStdString(rech::NomFichierPropose(DepuisCp1252(Etat().Titre).toStdString()));
    // "name|pattern|name|pattern" into Qt's "name (pattern);;name (pattern)".
    const QStringList morceaux = QString::fromStdString(rech::FiltreExport()).split('|');
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) filtres << morceaux[i] + " (" + morceaux[i + 1] + ")";
    const QString filtre = filtres.join(";;");
    QString choisi = filtres.value(indexFiltre - 1);
    // The name is completed by the type chosen: the replace question is about that file.
    const auto complete = [filtres](const QString& saisi, const QString& type) {
        const int index = std::max<int>(1, static_cast<int>(filtres.indexOf(type)) + 1);
        const rech::ChoixExport c = rech::CompleteNomExport(saisi.toStdString(), index);
        return c.format ? QString::fromStdString(c.chemin) : saisi;
    };
    const QString chemin = commandes_.DemandeUnFichier(true, QString(), CheminPropose(dossier, nom), filtre, &choisi, complete);
    if (chemin.isEmpty()) return;
    indexFiltre = std::max<int>(1, static_cast<int>(filtres.indexOf(choisi)) + 1);
    const rech::ChoixExport c = rech::CompleteNomExport(chemin.toStdString(), indexFiltre);
    if (!c.format) {
        plateforme::qt::BoiteMessage(window(), QString::fromStdString(c.message), U("Attention"),
                                     plateforme::qt::IconeMessage::Avertissement);
        return;
    }
    nom = QFileInfo(QString::fromStdString(c.chemin)).fileName();
    rech::ResultatExport r;
    if (*c.format == rech::FormatExport::Classeur && commandes_.CommenceExport()) {
        TFenetreEnCours* enCours = commandes_.FenetreProgression();
        r = rech::EcritExport(c.chemin, Source(), *c.format, [this, enCours](int32_t ecrites) {
            enCours->AfficheEtatExport(ecrites, ordre_.size());
            return !commandes_.ExportArrete();
        });
        commandes_.TermineExport(r.ok);
    } else {
        r = rech::EcritExport(c.chemin, Source(), *c.format);
    }
    if (!r.ok) plateforme::qt::BoiteMessage(window(), QString::fromStdString(r.message), U("Erreur"), plateforme::qt::IconeMessage::Erreur);
}

void TOngletReponses::ExportPelorn() {
    if (ordre_.empty() || commandes_.OperationEnCours()) return;
    const rech::FichierPropose propose = rech::FichierProposeListePerso(
        rech::DossierListesPerso(commandes_.Installation()), DepuisCp1252(Etat().Titre).toStdString(),
        dernierePelorn_.toStdString());
    QString chemin = commandes_.DemandeUnFichier(
        true, U("Export vers Pelorn"), CheminPropose(QString::fromStdString(propose.dossier), QString::fromStdString(propose.nom)),
        U("Fichiers TXT de Pelorn (*.txt)"), nullptr, &NomListePerso);
    if (chemin.isEmpty()) return;
    chemin = NomListePerso(chemin, QString());
    // The dialog keeps the chosen file for its next use.
    dernierePelorn_ = chemin;
    const rech::ResultatExport r = rech::EcritListePerso(chemin.toStdString(), Source());
    if (!r.ok) plateforme::qt::BoiteMessage(window(), QString::fromStdString(r.message), U("Erreur"), plateforme::qt::IconeMessage::Erreur);
}

void TOngletReponses::ImprimerReponses() {
    TFenetreConfImp* confImp = commandes_.FenetreImpression();
    // Not while a run fills the rows, nor while a workbook save writes them: its set-up window
    // would hold the save, paused under it, until closed.
    if (ordre_.empty() || confImp == nullptr || commandes_.OperationEnCours()) return;
    confImp->Etat.ImprimerDemande = false;
    // The layout follows what the query did (grouped by entry or not), not the form's box:
    // the definition numbers of a query that did not group are not one a row.
    const DispositionImpression d = Etat().Regrouper ? DispositionImpression::Entrees : DispositionImpression::Mots;
    // The printer first: without one, the printout may go to a PDF file, or nothing happens
    // (the layout dialog is not opened for nothing).
    QString pdf;
    if (plateforme::qt::ImpressionPdf().isEmpty() && !plateforme::qt::ImprimanteSysteme()) {
        pdf = plateforme::qt::ChoisitFichierPdf(window(), U("Aucune imprimante n'a été trouvée sur cet ordinateur."),
                                                TFenetreConfImp::NomDocument(d));
        if (pdf.isEmpty()) return;
    }
    confImp->PrepareImpression(d, ordre_.size(), DepuisCp1252(Etat().Titre).toStdString());
    if (!confImp->Etat.ImprimerDemande) return;
    const SourceImpression s{&*source_.reponses, &ordre_, &commandes_.Recherche()->NumerosReponses(), commandes_.Recherche()->DicoCourant(), &Etat()};
    QString erreur;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = confImp->Imprime(s, erreur, pdf);
    QApplication::restoreOverrideCursor();
    // Declined (no printer, no PDF file wanted): nothing to say.
    if (!ok && !erreur.isEmpty()) plateforme::qt::BoiteMessage(window(), erreur, U("Erreur"), plateforme::qt::IconeMessage::Erreur);
}

void TOngletReponses::AvantRequete() { grille_->clearSelection(); }

void TOngletReponses::AfficheCompte(const QString& compte) { LabelNbReponses->setText(compte); }

void TOngletReponses::AfficheGrille(bool lignes) {
    grille_->AppliqueColonnes();
    if (lignes) grille_->scrollToTop();
}

void TOngletReponses::ReglagesAppliques(bool redessine) {
    // The answers' widths are measured in the grid's font: once the grid is built.
    if (grille_ == nullptr) return;
    const QFontMetrics fm(grille_->font());
    // A width is the sum of its characters' advances, each measured once: a heavy query's
    // hundreds of thousands of rows are not laid out one by one.
    auto avances = std::make_shared<std::array<int, 256>>();
    avances->fill(-1);
    source_.reponses->FixeMesure([fm, avances](std::string_view t) {
        int l = 0;
        for (const char c : t) {
            int& a = (*avances)[static_cast<unsigned char>(c)];
            if (a < 0) a = fm.horizontalAdvance(DepuisCp1252(std::string_view(&c, 1)));
            l += a;
        }
        return l;
    });
    if (redessine) grille_->viewport()->update();
}
