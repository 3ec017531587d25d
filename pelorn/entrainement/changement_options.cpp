#include "pelorn/entrainement/changement_options.h"

#include "pelorn/entrainement/preparation_liste.h"

namespace pelorn {

namespace {
// The counters the session and the list keep in the block, which "Annuler" leaves as they stand.
constexpr size_t kCompteurs[] = {champ::NbPossibles, champ::NbCherches, champ::NbRestants, champ::MotsSession,
                                 champ::SecondesSession};
}  // namespace

void ChangementOptions::Modifie(CycleTirage& cycle, const ContexteCycle& c, bool gestionAutoRates,
                                const Ecritures& ecritures, const std::function<void(BlocParametres&)>& change) {
    if (!ouvert_) {
        ouvert_ = true;
        // The block still holds the options played: the session ends on them, the draw in course
        // without its information (the options stay in view for the change).
        cycle.FinSession(true);
        c.score.SessionEnAttente();
        const uint8_t source = c.parametres.bloc.Octet(champ::Source);
        if (ecritures.avantFusion) ecritures.avantFusion();
        c.listes.FusionneListes(source, gestionAutoRates);
        if (ecritures.apresFusion) ecritures.apresFusion();
        c.parametres.Ecrit();
        if (ecritures.reglages) ecritures.reglages();
        c.listes.EcritTravail();
        c.listes.favoris.Ecrit();
        avant_ = c.parametres.bloc;
    }
    if (change) change(c.parametres.bloc);
}

ResultatPreparation ChangementOptions::Compte(const ContexteCycle& c, bool gestionAutoRates) {
    return PrepareListe(c, c.parametres.bloc.Octet(champ::Source), gestionAutoRates, true);
}

ResultatPreparation ChangementOptions::Valide(const ContexteCycle& c, bool gestionAutoRates, const Ecritures& ecritures) {
    const uint8_t jouee = ouvert_ ? avant_.Octet(champ::Source) : c.parametres.bloc.Octet(champ::Source);
    ouvert_ = false;
    ResultatPreparation r = PrepareListe(c, jouee, gestionAutoRates, false);
    c.parametres.Ecrit();
    if (ecritures.reglages) ecritures.reglages();
    return r;
}

void ChangementOptions::Annule(BlocParametres& b) {
    if (!ouvert_) return;
    ouvert_ = false;
    BlocParametres remis = avant_;
    for (size_t p : kCompteurs) remis.FixeEntier(p, b.Entier(p));
    b = remis;
}

}  // namespace pelorn
