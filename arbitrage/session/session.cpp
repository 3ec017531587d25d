#include "arbitrage/session/session.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "arbitrage/session/textes.h"
#include "arbitrage/coups/reordonne.h"
#include "arbitrage/joueurs/resultats_officiels.h"
#include "arbitrage/modele/benjamins.h"
#include "outils/definitions.h"
#include "outils/ruriva.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "plateforme/mutex.h"
#include "plateforme/registre.h"

namespace zozodurad::session {

namespace fs = std::filesystem;

namespace {

}  // namespace

MessageVerrou TexteVerrou(Verrou v) {
    switch (v) {
        case Verrou::MiseAJour:
            return {"Vesperon est actuellement en cours d'exécution.\r\nVeuillez d'abord fermer Vesperon avant de "
                    "pouvoir relancer l'arbitrage.",
                    "Mise à jour en cours"};
        case Verrou::Parametrage:
            return {"« Paramétrage » est actuellement en cours d'exécution.\r\nVeuillez d'abord fermer «Paramétrage» "
                    "avant de pouvoir relancer l'arbitrage.",
                    "Paramétrage en cours"};
        case Verrou::DejaLance:
            return {"Le module « Zozodurad » est déjà en cours d'exécution.\r\nVous ne pouvez lancer plusieurs "
                    "instances d'Zozodurad simultanément.",
                    "Zozodurad en cours"};
        case Verrou::Libre: break;
    }
    return {"", ""};
}

namespace {
class VerrouMutex : public VerrouProgramme {
public:
    explicit VerrouMutex(std::unique_ptr<plateforme::MutexNomme> m) : m_(std::move(m)) {}

private:
    std::unique_ptr<plateforme::MutexNomme> m_;
};
}  // namespace

Verrou PrendVerrous(std::unique_ptr<VerrouProgramme>& pris) {
    if (plateforme::MutexExiste("MAJKB7")) return Verrou::MiseAJour;
    if (plateforme::MutexExiste("PARAMETRAGEKB7")) return Verrou::Parametrage;
    bool deja = false;
    auto m = plateforme::MutexNomme::Cree("ARBITRAGEKB7", deja);
    if (!m && deja) return Verrou::DejaLance;
    // A lock that cannot be made (no run-time folder) does not stop the arbiter.
    pris = std::make_unique<VerrouMutex>(std::move(m));
    return Verrou::Libre;
}

DestinationClavier RegleDuClavier(const Partie& p, bool modeListe, bool feuilleActive) {
    if (p.coupCourant == 0 || modeListe || !feuilleActive) return DestinationClavier::Liste;
    return DestinationClavier::Feuille;
}

std::string DossierDuProgramme() {
    std::error_code e;
    const std::string courant = fs::current_path(e).string();
    if (plateforme::TrouveFichier(courant, "Razuvir")) return courant;
    const std::string install = plateforme::RepInstall();
    if (!install.empty() && fs::is_directory(install, e)) return install;
    return courant;
}

std::string AvisRegistre(const std::string& dossier) {
    if (plateforme::TrouveFichier(dossier, "Razuvir")) return {};
    return plateforme::RegistreIllisible();
}

// What the file side asks of the session: its messages go to the dialogue of the moment, the
// game it resets or loads is taken up by the bag, the board and the word list.
class SessionArbitrage::ServicesSession : public fichiers::ServicesFichiers {
public:
    explicit ServicesSession(SessionArbitrage& s) : s_(s) {}
    bool Question(std::string_view titre, std::string_view texte) override {
        return s_.dialogue_ != nullptr && s_.dialogue_->Question(titre, texte);
    }
    bool QuestionAvertissement(std::string_view titre, std::string_view texte) override {
        return s_.dialogue_ != nullptr && s_.dialogue_->QuestionAvertissement(titre, texte);
    }
    void Message(std::string_view titre, std::string_view texte, Icone icone) override {
        if (s_.dialogue_ != nullptr) s_.dialogue_->Message(titre.empty() ? "Zozodurad" : titre, texte, icone);
    }
    void ApresNouvellePartie(int drapeau) override {
        s_.listePrete_ = false;
        if (drapeau != 0) {
            // A file is read into the record next: the replay sets the bag. Nothing typed in the
            // previous game's cell stays in the editor (a game without a table in play never
            // moves the sheet's selection).
            if (s_.arbitrage) s_.arbitrage->VideSaisie();
            return;
        }
        // The tables kept or not, the new game starts without any points.
        if (s_.arbitrage) s_.arbitrage->VideArbitrage();
        // No solution of the previous game is listed or framed on the empty board.
        s_.moteur_->resultats.PourChaqueFait([](ResultatsCoup& r) { r.Efface(); });
        s_.sac_.PrepareSac(s_.params);
        s_.jeu_.VideGrille();
        s_.Signale(kChangeTout);
    }
    void ParametresLus() override {
        s_.contexte_.etoile = s_.params.Octet(parametres::champ::kEtoileNouveauxMots) != 0;
        s_.RecompteJoueursClub();
    }
    void ChargeDico() override {
        if (s_.listeEnAttente_) return;
        if (s_.dialogue_ != nullptr) s_.ChargeListe(*s_.dialogue_);
    }
    void RejouePartie() override {
        s_.RecompteJoueursClub();
        if (s_.listeEnAttente_) {
            // No list to search the moves with yet: the tiles alone go back on the board.
            ServicesMoteur* moteur = s_.jeu_.MoteurEnService();
            s_.jeu_.ChoisitMoteur(nullptr);
            s_.jeu_.RejouePartie();
            s_.jeu_.ChoisitMoteur(moteur);
        } else {
            s_.jeu_.RejouePartie();
        }
        s_.listePrete_ = false;
        if (s_.rejeuListe_) {
            // The same game, now with its solution lists.
            s_.Signale(kChangeCoup | kChangeListe);
            return;
        }
        // Another game, or the same one read again: the sheet on its saved table, at the move
        // before the current one, and nothing of what was shown before stays.
        s_.PrepareFeuille();
        s_.Signale(kChangeTout);
    }
    void AfficheTitre() override { s_.Signale(kChangeTitre | kChangeMenus); }
    std::optional<std::string> DemandeNomPartie(bool copie, const std::string& nomInitial) override {
        if (!s_.demandeNomPartie) return std::nullopt;
        return s_.demandeNomPartie(copie, nomInitial, int(s_.PartieEnCours().regles.type));
    }
    void EtatEnregistrement(bool enregistree) override {
        if (s_.apresSauvegarde) s_.apresSauvegarde(enregistree);
    }

private:
    SessionArbitrage& s_;
};

SessionArbitrage::SessionArbitrage(std::string dossier)
    : params(parametres::ParametresParDefaut()),
      partie(std::make_unique<Partie>()),
      moteur_(CreeMoteur()),
      sac_(*partie),
      dico_(dossier),
      jeu_(*partie, sac_, moteur_->grille),
      joueurs(dossier),
      servicesFichiers_(std::make_unique<ServicesSession>(*this)),
      fichiers_(std::make_unique<fichiers::FichiersPartie>(dossier, *partie, params, *servicesFichiers_)),
      reglages(fichiers_->reglages),
      dossier_(std::move(dossier)) {
    servicesMoteur_ = std::make_unique<ServicesMoteurJeu>(*moteur_, *partie, contexte_);
    reclamations_ = std::make_unique<ReclamationsSurMoteur>(*moteur_, *partie, [this] { return dico_.Graphe(); });
    jeu_.ChoisitServices(nullptr, servicesMoteur_.get(), this);
    sac_.ChoisitHorloge([] { return int64_t(std::time(nullptr)); });
    contexte_.optimiseTops = [this](Moteur& m, Partie& p) { classement_.OptimiseTops(m, p, contexteTops_); };
    chargeJoueurs = [this](ServicesDialogue& d) {
        const ResultatChargement r = joueurs.ChargeFichierJoueurs();
        if (!r.message.empty()) d.Message("Zozodurad", r.message, ServicesDialogue::Icone::Avertissement);
        if (r.ok) RecompteJoueursClub();
        return r.ok;
    };
    AppliqueParametres(*partie, params);
    jeu_.VideGrille();
}

SessionArbitrage::~SessionArbitrage() = default;

std::string SessionArbitrage::CodeFede() const { return reglages.codeFede.empty() ? std::string("FR") : reglages.codeFede; }

void SessionArbitrage::RecompteJoueursClub() {
    const std::string club = params.CodeClubCompte();
    if (club.empty() || joueurs.NbLicencies() == 0) return;
    params.FixeNbJoueursClub(joueurs.CompteJoueursClub(club, CodeFede()));
}

Arbitrage& SessionArbitrage::CreeArbitrage(ServicesArbitrage& services) {
    arbitrage.reset();
    if (!scoresMoteur_) scoresMoteur_ = std::make_unique<ScoresDuMoteur>(*moteur_);
    arbitrage = std::make_unique<Arbitrage>(*partie, params, *scoresMoteur_, services);
    // The game loaded at start: the sheet on its saved table and move.
    PrepareFeuille();
    return *arbitrage;
}

void SessionArbitrage::PrepareFeuille() {
    // Without a table in play there is no cell to go to (and the rules' preparation would stay
    // programmed until the next one).
    if (arbitrage && arbitrage->DerniereTableEnJeu() >= arbitrage->PremiereTableEnJeu()) arbitrage->PrepareFeuille();
}

void SessionArbitrage::Ecoute(Changements masque, std::function<void(Changements)> ecouteur) {
    ecouteurs_.emplace_back(masque, std::move(ecouteur));
}

void SessionArbitrage::Signale(Changements c) {
    // The displayed move again: no other move stays shown.
    if ((c & kChangeCoup) != 0) {
        coupMontre_ = -1;
        c &= ~Changements(kChangeVue);
    }
    // A copy: a listener may add or drop listeners (a window built or gone meanwhile).
    const auto ecouteurs = ecouteurs_;
    for (const auto& [masque, ecouteur] : ecouteurs)
        if ((masque & c) != 0) ecouteur(c);
}

void SessionArbitrage::MontreCoup(int n) {
    coupMontre_ = std::clamp(n, 0, kNbCoups - 1);
    Signale(kChangeVue);
}

int SessionArbitrage::CoupMontre() const { return coupMontre_ >= 0 ? coupMontre_ : partie->coupAffiche; }

void SessionArbitrage::MarqueModifiee() { fichiers_->partieModifiee = true; }

SessionArbitrage::PlaceSaisie SessionArbitrage::Place() const {
    const Arbitrage* a = Regles();
    if (a == nullptr) return {};
    return {a->tableCourante, partie->coupAffiche, a->PremiereTableVue(), a->PremiereLigneVue()};
}

void SessionArbitrage::RetablitPlace(const PlaceSaisie& place) {
    Arbitrage* a = Regles();
    if (a == nullptr || partie->nbTables <= 0) return;
    a->PlaceFeuille(place.premiereTable, place.premiereLigne);
    a->SelectionneCellule(place.table, place.coup);
    MarqueModifiee();
    Signale(kChangeCoup | kChangeTable | kChangeMenus);
}

namespace {

// The window's services of a modification, with the session's notices: the earlier move shown on
// the board before the cut, the game cut back (or left as it was) said before the window goes on.
class RelaisModif final : public fichiers::ServicesModif {
public:
    RelaisModif(SessionArbitrage& s, fichiers::ServicesModif& f) : s_(s), f_(f) {}
    void AvantModif(int coup) override {
        s_.MontreCoup(coup);
        f_.AvantModif(coup);
    }
    void RecompteAvertissements(int table) override { f_.RecompteAvertissements(table); }
    void ApresModif(fichiers::ModeModif m) override {
        s_.Signale(kChangeModif);
        f_.ApresModif(m);
    }
    void ModifAnnulee() override {
        s_.Signale(kChangeModif);
        f_.ModifAnnulee();
    }

private:
    // The game cut back to an earlier move: its moves, sheet, registered tables, title and menus.
    static constexpr Changements kChangeModif = kChangeCoup | kChangeCellules | kChangeTables | kChangeTitre | kChangeMenus;
    SessionArbitrage& s_;
    fichiers::ServicesModif& f_;
};

}  // namespace

void SessionArbitrage::ModifieCoupPrecedent(int k, fichiers::ModeModif mode, ServicesDialogue& dialogue,
                                            fichiers::ServicesModif& fenetre) {
    RelaisModif relais(*this, fenetre);
    fichiers::AppliqueModif(k, mode, *partie, moteur_->resultats, *fichiers_, dialogue, relais);
}

void SessionArbitrage::Relie() {
    contexte_.graphe = dico_.Graphe();
    contexte_.graphe2 = dico_.GrapheNouveaux();
    contexte_.etoile = params.Octet(parametres::champ::kEtoileNouveauxMots) != 0;
    contexteTops_.graphe = dico_.Graphe();
    jeu_.ChoisitGraphe(dico_.Graphe());
    if (dico_.Graphe() != nullptr) comptes_.Reinitialise(dico_.Graphe(), dico_.NbNoeuds());
}

std::string SessionArbitrage::GraphieAccentuee(const std::string& mot) {
    if (dico_.Graphe() == nullptr || !dico_.AFichierAccents()) return mot;
    const int32_t n = definitions::NumeroMot(mot.c_str(), comptes_, dico_.Index(), nullptr);
    uint8_t fiche[kTailleFicheAccents] = {};
    if (n < 0 || !dico_.LitAccents(uint32_t(n), fiche)) return mot;
    return AppliqueAccents(mot, fiche);
}

ResumePartie SessionArbitrage::ResumeDeLaPartie() {
    OptionsResume o;
    o.etoile = contexte_.etoile;
    o.graphie = [this](int coup) {
        const Solution& s = partie->coups[coup].solution;
        return GraphieAccentuee(std::string(s.mot, strnlen(s.mot, kTailleMotSolution)));
    };
    return AfficheResumePartie(*partie, o);
}

bool SessionArbitrage::Initialise(const std::string& ficReglages, ServicesDialogue& dialogue) {
    if (!dossier_.empty() && ::chdir(dossier_.c_str()) != 0) return false;
    if (!chargeJoueurs(dialogue)) return false;
    parametres::CreeDefautDans("");
    char exe[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) version_ = NumFiles(std::string(exe, size_t(n)));
    dialogue_ = &dialogue;
    fichiers::FichiersPartie& f = *fichiers_;
    f.fichierReglages = ficReglages;
    listeEnAttente_ = listeDifferee;
    // Settings, parameter file (one rebuild at most), then the game they name.
    f.LitFichierIni();
    if (partie->regles.type == TypePartie::Trap) {
        partie->regles.nbPartiesSerie = uint8_t(f.CompteParties());
        f.NomIdentifiantTsap();
    } else if (partie->regles.type == TypePartie::Simultane) {
        f.NomIdentifiantSimultane();
    }
    if (!GrapheCharge() && !listeEnAttente_) ChargeListe(dialogue);
    dialogue_ = nullptr;
    return GrapheCharge() || listeEnAttente_;
}

bool SessionArbitrage::ChargeListeEnAttente(ServicesDialogue& dialogue) {
    if (!listeEnAttente_) return GrapheCharge();
    listeEnAttente_ = false;
    ServicesDialogue* avant = dialogue_;
    dialogue_ = &dialogue;
    ChargeListe(dialogue);
    dialogue_ = avant;
    if (!GrapheCharge()) return false;
    // The game was replayed without its searches: again, with them.
    rejeuListe_ = true;
    servicesFichiers_->RejouePartie();
    rejeuListe_ = false;
    return true;
}

bool SessionArbitrage::ChargeListe(ServicesDialogue& dialogue) {
    const CodeChargement c = dico_.ChargeDico(*partie, Silencieux(), dialogue);
    Relie();
    return c == CodeChargement::Charge && GrapheCharge();
}

bool SessionArbitrage::Sauve(bool ditParLAppelant) {
    if (fichiers::NeNommeAucunFichier(fichiers_->cheminPartie)) return false;
    const bool ok = fichiers_->SauvePartie(ditParLAppelant);
    if (ok) journal.push_back(fichiers::NomSansDossier(fichiers_->cheminPartie));
    return ok;
}

void SessionArbitrage::SauvePartie() {
    EcritParametres();
    Sauve();
    EcritFichierIni();
}

bool SessionArbitrage::EcritParametres() {
    const bool ok = fichiers_->EcritParametresPartie();
    if (ok) journal.push_back(fichiers::NomSansDossier(fichiers_->cheminParametres));
    return ok;
}

bool SessionArbitrage::EcritFichierIni() {
    const bool ok = fichiers_->EcritFichierIni();
    if (ok) journal.push_back(fichiers::NomSansDossier(fichiers_->fichierReglages));
    return ok;
}

void SessionArbitrage::Ferme() {
    fichiers_->EntreEnFermeture();
    EcritFichierIni();
    EcritParametres();
    Sauve();
    fichiers_->PropageTrap();
    EcritFichierIni();
}

bool SessionArbitrage::AutoSave() { return fichiers_->partieModifiee && Sauve(); }

bool SessionArbitrage::SauveAvantFermeture() {
    if (fichiers::NeNommeAucunFichier(fichiers_->cheminPartie)) return true;
    // A game unchanged since a save that succeeded is in its file already: the close writes it
    // again in its turn, after the settings and the parameters.
    if (!fichiers_->partieModifiee && !fichiers_->PartieNonEnregistree()) return true;
    // A failure is told by the close's question (the choice of what to do), not before it.
    return Sauve(true);
}

bool SessionArbitrage::SauveAvantRemplacement() {
    if (fichiers::NeNommeAucunFichier(fichiers_->cheminPartie)) return true;
    return Sauve(true);
}

void SessionArbitrage::CoupJoue(int numeroCoup, bool finPartie) {
    // The sheet stands on the move just played: its points are typed next.
    partie->coupAffiche = static_cast<int8_t>(numeroCoup);
    listePrete_ = false;
    const int8_t tableAvant = partie->tableFeuille;
    if (apresCoup) apresCoup(numeroCoup, finPartie);
    // The play saved the game before the sheet went to the first table: saved again, so that a
    // program stopped before the next save starts again on the table whose points come next,
    // not on the last table of the move before.
    if (partie->tableFeuille != tableAvant && !moteur_->topDesTopsAffiche) Sauve();
}

std::optional<Refus> SessionArbitrage::RefusTirage(bool rechercheOuverte) const {
    using I = ServicesDialogue::Icone;
    if (partie->nbTables == 0)
        return Refus{"Veuillez saisir le nom de vos joueurs !\n\r               ( Ctrl + I )\n\r", I::Avertissement};
    if (sac_.Compteurs().lettres == 0 && partie->coupCourant == 0 && !partie->coups[0].joue)
        return Refus{"Veuillez Démarrez une nouvelle partie !\n\r               ( Ctrl + D )\n\r", I::Avertissement};
    if (partie->finPartie && !rechercheOuverte) return Refus{"La partie est TERMINÉE !", I::Information};
    return std::nullopt;
}

bool SessionArbitrage::TirageSansSac() {
    if (sac_.Compteurs().lettres != 0) return false;
    Coup& c = partie->coups[partie->coupCourant];
    if (partie->partieJeune) {
        // The youth redraw on an empty bag draws nothing: one search of the rack as it is, its
        // top tested and marked when above the level.
        TirageJeuneDuCoup(nullptr, nullptr);
        c.nbGardees = sac_.chevalet.nbGardees;
        return c.tire != 0;
    }
    std::memcpy(c.tirage, sac_.chevalet.lettres, sizeof c.tirage);
    c.tire = 1;
    c.nbGardees = sac_.chevalet.nbGardees;
    c.joue = 0;
    c.cherche = 0;
    return true;
}

Refus SessionArbitrage::AvisTirageSansSac() const {
    using I = ServicesDialogue::Icone;
    if (partie->finPartie) return Refus{"La partie est TERMINÉE !", I::Information};
    return Refus{"Le sac est vide : les lettres restantes sont le tirage du coup.\n\rChoix du mot ( F5 ).", I::Information};
}

bool SessionArbitrage::DebutTirage() {
    listePrete_ = false;
    // A move not drawn yet has no list: the game replayed at its load searched its kept letters
    // alone, which no screen shows once its rack is drawn (the list stays on the last move played
    // until F5 searches the rack).
    if (const int cc = partie->coupCourant; cc >= 0 && cc < kNbCoups && !partie->coups[cc].tire)
        moteur_->resultats[size_t(cc)].Efface();
    return sac_.NouveauTirage();
}

ResultatVerification SessionArbitrage::VerifieTirage(const std::string& saisie, ServicesDialogue& dialogue) {
    const ResultatVerification r = sac_.VerifieTirage(saisie.c_str(), false, dialogue);
    if (const int m = partie->coupCourant; r == ResultatVerification::Garde && m >= 0 && m < kNbCoups) {
        moteur_->resultats[size_t(m)].Efface();
        listePrete_ = false;
    }
    return r;
}

ResultatTirageJeune SessionArbitrage::TirageJeuneDuCoup(Jauge* attente, ServicesTirageJeune* fenetres) {
    if (!niveaux_) niveaux_ = std::make_unique<NiveauxVocabulaire>(NiveauxVocabulaire::DuDossierInstall(dossier_));
    ControleNiveau controle(*niveaux_, [this](const char* mot) {
        return definitions::NumeroMot(mot, comptes_, dico_.Index(), nullptr);
    });
    contexteTops_.motAuNiveau = [this, &controle](const char* mot) { return controle.Accepte(*partie, mot); };
    ContexteTirageJeune c;
    c.moteur = moteur_.get();
    c.sac = &sac_;
    c.recherche = contexte_;
    c.classement = &classement_;
    c.controle = &controle;
    c.attente = attente;
    c.fenetres = fenetres;
    c.partie = this;
    // The bag's clock: the youth redraws seeded like every draw of the game.
    c.horloge = sac_.HorlogeTirage();
    const ResultatTirageJeune r = TirageJeune(*partie, c);
    contexteTops_.motAuNiveau = nullptr;
    if (partie->coups[partie->coupCourant].cherche) PrepareChoix();
    return r;
}

bool SessionArbitrage::FinTirage() {
    const int m = partie->coupCourant;
    const Coup& c = partie->coups[m];
    if (!c.tire) return false;
    if (m == 0) servicesMoteur_->PrepareRechercheInitiale();
    // The record saved with the flag as the moves' points stand now.
    if (arbitrage != nullptr) arbitrage->MajSaisiesCompletes();
    Sauve();
    return (SaisiesCompletes(*partie) || m == 0) && !partie->finPartie && reglages.f5Automatique;
}

std::optional<Refus> SessionArbitrage::ChercheCoup() {
    using I = ServicesDialogue::Icone;
    const int m = partie->coupCourant;
    if (partie->finPartie) return Refus{"La partie est TERMINÉE !", I::Information};
    if (!partie->coups[m].tire) return Refus{"Faites d'abord le tirage des lettres ( F4 ) !", I::Avertissement};
    moteur_->filtreMot[0] = 0;
    if (moteur_->RechercheCoup(*partie, contexte_)) {
        PrepareChoix();
        return std::nullopt;
    }
    listePrete_ = false;
    if (sac_.Compteurs().lettres > 0) return Refus{"Pas de solution ! Faites un autre tirage", I::Avertissement};
    partie->finPartie = 1;
    return Refus{"La partie est TERMINÉE !", I::Information};
}

void SessionArbitrage::PrepareChoix() {
    OptionsChoix o;
    o.silencieux = Silencieux();
    // The accented spelling for the words of the top score, when the display option asks.
    const int32_t premier = moteur_->resultats[size_t(partie->coupCourant)].solutions[0].score;
    if (params.Octet(parametres::champ::kTopsAccentues) != 0)
        o.graphie = [this, premier](const Solution& s) {
            return s.score == premier ? GraphieAccentuee(std::string(s.mot, strnlen(s.mot, kTailleMotSolution)))
                                      : std::string();
        };
    choix_ = AfficheSolutions(*moteur_, *partie, &classement_, o);
    // The same walk as the list's: a slot without word leaves no line, except the underscore.
    lignesChoix_.clear();
    const int m = partie->coupCourant;
    const ResultatsCoup& r = moteur_->resultats[size_t(m)];
    const bool ordre = !moteur_->topDesTopsAffiche && moteur_->filtreMot[0] == 0;
    const int nb = std::min<int>(r.nbPlacements, kNbSolutionsCoup);
    for (int i = 0; i < nb; ++i) {
        const int slot = ordre ? std::clamp(classement_[i].index, 0, kNbSolutionsCoup - 1) : i;
        if (r.solutions[slot].mot[0] == 0) {
            if (i == kLigneSouligneeChoix) lignesChoix_.push_back(-1);
            continue;
        }
        lignesChoix_.push_back(i);
    }
    listePrete_ = true;
}

int SessionArbitrage::IndexSolutionDeLigne(int ligne) const {
    if (ligne < 0 || ligne >= int(lignesChoix_.size()) || lignesChoix_[size_t(ligne)] < 0) return -1;
    const int rec = lignesChoix_[size_t(ligne)];
    const bool ordre = !moteur_->topDesTopsAffiche && moteur_->filtreMot[0] == 0;
    return ordre ? std::clamp(classement_[rec].index, 0, kNbSolutionsCoup - 1) : rec;
}

const EvaluationTop* SessionArbitrage::EvaluationDeLigne(int ligne) const {
    if (moteur_->topDesTopsAffiche || moteur_->filtreMot[0] != 0) return nullptr;
    if (ligne < 0 || ligne >= int(lignesChoix_.size()) || lignesChoix_[size_t(ligne)] < 0) return nullptr;
    return &classement_[lignesChoix_[size_t(ligne)]];
}

const Solution* SessionArbitrage::SolutionDeLigne(int ligne) const {
    const int i = IndexSolutionDeLigne(ligne);
    if (i < 0) return nullptr;
    return &moteur_->resultats[size_t(partie->coupCourant)].solutions[i];
}

VerdictChoix SessionArbitrage::VerifieChoix(int ligne, std::string& texte) const {
    if (moteur_->topDesTopsAffiche || moteur_->filtreMot[0] != 0 || !listePrete_) return VerdictChoix::Rien;
    const Solution* s = SolutionDeLigne(ligne);
    if (s == nullptr || partie->coups[partie->coupCourant].joue) return VerdictChoix::Rien;
    const int top = moteur_->resultats[size_t(partie->coupCourant)].solutions[0].score;
    const int rec = lignesChoix_[size_t(ligne)];
    if (classement_.TopSignale() && classement_[rec].valeur < kValeurFinPartie && s->score == top) {
        texte = "Vous ne POUVEZ PAS choisir cette solution !\n\rLe règlement officiel du Quadrimo duplicate impose le "
                "top signalé.";
        return VerdictChoix::Refuser;
    }
    if (s->score < top) {
        texte = "Le coup sélectionné est inférieur au top !\n\r  (OK = Choisir malgré tout) ";
        return VerdictChoix::Confirmer;
    }
    return VerdictChoix::Jouer;
}

bool SessionArbitrage::JoueLigne(int ligne) {
    const Solution* s = SolutionDeLigne(ligne);
    if (s == nullptr) return false;
    const Solution copie = *s;
    return jeu_.JoueCoup(&copie, IndexSolutionDeLigne(ligne));
}

void SessionArbitrage::ChercheTopsZone(const Zone& z, bool avecReliquat) {
    const int m = partie->coupCourant;
    const Grille entiere = moteur_->grille;
    for (int l = 0; l < kTailleGrille; ++l)
        for (int c = 0; c < kTailleGrille; ++c)
            if (l < z.ligne1 || l > z.ligne2 || c < z.colonne1 || c > z.colonne2) moteur_->grille(l, c).MultMot = 0;
    partie->coups[m].cherche = 0;
    moteur_->avecReliquat = avecReliquat;
    moteur_->TopDesTops(*partie, contexte_);
    moteur_->grille = entiere;
    // The search kept the restricted board as the move's board: later searches on this move
    // (claims) must see the whole one.
    if (m >= 0 && m < kNbCoups) moteur_->historique[size_t(m)] = entiere;
    PrepareChoix();
}

void SessionArbitrage::ChercheTopsEntiere(bool avecReliquat) {
    partie->coups[partie->coupAffiche].cherche = 0;
    moteur_->avecReliquat = avecReliquat;
    moteur_->TopDesTops(*partie, contexte_);
    PrepareChoix();
}

ListeJouables SessionArbitrage::Benjamins(const Solution& top, ResultatsProlongement& resultats) {
    return BenjaminsJouables(*moteur_, *partie, top, resultats, dico_.Graphe());
}

ListeJouables SessionArbitrage::Prolongements(const Solution& top, ResultatsProlongement& resultats) {
    return ProlongementsJouables(*moteur_, *partie, top, resultats, dico_.Graphe());
}

ListeChoix SessionArbitrage::PossibilitesDuMot(const std::string& mot, const OptionsChoix& options) {
    return ::zozodurad::PossibilitesDuMot(*moteur_, *partie, mot, dico_.Graphe(), options);
}

std::vector<std::string> SessionArbitrage::MotsDuPlateau() { return MotsDeLaGrille(*moteur_, *partie, "", dico_.Graphe()); }

void SessionArbitrage::OublieFiltreMot() { moteur_->filtreMot[0] = 0; }

void SessionArbitrage::FinTopDesTops() { moteur_->RestaureApresTopDesTops(); }

void SessionArbitrage::RejetteTirageComplet(const std::string& saisie) {
    sac_.RejetteDepuis(saisie.c_str(), 0);
    partie->coups[partie->coupCourant].rejete = 1;
}

void SessionArbitrage::ClasseTables(Rangement r) { zozodurad::ClasseTables(*partie, r); }

void SessionArbitrage::FixeOfficiels(const std::vector<bool>& coches) { AppliqueCoches(*partie, coches); }

int SessionArbitrage::RecompteLitiges() {
    int litiges = 0;
    for (int t = 0; t < std::clamp(partie->nbTables, 0, kNbTables); ++t) litiges += partie->tables[t].litige != 0 ? 1 : 0;
    partie->nbLitiges = litiges;
    return litiges;
}

bool SessionArbitrage::SuiteDeSerie(bool nouvelleSerie, const std::function<std::vector<int>()>& ordre) {
    const bool suite = params.TypePartie() == 4 && !nouvelleSerie && partie->regles.numeroPartieSerie != 0;
    if (!suite) {
        partie->regles.numeroPartieSerie = partie->regles.nbPartiesSerie = 0;
    } else if (ordre) {
        ReordonneTables(*partie, ordre());
    }
    return suite;
}

AffichageCoup SessionArbitrage::AffichageDuCoup(int n, int ligneChoisie) const {
    AffichageCoup a;
    a.coupGrille = std::clamp(n, 0, kNbCoups - 1);
    // A move not searched yet lists nothing: the list stays on the move before.
    a.coupListe = NbPlacements(a.coupGrille) > 0 || a.coupGrille == 0 ? a.coupGrille : a.coupGrille - 1;
    const int choisi = partie->coups[size_t(a.coupListe)].indexChoisi;
    const LignesListe l = LignesListeSolutions(SolutionsDuCoup(a.coupListe), NbPlacements(a.coupListe), choisi);
    if (l.lignes.empty()) return a;
    // The arbiter's pick in the list, else the chosen solution's line; the first line framed when
    // neither is.
    const int nb = int(l.lignes.size());
    a.ligne = ligneChoisie >= 0 && ligneChoisie < nb ? ligneChoisie : l.selection;
    a.index = l.indexSolution[size_t(std::max(0, a.ligne))];
    a.choisie = a.index == choisi;
    a.clignote = true;
    return a;
}

int SessionArbitrage::NbPlacements(int coup) const {
    if (coup < 0 || coup >= kNbCoups) return 0;
    return moteur_->resultats[size_t(coup)].nbPlacements;
}

const ListeSolutions& SessionArbitrage::SolutionsDuCoup(int coup) const {
    return moteur_->resultats[size_t(std::clamp(coup, 0, kNbCoups - 1))].solutions;
}

std::string SessionArbitrage::NomPartie() const {
    // The name comes from the file's path, UTF-8 already on this system.
    std::string t = jeu_.TitrePartie();
    return plateforme::EstUtf8Valide(t) ? t : plateforme::VersUtf8(t);
}

// --- The game's parameters

void SessionArbitrage::EditeParametres(const std::function<void(parametres::ParametresPartie&)>& edition) {
    edition(params);
}

void SessionArbitrage::AppliqueTypeChoisi(bool changementStyle) {
    const int type = params.TypePartie();
    if (type >= 1 && type <= 6) fichiers_->ChoisitType(static_cast<TypePartie>(type));
    AppliqueTypePartie(params, *partie);
    if (changementStyle) {
        partie->regles.partieJoker = params.PartieJoker();
        MarqueModifiee();
    }
    Signale(kChangeTitre | kChangeMenus);
}

void SessionArbitrage::ChoisitFeuilleNegative(bool negatif) { params.FixeFeuilleNegative(negatif ? 1 : 0); }

void SessionArbitrage::ChoisitSilence(bool silencieux) {
    params.FixeOctet(parametres::champ::kOrdinateurSilencieux, silencieux ? 1 : 0);
    EcritFichierIni();
    EcritParametres();
}

void SessionArbitrage::GardeReglagesChrono(const ReglagesChrono& r) {
    r.Ecrit(params);
    EcritParametres();
}

void SessionArbitrage::ChoisitTitreSaisi(bool saisi) { params.FixeTitreSaisi(saisi ? 1 : 0); }

// --- The program's settings

namespace {
// The frame of window `c` in the settings (const or not).
template <class R>
auto& CadreDans(R& r, SessionArbitrage::Cadre c) {
    using Cadre = SessionArbitrage::Cadre;
    switch (c) {
        case Cadre::Principale: return r.principale;
        case Cadre::Chrono: return r.chrono;
        case Cadre::Choix: return r.choix;
        case Cadre::Partie: return r.partie;
        case Cadre::Prolongement: return r.prolongement;
        case Cadre::Aide: return r.aide;
        case Cadre::SeptPlusUn: return r.septPlusUn;
        case Cadre::Sac: return r.sac;
        case Cadre::F2: return r.f2;
        case Cadre::F12: return r.f12;
    }
    return r.principale;
}
}  // namespace

const RectangleSauve& SessionArbitrage::CadreGarde(Cadre c) const { return CadreDans(reglages, c); }

void SessionArbitrage::GardeCadre(Cadre c, const RectangleSauve& r) { CadreDans(reglages, c) = r; }

void SessionArbitrage::GardeFenetrePrincipale(bool maximisee, const RectangleSauve& cadre) {
    reglages.principaleMaximisee = maximisee;
    if (!maximisee) reglages.principale = cadre;
}

void SessionArbitrage::ChoisitF5Automatique(bool automatique) {
    reglages.f5Automatique = automatique;
    if (arbitrage) arbitrage->f5Automatique = automatique;
    EcritFichierIni();
}

void SessionArbitrage::ChoisitFermetureRecherche(bool automatique) { reglages.f2Fermeture = automatique; }

void SessionArbitrage::ChoisitCodeFede(const std::string& code) {
    reglages.codeFede = code;
    fichiers_->EcritFichierIni();
}

}  // namespace zozodurad::session
