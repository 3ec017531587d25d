/*
 * Runs the choice of a game's type and style: it holds what the window shows in e_ and turns the
 * answer into settings. Ouverture fills e_ from the settings, ChoisitType and the click handlers
 * rearrange it, and an identifier must pass BValidentifiantClick before a simultaneous game or a
 * new TSAP can be confirmed. BFTypeClick records the answer in e_.mode, FermetureAutorisee reads
 * that mode to let the window close or not, and Fermeture writes the choice to p_ and partie_.
 * BParamClick changes the settings before that, and so can forbid leaving without a confirmation.
 */
#include "arbitrage/fichiers/dialogue_type_partie.h"

namespace zozodurad::typepartie {

namespace {
constexpr const char* kVersNonStandard =
    "Le passage de «Standard» à «NON Standard»\n\roblige à redémarrer une nouvelle partie\n\rLe bouton «Abandon» sera désactivé !";
constexpr const char* kVersStandard =
    "Le passage de «NON Standard» à «Standard»\n\roblige à redémarrer une nouvelle partie\n\rLe bouton «Abandon» sera désactivé !";
constexpr const char* kChoisirFichierSpecial =
    "Pour jouer une partie spéciale, vous devez d'abord \n\rchoisir le fichier de paramètres à utiliser.";
constexpr const char* kStandardPourSpeciale =
    "Vous avez choisi un fichier Standard pour une partie Spéciale\n\rVous ferez donc une partie Originale !.";

uint8_t CodeDuType(Choix c) { return uint8_t(TypeDuChoix(c)); }
}  // namespace

DialogueTypePartie::DialogueTypePartie(Partie& partie, parametres::ParametresPartie& p, std::string& identifiant,
                                       ServicesTypePartie& services)
    : partie_(partie), p_(p), identifiant_(identifiant), services_(services) {}

void DialogueTypePartie::Ouverture(int mode) {
    e_.mode = mode;
    // Kept apart because e_.mode is overwritten by the answer, while reopening and closing still
    // need the mode asked for at the start.
    modeOuverture_ = mode;
    e_.styleSpeActif = services_.FichierNonStandardPresent();
    if (mode == kModeStyle) {
        e_.groupType = e_.groupPaires = e_.groupTable = e_.groupIdentifiant = e_.groupTrap = false;
        e_.groupStyle = true;
    } else {
        e_.groupType = true;
        e_.paires = p_.PartieEnPaires() != 0;
        e_.memesTables = false;
        e_.memes = false;
        switch (TypePartie(p_.TypePartie())) {
        // A simultaneous game opens on the club layout; its own layout would clear the identifier.
        case TypePartie::Simultane:
        case TypePartie::Club: ChoisitType(Choix::Club); break;
        case TypePartie::Pap: ChoisitType(Choix::Pap); break;
        case TypePartie::Trap:
            // TRAP and TSAP share one stored type; only an identifier of full length tells a TSAP.
            ChoisitType(identifiant_.size() == size_t(kLongueurIdentifiant) ? Choix::Tsap : Choix::Trap);
            break;
        case TypePartie::Homologue: ChoisitType(Choix::Homologue); break;
        case TypePartie::Interclubs: ChoisitType(Choix::Interclubs); break;
        default: ChoisitType(Choix::Club); break;
        }
        // Until something is validated the window counts as abandoned, and Fermeture then writes
        // nothing.
        e_.mode = kModeAbandon;
    }
    // Read after the layout, since some layouts put the style at 0; a value above 3 falls back to
    // 0. Pied can then force 3, so the line that enables the styles must follow it.
    e_.style = p_.StylePartie() <= 3 ? p_.StylePartie() : 0;
    Pied();
    e_.stylesActifs = e_.style != 3;
    e_.abandonActif = !e_.abandonInterdit;
    e_.jeune = partie_.partieJeune != 0;
}

void DialogueTypePartie::Pied() {
    e_.pied = "Fichier paramètres actuel : " + services_.NomFichierParametres();
    if (p_.Standard() == 1) {
        e_.pied += " - Paramètres Standards";
        e_.piedRouge = false;
    } else {
        e_.pied += " - Paramètres NON STANDARDS";
        e_.piedRouge = true;
        // Settings that are not standard leave style 3 as the one choice; Ouverture disables the
        // styles on seeing it.
        e_.style = 3;
    }
}

void DialogueTypePartie::ChoisitType(Choix c) {
    e_.type = c;
    e_.origineLibelle = true;
    switch (c) {
    case Choix::Club:
    case Choix::Pap:
    case Choix::Homologue: DispositionClub(); break;
    case Choix::Interclubs: DispositionInterclubs(); break;
    case Choix::Trap: DispositionTrap(); break;
    case Choix::Simultane: DispositionSimultane(); break;
    case Choix::Tsap: DispositionTsap(false); break;
    }
}

void DialogueTypePartie::VisibiliteTables() {
    // Keeping the same tables is offered only when neither the type nor the pairs setting changes.
    // With a club game in pairs (1), choosing individual play gives 0 and hides the group.
    e_.groupTable = CodeDuType(e_.type) == p_.TypePartie() && uint8_t(e_.paires) == p_.PartieEnPaires();
}

void DialogueTypePartie::DispositionClub() {
    e_.groupTrap = e_.groupIdentifiant = e_.textCodeVisible = false;
    e_.groupStyle = e_.groupNiveau = true;
    e_.ouiActif = true;
    e_.abandonActif = !e_.abandonInterdit;
    VisibiliteTables();
    e_.groupPaires = true;
}

void DialogueTypePartie::DispositionInterclubs() {
    e_.groupTrap = e_.groupPaires = e_.groupTable = e_.groupIdentifiant = e_.textCodeVisible = false;
    e_.style = 0;
    e_.groupStyle = true;
    e_.ouiActif = true;
}

void DialogueTypePartie::DispositionTrap() {
    e_.titreTrap = "TRAP";
    e_.libelleNouveau = "Démarrer un nouveau TRAP";
    e_.libelleSuivante = "Partie suivante du TRAP";
    e_.groupTable = e_.groupIdentifiant = e_.textCodeVisible = false;
    e_.groupStyle = e_.groupNiveau = true;
    e_.ouiActif = true;
    const int nb = partie_.regles.nbPartiesSerie;
    // When the series can go on, its next game is preselected and the pairs choice hidden:
    // PairesChoisies then keeps the setting in force.
    if (SuiteTrapPossible(nb, partie_.regles.numeroPartieSerie, partie_.EstNomIdentifiant())) {
        e_.libelleSuivante = LibelleSuivante(services_.CompteFichiersTrap());
        e_.suivanteActive = true;
        e_.suivante = true;
        e_.groupPaires = false;
    } else {
        e_.suivanteActive = false;
        e_.suivante = false;
        if (nb == 0 || nb == kNbPartiesSerie) e_.groupPaires = true;
    }
    e_.groupTrap = true;
}

void DialogueTypePartie::DispositionSimultane() {
    e_.groupIdentifiant = true;
    e_.titreIdentifiant = "Simultané Permanent ou Fédéral";
    e_.identifiantLarge = true;
    e_.libelleIdentifiant = "Tapez l'identifiant de la partie :";
    e_.stylesSimultanesVisibles = true;
    e_.styleSimultane = kAucunStyle;
    e_.saisie.clear();
    // The running identifier is dropped as soon as this type is picked; BValidentifiantClick has
    // to set a new one.
    identifiant_.clear();
    e_.textCodeVisible = false;
    e_.groupStyle = e_.groupTrap = e_.groupTable = e_.groupPaires = e_.groupNiveau = false;
    e_.style = 0;
    e_.paires = false;
    e_.abandonActif = e_.paramActif = e_.ouiActif = false;
}

void DialogueTypePartie::DispositionTsap(bool parNouveau) {
    e_.groupTable = e_.groupStyle = e_.groupPaires = e_.groupNiveau = e_.groupIdentifiant = e_.textCodeVisible = false;
    e_.style = 0;
    e_.paires = false;
    e_.saisie.clear();
    e_.paramActif = e_.ouiActif = false;
    e_.groupTrap = true;
    if (!parNouveau) {
        // Exactly one file counted means the next game can be confirmed directly, with no
        // identifier typed; otherwise the entry box is opened. From the New button this choice is
        // skipped, ClicNouveau having settled it.
        if (services_.CompteFichiersTrap() == 1) {
            e_.suivanteActive = e_.suivante = true;
            e_.ouiActif = true;
        } else {
            e_.suivanteActive = e_.suivante = false;
            e_.groupPaires = false;
            e_.groupIdentifiant = true;
        }
    }
    e_.titreTrap = "TSAP";
    e_.libelleNouveau = "Démarrer un nouveau TSAP";
    e_.libelleSuivante = "Partie suivante du TSAP";
    e_.titreIdentifiant = "Tournoi Simultané Attributif de Points";
    e_.identifiantLarge = false;
    e_.libelleIdentifiant = "Tapez l'identifiant du TSAP :";
    e_.styleSimultane = kNormale;
    e_.stylesSimultanesVisibles = false;
}

void DialogueTypePartie::ClicSuivante() {
    e_.suivante = true;
    if (Tsap()) {
        e_.groupPaires = e_.groupStyle = e_.groupIdentifiant = false;
        e_.ouiActif = true;
    } else {
        e_.groupPaires = !e_.suivante;
    }
}

void DialogueTypePartie::ClicNouveau() {
    e_.suivante = false;
    if (Tsap()) {
        DispositionTsap(true);
        // Must follow the layout, which hides this group.
        e_.groupIdentifiant = true;
    } else {
        e_.groupPaires = true;
    }
}

void DialogueTypePartie::ClicNouveauxJoueurs() {
    e_.memes = false;
    e_.groupPaires = true;
}

void DialogueTypePartie::ClicMemesTables() { e_.memes = true; }

void DialogueTypePartie::ClicPaires(bool paires) {
    e_.paires = paires;
    if (uint8_t(paires) != p_.PartieEnPaires()) e_.memes = false;
    // Only these types may show the tables group; the other layouts keep it hidden.
    if (e_.type == Choix::Club || e_.type == Choix::Pap || e_.type == Choix::Homologue) VisibiliteTables();
}

void DialogueTypePartie::ClicStyleSimultane(int s) { e_.styleSimultane = s; }

void DialogueTypePartie::SaisitIdentifiant(const std::string& texte) {
    e_.saisie = texte.substr(0, size_t(kLongueurIdentifiant));
}

bool DialogueTypePartie::ValideActif() const {
    return typepartie::ValideActif(e_.saisie, e_.type == Choix::Simultane, e_.type == Choix::Tsap);
}

void DialogueTypePartie::BValidentifiantClick() {
    // Checking an identifier must not close the window; FermetureAutorisee refuses in this mode.
    e_.mode = kModeReste;
    const int code = VerifieIdentifiant(e_.saisie, e_.styleSimultane);
    if (code == -1) {
        e_.textCodeVisible = false;
        identifiant_.clear();
    }
    // Each return from here on leaves the entry box open and the confirm button as it was.
    if (const auto refus = MessageVerification(code)) {
        services_.Avertit(refus->titre, refus->texte);
        return;
    }
    identifiant_ = e_.saisie;
    const bool tsap = Tsap();
    if (const auto refus = RefusGenre(identifiant_, e_.type == Choix::Simultane, tsap)) {
        services_.Avertit(refus->titre, refus->texte);
        return;
    }
    const auto date = DateIdentifiant(identifiant_);
    if (!date) {
        identifiant_.clear();
        services_.Avertit(kTitreIdentifiantIncorrect, kDateInvalide);
        return;
    }
    // The date question is asked only for another day than today; a yes goes on to the question
    // about an existing save.
    if (!(*date == services_.Aujourdhui()) && !services_.Confirme(kTitreConfirmation, kQuestionDate)) return;
    if (services_.PartieExiste(NomSauvegardeIdentifiant(identifiant_, tsap)) &&
        !services_.Confirme(kTitreConfirmation, QuestionSauvegardeExistante(identifiant_, tsap)))
        return;
    // Accepted: the code replaces the entry box, and the game starts afresh, without the series'
    // next game or the former tables.
    e_.groupIdentifiant = false;
    e_.textCode = TexteCode(identifiant_, tsap);
    e_.textCodeVisible = true;
    e_.suivanteActive = false;
    e_.suivante = false;
    e_.memes = false;
    e_.memesTables = false;
    e_.ouiActif = e_.paramActif = true;
    e_.abandonActif = !e_.abandonInterdit;
}

void DialogueTypePartie::BAbandonIdentifiantClick() {
    e_.groupIdentifiant = false;
    e_.saisie.clear();
    e_.textCodeVisible = false;
    e_.ouiActif = e_.paramActif = true;
    e_.abandonActif = !e_.abandonInterdit;
    // Called last, so that the layout of the settings in force has the final word on the buttons;
    // a TSAP with no next game turns confirmation off again.
    Ouverture(modeOuverture_);
}

void DialogueTypePartie::BParamClick() {
    const auto chemin = services_.ChoisitFichierParametres(false);
    if (!chemin || *chemin == services_.CheminParametres()) return;
    // Read before the new file replaces it, to see whether the game crosses between standard and
    // not.
    const uint8_t avant = p_.Standard();
    services_.LitParametres(*chemin);
    if (p_.Standard() != avant) {
        // The crossing calls for a new game, so leaving is forbidden until BFTypeClick lifts the
        // ban.
        e_.abandonInterdit = true;
        e_.abandonActif = false;
        if (avant == 1) {
            services_.Avertit("", kVersNonStandard);
            p_.FixeStylePartie(3);
        } else {
            services_.Avertit("", kVersStandard);
            p_.FixeStylePartie(0);
        }
    }
    partie_.regles.style = StylePartie(p_.StylePartie());
    Ouverture(modeOuverture_);
}

void DialogueTypePartie::BFTypeClick() {
    if (modeOuverture_ == kModeStyle) {
        e_.mode = services_.ConfirmeChoix("Confirmation", ConfirmationStyle(e_.style)) ? kModeStyle : kModeReste;
    } else {
        switch (e_.type) {
        case Choix::Club:
        case Choix::Pap:
        case Choix::Trap:
        case Choix::Homologue:
        case Choix::Interclubs: {
            const auto question = ConfirmationNouvellePartie(e_.type, e_.style, PairesChoisies());
            e_.mode = !question || services_.ConfirmeChoix("Confirmation", *question) ? kModeNouvelle : kModeReste;
            break;
        }
        case Choix::Simultane:
            // Written now, since Fermeture does not set the style of a simultaneous game.
            EcritSimultane(p_, e_.styleSimultane);
            e_.mode = kModeNouvelle;
            break;
        case Choix::Tsap:
            EcritTsap(p_);
            e_.mode = kModeNouvelle;
            break;
        }
    }
    // Lifted whatever the answer, as FermetureAutorisee refuses to close while it holds; after a
    // no, kModeReste still keeps the window open.
    e_.abandonInterdit = false;
}

bool DialogueTypePartie::PairesChoisies() const {
    // The next game of a series keeps the pairs setting in force. The groupTrap test matters
    // because e_.suivante can stay true after a change to another type.
    if (e_.groupTrap && e_.suivante) return p_.PartieEnPaires() != 0;
    // A hidden group means individual play, whatever was ticked before.
    return e_.groupPaires && e_.paires;
}

bool DialogueTypePartie::FermetureAutorisee() {
    if (e_.mode != kModeAbandon) {
        const bool simultane = e_.type == Choix::Simultane || Tsap();
        partie_.partieJeune = simultane ? 0 : uint8_t(e_.jeune);
        // The youth level's "Valide" keeps the mode validated (a style change stays one).
        if (partie_.partieJeune && !services_.NiveauJeune()) e_.mode = kModeReste;
    }
    return e_.mode != kModeReste && !e_.abandonInterdit;
}

void DialogueTypePartie::Fermeture() {
    if (e_.mode == kModeAbandon) return;
    const bool simultane = e_.type == Choix::Simultane;
    const bool tsap = Tsap();
    const bool changementStyle = modeOuverture_ == kModeStyle;
    // A style change leaves the running game's identifier (a simultaneous game, a TSAP) alone.
    if (!simultane && !tsap && !changementStyle) identifiant_.clear();
    // The simultaneous layout puts e_.style at 0, which would replace what EcritSimultane wrote
    // from the style chosen there.
    if (!simultane) p_.FixeStylePartie(uint8_t(e_.style));
    if (changementStyle) {
        partie_.regles.style = StylePartie(e_.style);
        partie_.regles.partieJoker = p_.PartieJoker();
        // The running game's own type: the type group is not part of a style change.
        const int type = p_.TypePartie();
        if (type == int(TypePartie::Simultane) ||
            (type == int(TypePartie::Trap) && identifiant_.size() == size_t(kLongueurIdentifiant)))
            return;
    } else {
        p_.FixeTypePartie(CodeDuType(e_.type));
        if (e_.type != Choix::Simultane && e_.type != Choix::Interclubs) {
            p_.FixePartieEnPaires(uint8_t(PairesChoisies()));
            // A tick left in a hidden group does not count; the next TRAP game keeps its tables
            // anyway, unless e_.tabClass is set.
            e_.memesTables = e_.groupTable ? e_.memes : false;
            if (e_.type == Choix::Trap && e_.suivante && !e_.tabClass) e_.memesTables = true;
        }
        if (simultane || tsap) return;
    }
    if (p_.StylePartie() == 2) {
        services_.ReglesSpeciales();
    } else if (p_.StylePartie() == 3) {
        // Style 3 needs settings that are not standard, so a file is asked for first.
        if (p_.Standard() == 1) {
            services_.Avertit("", kChoisirFichierSpecial);
            std::optional<std::string> chemin;
            // While leaving is forbidden the question comes back until a file is chosen; otherwise
            // a refusal ends here.
            do chemin = services_.ChoisitFichierParametres(true);
            while (!chemin && e_.abandonInterdit);
            if (!chemin) return;
            // A style change keeps the running game's type whatever the file read holds.
            const uint8_t typeEnCours = p_.TypePartie();
            if (*chemin != services_.CheminParametres()) services_.LitParametres(*chemin);
            // Saved because Ouverture below picks the type again from the settings.
            const Choix type = e_.type;
            // A standard file cannot give style 3, so the game goes on with style 2.
            if (p_.Standard() == 1) {
                p_.FixeStylePartie(2);
                services_.Avertit("", kStandardPourSpeciale);
            } else {
                p_.FixeStylePartie(3);
            }
            p_.FixeTypePartie(changementStyle ? typeEnCours : CodeDuType(type));
            const uint8_t style = p_.StylePartie();
            if (changementStyle) {
                partie_.regles.style = StylePartie(style);
                Ouverture(kModeStyle);
            } else {
                Ouverture(kModeAbandon);
                ChoisitType(type);
                // Ouverture has set the mode to abandon; the validated mode must be put back for
                // whoever reads it afterwards.
                e_.mode = kModeNouvelle;
            }
            // Put back last: the reopening rewrites it, and the Interclubs layout sets it to 0.
            e_.style = style;
        }
        services_.ReglesSpeciales();
    }
}

}  // namespace zozodurad::typepartie
