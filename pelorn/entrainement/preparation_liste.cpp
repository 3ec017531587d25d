#include "pelorn/entrainement/preparation_liste.h"

namespace pelorn {

ResultatPreparation PrepareListe(const ContexteCycle& e, uint8_t sourceJouee, bool gestionAutoRates, bool compterSeulement) {
    BlocParametres& b = e.parametres.bloc;
    if (!compterSeulement) e.listes.FusionneListes(sourceJouee, gestionAutoRates);
    // A count only borrows the other list: the session's list is loaded again once counted, so
    // that the draws and the research go on with the words the session uses.
    const uint8_t baseSession = e.moteur.BaseChargee();
    struct RetourBase {
        MoteurMots& m;
        uint8_t base;
        bool actif;
        ~RetourBase() {
            if (actif && base != kAucuneBase) m.Charge(base);
        }
    } retour{e.moteur, baseSession, compterSeulement};
    const CodeChargement code = e.moteur.Charge(b.Octet(champ::Base));
    if (code != CodeChargement::Ok) {
        ResultatPreparation r;
        r.messages.push_back({e.moteur.Message(code), true});
        return r;
    }
    const CompteurAnagrammes compte = [&](std::string_view t) {
        return static_cast<int>(PrepareSolutions(e.moteur, t).solutions.size());
    };
    ResultatPreparation r = PrepareTirages(b, e.listes.dossier, e.listes.perso, compte, compterSeulement);
    if (!compterSeulement) {
        AppliquePreparation(r, b, e.listes.travail);
        e.listes.travailEpuise = false;
        if (r.listeRenouvelee && !r.pleine) e.listes.EcritTravail();
    }
    // Only a new list renews the session: a count leaves the session's words to its end, which
    // asks for the pseudo (a count that reset them would drop the score unrecorded).
    if (r.listeRenouvelee) {
        b.FixeEntier(champ::MotsSession, 0);
        b.FixeEntier(champ::SecondesSession, 0);
        e.score.ChargeRecords(e.cheminScores, b, e.tempsNiveau);
    }
    return r;
}

}  // namespace pelorn
