/*
 * Chains the whole build. ConstruitDonnees hashes the files named by a SourcesDonnees and stops
 * early when the output folder already holds that stamp and its outputs. Otherwise the affix rules
 * expand the dictionary into the lexicon, the thesaurus and conjugation tables are loaded, and one
 * context hands them to each writer in turn. The old stamp is removed before the sources are read
 * and the new one written after the last output, so an interrupted run is built again.
 */
#include "donnees/construction.h"

#include <algorithm>
#include <filesystem>

#include "donnees/affixes.h"
#include "donnees/conjugaisons.h"
#include "donnees/empreinte.h"
#include "donnees/lexique.h"
#include "donnees/sorties.h"
#include "donnees/thesaurus.h"
#include "outils/fichiers_installes.h"
#include "plateforme/fichiers.h"

namespace donnees {

SourcesDonnees SourcesDonnees::DepuisRacine(const std::string& racine) {
    SourcesDonnees s;
    s.affixes = racine + "/usr/share/hunspell/fr.aff";
    s.dictionnaire = racine + "/usr/share/hunspell/fr.dic";
    s.thesaurus = racine + "/usr/share/mythes/thes_fr.dat";
    s.indexThesaurus = racine + "/usr/share/mythes/thes_fr.idx";
    s.verbiste = racine + "/usr/share/verbiste-0.1";
    return s;
}

std::vector<std::string> SourcesDonnees::FichiersSurveilles() const {
    std::vector<std::string> f = {affixes, dictionnaire, thesaurus, indexThesaurus};
    std::vector<std::string> xml;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& e : std::filesystem::directory_iterator(verbiste, ec)) {
        if (e.path().extension() == ".xml") xml.push_back(e.path().string());
    }
    // Directory order is unspecified and the stamp hashes the paths in sequence, so unsorted names
    // could change it with no file changed.
    std::sort(xml.begin(), xml.end());
    f.insert(f.end(), xml.begin(), xml.end());
    // The builder itself: a new builder may write other data from the same sources.
    std::error_code ec2;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec2);
    if (!ec2) f.push_back(exe.string());
    return f;
}

bool ConstruitDonnees(const SourcesDonnees& sources, const std::string& dossierInstall, bool forcer,
                      RapportConstruction& rapport, std::string& erreur) {
    rapport = RapportConstruction();
    const std::string dossier = dossierInstall + "/" + fichiers_installes::kDossierListes;
    if (!plateforme::CreeDossiers(dossier)) {
        erreur = "Impossible de créer le dossier " + dossier + ".";
        return false;
    }
    std::vector<std::string> sorties;
    for (const Sortie& s : Sorties()) sorties.insert(sorties.end(), s.fichiers.begin(), s.fichiers.end());
    // Taken before any source is read: a source modified during the build no longer matches this
    // stamp, and the next run builds again.
    const std::string empreinte = EmpreinteEntrees(sources.FichiersSurveilles(), kVersionFormatDonnees);
    if (!forcer && DonneesAJour(dossier, empreinte, sorties)) {
        rapport.dejaAJour = true;
        return true;
    }
    std::error_code ec;
    std::filesystem::remove(dossier + "/" + kFichierEmpreinte, ec);

    Affixes affixes;
    if (!affixes.ChargeFichier(sources.affixes, erreur)) return false;
    // Forms with an apostrophe, a hyphen or a dot never reach the list: their rules (the elided
    // articles and pronouns) are not even applied.
    affixes.ExclutAjoutsContenant(U"'\u2019-.");
    std::vector<EntreeDico> entrees;
    if (!affixes.LitFichierDico(sources.dictionnaire, entrees, erreur)) return false;
    Lexique lexique;
    if (!ConstruitLexique(affixes, entrees, ReglesParDefaut(), lexique, erreur)) return false;
    // The lexicon keeps its own copies of what it needs, so this memory can go before the larger
    // tables load.
    entrees.clear();
    entrees.shrink_to_fit();

    Thesaurus thesaurus;
    if (!thesaurus.ChargeFichier(sources.thesaurus, erreur)) return false;
    auto conjugaisons = ConstruitConjugaisons(sources.verbiste, erreur);
    if (!conjugaisons) return false;

    // Holds pointers to locals of this function, so no writer may keep them after it returns.
    ContexteSortie contexte{lexique, &thesaurus, &*conjugaisons, dossier};
    for (const Sortie& s : Sorties()) {
        if (!s.ecrit(contexte, erreur)) {
            erreur = std::string("Sortie « ") + s.nom + " » : " + erreur;
            return false;
        }
    }
    if (!EcritEmpreinte(dossier, empreinte)) {
        erreur = "Impossible d'écrire le fichier " + dossier + "/" + kFichierEmpreinte + ".";
        return false;
    }
    rapport.nbMots = lexique.mots.size();
    rapport.nbMotsSansConjugaison = lexique.sansConjugaison.size();
    rapport.nbLemmes = lexique.lemmes.size();
    return true;
}

}  // namespace donnees
