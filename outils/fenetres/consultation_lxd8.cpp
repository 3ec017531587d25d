#include "outils/fenetres/consultation_lxd8.h"

#include <QString>

#include <fstream>
#include <new>
#include <vector>

#include "outils/fenetres/ruriva_fenetres.h"
#include "outils/graphe.h"
#include "outils/ruriva.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/messages.h"

namespace fenetres {

namespace {

using plateforme::qt::IconeMessage;

std::string Chemin(const std::string& dossier, const char* fichier) {
    const std::string relatif(fichier);
    return plateforme::ResoutChemin(dossier.empty() ? relatif : dossier + "/" + relatif);
}

QString Qs(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

bool ConsulteLeDictionnaire(const std::string& dossier, QWidget* parent) {
    // 1 to 3: the word graph, unscrambled and checked (a damaged file would make the window walk
    // outside the buffer, so it is refused like a missing one).
    const std::string cheminListe = Chemin(dossier, kFichierLXD8Complet);
    std::vector<uint8_t> graphe;
    graphe::CodeGraphe code = graphe::CodeGraphe::Ok;
    try {
        code = graphe::LitFichierGraphe(cheminListe, brouillage::SchemaListe::Editions7et8, graphe);
    } catch (const std::bad_alloc&) {
        plateforme::qt::AfficheMessage(parent, Qs("Mémoire insuffisante pour la lecture du fichier " + cheminListe));
        return false;
    }
    if (code != graphe::CodeGraphe::Ok) {
        plateforme::qt::AfficheMessage(parent, Qs("Une erreur est survenue lors du chargement du fichier " + cheminListe));
        return false;
    }

    // 4 and 5: the second graph, read whole.
    const std::string cheminNouveaux = Chemin(dossier, kFichierGrapheNouveaux);
    std::vector<uint8_t> nouveaux;
    {
        std::ifstream f(cheminNouveaux, std::ios::binary);
        std::streamoff taille = -1;
        if (f) {
            f.seekg(0, std::ios::end);
            taille = f.tellg();
            f.seekg(0, std::ios::beg);
        }
        try {
            if (taille < 0) throw std::bad_alloc();
            nouveaux.resize(static_cast<size_t>(taille));
        } catch (const std::bad_alloc&) {
            plateforme::qt::BoiteMessage(parent, QStringLiteral("Mémoire insuffisante lors de l'allocation pour buffer_voc21."),
                                         QStringLiteral("Erreur"), IconeMessage::Avertissement);
            return false;
        }
        if (!nouveaux.empty() && !f.read(reinterpret_cast<char*>(nouveaux.data()), taille)) {
            plateforme::qt::BoiteMessage(parent, Qs("La lecture du fichier " + cheminNouveaux + " a échoué."),
                                         QStringLiteral("Erreur"), IconeMessage::Avertissement);
            return false;
        }
    }

    // 6 and 7: the index, the hand-over, the window.
    const graphe::IndexDeuxLettres index =
        graphe::ConstruitIndexDeuxLettres(graphe.data(), graphe.size() / graphe::kTailleNoeud);
    const graphe::EtatGrapheRuriva avant = graphe::EtatGraphe();
    PasseVariable(graphe.data(), graphe::kListeComplete, index.Noeud.data(), index.MotsAvant.data(),
                  index.NumeroNoeud.data(), 1);
    ConsultLXD();
    // 8: the buffers are freed on return; the library gets back what it had before.
    graphe::PasseGraphe(avant.graphe, avant.typeListe, avant.index.Noeud.data(), avant.index.MotsAvant.data(),
                        avant.index.NumeroNoeud.data(), avant.sansSon);
    return true;
}

}  // namespace fenetres
