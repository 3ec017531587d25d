/*
 * Turns a word into its number in the list, and that number into definition texts for the panel,
 * the move-choice frame, the printout and the uncommon-word mark. ChoisitListe comes first: until
 * then the list kind is one without definitions and lookups find nothing. NumeroMot then numbers a
 * word, and LitLignesMot reads the texts of that number and, if asked, follows their
 * cross-references. A file problem met on the way is held in probleme_ and told when the command
 * ends.
 */
#include "arbitrage/modele/definitions_arbitrage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "outils/caracteres.h"
#include "plateforme/cp1252.h"

namespace zozodurad {

namespace {

// Capitals with an accent that the uncommon-word test counts, Windows-1252:
// Ç Ä Å É Ö Ü Ñ Á Â À Ã Ê Ë È Í Î Ï Ì Ó Ô Ò Ú Û Ù Æ Œ.
constexpr std::string_view kCapitalesAccentuees =
    "\xC7\xC4\xC5\xC9\xD6\xDC\xD1\xC1\xC2\xC0\xC3\xCA\xCB\xC8\xCD\xCE\xCF\xCC\xD3\xD4\xD2\xDA\xDB\xD9\xC6\x8C";

bool CaractereMarque(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '>' || c == '=') return true;
    return c != 0 && kCapitalesAccentuees.find(c) != std::string_view::npos;
}

// The first three characters of a line without its stars, '#' (and commas when asked).
std::string DebutLigne(std::string_view ligne, bool sansVirgules) {
    // A line with fewer than three usable characters gives a shorter string. Blanks and '+' count
    // as characters: "*A*, B" without commas gives "A B".
    std::string d;
    for (char c : ligne) {
        if (c == '*' || c == '#' || (sansVirgules && c == ',')) continue;
        d += c;
        if (d.size() == 3) break;
    }
    return d;
}

// A null result is the common test for "this list has no definitions": the public commands check
// it before they touch a file.
const char* FichierNumeros(uint8_t typeListe) {
    if (typeListe == 0) return definitions::kFichierNumerosComplet;
    if (typeListe == 1) return definitions::kFichierNumerosSansConjugaisons;
    return nullptr;
}

}  // namespace

// One pass with two switches, '*' turning bold on and off and '+' italic. In "*ABC* n. +v:+" the
// capitals are bold and do not count, but the ':' inside italic marks the word.
bool MotPeuCourant(std::string_view ligne) {
    bool gras = false, italique = false;
    for (size_t i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        if (c == '*') {
            gras = !gras;
            continue;
        }
        if (c == '+') {
            italique = !italique;
            continue;
        }
        const bool dehors = !gras && !italique;
        if (dehors && CaractereMarque(c)) return true;
        if (dehors && c == '(' && i + 1 < ligne.size() && CaractereMarque(ligne[i + 1])) return true;
        if (italique && c == ':') return true;
    }
    return false;
}

// Example: 3 lines at scale 2 are 25 * 2 * 3 = 150 high. At position 900 of a 1000 page with
// margin 20 they would end at 1050, past 960, so they go to a new page at y = 40 and the next
// print position is 190.
PlaceImpression PlaceDefinitionsImprimees(int nbLignes, double echelle, int position, int hauteurPage, int marge) {
    PlaceImpression p;
    p.hauteur = int(kHauteurLigneImpression * echelle * std::max(nbLignes, 0));
    p.y = position;
    if (position + p.hauteur > hauteurPage - 2 * marge) {
        p.nouvellePage = true;
        p.y = 2 * marge;
    }
    p.suivant = p.y + p.hauteur;
    return p;
}

DefinitionsArbitrage::DefinitionsArbitrage(definitions::SourceDefinitions source) : source_(std::move(source)) {}

// Declared first in a command that reads the files, so that Dit runs on every return path, after
// the reads are over. SignaleProbleme is thus called from a destructor and must not let an
// exception out.
class DefinitionsArbitrage::DitALaFin {
public:
    explicit DitALaFin(DefinitionsArbitrage& d) : d_(d) {}
    ~DitALaFin() { d_.Dit(); }
    DitALaFin(const DitALaFin&) = delete;
    DitALaFin& operator=(const DitALaFin&) = delete;

private:
    DefinitionsArbitrage& d_;
};

void DefinitionsArbitrage::Retient(definitions::ProblemeDefinitions&& probleme) {
    definitions::RetientProbleme(&probleme_, std::move(probleme));
}

void DefinitionsArbitrage::Dit() {
    const std::string message = definitions::MessageProbleme(probleme_);
    const std::string cle = definitions::CleProbleme(probleme_);
    // Emptied before the early return, so that a problem already told does not stay for the next
    // command. Message and key must be taken before this.
    probleme_ = {};
    if (message.empty() || std::find(dits_.begin(), dits_.end(), cle) != dits_.end()) return;
    // The key is recorded even when no window is set, so a window attached later is not told this
    // problem.
    dits_.push_back(cle);
    if (fenetres_ != nullptr) fenetres_->SignaleProbleme(message);
}

// Only the pointers to the graph and index are kept: both must outlive their use here, and this
// must be called again when another list is loaded. The cached number and the number shown in the
// choice frame are dropped because word numbers belong to one list. The panel's lines are left as
// they are.
void DefinitionsArbitrage::ChoisitListe(const uint8_t* graphe, size_t nbNoeuds, const graphe::IndexDeuxLettres* index,
                                        uint8_t typeListe) {
    graphe_ = graphe;
    index_ = index;
    typeListe_ = typeListe;
    comptes_.Reinitialise(graphe, nbNoeuds);
    cacheValide_ = false;
    numeroChoix_ = -1;
}

void DefinitionsArbitrage::Sonne(const char* fichier, bool attend) {
    if (sons_ != nullptr && !silencieux_) sons_->Joue(fichier, attend);
}

// --- Word numbers

int32_t DefinitionsArbitrage::NumeroMot(const char* mot, bool cache, bool sansFenetre, bool sansFenetre2) {
    if (mot == nullptr || mot[0] == 0 || mot[0] == '-' || FichierNumeros(typeListe_) == nullptr) return -1;
    char tampon[graphe::kTailleTamponMot * 2] = {};
    // The '&' are taken out of a copy, which leaves the caller's word untouched. The copy is cut
    // at the buffer's size.
    std::snprintf(tampon, sizeof tampon, "%s", mot);
    caracteres::ElimineCar(tampon, '&');
    const char* forme = tampon[0] == '#' ? tampon + 1 : tampon;
    // The key is the cleaned form, so a word with and without '&' shares one entry. An unknown
    // word is cached too, as -1, and a hit returns before any window call.
    if (cache && cacheValide_ && motCache_ == forme) return numeroCache_;
    int32_t numero = -1;
    // Without a graph, or with a word longer than the graph can hold, the number stays -1.
    if (graphe_ != nullptr && index_ != nullptr && std::strlen(forme) <= size_t(graphe::kLongueurMaxMot))
        numero = definitions::NumeroMot(forme, comptes_, *index_, nullptr);
    // The window comes up even when the word is unknown, since the number is not tested.
    if (!cache && !sansFenetre && !sansFenetre2 && fenetres_ != nullptr) fenetres_->MontreDefinitions();
    if (cache && !partieJeune_) {
        motCache_ = forme;
        numeroCache_ = numero;
        cacheValide_ = true;
    }
    return numero;
}

// "   RE-FAIRE  15" loses its '-', then its last three characters " 15", then its blanks, leaving
// "REFAIRE". The cut must come before the blanks go, or "REFAIRE15" would lose its final E.
int32_t DefinitionsArbitrage::NumeroMotBenjamin(const std::vector<std::string>& items, int i) {
    if (FichierNumeros(typeListe_) == nullptr) return -1;
    if (i < 0 || i >= int(items.size())) {
        Sonne(kSonAttention2, true);
        return -1;
    }
    std::string t;
    for (char c : items[size_t(i)])
        if (c != '-') t += c;
    t.resize(t.size() >= 3 ? t.size() - 3 : 0);
    std::string mot;
    for (char c : t)
        if (c != ' ') mot += c;
    return NumeroMot(mot.c_str(), false, false, true);
}

int32_t DefinitionsArbitrage::NumeroMotCoup(const Partie& partie, int nbLignes, int i) {
    if (FichierNumeros(typeListe_) == nullptr) return -1;
    // The move must be a line of the overview and also lie within the partie.coups array.
    if (i < 0 || i >= nbLignes || i >= kNbCoups) {
        Sonne(kSonAttention2, true);
        return -1;
    }
    // One zeroed byte more than is copied, so a word that fills its whole field still ends with a
    // null.
    char mot[kTailleMotSolution + 1] = {};
    std::memcpy(mot, partie.coups[i].solution.mot, kTailleMotSolution);
    return NumeroMot(mot, false, false, false);
}

// --- The panel

bool DefinitionsArbitrage::FichiersOuverts() {
    const char* numeros = FichierNumeros(typeListe_);
    if (numeros == nullptr) return false;
    // The files are tried at each command, and the first one that fails ends it before a text is
    // read.
    for (const char* nom : {definitions::kFichierTextes, definitions::kFichierOffsets, numeros}) {
        definitions::ProblemeDefinitions probleme;
        if (definitions::VerifieFichier(source_, nom, &probleme) != definitions::CodeDefinitions::Ok) {
            Retient(std::move(probleme));
            return false;
        }
    }
    return true;
}

std::vector<LignePanneau> DefinitionsArbitrage::LitLignesMot(int32_t n, size_t maximum, bool sansRenvois,
                                                             bool impression) {
    std::vector<LignePanneau> lignes;
    definitions::NumerosMot cases{};
    definitions::ProblemeDefinitions probleme;
    if (definitions::LitNumerosMot(source_, typeListe_, n, cases, &probleme) != definitions::CodeDefinitions::Ok) {
        Retient(std::move(probleme));
        return lignes;
    }
    // A text that cannot be read is left out, the others shown.
    auto lit = [&](int32_t numero, std::vector<LignePanneau>& dans) {
        // Word cases number texts from 1, with 0 for an empty case, while panel lines number them
        // from 0: text 12 is kept as numero 11.
        std::string texte;
        definitions::ProblemeDefinitions ici;
        if (definitions::LitTexteDefinition(source_, numero, texte, &ici) == definitions::CodeDefinitions::Ok)
            dans.push_back({texte, numero - 1});
        else
            Retient(std::move(ici));
    };
    for (int k = 0; k < definitions::kNbCases; ++k) {
        // Only neighbouring cases are compared: 12, 12, 15 gives texts 12 and 15, but 12, 15, 12
        // would give text 12 twice.
        if (cases[size_t(k)] == 0 || (k > 0 && cases[size_t(k)] == cases[size_t(k - 1)])) continue;
        lit(cases[size_t(k)], lignes);
    }
    if (sansRenvois) {
        if (lignes.size() > maximum) lignes.resize(maximum);
        return lignes;
    }
    // Each cross-reference brings the one text of the referenced word that names it. Lines past
    // the kept maximum are dropped anyway, so only those within it are followed (a loop of
    // cross-references cannot grow the panel).
    definitions::NumerosMot precedent{};
    // Goes by index because the insert below may move the vector's storage. Appended lines are
    // reached in their turn, so a reference found in a referenced text is followed as well.
    for (size_t i = 0; i < lignes.size() && i < maximum && lignes.size() < maximum; ++i) {
        if (lignes[i].texte.find('>') == std::string::npos) continue;
        const std::string renvoye = definitions::MotRenvoye(lignes[i].texte.c_str());
        char sansAccents[caracteres::kTailleTampon] = {};
        char avecAccents[caracteres::kTailleTampon] = {};
        // Two forms of the referenced word: the first is looked up in the graph, the second is
        // searched for in the texts read.
        caracteres::ChangeMajAccent(renvoye.c_str(), sansAccents);
        caracteres::MajAccent(renvoye.c_str(), avecAccents);
        // The panel numbers the referenced word through the cache; the printout without window.
        const int32_t numero = impression ? NumeroMot(sansAccents, false, true, false) : NumeroMot(sansAccents, true, false, false);
        if (numero < 0) continue;
        definitions::NumerosMot autres{};
        definitions::ProblemeDefinitions ici;
        if (definitions::LitNumerosMot(source_, typeListe_, numero, autres, &ici) != definitions::CodeDefinitions::Ok) {
            Retient(std::move(ici));
            continue;
        }
        std::vector<LignePanneau> lues;
        bool trouve = false;
        for (int k = 0; k < definitions::kNbCases && !trouve; ++k) {
            const int32_t d = autres[size_t(k)];
            if (d == 0 || (k > 0 && d == autres[size_t(k - 1)])) continue;
            // Texts of the word asked for are skipped, and on the next line those of the reference
            // followed just before, even if they were never listed. precedent starts as zeros,
            // which match nothing since d is not 0 here.
            if (std::find(cases.begin(), cases.end(), d) != cases.end()) continue;
            if (std::find(precedent.begin(), precedent.end(), d) != precedent.end()) continue;
            // A text already listed (synonyms pointing at each other) is not listed again.
            if (std::any_of(lignes.begin(), lignes.end(), [d](const LignePanneau& l) { return l.numero == d - 1; }))
                continue;
            lit(d, lues);
            // An empty search string would be found in every text, hence the test on avecAccents.
            if (!lues.empty() && avecAccents[0] != 0 && lues.back().texte.find(avecAccents) != std::string::npos) {
                // Keeps just the text that names the word. With texts 20, 21 and 22 where 21
                // matches, 20 is dropped and 22 is never read. When none matches, all those read
                // are appended.
                lues.erase(lues.begin(), lues.end() - 1);
                trouve = true;
            }
        }
        precedent = autres;
        lignes.insert(lignes.end(), lues.begin(), lues.end());
    }
    if (lignes.size() > maximum) lignes.resize(maximum);
    return lignes;
}

// motSaisi_ is left alone: ValideMotSaisi sets it before calling this, and the unknown-word line
// needs it afterwards.
void DefinitionsArbitrage::EffaceDefinitions() {
    lignes_.clear();
    selection_ = -1;
}

void DefinitionsArbitrage::AfficheDefinitions(int32_t n, bool modeTexte, bool sansRenvois) {
    const DitALaFin dit(*this);
    if (FichierNumeros(typeListe_) == nullptr || !FichiersOuverts()) return;
    std::vector<LignePanneau> nouvelles;
    if (n < 0) {
        if (modeTexte || motSaisi_.empty()) return;
        // The number -1 marks a line with no text behind it, on which DefinitionsVoisines stops.
        // \xAB and \xBB are the French quotation marks in Windows-1252.
        nouvelles.push_back({"Le mot \xAB+" + motSaisi_ + "+\xBB est *inconnu* de Kalimbor !", -1});
        Sonne(kSonAttention1, true);
    } else if (!modeTexte) {
        nouvelles = LitLignesMot(n, kMaxLignesPanneau, sansRenvois, false);
    } else {
        // The neighbours of the last texts run past the end of the file: nothing there.
        definitions::ProblemeDefinitions probleme;
        // n counts from 0: in a file of 100 texts, 99 is the last one and 100 stops here.
        if (n + 1 > definitions::NombreDefinitions(source_, &probleme)) {
            Retient(std::move(probleme));
            return;
        }
        std::string texte;
        if (definitions::LitTexteDefinition(source_, n + 1, texte, &probleme) != definitions::CodeDefinitions::Ok) {
            Retient(std::move(probleme));
            return;
        }
        if (DebutLigne(texte, false) != debutVoisines_) return;
        nouvelles.push_back({texte, n});
    }
    // Inserting at the top is why DefinitionsVoisines asks for its texts from the highest number
    // down.
    lignes_.insert(lignes_.begin(), nouvelles.begin(), nouvelles.end());
    selection_ = lignes_.empty() ? -1 : 0;
}

void DefinitionsArbitrage::DefinitionsDuMot(const char* mot) {
    EffaceDefinitions();
    AfficheDefinitions(NumeroMot(mot, false, false, false), false, false);
}

void DefinitionsArbitrage::DefinitionsVoisines() {
    if (lignes_.empty()) return;
    const int choisie = selection_ >= 0 ? selection_ : 0;
    const int32_t k = lignes_[size_t(choisie)].numero;
    if (k < 0) return;
    // Taken before the panel is emptied, as the selected line goes with it.
    debutVoisines_ = DebutLigne(lignes_[size_t(choisie)].texte, true);
    EffaceDefinitions();
    // For k = 40 this asks for texts 45 down to 40, which end up in rising order. A text that
    // begins differently adds nothing and the loop goes on.
    for (int32_t t = k + kVoisinesApres; t >= k; --t) AfficheDefinitions(t, true, false);
    const size_t apres = lignes_.size();
    // Goes from 39 down to 30 for k = 40, never below 0, and stops at the first text that adds no
    // line.
    for (int32_t t = k - 1; t >= std::max<int32_t>(0, k - kVoisinesAvant); --t) {
        const size_t avant = lignes_.size();
        AfficheDefinitions(t, true, false);
        if (lignes_.size() == avant) break;
    }
    // The lines added before the selected text come first.
    Selectionne(int(lignes_.size() - apres));
}

consultation::BoutonsConjugaison DefinitionsArbitrage::BoutonConjugaison() const {
    if (selection_ < 0 || selection_ >= int(lignes_.size())) return {};
    return consultation::BoutonsPourLigne(lignes_[size_t(selection_)].texte);
}

// --- Typed words

std::vector<std::string> DefinitionsArbitrage::ListeMotsSaisis(std::string& prefixe, size_t maximum, bool& valide) {
    valide = false;
    std::vector<std::string> mots;
    if (graphe_ != nullptr && index_ != nullptr) mots = consultation::Completions(graphe_, *index_, prefixe, maximum);
    if (mots.empty()) {
        // One letter goes per call and the list returned is still empty; the caller must ask again
        // to get the completions of the shortened prefix.
        if (!prefixe.empty()) prefixe.pop_back();
    } else {
        // Needs a maximum of at least 2: with 1, a word having other completions after it would
        // also count as the only one.
        valide = mots.size() == 1;
    }
    return mots;
}

bool DefinitionsArbitrage::ValideMotSaisi(const std::string& texteBoite) {
    if (texteBoite.empty()) {
        motSaisi_.clear();
        if (fenetres_ != nullptr) fenetres_->FermeDefinitions();
        return false;
    }
    motSaisi_ = texteBoite;
    EffaceDefinitions();
    AfficheDefinitions(NumeroMot(texteBoite.c_str(), false, false, false), false, false);
    return true;
}

// --- The move-choice frame and the printout

bool DefinitionsArbitrage::DefinitionsChoix(int32_t n, std::vector<std::string>& lignes) {
    const DitALaFin dit(*this);
    if (n < 0 || n == numeroChoix_ || FichierNumeros(typeListe_) == nullptr || !FichiersOuverts()) return false;
    lignes.clear();
    for (const LignePanneau& l : LitLignesMot(n, definitions::kNbCases, true, false)) lignes.push_back(l.texte);
    // Kept even if no text could be read, so the same word is not read again until another one is
    // shown or the list changes.
    numeroChoix_ = n;
    return true;
}

uint8_t DefinitionsArbitrage::MarqueMotPeuCourant(int32_t n) {
    const DitALaFin dit(*this);
    if (n < 0 || FichierNumeros(typeListe_) == nullptr || !FichiersOuverts()) return 0;
    uint8_t marque = 0;
    // Each text overwrites the mark of the one before: 1, 1, 0 gives 0.
    for (const LignePanneau& l : LitLignesMot(n, definitions::kNbCases, true, false))
        marque = MotPeuCourant(l.texte) ? 1 : 0;
    return marque;
}

uint8_t DefinitionsArbitrage::MarqueMotJoue(std::string_view mot) {
    // A played word may come from a fixed-size field, so it is cut at the first null; without one
    // it is taken whole.
    std::string majuscules(mot.substr(0, std::min(mot.find('\0'), mot.size())));
    for (char& c : majuscules) c = char(std::toupper(static_cast<unsigned char>(c)));
    // No cache, so the number kept for the panel survives, and both window flags set, so marking a
    // word opens nothing.
    return MarqueMotPeuCourant(NumeroMot(majuscules.c_str(), false, true, true));
}

std::vector<std::string> DefinitionsArbitrage::LignesImprimees(int32_t n, int numero) {
    const DitALaFin dit(*this);
    std::vector<std::string> lignes;
    if (n < 0 || FichierNumeros(typeListe_) == nullptr || !FichiersOuverts()) return lignes;
    const std::vector<LignePanneau> lues = LitLignesMot(n, kMaxLignesPanneau, false, true);
    for (size_t i = 0; i < lues.size(); ++i) {
        char tete[16];
        // Number 7 gives "  7: ", five characters wide like the blanks of the following lines, so
        // the texts line up for numbers up to 999.
        if (i == 0) std::snprintf(tete, sizeof tete, "%3d: ", numero);
        else std::snprintf(tete, sizeof tete, "     ");
        lignes.push_back(tete + lues[i].texte);
    }
    return lignes;
}

}  // namespace zozodurad
