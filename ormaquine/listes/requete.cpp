/*
 * Empties, fills and prints the EtatRequete record that holds one query. VideRequete comes first;
 * the Ajoute functions then append entries, testing each one before it is stored and answering
 * with a negative code on refusal. A name that is too long also goes through SignaleErreur, which
 * keeps the first message and so explains the earliest failure. DecritRequete only reads the
 * record and writes it out as UTF-8 lines. Where a table pairs an array with a count, entries at
 * or past the count may be left over from an earlier query, so readers must stop at the count.
 */
#include "ormaquine/listes/requete.h"

#include <algorithm>

#include "plateforme/cp1252.h"

namespace ormaquine {

namespace {

// Folds a to z only, whatever the locale; Windows-1252 accented bytes come back unchanged, so "é"
// and "É" stay different.
char MajusculeAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The size test comes first because the loop indexes both texts with the same i.
bool EgauxSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (MajusculeAscii(a[i]) != MajusculeAscii(b[i])) return false;
    return true;
}

// Clears the whole table, not just the blocks in use, so a shorter query cannot show words of a
// longer one. The strings stay in their fixed slots; only their content goes.
void VideDefinition(int32_t& nbBlocs, std::array<int32_t, kMaxBlocsDefinition>& nbMots,
                    std::array<std::array<std::string, kMaxMotsBloc>, kMaxBlocsDefinition>& mots) {
    nbBlocs = 0;
    nbMots.fill(0);
    for (auto& bloc : mots)
        for (auto& m : bloc) m.clear();
}

// The four name lists share one splitter: blanks and commas end a name.
int32_t AjouteNoms(EtatRequete& etat, std::vector<std::string>& liste, std::string_view texte) {
    std::string nom;
    // Runs one step past the last character so that the end of the text closes a name through the
    // same branch as a blank or comma. In "A, B" the comma stores A, the blank finds an empty name
    // and stores nothing, and the end stores B.
    for (size_t i = 0; i <= texte.size(); ++i) {
        const char c = i < texte.size() ? texte[i] : '\0';
        if (i == texte.size() || c == ' ' || c == ',') {
            if (!nom.empty()) liste.push_back(std::move(nom));
            // A moved-from string has an unspecified content, so it must be cleared before the
            // next name is built in it.
            nom.clear();
            continue;
        }
        // Tested before the character is added: 50 characters pass and the 51st fails. Here i -
        // nom.size() is the start of the name, so the message quotes its first 50 characters.
        // Names stored earlier in the same text remain in the list.
        if (nom.size() >= static_cast<size_t>(kMaxTexteNom)) {
            SignaleErreur(etat, plateforme::DepuisUtf8("Le nom suivant dépasse 50 caractères : ") +
                                    std::string(texte.substr(i - nom.size(), kMaxTexteNom)) +
                                    "...");
            return -1;
        }
        nom.push_back(c);
    }
    return 0;
}

}  // namespace

// Resets the whole arrays, including group slots past NbGroupes, so a reused block starts with no
// letter, no bound and no group text.
void BlocLettres::Vide() {
    Presente.fill(false);
    Minimum.fill(0);
    Maximum.fill(0);
    Texte.clear();
    NbGroupes = 0;
    for (auto& g : Groupes) g.clear();
    GroupeMinimum.fill(0);
    GroupeMaximum.fill(0);
}

// Must run before the Ajoute functions fill a new query, since the name lists only ever grow by
// appending. A new field of EtatRequete that has to start empty needs its own line here.
void VideRequete(EtatRequete& e) {
    // Only the count is reset; the old names stay in Sources, out of reach because AjouteSource
    // and DecritRequete look below NbSources only.
    e.NbSources = 0;
    e.NbFichiersSources = 0;

    e.LongueurDonnee = false;
    e.Longueurs.fill(false);

    e.ObligatoiresDonnees = false;
    e.NbBlocsObligatoires = 0;
    for (auto& b : e.BlocsObligatoires) b.Vide();
    e.InterditesDonnees = false;
    e.NbBlocsInterdites = 0;
    for (auto& b : e.BlocsInterdites) b.Vide();

    e.ParmiDonnees = false;
    e.ParmiTous = false;
    e.ParmiTexte.clear();
    e.ParmiNombres.fill(0);

    e.SquelettesDonnes = false;
    e.NbSquelettes = 0;
    for (auto& s : e.Squelettes) s.clear();
    e.Palindrome = false;
    e.NbVariantesMotifCH1 = 0;
    e.VarianteMotifCH1.fill(false);

    e.RegexDonnees = false;
    e.NbRegex = 0;
    for (auto& r : e.Regex) r.clear();

    e.ContientDonne = false;
    VideDefinition(e.NbBlocsContient, e.ContientNbMots, e.ContientMots);
    e.PhonetiqueDonnee = false;
    VideDefinition(e.NbBlocsPhonetique, e.PhonetiqueNbMots, e.PhonetiqueMots);

    e.RubriquesDonnees = false;
    e.RubriquesDemandees.clear();
    // The code numbers themselves are kept; with the count at 0, Codes prints none of them. The
    // same holds for the natures, feminines and plurals below.
    e.NbCodesRubriques = 0;
    e.SpeciauxRubrique.fill(false);
    e.NaturesDonnees = false;
    e.NaturesDemandees.clear();
    e.NbCodesNatures = 0;
    e.SpeciauxNature.fill(false);
    e.TableauDemande = false;
    e.NumeroTableau = 0;
    e.FemininsDonnes = false;
    e.FemininsDemandes.clear();
    e.NbCodesFeminins = 0;
    e.PlurielsDonnes = false;
    e.PlurielsDemandes.clear();
    e.NbCodesPluriels = 0;
    e.SpeciauxPluriel.fill(false);

    e.VariantesDonnees = false;
    e.NbVariantes = 0;
    e.NbVariantesMotif = 0;
    e.VarianteMotif.fill(false);
    e.LiensVariantes.clear();
    e.LiensRemplacer.clear();
    e.LiensRemplacerPosition.clear();

    e.Anacyclique = false;
    e.CritereEntree = false;
    e.Regrouper = false;
    // Lowering this flag also makes the next accepted AjouteColonne call start a fresh list.
    e.ColonnesDonnees = false;
    e.Colonnes.clear();
    e.ColonneAppui = false;
    e.Titre.clear();
}

// An error already standing with a message wins, so the user reads about the first failure and not
// its consequences. If the flag is up but the message is empty, the new message still fills it.
// VideRequete does not lower the flag, so a caller that starts a new query must reset the error
// itself or the old message stays.
void SignaleErreur(EtatRequete& e, std::string message) {
    if (e.ErreurSousLangage && !e.MessageErreur.empty()) return;
    e.ErreurSousLangage = true;
    // Windows-1252 uses one byte per character, so cutting at 999 bytes cannot split one.
    if (message.size() > static_cast<size_t>(kMaxMessage)) message.resize(kMaxMessage);
    e.MessageErreur = std::move(message);
}

// An empty name counts as success and stores nothing. The room test comes before the search for a
// duplicate, so with ten sources held even a repeated name gives -1 and not -2. The path argument
// is ignored.
int32_t AjouteSource(EtatRequete& e, std::string_view nom, std::string_view /*chemin*/) {
    if (nom.empty()) return 0;
    if (e.NbSources >= kMaxSources) return -1;
    for (int32_t i = 0; i < e.NbSources; ++i)
        if (e.Sources[i] == nom) return -2;
    e.Sources[e.NbSources++] = std::string(nom);
    return 0;
}

// The tests run in the order of the codes -1 to -4, and the first that fails decides the answer.
// Nothing is written until all have passed, so a refused key leaves the table as it was.
int32_t AjouteCleTri(EtatRequete& e, std::string_view cle, std::string_view sens, int32_t nombre) {
    if (e.NbClesTri >= kMaxClesTri) return -1;
    for (int32_t i = 0; i < e.NbClesTri; ++i)
        if (e.ClesTri[i] == cle) return -2;
    static constexpr std::string_view kCles[] = {"APP", "ENT", "LNG", "MOT", "NBV", "TIR"};
    if (std::none_of(std::begin(kCles), std::end(kCles),
                     [&](std::string_view k) { return EgauxSansCasse(k, cle); }))
        return -3;
    if (!EgauxSansCasse(sens, "ASC") && !EgauxSansCasse(sens, "DESC")) return -4;
    if (nombre < 0) nombre = 0;
    const int32_t i = e.NbClesTri;
    e.ClesTri[i] = std::string(cle);
    e.SensTri[i] = std::string(sens);
    // Depth counts only for LNG as the first key, limited to 0 to 20. LNG first with 25 stores 20,
    // with -3 stores 0; LNG as second key, or any other key, stores 0 whatever was given.
    e.ProfondeurTri[i] =
        (i == 0 && EgauxSansCasse(cle, "LNG")) ? std::min(nombre, kProfondeurTriMax) : 0;
    ++e.NbClesTri;
    return 0;
}

// An unknown key is refused before the list is touched. A key given twice is stored twice, since
// no duplicate test is made.
int32_t AjouteColonne(EtatRequete& e, std::string_view cle) {
    // The keys of the answers table's column map.
    static constexpr std::string_view kCles[] = {"MOT", "LNG", "TIR", "DEF", "APP",
                                                 "DFS", "ENT", "IDE", "VAR", "NBV"};
    if (std::none_of(std::begin(kCles), std::end(kCles),
                     [&](std::string_view k) { return EgauxSansCasse(k, cle); }))
        return -1;
    // Until a column has been accepted for this query, whatever the list holds is dropped; after
    // that, keys are appended in the order given.
    if (!e.ColonnesDonnees) e.Colonnes.clear();
    if (e.Colonnes.size() >= static_cast<size_t>(kMaxColonnes)) return -2;
    e.Colonnes.emplace_back(cle);
    e.ColonnesDonnees = true;
    if (EgauxSansCasse(cle, "APP")) e.ColonneAppui = true;
    return 0;
}

// These four differ only in the list they pass on. Repeated calls add to the same list, and
// duplicates are kept.
int32_t AjouteRubriques(EtatRequete& e, std::string_view t) { return AjouteNoms(e, e.RubriquesDemandees, t); }
int32_t AjouteNatures(EtatRequete& e, std::string_view t) { return AjouteNoms(e, e.NaturesDemandees, t); }
int32_t AjouteFeminins(EtatRequete& e, std::string_view t) { return AjouteNoms(e, e.FemininsDemandes, t); }
int32_t AjoutePluriels(EtatRequete& e, std::string_view t) { return AjouteNoms(e, e.PlurielsDemandes, t); }

// --- Readable account -------------------------------------------------------------------------

namespace {

// The quotes make blanks and empty texts visible in the account; the conversion is needed because
// the stored texts are Windows-1252 while the account is UTF-8.
std::string Texte(std::string_view cp1252) { return "\"" + plateforme::VersUtf8(cp1252) + "\""; }

std::string Liste(const std::vector<std::string>& noms) {
    std::string s;
    for (const auto& n : noms) s += (s.empty() ? "" : " ") + Texte(n);
    return s;
}

// Gives the positions of the raised flags: with flags 0 and 3 set the result is "0,3". It is empty
// when none is set, which lets the caller leave out the whole item.
template <size_t N>
std::string Drapeaux(const std::array<bool, N>& d) {
    std::string s;
    for (size_t i = 0; i < N; ++i)
        if (d[i]) s += (s.empty() ? "" : ",") + std::to_string(i);
    return s;
}

// Stops at the count or at the array's size, whichever comes first, so a wrong count cannot read
// past the array.
template <size_t N>
std::string Codes(const std::array<int32_t, N>& codes, int32_t n) {
    std::string s;
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(N); ++i)
        s += (s.empty() ? "" : ",") + std::to_string(codes[i]);
    return s;
}

// Prints nothing unless the field was given, even if blocks are filled. A letter with minimum 2
// and maximum 2 shows as A(2,2).
void DecritBlocs(std::string& s, const char* nom, bool donnees, bool ou, bool et, int32_t nb,
                 const std::array<BlocLettres, kMaxBlocsLettres>& blocs) {
    if (!donnees) return;
    s += std::string(nom) + ": " + (ou ? "OU" : "") + (et ? "ET" : "") + ", " + std::to_string(nb) +
         " bloc(s)\n";
    for (int32_t b = 0; b < nb && b < kMaxBlocsLettres; ++b) {
        const BlocLettres& bl = blocs[b];
        s += "  bloc " + std::to_string(b) + " " + Texte(bl.Texte) + ":";
        // A letter is listed if it is present or has a bound; a trailing "!" marks one that has a
        // bound without being flagged as present.
        for (int k = 0; k < 26; ++k)
            if (bl.Presente[k] || bl.Minimum[k] || bl.Maximum[k])
                s += std::string(" ") + static_cast<char>('A' + k) + "(" +
                     std::to_string(bl.Minimum[k]) + "," + std::to_string(bl.Maximum[k]) + ")" +
                     (bl.Presente[k] ? "" : "!");
        for (int32_t g = 0; g < bl.NbGroupes && g < kMaxGroupesBloc; ++g)
            s += " [" + bl.Groupes[g] + "](" + std::to_string(bl.GroupeMinimum[g]) + "," +
                 std::to_string(bl.GroupeMaximum[g]) + ")";
        s += "\n";
    }
}

// Blocks without the flag are still printed, so a half-filled field shows up. Two blocks, the
// first with words A and B and the second with C, give "A" "B" & "C" after the name.
void DecritDefinition(std::string& s, const char* nom, bool donne, int32_t nbBlocs,
                      const std::array<int32_t, kMaxBlocsDefinition>& nbMots,
                      const std::array<std::array<std::string, kMaxMotsBloc>, kMaxBlocsDefinition>& mots) {
    if (!donne && nbBlocs == 0) return;
    s += std::string(nom) + ":";
    for (int32_t b = 0; b < nbBlocs && b < kMaxBlocsDefinition; ++b) {
        s += b ? " &" : "";
        for (int32_t m = 0; m < nbMots[b] && m < kMaxMotsBloc; ++m) s += " " + Texte(mots[b][m]);
    }
    s += "\n";
}

}  // namespace

// Items come out in a fixed order whatever the order of the query, so two accounts can be compared
// as text. Loops over fixed tables are bounded by both the count and the room.
std::string DecritRequete(const EtatRequete& e) {
    std::string s;
    if (e.NbSources > 0) {
        s += "Sources:";
        for (int32_t i = 0; i < e.NbSources && i < kMaxSources; ++i) s += " " + Texte(e.Sources[i]);
        s += "\n";
    }
    // Lengths set while the flag is down are shown too, with a mark, so that the mismatch can be
    // seen.
    if (e.LongueurDonnee || std::find(e.Longueurs.begin(), e.Longueurs.end(), true) != e.Longueurs.end()) {
        s += std::string("Longueurs") + (e.LongueurDonnee ? "" : " (non donnees)") + ":";
        for (int l = 1; l <= kLongueurMax; ++l)
            if (e.Longueurs[l]) s += " " + std::to_string(l);
        s += "\n";
    }
    DecritBlocs(s, "Obligatoires", e.ObligatoiresDonnees, e.ObligatoiresOu, e.ObligatoiresEt,
                e.NbBlocsObligatoires, e.BlocsObligatoires);
    DecritBlocs(s, "Interdites", e.InterditesDonnees, e.InterditesOu, e.InterditesEt,
                e.NbBlocsInterdites, e.BlocsInterdites);
    if (e.ParmiDonnees) {
        s += std::string("Parmi") + (e.ParmiTous ? " tous" : "") + ": " + Texte(e.ParmiTexte);
        // Zero counts are left out: 2 at index 0 and 1 at the joker index print as A2 ?1.
        for (int k = 0; k < kNbComptesParmi; ++k)
            if (e.ParmiNombres[k])
                s += std::string(" ") + (k == kIndexJoker ? '?' : static_cast<char>('A' + k)) +
                     std::to_string(e.ParmiNombres[k]);
        s += "\n";
    }
    if (e.SquelettesDonnes || e.NbSquelettes) {
        s += "Squelettes:";
        for (int32_t i = 0; i < e.NbSquelettes && i < kMaxSquelettes; ++i) s += " " + Texte(e.Squelettes[i]);
        s += "\n";
    }
    if (e.RegexDonnees || e.NbRegex) {
        s += "Regex:";
        for (int32_t i = 0; i < e.NbRegex && i < kMaxRegex; ++i) s += " " + Texte(e.Regex[i]);
        s += "\n";
    }
    if (e.Palindrome) s += "Palindrome\n";
    if (e.CritereEntree) s += "Entree\n";
    if (e.Regrouper) s += "Regrouper\n";
    if (e.Anacyclique) s += "Anacyclique\n";
    if (e.VariantesDonnees || e.NbVariantes) {
        s += "Variantes: " + std::to_string(e.NbVariantes) + "\n";
        for (int32_t i = 0; i < e.NbVariantes && i < kMaxVariantes; ++i) {
            const std::string& f = e.VarianteForme[i];
            s += "  " + std::string(e.VariantePositive[i] ? "+" : "!") + e.VarianteGenre[i];
            if (!f.empty()) s += " " + f;
            // A number or text is printed only if the form names its field, because unused fields
            // may hold values of an earlier query. For the form "N,CH" the account shows N and CH1
            // but not CH2; for "CH1,CH2" it shows both texts.
            auto a = [&](std::string_view champ) { return f.find(champ) != std::string::npos; };
            // A variant with an empty form carries its text in VarianteChaine1 alone, so that one
            // is printed.
            const bool affixe = f.empty();
            if (a("POS")) s += " POS=" + std::to_string(e.VariantePosition[i]);
            if (a("LG")) s += " LG=" + std::to_string(e.VarianteLongueur[i]);
            if (f == "N" || a("N,")) s += " N=" + std::to_string(e.VarianteNombre[i]);
            if (affixe || a("CH")) s += " CH1=" + Texte(e.VarianteChaine1[i]);
            if (a("CH2")) s += " CH2=" + Texte(e.VarianteChaine2[i]);
            s += "\n";
        }
    }
    DecritDefinition(s, "Contient", e.ContientDonne, e.NbBlocsContient, e.ContientNbMots, e.ContientMots);
    DecritDefinition(s, "Phonetique", e.PhonetiqueDonnee, e.NbBlocsPhonetique, e.PhonetiqueNbMots,
                     e.PhonetiqueMots);
    // One line for a name field, left out when the flag is down and the list is empty; special
    // flags or codes alone do not bring the line out.
    auto noms = [&](const char* titre, bool donnees, const std::vector<std::string>& liste,
                    const std::string& speciaux, const std::string& codes,
                    const std::string& suite = "") {
        if (!donnees && liste.empty()) return;
        s += std::string(titre) + ":";
        if (!liste.empty()) s += " " + Liste(liste);
        if (!speciaux.empty()) s += " speciaux=" + speciaux;
        if (!codes.empty()) s += " codes=" + codes;
        s += suite + "\n";
    };
    noms("Rubriques", e.RubriquesDonnees, e.RubriquesDemandees, Drapeaux(e.SpeciauxRubrique),
         Codes(e.CodesRubriques, e.NbCodesRubriques));
    noms("Natures", e.NaturesDonnees, e.NaturesDemandees, Drapeaux(e.SpeciauxNature),
         Codes(e.CodesNatures, e.NbCodesNatures),
         e.TableauDemande ? " tableau=" + std::to_string(e.NumeroTableau) : std::string());
    noms("Feminins", e.FemininsDonnes, e.FemininsDemandes, "", Codes(e.CodesFeminins, e.NbCodesFeminins));
    noms("Pluriels", e.PlurielsDonnes, e.PlurielsDemandes, Drapeaux(e.SpeciauxPluriel),
         Codes(e.CodesPluriels, e.NbCodesPluriels));
    if (e.NbClesTri > 0) {
        // Each key shows its direction and depth, as in "Tri: LNG DESC 3; MOT ASC 0".
        s += "Tri:";
        for (int32_t i = 0; i < e.NbClesTri && i < kMaxClesTri; ++i)
            s += " " + e.ClesTri[i] + " " + plateforme::VersUtf8(e.SensTri[i]) + " " +
                 std::to_string(e.ProfondeurTri[i]) + (i + 1 < e.NbClesTri ? ";" : "");
        s += "\n";
    }
    if (e.ColonnesDonnees) {
        s += "Colonnes:";
        for (const auto& c : e.Colonnes) s += " " + c;
        s += e.ColonneAppui ? " (appui)\n" : "\n";
    }
    if (!e.Titre.empty()) s += "Titre: " + Texte(e.Titre) + "\n";
    if (!e.Onglet.empty()) s += "Onglet: " + e.Onglet + "\n";
    // Both errors share MessageAnalyse, so a single line is written; if both flags are up it
    // carries the name ErreurAnalyse.
    if (e.ErreurAnalyse || e.ErreurSyntaxe)
        s += std::string(e.ErreurAnalyse ? "ErreurAnalyse" : "ErreurSyntaxe") + ": " +
             plateforme::VersUtf8(e.MessageAnalyse) + "\n";
    if (e.ErreurSousLangage) s += "ErreurSousLangage: " + plateforme::VersUtf8(e.MessageErreur) + "\n";
    return s;
}

}  // namespace ormaquine
