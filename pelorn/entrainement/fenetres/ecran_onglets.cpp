// The main form's glue with the research, settings and files tabs.
#include <QCheckBox>

#include "pelorn/recherche/impression.h"
#include "pelorn/entrainement/fenetres/attente.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/fenetres/gestion_fichier.h"
#include "pelorn/entrainement/fenetres/impression_pelorn.h"
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"
#include "pelorn/entrainement/fenetres/onglet_fichiers.h"
#include "pelorn/entrainement/fenetres/onglet_param.h"
#include "pelorn/entrainement/fenetres/onglet_recherche.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

// --- Research tab.

void TEcran::ReactiveOption(size_t position) {
    // Positions of the options that have a check box on the settings tab, paired with the object
    // name of that box. With champ::ListeCousins the loop below looks for "CBCous". A position
    // absent from the table goes straight to the direct write after the loop.
    static constexpr std::pair<size_t, const char*> cases[] = {
        {champ::ListeOrigines, "CBOrg"}, {champ::ListeMotsContenus, "CBMot"}, {champ::ListeDescDirectes, "CBDesc1"},
        {champ::ListeDescIndirectes, "CBDesc2"}, {champ::ListeCousins, "CBCous"}, {champ::ListeEpentheses, "CBEpenth"}};
    // Inside the loop champ is the position held by the pair and hides the namespace of the same
    // name.
    for (auto [champ, nom] : cases) {
        if (champ != position) continue;
        // The box stores the option and lays the research tab out, as a click of the player's.
        auto* c = OngletParam().findChild<QCheckBox*>(QString::fromUtf8(nom));
        // A click toggles, so it is sent only to an unticked box; on a ticked one it would turn
        // the option off. A box that is missing or already ticked lets the code go on to the
        // direct write.
        if (c != nullptr && !c->isChecked()) {
            c->click();
            return;
        }
    }
    // No click was made, so both effects are produced here: the option is stored as 1, then the
    // research tab is told that it changed.
    parametres_->bloc.FixeOctet(position, 1);
    OngletRecherche().OptionListeChangee(position, true);
}

// --- Settings tab.

// --- Files tab.

void TEcran::OuvreGestFichier(int type) {
    static const char* fichiers[] = {kFichierFavoris, kFichierRates, kFichierTrouves, kFichierTravail};
    // Types count from 1, so type 2 reads fichiers[1], the missed draws. Types above 4 have no
    // file of their own and take the fallback name. A type below 1 would index before the table.
    const std::string fichier =
        dossier_ + "/" + (type <= 4 ? fichiers[type - 1] : "Trivo/Fichier \xC3\xA0 nommer.txt");
    // Null from type 4 upwards: the emptying callback then has no list to clear and only refreshes
    // the display.
    ListeSauvee* sauvee = type == 1 ? &listes_->favoris : type == 2 ? &listes_->rates : type == 3 ? &listes_->trouves : nullptr;
    TGestFichier gestion(
        this, type, fichier, listes_->ListeGeree(type),
        [this, sauvee] {
            if (sauvee != nullptr) sauvee->Vide();
            // The tab behind the dialog reads the list back at once.
            OngletFichiers().Rafraichit();
            jeu_->AfficheCompteurs();
        },
        [this, type](bool solutions, const QString& sortie) { ImprimeListe(type, solutions, sortie); },
        parametres_->bloc.Octet(champ::Silence) != 0);
    // Modal: the callbacks above run during this call. The refresh is repeated after it because
    // they refresh only when a list is emptied.
    gestion.exec();
    OngletFichiers().Rafraichit();
    jeu_->AfficheCompteurs();
}

bool TEcran::ImprimeListe(int type, bool avecSolutions, const QString& sortie) {
    // Declared outside the block so that the draws survive it, while the gauge is destroyed before
    // the printing starts.
    std::vector<TirageImprime> tirages;
    {
        // The list is loaded, and its solutions searched, under a gauge.
        TAttenteImp attente(this);
        attente.Titre(QStringLiteral("Chargement des tirages"));
        const std::vector<std::string>& lignes = listes_->ListeGeree(type);
        if (avecSolutions) {
            attente.Titre(QStringLiteral("Recherche des solutions"));
            attente.Progression(0, static_cast<int>(lignes.size()));
        }
        for (size_t i = 0; i < lignes.size(); ++i) {
            TirageImprime t{lignes[i], {}, {}};
            if (avecSolutions) {
                // The gauge moves once per hundred draws: 250 lines give 0, 100 and 200, and the
                // call after the loop brings it to 250.
                if (i % 100 == 0) attente.Progression(static_cast<int>(i), static_cast<int>(lignes.size()));
                t.solutions = ChercheSolutionsListe(*moteur_, lignes[i]).mots;
                // One flag per solution, pushed in the same order, so that nouveau[k] speaks of
                // solutions[k]. Without solutions both stay empty.
                for (const std::string& m : t.solutions) t.nouveau.push_back(moteur_->MotNouveau(m));
            }
            tirages.push_back(std::move(t));
        }
        if (avecSolutions) attente.Progression(static_cast<int>(lignes.size()), static_cast<int>(lignes.size()));
    }
    const bool gras = parametres_->bloc.Octet(champ::GrasImpression) != 0;
    // The layout callback borrows the draws and the bold setting by reference, so it is valid only
    // until this function returns.
    return Imprime(this, QStringLiteral("Impression de Fichier"), QStringLiteral("Type d'impression"), "", false, sortie,
                   [&](const MetriquesImpression& m, int nbPages) {
                       return MiseEnPageTirages(m, tirages, type, avecSolutions, gras, nbPages);
                   });
}
