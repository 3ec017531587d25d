#include "outils/consultation_lxd8.h"

#include <new>

#include "outils/brouillage.h"
#include "plateforme/fichiers.h"

namespace consultation {

namespace {

std::string Chemin(const std::string& dossierInstall, const char* relatif) {
    return dossierInstall.empty() ? std::string(relatif) : dossierInstall + "/" + relatif;
}

}  // namespace

int32_t ChargeConsultation(const std::string& dossierInstall, GrapheConsultation& consultation, std::string& message) {
    consultation = GrapheConsultation{};
    message.clear();
    const std::string cheminListe = Chemin(dossierInstall, kFichierLXD8Complet);
    const std::string cheminNouveaux = Chemin(dossierInstall, kFichierGrapheNouveaux);
    GrapheConsultation c;

    // The word graph, unscrambled and checked (a damaged one would make the window walk outside
    // the buffer, so it is refused like a missing one).
    try {
        const graphe::CodeGraphe code = graphe::LitFichierGraphe(plateforme::ResoutChemin(cheminListe),
                                                                 brouillage::SchemaListe::Editions7et8, c.graphe);
        if (code != graphe::CodeGraphe::Ok) {
            message = "Une erreur est survenue lors du chargement du fichier " + cheminListe;
            if (code != graphe::CodeGraphe::FichierIntrouvable && code != graphe::CodeGraphe::ErreurLecture)
                message += std::string("\n") + graphe::MessageErreurGraphe(code);
            return kConsultationListeIllisible;
        }
    } catch (const std::bad_alloc&) {
        message = "Mémoire insuffisante pour la lecture du fichier " + cheminListe;
        return kConsultationMemoire;
    }

    // The second graph, stored plain: a missing file has no size to allocate, so it gets the
    // allocation message; a damaged one is refused like an unreadable one.
    graphe::CodeGraphe code = graphe::CodeGraphe::Ok;
    try {
        code = graphe::LitFichierGraphe(plateforme::ResoutChemin(cheminNouveaux), brouillage::SchemaListe::Aucun,
                                        c.nouveaux);
    } catch (const std::bad_alloc&) {
        code = graphe::CodeGraphe::FichierIntrouvable;
    }
    if (code == graphe::CodeGraphe::FichierIntrouvable) {
        message = "Mémoire insuffisante lors de l'allocation pour buffer_voc21.";
        return kConsultationNouveauxAbsents;
    }
    if (code != graphe::CodeGraphe::Ok) {
        message = "La lecture du fichier " + cheminNouveaux + " a échoué.";
        return kConsultationNouveauxIllisibles;
    }

    c.index = graphe::ConstruitIndexDeuxLettres(c.graphe.data(), c.graphe.size() / graphe::kTailleNoeud);
    consultation = std::move(c);
    return kConsultationOk;
}

void PasseConsultation(const GrapheConsultation& consultation) {
    graphe::PasseGraphe(consultation.graphe.data(), graphe::kListeComplete, consultation.index.Noeud.data(),
                        consultation.index.MotsAvant.data(), consultation.index.NumeroNoeud.data(), 1);
}

}  // namespace consultation
