// Draw lists, prepared draw files and personal files as anyone may write them: every line goes
// through the composition filter and the personal-draw folding without a crash; an accepted draw
// has the asked length; a list written back reads the same.
#include "pelorn/entrainement/fichiers_perso.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/preparation_tirages.h"
#include "plateforme/cp1252.h"
#include "tests/fuzz/pelorn/entrainement/fichier_essai.h"

using namespace pelorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string chemin = fuzz_pelorn::Ecrit("liste.txt", donnees, taille);
    ListeTirages lignes;
    fuzz_pelorn::Verifie(LitListe(chemin, lignes));
    BlocParametres b = BlocParametres::Defaut();
    b.FixeOctet(champ::NbAnaLibre, 0);
    b.FixeOctet(champ::NbAnaMax, 3);
    b.FixeOctet(champ::Val1Libre, 0);
    b.FixeTexte(champ::LettresSans, kTailleLettresFiltre, "Z");
    const CompteurAnagrammes compte = [](std::string_view t) { return static_cast<int>(t.size() % 4); };
    std::string accepte;
    for (const std::string& l : lignes)
        for (int lg = 2; lg <= 15; ++lg)
            if (FiltreTirage(b, l, lg, compte, accepte)) fuzz_pelorn::Verifie(static_cast<int>(accepte.size()) == lg);
    ListesPelorn listes(fuzz_pelorn::Dossier());
    for (const std::string& l : lignes) listes.AjouteTiragePerso(l);
    for (const std::string& t : listes.perso) fuzz_pelorn::Verifie(t.size() >= 2 && t.size() <= 15);
    // A cleaned personal file holds only words of 2 to 15 letters, and cleaning it again changes nothing.
    const ListeTirages nettoyees = NettoieLignes(lignes);
    for (const std::string& t : nettoyees) fuzz_pelorn::Verifie(t.size() >= 2 && t.size() <= 15);
    fuzz_pelorn::Verifie(NettoieLignes(nettoyees) == nettoyees);
    CompteFichierPerso(lignes);
    // Lines without line breaks are written back and read the same, unless what is written back
    // happens to read as UTF-8 (the reader then converts it, as it does for a personal file saved
    // by another editor).
    ListeTirages propres;
    std::string ecrit;
    for (const std::string& l : lignes)
        if (l.find('\r') == std::string::npos) {
            propres.push_back(l);
            ecrit += l + "\r\n";
        }
    fuzz_pelorn::Verifie(EcritListe(chemin, propres));
    ListeTirages relues;
    fuzz_pelorn::Verifie(LitListe(chemin, relues));
    if (!plateforme::EstUtf8Probable(ecrit)) fuzz_pelorn::Verifie(relues == propres);
    return 0;
}
