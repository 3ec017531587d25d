/*
 * Lends the library a graph of its own for the length of one window, then puts the previous one
 * back. Loading comes first, so a failure returns before the library's state has been touched.
 */
#include "outils/fenetres/consultation_lxd8.h"

#include <QString>

#include "outils/consultation_lxd8.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "outils/graphe.h"
#include "plateforme/qt/messages.h"

namespace fenetres {

bool ConsulteLeDictionnaire(const std::string& dossier, QWidget* parent) {
    consultation::GrapheConsultation c;
    std::string message;
    const int32_t code = consultation::ChargeConsultation(dossier, c, message);
    if (code != consultation::kConsultationOk) {
        const QString texte = QString::fromStdString(message);
        if (consultation::MessageAvecTitreErreur(code))
            plateforme::qt::BoiteMessage(parent, texte, QStringLiteral("Erreur"),
                                         plateforme::qt::IconeMessage::Avertissement);
        else
            plateforme::qt::AfficheMessage(parent, texte);
        return false;
    }
    // Must be read before PasseConsultation replaces the library's state; taken later, it would
    // describe c itself.
    const graphe::EtatGrapheRuriva avant = graphe::EtatGraphe();
    consultation::PasseConsultation(c);
    // Blocks until the dialog closes, which keeps c alive for as long as the window searches its
    // graph.
    ConsultLXD();
    // The buffers are freed on return; the library gets back what it had before.
    graphe::PasseGraphe(avant.graphe, avant.typeListe, avant.index.Noeud.data(), avant.index.MotsAvant.data(),
                        avant.index.NumeroNoeud.data(), avant.sansSon);
    return true;
}

}  // namespace fenetres
