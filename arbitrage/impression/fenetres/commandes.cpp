/*
 * Links the print commands to what they open. Some run a modal dialog that is given the shared
 * context; the others call LancePrint with a title, a content description and a function that
 * draws on the page it receives. Those functions capture by reference, so the context and the data
 * passed in must stay alive until they have run.
 */
#include "arbitrage/impression/fenetres/commandes.h"

#include "arbitrage/impression/fenetres/page_qt.h"
#include "arbitrage/impression/fenetres/parametres_impression.h"
#include "arbitrage/impression/fenetres/impression_classement.h"
#include "arbitrage/impression/fenetres/impression_feuille.h"
#include "arbitrage/impression/fenetres/impression_partie.h"

namespace impression {

void PrintSetupClick(QWidget* parent, ContexteImpression& ctx) {
    FixeDateEtVersion(ctx);
    // The state is shared by all the commands, so the kind left by an earlier printout is cleared
    // before the set-up opens.
    ctx.etat.genre = Genre::Aucun;
    DocumentImprime doc("Kalimbor");
    TConf::PrintSetupClick(parent, doc.PageDocument(), ctx.p, {}, ctx.etat);
}

void PrintArbClick(QWidget* parent, ContexteImpression& ctx) {
    TImprF d(parent, ctx, false);
    d.exec();
}

void PrintLitigeClick(QWidget* parent, ContexteImpression& ctx) {
    TImprF d(parent, ctx, true);
    d.exec();
}

void PrintPartieClick(QWidget* parent, ContexteImpression& ctx) {
    TImprP d(parent, ctx);
    d.exec();
}

void PrintCoupClick(QWidget* parent, ContexteImpression& ctx, const TopsCoup& tops) {
    LancePrint(parent, ctx, Genre::Tops, TitreTops(tops), {}, [&](Page& page) {
        // No content is described to LancePrint here, so the metrics are measured on the page
        // itself, for a body of 8. They go into a copy, which leaves those of the shared state as
        // they were.
        EtatImpression e = ctx.etat;
        e.m = MesureMetriques(page, 8);
        ImprimeTops(page, tops, e);
    });
}

void PrintInscItemClick(QWidget* parent, ContexteImpression& ctx) {
    LancePrint(parent, ctx, Genre::Inscriptions, "Inscriptions", ContenuInscriptions(ctx.partie),
               [&](Page& page) { ImprimeInscriptions(page, ctx.partie, ctx.etat, ctx.jeu); });
}

void ImprimeListeJoueurs(QWidget* parent, ContexteImpression& ctx, const std::vector<LigneJoueur>& lignes, int genre,
                         const std::string& codeClub) {
    LancePrint(parent, ctx, Genre::ListeJoueurs, "Joueurs inscrits au club : " + codeClub, ContenuListeJoueurs(lignes, genre),
               [&](Page& page) { impression::ImprimeListeJoueurs(page, lignes, genre, codeClub, ctx.etat, ctx.jeu); });
}

void ImprimeClassementActuel(QWidget* parent, ContexteImpression& ctx, const ClassementActuel& c) {
    LancePrint(parent, ctx, Genre::ClassementActuel, TitreClassementActuel(ctx.partie, c), {}, [&](Page& page) {
        EtatImpression e = ctx.etat;
        e.m = MesureMetriques(page, 8);
        impression::ImprimeClassementActuel(page, ctx.partie, c, e);
    });
}

void PrintClassClick(QWidget* parent, ContexteImpression& ctx) {
    TImprC d(parent, ctx, false);
    d.exec();
}

void ClassementCumulClick(QWidget* parent, ContexteImpression& ctx) {
    TImprC d(parent, ctx, true);
    d.exec();
}

std::vector<int> OrdreClassementCumul(ContexteImpression& ctx) {
    // The ranking must come first, because PrepareClassement orders tables already ranked. That
    // call also stores the corrected sort keys in ctx.p, so asking for the order can change the
    // settings.
    ClasseTables(ctx, zozodurad::Rangement::ImprimeCumul);
    return PrepareClassement(ctx.partie, ctx.p, true, ctx.premiereTable).sortie;
}

}  // namespace impression
