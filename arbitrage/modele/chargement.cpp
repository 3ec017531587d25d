/*
 * Loads a word list from disk and puts it in service together with its optional companions, the
 * graph of new words and the accents file. Reading goes into local buffers; only when the main
 * graph is accepted are they swapped into the members, after which the index and the derived
 * structures are rebuilt from them. Failure of the main list is an error that leaves the state
 * alone, while trouble with a companion only yields a warning and a load without it. A second form
 * of the load shows these texts in a dialog. The accents file stays open afterwards, and its
 * records are read one by one on demand.
 */
#include "arbitrage/modele/chargement.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "outils/brouillage.h"
#include "outils/fichiers_installes.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace zozodurad {

namespace {
constexpr const char* kDossierListes = fichiers_installes::kDossierListes;
constexpr const char* kGrapheNouveaux = fichiers_installes::kGrapheNouveaux;
constexpr const char* kAccentsComplet = fichiers_installes::kAccentsComplet;
constexpr const char* kAccentsSansConjugaisons = fichiers_installes::kAccentsSansConjugaison;

// List names are Windows-1252 but the messages are UTF-8, so the name is converted before it is
// quoted.
std::string Guillemets(const std::string& nomCp1252) { return "« " + plateforme::VersUtf8(nomCp1252) + " »"; }
}  // namespace

Dictionnaire::Dictionnaire(std::string repertoire) : repertoire_(std::move(repertoire)) {}
Dictionnaire::~Dictionnaire() = default;

// The name is later joined to the list folder, so separators and ".." are refused to keep it a
// direct file of that folder. The ".." test applies anywhere, so "A..B" is refused too.
bool Dictionnaire::NomListeAcceptable(const char* nom) {
    if (nom == nullptr || *nom == 0) return false;
    if (std::strchr(nom, '/') != nullptr || std::strchr(nom, '\\') != nullptr) return false;
    return std::strstr(nom, "..") == nullptr;
}

std::string Dictionnaire::CheminRazuvir(const std::string& nomCp1252) const {
    // Without a base directory the path stays relative to the current one.
    const std::string base = repertoire_.empty() ? std::string(kDossierListes) : repertoire_ + "/" + kDossierListes;
    return plateforme::ResoutChemin(base + "/" + plateforme::VersUtf8(nomCp1252));
}

// Each string holds two texts, a short and a long one, separated by '|'. Types 0 and 1 are the
// lists with definitions.
const char* Dictionnaire::IndiceListeChoix(uint8_t typeListe) {
    if (typeListe <= 1)
        return "Clic gauche pour sélectionner. Clic droit pour la définition.|Clic gauche pour sélectionner une "
               "solution. Clic droit pour la définition du mot survolé.";
    return "Clic gauche pour sélectionner. Pas de définition|Clic gauche pour sélectionner une solution. PAS de "
           "DÉFINITION avec ce dictionnaire";
}

// Reads and checks only: the result goes into g and no member changes, so the caller decides when
// to switch lists. message may be null.
CodeChargement Dictionnaire::LitDico(const char* nomListe, std::vector<uint8_t>& g, std::string* message) const {
    // A null name becomes an empty string, since building a std::string from null is undefined and
    // the refusal below still quotes it.
    const std::string nom = nomListe ? nomListe : "";
    // Every error ends by telling what remains usable: nothing, or the list already in service.
    const char* suite = graphe_.empty() ? "\n\rAucun dictionnaire n'est chargé."
                                        : "\n\rLe dictionnaire en service est conservé.";
    if (!NomListeAcceptable(nomListe)) {
        if (message)
            *message = "Le nom de dictionnaire " + Guillemets(nom) +
                       " n'est pas valable : il doit désigner un fichier du dossier Razuvir." + suite;
        return CodeChargement::NomInvalide;
    }
    // The fourth character of the name is the edition, which chooses the scrambling scheme.
    const brouillage::SchemaListe schema = brouillage::SchemaDeLEdition(nom.size() >= 4 ? nom[3] : '\0');
    const graphe::CodeGraphe code = graphe::LitFichierGraphe(CheminRazuvir(nom), schema, g);
    if (code == graphe::CodeGraphe::Ok) return CodeChargement::Charge;
    // A missing file gets its own code; every other reading failure counts as a damaged list.
    if (code == graphe::CodeGraphe::FichierIntrouvable) {
        if (message) *message = "Le dictionnaire " + Guillemets(nom) + " est introuvable dans le dossier Razuvir." + suite;
        return CodeChargement::ListeIntrouvable;
    }
    if (message)
        *message = "Le dictionnaire " + Guillemets(nom) + " ne peut pas être utilisé.\n\r" +
                   graphe::MessageErreurGraphe(code) + suite;
    return CodeChargement::ListeEndommagee;
}

// This graph is read without any scrambling scheme. A false result is not fatal: the caller goes
// on without marking new words.
bool Dictionnaire::LitGrapheNouveaux(std::vector<uint8_t>& g, std::string* message) const {
    const graphe::CodeGraphe code =
        graphe::LitFichierGraphe(CheminRazuvir(kGrapheNouveaux), brouillage::SchemaListe::Aucun, g);
    if (code == graphe::CodeGraphe::Ok) return true;
    if (message) {
        *message = code == graphe::CodeGraphe::FichierIntrouvable
                       ? std::string("L'ouverture du fichier Razuvir.021 a échoué.")
                       : graphe::MessageFichierGraphe(kGrapheNouveaux, code);
        *message += "\n\rLes mots nouveaux ne seront pas signalés.\n\rLe répertoire courant est " +
                    (repertoire_.empty() ? std::string(".") : repertoire_);
    }
    return false;
}

// message receives the reason of a failure, avertissement the troubles that do not stop the load;
// either may be null.
CodeChargement Dictionnaire::ChargeDico(const Partie& partie, bool sansSon, std::string* message,
                                        std::string* avertissement) {
    // The name field may be full without a terminator, so its length is bounded by the field size.
    const std::string nom(partie.nomListe, strnlen(partie.nomListe, sizeof partie.nomListe));
    // Asking again for the list in service returns at once, with both texts untouched and nothing
    // rebuilt. The emptiness test keeps a first load from matching an empty stored name.
    if (!graphe_.empty() && nom == nomCharge_) return CodeChargement::Charge;

    // Everything is read aside first: the list in service stays until the new one is whole.
    std::vector<uint8_t> g;
    const CodeChargement code = LitDico(nom.c_str(), g, message);
    if (code != CodeChargement::Charge) return code;
    const uint8_t type = partie.typeListe;
    std::vector<uint8_t> nouveaux;
    // Other types skip the read and keep the vector empty. After a failed read it is cleared, so
    // that no partial content reaches the member.
    if (type <= 1 && !LitGrapheNouveaux(nouveaux, avertissement)) nouveaux.clear();
    std::unique_ptr<std::FILE, FermeFichier> accents;
    // The word counts serve the accents check and then the two-letter index: counted once.
    graphe::ComptesMots comptes(g.data(), g.size() / graphe::kTailleNoeud);
    if (type <= 1) {
        // Type 0 uses the complete accents file, type 1 the one without conjugations, because the
        // records must match the words of that very list.
        const char* nomAccents = type == 0 ? kAccentsComplet : kAccentsSansConjugaisons;
        // Opened only as a plain file: a named pipe in its place would hold the load for ever. A
        // folder, a pipe or a file that may not be read is told, and the words go without accents.
        std::string raison;
        accents.reset(plateforme::OuvreFluxOrdinaire(CheminRazuvir(nomAccents), &raison));
        // A file that simply does not exist is accepted silently; only other failures are told.
        // errno must still be the one left by the open, so no call should come between the two.
        if (!accents && errno != ENOENT && errno != ENOTDIR && avertissement) {
            // A warning about the new words may already be there, so this one is added on a new
            // line.
            if (!avertissement->empty()) *avertissement += "\n\r";
            *avertissement += std::string("Le fichier ") + nomAccents + " ne peut pas être lu : " + raison +
                              ".\n\rLes mots seront affichés sans accents.";
        }
        // One record per word of the list: a file of another size (cut short, or made for another
        // list) would show other words' accents. It is used as a missing one, after a warning.
        struct stat st;
        // Suite(0) counts the words from the root. Widening before the multiplication keeps the
        // product from wrapping at 32 bits.
        const uint64_t attendu = uint64_t(comptes.Suite(0)) * kTailleFicheAccents;
        // The size is taken from the open stream rather than the path, so it is that of the file
        // that will be read. A failing fstat counts as a wrong size.
        if (accents && (::fstat(::fileno(accents.get()), &st) != 0 || uint64_t(st.st_size) != attendu)) {
            accents.reset();
            if (avertissement) {
                if (!avertissement->empty()) *avertissement += "\n\r";
                *avertissement += std::string("Le fichier ") + nomAccents +
                                  " est endommagé : sa taille ne correspond pas au nombre de mots du dictionnaire."
                                  "\n\rLes mots seront affichés sans accents.";
            }
        }
    }

    // From here on no step returns a failure. The old graph moves into g and is freed on return.
    graphe_.swap(g);
    nouveaux_.swap(nouveaux);
    // A list without accents moves a null pointer in, which closes the file of the previous list.
    accents_ = std::move(accents);
    nomCharge_ = nom;
    typeListe_ = type;
    // The swap kept the buffer the counts point into.
    index_ = graphe::ConstruitIndexDeuxLettres(comptes, Graphe(), NbNoeuds());
    forme_.Construit(Graphe(), NbNoeuds());
    // This call receives pointers into the index arrays, so it has to come after the index is
    // built for the new graph.
    graphe::PasseGraphe(Graphe(), static_cast<int8_t>(typeListe_), index_.Noeud.data(), index_.MotsAvant.data(),
                        index_.NumeroNoeud.data(), sansSon ? 1 : 0);
    return CodeChargement::Charge;
}

// At most one dialog appears: the error on failure, otherwise the warnings gathered, if there are
// some. A list already in service leaves both texts empty and shows nothing.
CodeChargement Dictionnaire::ChargeDico(const Partie& partie, bool sansSon, ServicesDialogue& dialogue) {
    static constexpr std::string_view kTitre = "Chargement du dictionnaire";
    std::string message, avertissement;
    const CodeChargement code = ChargeDico(partie, sansSon, &message, &avertissement);
    if (code != CodeChargement::Charge)
        dialogue.Message(kTitre, message, ServicesDialogue::Icone::Erreur);
    else if (!avertissement.empty())
        dialogue.Message(kTitre, avertissement, ServicesDialogue::Icone::Avertissement);
    return code;
}

// Record k starts at k times the record size, so word 0 is at the start of the file. Each call
// seeks first and depends on no earlier position.
bool Dictionnaire::LitAccents(uint32_t numeroMot, uint8_t (&fiche)[kTailleFicheAccents]) const {
    if (!accents_) return false;
    // Both factors are cast to off_t so that the offset is not computed in 32 bits where off_t is
    // wider.
    if (fseeko(accents_.get(), static_cast<off_t>(numeroMot) * static_cast<off_t>(kTailleFicheAccents), SEEK_SET) != 0)
        return false;
    // A short read, as for a number past the last word, gives false; fiche may then be partly
    // overwritten and must not be used.
    return std::fread(fiche, 1, kTailleFicheAccents, accents_.get()) == kTailleFicheAccents;
}

}  // namespace zozodurad
