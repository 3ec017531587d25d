// Score files as a crash or another program may leave them: every whole record reads, a short
// tail is ignored, and a record written back reads the same.
#include "pelorn/entrainement/liste_scores.h"
#include "pelorn/entrainement/reglages.h"
#include "pelorn/entrainement/scores.h"
#include "tests/fuzz/pelorn/entrainement/fichier_essai.h"

using namespace pelorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string chemin = fuzz_pelorn::Ecrit("High Trivo", donnees, taille);
    const std::vector<FicheScore> fiches = LitScores(chemin);
    fuzz_pelorn::Verifie(fiches.size() == taille / kTailleFicheScore);
    for (const FicheScore& f : fiches) {
        const auto o = f.Encode();
        const FicheScore relue = FicheScore::Decode(o.data());
        fuzz_pelorn::Verifie(relue.mots == f.mots && relue.pseudo == f.pseudo && relue.tirage == f.tirage &&
                             relue.niveau == f.niveau && relue.longueur == f.longueur);
    }
    // The ranking never indexes past its tables, whatever the levels and lengths.
    ScoreSession s;
    BlocParametres b = BlocParametres::Defaut();
    s.ChargeRecords(chemin, b, {40, 25, 18, 12, 6});
    // The high-score lists show every unmarked record of a level once, whatever its fields.
    for (int niveau = 0; niveau < kNbNiveaux; ++niveau)
        for (int champ = 0; champ < kNbChampsScore; ++champ) {
            const std::vector<size_t> lignes = LignesListe(fiches, niveau, 0, champ, champ % 2 == 0);
            size_t attendues = 0;
            for (const FicheScore& f : fiches) attendues += f.niveau == niveau && f.marque == 0;
            fuzz_pelorn::Verifie(lignes.size() == attendues);
            for (size_t i : lignes) fuzz_pelorn::Verifie(TexteCellule(fiches[i], champ).size() < 64);
        }
    // A rewrite keeps every whole record and drops the tail.
    fuzz_pelorn::Verifie(EffaceMarquesScores(chemin));
    fuzz_pelorn::Verifie(LitScores(chemin).size() == fiches.size());
    return 0;
}
