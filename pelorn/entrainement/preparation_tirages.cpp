/*
 * Builds the list of draws to search by walking the lengths of the block from shortest to longest
 * and passing the candidates of the chosen source through one filter. PrepareTirages reads a file
 * per length (sources 0 to 3) or the personal list in memory (source 4), and FiltreTirage decides
 * on a single candidate. Nothing is shown or stored here: the draws, messages and flags come back
 * in a ResultatPreparation. AppliquePreparation then carries a normal-mode result into the block
 * and the working list, so it has to run after PrepareTirages.
 */
#include "pelorn/entrainement/preparation_tirages.h"

#include <algorithm>
#include <set>

#include "plateforme/fichiers.h"

namespace pelorn {

namespace {

// Indexed by the selection, 0 to 7, and used as part of a file name, so a changed spelling means a
// file not found. The literal is cut after \xA9 because the "c" that follows is a hexadecimal
// digit and would be read as part of the escape.
const char* const kNomsSelection[] = {"Tirages", "Jokers Uniques", "Mots+ Uniques", "Mots++ Uniques",  // UTF-8 names
                                      "Solitaires", ("Ind\xC3\xA9" "composables"), "Voyelles", "Consonnes"};

// Writes the message only when it refuses. Selection 2 starts at 4 letters and selection 3 at 5,
// while selection 4 refuses length 2 alone.
bool LongueurRefusee(uint8_t selection, int l, std::string& message) {
    const char* quoi = nullptr;
    if (selection == 2 && l <= 3) quoi = "mot + joker unique";
    else if (selection == 3 && l <= 4) quoi = "mot + 2 jokers unique";
    else if (selection == 4 && l == 2) quoi = "solitaire";
    if (quoi == nullptr) return false;
    message = std::string("Pas de \xC2\xAB") + quoi + "\xC2\xBB en " + std::to_string(l) + " lettres !";
    return true;
}

}  // namespace

// Counts occurrences, not distinct letters: "ANNEE" against kClasse1 gives 5.
int CompteClasse(std::string_view tirage, const char* classe) {
    const std::string_view c(classe);
    return static_cast<int>(
        std::count_if(tirage.begin(), tirage.end(), [&](char x) { return c.find(x) != std::string_view::npos; }));
}

// Tests presence without multiplicity, so "EE" is satisfied by a single E. An empty `lettres`
// gives true.
bool ContientLettres(std::string_view tirage, std::string_view lettres) {
    return std::all_of(lettres.begin(), lettres.end(),
                       [&](char x) { return tirage.find(x) != std::string_view::npos; });
}

bool ExclutLettres(std::string_view tirage, std::string_view lettres) {
    return std::none_of(lettres.begin(), lettres.end(),
                        [&](char x) { return tirage.find(x) != std::string_view::npos; });
}

// The tests run in order and the first failure ends them; `accepte` is written on success alone,
// so after a refusal it still holds the previous draw. In n, 0 means that the anagram count is not
// known yet.
bool FiltreTirage(const BlocParametres& b, std::string_view ligne, int longueur, const CompteurAnagrammes& compte,
                  std::string& accepte) {
    using namespace champ;
    const uint8_t selection = b.Octet(Selection);
    std::string_view tirage = ligne;
    int n = 0;
    const size_t virgule = ligne.find(',');
    if (virgule != std::string_view::npos) {
        tirage = ligne.substr(0, virgule);
        // Reads two digits at most after the comma: "DRAW,7" gives 7 and "DRAW,123" gives 12.
        for (size_t i = virgule + 1; i < ligne.size() && i < virgule + 3 && ligne[i] >= '0' && ligne[i] <= '9'; ++i)
            n = n * 10 + (ligne[i] - '0');
    } else if (selection >= 1 && selection <= 4) {
        // A line without a count gets 1 under selections 1 to 4, which spares the search below.
        n = 1;
    }
    if (static_cast<int>(tirage.size()) != longueur) return false;
    auto compteAnagrammes = [&] { return (selection >= 1 && selection <= 3) ? 1 : compte(tirage); };
    // With list 1, a draw from a saved or personal list whose count is still unknown must have a
    // solution in the loaded words, otherwise it is dropped even when the anagram count is free.
    if (b.Octet(Base) == 1 && b.Octet(Source) != 0 && n == 0) {
        n = compteAnagrammes();
        if (n == 0) return false;
    }
    if (!b.Octet(NbAnaLibre)) {
        // The search is run here only if neither the line nor the test above gave a count.
        if (n == 0) n = compteAnagrammes();
        if (n < b.Octet(NbAnaMin) || n > b.Octet(NbAnaMax)) return false;
    }
    const struct {
        size_t libre, de, a;
        const char* classe;
    } classes[] = {{Val1Libre, Val1De, Val1A, kClasse1}, {Val4Libre, Val4De, Val4A, kClasse4},
                   {Val10Libre, Val10De, Val10A, kClasse10}};
    // Both bounds are inclusive and a class marked free is skipped. With bounds 1 to 2 on
    // kClasse10, "WAXY" counts W, X and Y, so 3, and is refused.
    for (const auto& c : classes) {
        if (b.Octet(c.libre)) continue;
        const int k = CompteClasse(tirage, c.classe);
        if (k < b.Octet(c.de) || k > b.Octet(c.a)) return false;
    }
    const std::string avec = b.Texte(LettresAvec, kTailleLettresFiltre);
    const std::string sans = b.Texte(LettresSans, kTailleLettresFiltre);
    if (!avec.empty() && !ContientLettres(tirage, avec)) return false;
    if (!sans.empty() && !ExclutLettres(tirage, sans)) return false;
    accepte.assign(tirage);
    return true;
}

// New words take precedence over the selection. List 0, selection 0 and length 7 give "Trivo/LXD8
// Complet/Complet Tirages 7 lettres.txt"; with new words only, "Tirages" becomes "LXD8".
std::string NomFichierPrepare(uint8_t base, bool nouveautesSeules, uint8_t selection, int longueur) {
    const std::string dossier = base == 0 ? "Trivo/LXD8 Complet/Complet" : "Trivo/LXD8 R\xC3\xA9" "duit/R\xC3\xA9" "duit";
    const std::string quoi = nouveautesSeules ? "LXD8" : (selection < 8 ? kNomsSelection[selection] : "Tirages");
    return dossier + " " + quoi + " " + std::to_string(longueur) + " lettres.txt";
}

ResultatPreparation PrepareTirages(const BlocParametres& b, const std::string& dossierProgramme,
                                   const ListeTirages& perso, const CompteurAnagrammes& compte,
                                   bool compterSeulement) {
    using namespace champ;
    ResultatPreparation r;
    const uint8_t source = b.Octet(Source), selection = b.Octet(Selection);
    const int lmin = b.Octet(LongueurMin), lmax = b.Octet(LongueurMax);
    std::set<std::string> triee;  // a personal file's draws kept: sorted, without duplicates
    auto prefixe = [&](const std::string& nom) {
        // An empty program folder adds no slash, which would turn the relative name into an
        // absolute path.
        return plateforme::ResoutChemin((dossierProgramme.empty() ? std::string() : dossierProgramme + "/") + nom);
    };
    bool plein = false;
    std::string accepte;
    for (int l = lmin; l <= lmax; ++l) {
        std::string nom;
        if (source == 0) nom = prefixe(NomFichierPrepare(b.Octet(Base), b.Octet(NouveautesSeules), selection, l));
        else if (source == 1) nom = prefixe(kFichierFavoris);
        else if (source == 2) nom = prefixe(kFichierRates);
        else if (source == 3) nom = prefixe(kFichierTrouves);
        std::string refus;
        if (LongueurRefusee(selection, l, refus)) {
            r.messages.push_back({refus, true});
            continue;
        }
        if (source == 4) {
            if (l == lmin) triee.clear();
            // The whole personal list is walked again for every length, since the filter accepts
            // one length at a time. The set gathers all lengths, so the result is alphabetical
            // across them, whereas the file sources give one sorted run per length.
            for (const std::string& t : perso)
                if (FiltreTirage(b, t, l, compte, accepte)) triee.insert(accepte);
            if (l == lmax) {
                if (compterSeulement) r.compte = static_cast<int32_t>(triee.size());
                else r.travail.assign(triee.begin(), triee.end());
            }
        } else {
            ListeTirages lignes;
            // The prepared files hold a count after each draw; the saved lists hold draws only.
            if (!(source == 0 ? LitListe(nom, lignes) : LitTirages(nom, lignes))) {
                r.messages.push_back({"Le fichier \xC2\xAB" + nom + "\xC2\xBB est introuvable !", true});
                r.fichierManquant = true;
                // Longer lengths are not tried after a missing file, but the draws of the shorter
                // ones stay in the result.
                break;
            }
            // Sorted, without duplicates, in place: the files come sorted, so this is one pass.
            if (!std::is_sorted(lignes.begin(), lignes.end())) std::sort(lignes.begin(), lignes.end());
            lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
            for (const std::string& ligne : lignes) {
                if (!FiltreTirage(b, ligne, l, compte, accepte)) continue;
                // Counting stores no draw, so the limit on the working list does not apply to it.
                if (compterSeulement) {
                    ++r.compte;
                    continue;
                }
                // A full list takes nothing more, and says so once.
                if (r.travail.size() >= kMaxTiragesTravail) break;
                r.travail.push_back(accepte);
                // The mark is set by the draw that fills the list. The break leaves the current
                // file only: the next lengths are still opened, so a missing file among them is
                // still reported.
                if (r.travail.size() == kMaxTiragesTravail && !plein) {
                    plein = true;
                    r.messages.push_back({"Pas plus de 60 000 mots par recherche !", false});
                    break;
                }
            }
        }
    }
    if (compterSeulement) {
        r.compteAffiche = r.compte > 0;
        if (r.compte == 0) r.messages.push_back({"Pas de solution. Modifiez vos param\xC3\xA8tres !", false});
        return r;
    }
    // Tested before the empty list, so that a missing file does not also bring the "no solution"
    // message.
    if (r.fichierManquant) return r;
    if (r.travail.empty()) {
        r.messages.push_back({"Pas de solution. Modifiez vos param\xC3\xA8tres !", false});
        return r;
    }
    r.compte = static_cast<int32_t>(r.travail.size());
    r.listeRenouvelee = true;
    r.pleine = plein;
    return r;
}

int TailleFonteListes(int longueur) {
    if (longueur <= 9) return 14;
    if (longueur == 10) return 12;
    if (longueur <= 13) return 10;
    return 8;
}

std::string TexteTiragesPossibles(int32_t n) {
    return std::to_string(n) + (n > 1 ? " tirages possibles" : " tirage possible");
}

std::string TitreSession(const std::string& version, bool ordreSequentiel) {
    return "Pelorn " + version + "  -" + (ordreSequentiel ? " Ordre S\xC3\xA9quentiel." : " Ordre Al\xC3\xA9" "atoire.");
}

// A missing file also leaves listeRenouvelee false, so it has to be tested first: the second
// branch would clear the draws already gathered.
void AppliquePreparation(const ResultatPreparation& r, BlocParametres& b, ListeTirages& travail) {
    if (r.fichierManquant) {
        // The draws of the earlier lengths stay in the list; the counters are not renewed.
        travail = r.travail;
        return;
    }
    if (!r.listeRenouvelee) {
        // No draw accepted: no list to search, and counters that say so (the next draw cannot be
        // asked); the session and the saved list stay as they were.
        travail.clear();
        b.FixeEntier(champ::NbPossibles, 0);
        b.FixeEntier(champ::NbCherches, 0);
        b.FixeEntier(champ::NbRestants, 0);
        return;
    }
    travail = r.travail;
    // At the start of a list, searched plus remaining equals possible; 120 draws give 120, 0 and
    // 120.
    b.FixeEntier(champ::NbPossibles, static_cast<int32_t>(travail.size()));
    b.FixeEntier(champ::NbCherches, 0);
    b.FixeEntier(champ::NbRestants, static_cast<int32_t>(travail.size()));
    b.FixeEntier(champ::MotsSession, 0);
    b.FixeEntier(champ::SecondesSession, 0);
}

}  // namespace pelorn
