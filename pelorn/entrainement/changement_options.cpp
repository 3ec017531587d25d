#include "pelorn/entrainement/changement_options.h"

#include "pelorn/entrainement/preparation_liste.h"

namespace pelorn {

namespace {
// The options a change covers: those of the options panel that choose the draws (the word list and
// the source, the composition and the selection, bytes 0 to 36, and the two lengths). "Annuler"
// puts back these alone: the counters of the session and of the list, and the settings tab's
// options changed while the confirmation window was open (a level, the order of the draws, the
// help...), stand as they are, as that tab and the score box show them.
bool OptionDuChangement(size_t octet) {
    return octet <= champ::Selection || octet == champ::LongueurMin || octet == champ::LongueurMax;
}
}  // namespace

void MontreOptionsChangees(CycleTirage& cycle, ScoreSession& score, const BlocParametres& b) {
    cycle.OptionsChangees();
    score.OptionsChangees(b);
}

void ChangeNiveau(CycleTirage& cycle, const ContexteCycle& c, int niveau, bool ecrire) {
    BlocParametres& b = c.parametres.bloc;
    if (niveau < 0 || niveau >= kNbNiveaux || niveau == b.Octet(champ::Niveau)) return;
    // The session ends at once: its record carries the old level.
    cycle.FinSession();
    b.FixeOctet(champ::Niveau, static_cast<uint8_t>(niveau));
    c.score.ChargeRecords(c.cheminScores, b, c.tempsNiveau);
    MontreOptionsChangees(cycle, c.score, b);
    if (ecrire) c.parametres.Ecrit();
}

void ChangeModeChrono(CycleTirage& cycle, const ContexteCycle& c, bool ecrire) {
    cycle.FinSession();
    c.score.ChargeRecords(c.cheminScores, c.parametres.bloc, c.tempsNiveau);
    MontreOptionsChangees(cycle, c.score, c.parametres.bloc);
    if (ecrire) c.parametres.Ecrit();
}

void ChangementOptions::Modifie(CycleTirage& cycle, const ContexteCycle& c, bool gestionAutoRates,
                                const Ecritures& ecritures, const std::function<void(BlocParametres&)>& change) {
    if (!ouvert_) {
        ouvert_ = true;
        // The block still holds the options played: the session ends on them, the draw in course
        // without its information (the options stay in view for the change).
        cycle.FinSession(true);
        c.score.SessionEnAttente();
        MontreOptionsChangees(cycle, c.score, c.parametres.bloc);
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
    for (size_t octet = 0; octet < b.octets.size(); ++octet)
        if (OptionDuChangement(octet)) b.octets[octet] = avant_.octets[octet];
}

}  // namespace pelorn
