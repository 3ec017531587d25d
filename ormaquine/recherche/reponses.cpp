/*
 * Keeps a query's answers as parallel lists, one string list per column key with a row's cells at
 * the same index, beside the displayed column order and the column widths. Vide empties the rows
 * and restores columns and widths; Debut then names the word lists and applies the query's
 * columns; Ajoute and AjouteReponse both end in AjouteLigne. That step stores the word and the raw
 * material of the row, and widens columns as it goes. Costlier cells stay empty until Valeur is
 * asked for them. Two free functions work out definition column widths and scroll bar settings.
 */
#include "ormaquine/recherche/reponses.h"

#include <algorithm>

#include "ormaquine/evaluation/colonnes.h"
#include "ormaquine/recherche/dessin.h"
#include "ormaquine/recherche/reglages.h"
#include "ormaquine/listes/dico.h"
#include "plateforme/suite/routines.h"
#include "plateforme/tas.h"

namespace ormaquine::recherche {

namespace {

// Must stay the position of PHO in kCles: IndexValeursCle uses it to tell the one key that has no
// value list.
constexpr int kIndexPho = 10;
// By value list (PHO last): key, title, default width (0 and no title for IDE).
struct Cle {
    // Upper case, compared exactly; AjouteColonne raises the letters before looking a key up.
    std::string_view cle;
    // Empty, it makes TitreColonne answer "sans titre" and AppliqueLargeurs pass the column over.
    std::string_view titre;
    int largeur;
};
// An entry's position is also its index in Valeurs and in largeurs_, so reordering the table would
// make a key read another key's cells.
constexpr Cle kCles[] = {
    {"MOT", "Mot", 40},         {"LNG", "Lg", 30},         {"TIR", "Tirage", 50},
    {"DEF", "Définition complète", 200},                   {"APP", "Appui", 50},
    {"DFS", "Définition simple", 200},                     {"ENT", "Entrée", 150},
    {"IDE", "", 0},             {"VAR", "Variantes", 60},  {"NBV", "NbVar", 30},
    {"PHO", "Phonétique", 50},
};
// The literal is cut after \xE9 because a hexadecimal escape takes in all the hexadecimal digits
// that follow, and the "f" of "finition" is one.
constexpr std::string_view kTexteDfs = "Ici la d\xE9" "finition ...";

int IndexCle(std::string_view cle) {
    for (int i = 0; i < static_cast<int>(std::size(kCles)); ++i)
        if (kCles[i].cle == cle) return i;
    return -1;
}

// Valeur returns a reference, so its empty answer needs a string that outlives the call.
const std::string kVide;

}  // namespace

// The values are matched to the fields by position and are all bool: a swapped pair would compile
// and show the wrong columns.
ColonnesOptions ColonnesDesReglages(const ReglagesOrmaquine& r) {
    return {r.colMot, r.colLg, r.colTirage, r.colEntree, r.colDef};
}

// PHO has a title and a width but no cells: with -1, AjouteColonne refuses it and Valeur reads it
// as empty.
int IndexValeursCle(std::string_view cle) {
    const int i = IndexCle(cle);
    return i == kIndexPho ? -1 : i;
}

Reponses::Reponses() {
    for (size_t i = 0; i < largeurs_.size(); ++i) largeurs_[i] = kCles[i].largeur;
}

// The row lists are emptied together, since one left longer than the others would shift the cells
// of the next rows.
void Reponses::Vide() {
    Colonnes.clear();
    if (options_.mot) Colonnes.emplace_back("MOT");
    if (options_.lg) Colonnes.emplace_back("LNG");
    if (options_.tirage) Colonnes.emplace_back("TIR");
    if (options_.entree) Colonnes.emplace_back("ENT");
    if (options_.def) Colonnes.emplace_back("DEF");
    for (auto& v : Valeurs) v.clear();
    MasquesLettres.clear();
    entreeLue_.clear();
    numeros_.clear();
    slots_.clear();
    ouvrants_.clear();
    variantes_.clear();
    debutsVariantes_.clear();
    // The lists of the rows gone may go with them: the next rows name theirs (Debut).
    dico_ = nullptr;
    LargeursDefinitions.clear();
    // MesureLargeur can only widen a column, so without this the next answers would keep the
    // widths of the rows gone.
    for (size_t i = 0; i < largeurs_.size(); ++i) largeurs_[i] = kCles[i].largeur;
}

// Comes after Vide, which drops dico_, and before the rows: AjouteLigne measures the variants with
// dico_ and fills DEF and DFS according to the columns set here.
void Reponses::Debut(const EtatRequete& etat, Dico* dico) {
    FixeDico(dico);
    PrepareRequete(etat, appuiRapide_);
}

void Reponses::PrepareRequete(const EtatRequete& e, bool appuiRapide) {
    if (e.ColonnesDonnees) AppliqueColonnesRequete(e.Colonnes);
    // The support text is that of the first mandatory block, or an empty one when the query has
    // none.
    FixeAppui(e.ColonneAppui || appuiRapide, e.NbBlocsObligatoires > 0 ? e.BlocsObligatoires[0].Texte : std::string());
}

// "def" adds DEF. An unknown key, PHO, a key already shown or a full set of columns returns false
// and changes nothing. Refusing duplicates also keeps DEF and DFS at one cell per row, as
// AjouteLigne pushes one for each displayed column of those keys.
bool Reponses::AjouteColonne(std::string_view cle) {
    std::string k(cle);
    for (char& c : k)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (IndexValeursCle(k) < 0 || static_cast<int>(Colonnes.size()) >= kMaxColonnesAffichees) return false;
    if (std::find(Colonnes.begin(), Colonnes.end(), k) != Colonnes.end()) return false;
    Colonnes.push_back(std::move(k));
    return true;
}

// An empty list leaves the columns as they are; a key that AjouteColonne refuses is skipped
// without a word.
void Reponses::AppliqueColonnesRequete(const std::vector<std::string>& cles) {
    if (cles.empty()) return;
    DebutColonnes();
    for (const std::string& c : cles) AjouteColonne(c);
}

// `vers` is the final position, counted once the column is taken out: in MOT, LNG, TIR, ENT,
// moving 0 to 2 gives LNG, TIR, MOT, ENT. Cells and widths are found by key, so they need no move.
void Reponses::DeplaceColonne(int de, int vers) {
    const int n = NbColonnes();
    if (de < 0 || de >= n || vers < 0 || vers >= n || de == vers) return;
    std::string cle = std::move(Colonnes[static_cast<size_t>(de)]);
    Colonnes.erase(Colonnes.begin() + de);
    Colonnes.insert(Colonnes.begin() + vers, std::move(cle));
}

int Reponses::LargeurCle(std::string_view cle) const {
    const int i = IndexCle(cle);
    return i < 0 ? 0 : largeurs_[static_cast<size_t>(i)];
}

int Reponses::LargeurColonne(int i) const {
    if (i < 0 || i >= NbColonnes()) return 0;
    return LargeurCle(Colonnes[static_cast<size_t>(i)]);
}

std::string Reponses::TitreColonne(int i) const {
    if (i < 0 || i >= NbColonnes()) return "sans titre";
    const int k = IndexCle(Colonnes[static_cast<size_t>(i)]);
    if (k < 0 || kCles[k].titre.empty()) return "sans titre";
    return std::string(kCles[k].titre);
}

// Adds a margin of 10 to the displayed titled columns, 40 becoming 50. It adds up at each call, so
// it belongs once after the rows are measured.
void Reponses::AppliqueLargeurs() {
    for (const std::string& c : Colonnes) {
        const int k = IndexCle(c);
        if (k >= 0 && !kCles[k].titre.empty()) largeurs_[static_cast<size_t>(k)] += 10;
    }
}

bool Reponses::ColonneTriable(std::string_view cle, bool regrouper) {
    if (cle == "APP" || cle == "ENT" || cle == "LNG" || cle == "NBV" || cle == "TIR") return true;
    return cle == "MOT" && !regrouper;
}

// The reference points into the row's cell: Vide, or added rows that make the list reallocate,
// invalidate it.
const std::string& Reponses::Valeur(int indexListe, size_t ligne) const {
    if (indexListe < 0 || indexListe >= kNbValeurs) return kVide;
    // ENT has its own "already read" mark, so a lookup that gives an empty text is not repeated,
    // unlike the cells below.
    if (indexListe == kValEnt) LitEntree(ligne);
    auto& v = Valeurs[static_cast<size_t>(indexListe)];
    if (ligne >= v.size()) return kVide;
    // The values that are not written as the rows come are written when first read (a value
    // that reads empty is worked out again: it is empty and quick to find).
    if (v[ligne].empty()) {
        switch (indexListe) {
            case kValLng: v[ligne] = std::to_string(Ouvrant(ligne).size()); break;
            case kValTir: v[ligne] = TexteTirage(Ouvrant(ligne)); break;
            case kValIde: v[ligne] = TexteIdentifiants(numeros_[ligne], slots_[ligne]); break;
            case kValVar:
            case kValNbv: {
                // Variants 3, 8 and 12 give "3,8,12" for VAR and "3" for NBV; a row without
                // variants gives an empty VAR and "0".
                const std::span<const int32_t> var = VariantesLigne(ligne);
                if (indexListe == kValNbv) {
                    v[ligne] = std::to_string(var.size());
                    break;
                }
                for (int32_t i : var) {
                    if (!v[ligne].empty()) v[ligne] += ',';
                    v[ligne] += std::to_string(i);
                }
                break;
            }
            default: break;
        }
    }
    return v[ligne];
}

// ouvrants_ may be shorter than the rows, or hold an empty string for one: both mean that the word
// cell itself serves. `ligne` must be an existing row.
std::string_view Reponses::Ouvrant(size_t ligne) const {
    if (ligne < ouvrants_.size() && !ouvrants_[ligne].empty()) return ouvrants_[ligne];
    return Valeurs[kValMot][ligne];
}

// The offsets number one more than the rows. Rows with 2, 0 and 3 variants give 0, 2, 2, 5: row 1
// is empty and row 2 takes three from index 2.
std::span<const int32_t> Reponses::VariantesLigne(size_t ligne) const {
    if (ligne + 1 >= debutsVariantes_.size()) return {};
    return std::span<const int32_t>(variantes_).subspan(debutsVariantes_[ligne], debutsVariantes_[ligne + 1] - debutsVariantes_[ligne]);
}

void Reponses::LitEntree(size_t ligne) const {
    if (ligne >= entreeLue_.size() || entreeLue_[ligne] != 0) return;
    // Marked before the lookup, so a row first read while dico_ is null keeps its empty text.
    entreeLue_[ligne] = 1;
    if (dico_ != nullptr && ligne < Valeurs[kValEnt].size())
        Valeurs[kValEnt][ligne] = TexteEntrees(*dico_, numeros_[ligne], slots_[ligne]);
}

const std::string& Reponses::ValeurCle(std::string_view cle, size_t ligne) const {
    return Valeur(IndexValeursCle(cle), ligne);
}

// Without a measuring function the widths stay as they are. Otherwise the column grows to the
// indent plus both texts, and never shrinks.
void Reponses::MesureLargeur(int cle, std::string_view texte, std::string_view suite, int retrait) {
    if (!mesure_) return;
    int& l = largeurs_[static_cast<size_t>(cle)];
    l = std::max(l, retrait + mesure_(texte) + (suite.empty() ? 0 : mesure_(suite)));
}

void Reponses::Prevoit(size_t lignes) {
    // `lignes` counts the rows to come, added to those present. DEF and DFS are left out, being
    // filled only when displayed.
    const size_t n = NbLignes() + lignes;
    for (int k : {kValMot, kValLng, kValTir, kValApp, kValEnt, kValIde, kValVar, kValNbv}) {
        Valeurs[static_cast<size_t>(k)].reserve(n);
        plateforme::PrepareReserve(Valeurs[static_cast<size_t>(k)]);
    }
    MasquesLettres.reserve(n);
    entreeLue_.reserve(n);
    numeros_.reserve(n);
    slots_.reserve(n);
    debutsVariantes_.reserve(n + 1);
}

void Reponses::Ajoute(LigneReponse&& ligne) {
    // The word cell moves in rather than being copied.
    std::string ouvrant = std::move(ligne.motOuvrant);
    AjouteLigne(std::move(ligne.mot), std::move(ouvrant), ligne.numeros, ligne.variantes, ligne.masqueJokers, ligne.slot);
}

// The empty opening word makes LNG, TIR and APP work on `mot` itself. The result is 0 in all
// cases.
int32_t Reponses::AjouteReponse(std::string_view mot, const NumerosDefinitions& numeros,
                                std::span<const int32_t> variantes, uint32_t masque, int32_t slot) {
    AjouteLigne(std::string(mot), std::string(), numeros, variantes, masque, slot);
    return 0;
}

void Reponses::AjouteLigne(std::string mot, std::string ouvrant, const NumerosDefinitions& numeros,
                           std::span<const int32_t> variantes, uint32_t masque, int32_t slot) {
    static const routines::Routines kRoutines;
    // Taken before the word is pushed, so that it is the new row's index.
    const size_t ligne = NbLignes();
    MasquesLettres.push_back(masque);
    // The word that LNG, TIR and APP are worked out on: kept only when it is not the word cell.
    if (!ouvrant.empty() && ouvrant != mot) {
        // Rows before this one that had no separate word get empty strings: a first one at row 3
        // pads 0 to 2, then lands at index 3.
        if (ouvrants_.size() < ligne) ouvrants_.resize(ligne);
        ouvrants_.push_back(std::move(ouvrant));
    }
    Valeurs[kValMot].push_back(std::move(mot));
    // `mot` has been moved from, so the text is read back from its cell.
    const std::string_view texte = Valeurs[kValMot].back();
    const std::string_view debut = Ouvrant(ligne);
    if (mesure_) {
        // MOT, with the star's room when the word is in the second list.
        if (etoile_ && dansListe_ && dansListe_(kRoutines.NormaliseMot(texte, 0)))
            MesureLargeur(kValMot, texte, " *");
        else
            MesureLargeur(kValMot, texte);
        // TIR: the word's letters in another order, as wide as they are.
        if (debut.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos) MesureLargeur(kValTir, debut);
        else MesureLargeur(kValTir, TexteTirage(debut));
    }
    // LNG, TIR, IDE, VAR and NBV are written when first read (Valeur).
    Valeurs[kValTir].emplace_back();
    Valeurs[kValLng].emplace_back();
    // APP.
    if (colonneAppui_ && !lettresTirage_.empty()) {
        Valeurs[kValApp].push_back(TexteAppui(debut, lettresTirage_));
        MesureLargeur(kValApp, "+", Valeurs[kValApp].back());
    } else {
        Valeurs[kValApp].emplace_back();
    }
    // DEF and DFS: one value for each displayed column of the key.
    for (const std::string& c : Colonnes) {
        // The cell holds the number given by DefinitionAffichee, not the definition's text.
        if (c == "DEF") {
            Valeurs[kValDef].push_back(std::to_string(DefinitionAffichee(numeros, slot)));
        } else if (c == "DFS") {
            Valeurs[kValDfs].emplace_back(kTexteDfs);
            MesureLargeur(kValDfs, texte);
        }
    }
    // VAR and NBV: the variant indexes in ascending order, each once (the run gives them so).
    if (debutsVariantes_.empty()) debutsVariantes_.push_back(0);
    const size_t depuis = variantes_.size();
    variantes_.insert(variantes_.end(), variantes.begin(), variantes.end());
    // Looks at this row's part alone, and sorts only if needed: 7, 3, 7 becomes 3, 7. Earlier rows
    // must not move, their offsets being set.
    if (!std::is_sorted(variantes_.begin() + static_cast<std::ptrdiff_t>(depuis), variantes_.end()) ||
        std::adjacent_find(variantes_.begin() + static_cast<std::ptrdiff_t>(depuis), variantes_.end()) != variantes_.end()) {
        std::sort(variantes_.begin() + static_cast<std::ptrdiff_t>(depuis), variantes_.end());
        variantes_.erase(std::unique(variantes_.begin() + static_cast<std::ptrdiff_t>(depuis), variantes_.end()), variantes_.end());
    }
    // Pushed even for a row without variants, or the following rows would read their neighbours'
    // ranges.
    debutsVariantes_.push_back(static_cast<uint32_t>(variantes_.size()));
    Valeurs[kValVar].emplace_back();
    Valeurs[kValNbv].emplace_back();
    // Only the first variant's word is measured, with an indent when there are several, though the
    // VAR cell holds indexes.
    if (variantes_.size() > depuis && dico_ != nullptr && mesure_) {
        const auto& union_ = dico_->Mots();
        const int32_t premier = variantes_[depuis];
        if (premier >= 0 && static_cast<size_t>(premier) < union_.size())
            MesureLargeur(kValVar, union_[static_cast<size_t>(premier)], {}, variantes_.size() - depuis > 1 ? kRetraitMultiple : 0);
    }
    // ENT when first read; IDE.
    Valeurs[kValEnt].emplace_back();
    entreeLue_.push_back(0);
    // Kept for the later reading of ENT and IDE, which are worked out from these two.
    numeros_.push_back(numeros);
    slots_.push_back(slot);
    Valeurs[kValIde].emplace_back();
}

// The definition columns share what the others leave: a grid of 800, lines of 1 and others of 50,
// 40 and 60 leave 800 - 153 - 5 = 642, so 321 each for two. Below 100 the result is 100, even if
// the grid then overflows.
int LargeurColonnesDefinition(int largeurGrille, int epaisseurLigne, std::span<const int> largeursAutres, int nbDefinitions) {
    if (nbDefinitions <= 0) return 0;
    int somme = 0;
    for (int l : largeursAutres) somme += l + epaisseurLigne;
    return std::max(100, (largeurGrille - somme - 5) / nbDefinitions);
}

// With 21 grid rows and 10 visible, the maximum is 20 and both steps are 10. With 11 rows, 10 is
// not above 10, so the steps keep their defaults. An empty grid still gives a maximum of 1.
Ascenseur CalculeAscenseur(int lignesGrille, int nbLignesVisibles) {
    Ascenseur a;
    a.maximum = lignesGrille < 2 ? 1 : lignesGrille - 1;
    if (lignesGrille - 1 > nbLignesVisibles) a.page = a.grandPas = nbLignesVisibles;
    return a;
}

}  // namespace ormaquine::recherche
