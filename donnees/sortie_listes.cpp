// The word graphs: "LXD8 Complet.dwl", "LXD8 Sans Conjugaison.dwl" and Razuvir.021.
#include <string>

#include "donnees/construction_graphe.h"
#include "donnees/ecriture.h"
#include "donnees/sorties.h"
#include "outils/brouillage.h"
#include "outils/graphe.h"

namespace donnees {

namespace {

// Writes the graph of `mots`, then reads the file back as the programs do and checks that it
// holds exactly these words.
bool EcritListe(const std::string& dossier, const char* nom, const std::vector<std::string_view>& mots,
                std::string& erreur) {
    std::vector<uint8_t> noeuds;
    if (!ConstruitGraphe(mots, noeuds, erreur)) return false;
    // Transforms the nodes in place, so from here noeuds is only good for writing; the checks
    // below work on relu, read with the same scheme.
    brouillage::XorListe(brouillage::SchemaListe::Editions7et8, noeuds.data(), noeuds.size(), 0);
    if (!EcritFichierSortie(dossier, nom, noeuds, erreur)) return false;
    const std::string chemin = dossier + "/" + nom;
    std::vector<uint8_t> relu;
    graphe::CodeGraphe code = graphe::LitFichierGraphe(chemin, brouillage::SchemaListe::Editions7et8, relu);
    if (code != graphe::CodeGraphe::Ok) {
        erreur = chemin + " relu : " + graphe::MessageErreurGraphe(code);
        return false;
    }
    // The walk must yield the words in the very order of mots, because word n is compared with
    // mots[n]. An extra word at the end is caught by n >= mots.size(), and missing last words by
    // the count after the loop.
    graphe::ParcoursGraphe parcours(relu.data(), relu.size() / graphe::kTailleNoeud);
    size_t n = 0;
    while (parcours.MotSuivant()) {
        if (n >= mots.size() || mots[n] != parcours.Chemin()) {
            erreur = chemin + " relu : le mot n° " + std::to_string(n) + " diffère de la liste.";
            return false;
        }
        ++n;
    }
    if (n != mots.size()) {
        erreur = chemin + " relu : " + std::to_string(n) + " mots au lieu de " + std::to_string(mots.size()) + ".";
        return false;
    }
    // The walk proves the content; this looks up each word on its own through MotExistant, a
    // separate entry point into the same nodes.
    for (std::string_view m : mots) {
        if (!graphe::MotExistant(std::string(m).c_str(), relu.data(), relu.data())) {
            erreur = chemin + " relu : le mot " + std::string(m) + " est introuvable.";
            return false;
        }
    }
    return true;
}

}  // namespace

// The second list is not attempted when the first fails, so erreur describes the first failure.
bool EcritListesMots(const ContexteSortie& c, std::string& erreur) {
    return EcritListe(c.dossier, kFichierListeComplete, MotsComplets(c.lexique), erreur) &&
           EcritListe(c.dossier, kFichierListeSansConjugaison, MotsSansConjugaison(c.lexique), erreur);
}

// Writes the bytes of GrapheSansMot as they come, without the XorListe step or the reading back
// that EcritListe does.
bool EcritGrapheNouveaux(const ContexteSortie& c, std::string& erreur) {
    return EcritFichierSortie(c.dossier, kFichierGrapheNouveaux, GrapheSansMot(), erreur);
}

}  // namespace donnees
