/*
 * Loads what a word lookup needs: the LXD8 graph, the two-letter index built from it, and a second
 * graph from kFichierNouveaux. ChargeConsultation fills a local structure step by step and hands
 * it over only when every step succeeded; otherwise it returns a code and a French message.
 * PasseConsultation then gives the loaded graph and index to the graph library, so it belongs
 * after a successful load.
 */
#include "ormaquine/wordlists/consultation.h"

#include <new>

#include "ormaquine/wordlists/dico.h"
#include "plateforme/fichiers.h"

namespace ormaquine {

namespace {
constexpr const char* kFichierNouveaux = "Razuvir/Razuvir.021";

std::string Chemin(const std::string& dossierInstall, std::string_view relatif) {
    return dossierInstall.empty() ? std::string(relatif) : dossierInstall + "/" + std::string(relatif);
}
}  // namespace

int32_t ChargeConsultation(const std::string& dossierInstall, GrapheConsultation& consultation, std::string& message) {
    consultation = GrapheConsultation{};
    message.clear();
    const EditionListe& lxd8 = EditionDuNom("LXD8");
    const std::string cheminListe = Chemin(dossierInstall, lxd8.graphe);
    const std::string cheminNouveaux = Chemin(dossierInstall, kFichierNouveaux);
    GrapheConsultation c;
    try {
        const graphe::CodeGraphe code = graphe::LitFichierGraphe(plateforme::ResoutChemin(cheminListe), lxd8.schema, c.graphe);
        if (code != graphe::CodeGraphe::Ok) {
            message = "Une erreur est survenue lors du chargement du fichier " + cheminListe;
            // A missing or unreadable file is told by the first line alone; other codes add their
            // own explanation.
            if (code != graphe::CodeGraphe::FichierIntrouvable && code != graphe::CodeGraphe::ErreurLecture)
                message += std::string("\n") + graphe::MessageErreurGraphe(code);
            return kConsultationListeIllisible;
        }
        c.index = graphe::ConstruitIndexDeuxLettres(c.graphe.data(), c.graphe.size() / graphe::kTailleNoeud);
        const std::string resolu = plateforme::ResoutChemin(cheminNouveaux);
        std::optional<std::vector<uint8_t>> nouveaux = plateforme::LitFichier(resolu);
        if (!nouveaux) {
            message = "Mémoire insuffisante lors de l'allocation pour buffer_voc21.";
            return kConsultationNouveauxAbsents;
        }
        // The library walks this graph too: a damaged one is refused like an unreadable one.
        if (graphe::ValideGraphe(nouveaux->data(), nouveaux->size()) != graphe::CodeGraphe::Ok) {
            message = "La lecture du fichier " + cheminNouveaux + " a échoué.";
            return kConsultationNouveauxIllisibles;
        }
        c.nouveaux = std::move(*nouveaux);
    } catch (const std::bad_alloc&) {
        message = "Mémoire insuffisante pour la lecture du fichier " + cheminListe;
        return kConsultationMemoire;
    }
    // Up to here the caller's structure is still the empty one set at entry, so no failure leaves
    // it half filled.
    consultation = std::move(c);
    return kConsultationOk;
}

void PasseConsultation(const GrapheConsultation& consultation) {
    // Raw pointers into the containers are handed over: the structure must stay alive and
    // unchanged while the library uses them.
    graphe::PasseGraphe(consultation.graphe.data(), graphe::kListeComplete, consultation.index.Noeud.data(),
                        consultation.index.MotsAvant.data(), consultation.index.NumeroNoeud.data(), 1);
}

}  // namespace ormaquine
