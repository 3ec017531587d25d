#pragma once
// The whole build of the default data: read the sources, build the lexicon, write every output
// of Sorties() into <install>/Razuvir, then the stamp. Nothing is done when the stamp says the
// data is up to date.
#include <string>
#include <vector>

namespace donnees {

// Where the sources lie below the folder the Debian packages were unpacked into.
struct SourcesDonnees {
    std::string affixes;        // usr/share/hunspell/fr.aff
    std::string dictionnaire;   // usr/share/hunspell/fr.dic
    std::string thesaurus;      // usr/share/mythes/thes_fr.dat
    std::string indexThesaurus; // usr/share/mythes/thes_fr.idx (only in the stamp: the .dat is read whole)
    std::string verbiste;       // usr/share/verbiste-0.1 (its *.xml files)

    static SourcesDonnees DepuisRacine(const std::string& racine);
    // The files whose change calls for a new build.
    std::vector<std::string> FichiersSurveilles() const;
};

struct RapportConstruction {
    bool dejaAJour = false;
    size_t nbMots = 0;
    size_t nbMotsSansConjugaison = 0;
    size_t nbLemmes = 0;
};

// Builds into <dossierInstall>/Razuvir. With `forcer` the stamp is not looked at. False with a
// French message; the outputs already written stay (each is whole) but the stamp is gone, so the
// next run builds again.
bool ConstruitDonnees(const SourcesDonnees& sources, const std::string& dossierInstall, bool forcer,
                      RapportConstruction& rapport, std::string& erreur);

}  // namespace donnees
