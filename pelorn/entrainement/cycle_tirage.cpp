#include "pelorn/entrainement/cycle_tirage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "plateforme/fichiers.h"


namespace pelorn {

namespace {
std::string Minutes(int s) {
    char t[16];
    if (s < 60) std::snprintf(t, sizeof t, "00:%02d", s);
    else std::snprintf(t, sizeof t, "%02d:%02d", s / 60, s % 60);
    return t;
}
}  // namespace

bool PresenteDeuxAnagrammes(SolutionsTirage& s, std::string& tirage, int hasard) {
    auto& sols = s.solutions;
    if (sols.size() != 2) return false;
    // A word new in the edition is always the one to find.
    const int choix = sols[0].nouveau ? 0 : sols[1].nouveau ? 1 : hasard % 2;
    if (choix == 1) {
        tirage = sols[0].mot;
        sols[0] = sols[1];
    } else {
        tirage = sols[1].mot;
    }
    sols.resize(1);
    return true;
}

void CycleTirage::Joue(Son s) {
    if (!c_.parametres.bloc.Octet(champ::Silence)) sons_.push_back(s);
}

bool CycleTirage::NouveauTirage() {
    ListeTirages& travail = c_.listes.travail;
    if (travail.empty() || enCours_) return false;
    BlocParametres& b = Bloc();
    const int32_t restants = b.Entier(champ::NbRestants);
    size_t index = 0;
    if (!b.Octet(champ::OrdreSequentiel) && restants > 0) {
        index = std::uniform_int_distribution<size_t>(0, static_cast<size_t>(restants) - 1)(alea_);
    }
    if (index >= travail.size()) index = 0;
    // The words of the draw are always those of the session's list, whatever was counted since.
    if (c_.moteur.BaseChargee() != b.Octet(champ::Base)) c_.moteur.Charge(b.Octet(champ::Base));
    // The line taken and the block's counters before it, for the record that keeps it on disk.
    TirageEnJeu enJeu;
    enJeu.ligne = travail[index];
    enJeu.place = index;
    enJeu.cherches = b.Entier(champ::NbCherches);
    enJeu.restants = restants;
    enJeu.mots = b.Entier(champ::MotsSession);
    enJeu.secondes = b.Entier(champ::SecondesSession);
    tirage_ = travail[index];
    // Where the list on disk holds it until the list written after its end.
    termine_ = {false, travail[index], index, travail.size()};
    b.FixeEntier(champ::NbCherches, b.Entier(champ::NbCherches) + 1);
    b.FixeEntier(champ::NbRestants, restants - 1);
    solutions_ = PrepareSolutions(c_.moteur, tirage_);
    MarqueNouveautes(c_.moteur, solutions_, b.Octet(champ::InfoNouveautes));
    definitions::ProblemeDefinitions marques;
    MarqueInvariables(c_.moteur, solutions_, b.Octet(champ::InfoInvariables), &marques);
    if (const std::string message = MessageMarquesInvariables(marques); !message.empty())
        c_.signaleFichier(message, definitions::CleProbleme(marques));
    if (!b.Octet(champ::OrdreAlpha)) PresenteDeuxAnagrammes(solutions_, tirage_, static_cast<int>(alea_() % 2));
    nbTrouvees_ = 0;
    favoriFait_ = false;
    for (auto& p : places_) p.clear();
    travail.erase(travail.begin() + static_cast<std::ptrdiff_t>(index));
    // Its last draw taken, the list is written empty: a start that follows has none left.
    if (travail.empty()) c_.listes.travailEpuise = true;
    LanceChrono();
    ++numeroTirage_;
    if (++compteurSauvegarde_ > 10 || b.Entier(champ::NbRestants) < 100) {
        compteurSauvegarde_ = 0;
        ++ecrituresTravail_;
        // The block written counts the draw taken; until it ends, the list written keeps it to
        // search, and its record (written first) tells a start that follows a stop to count it
        // not (ReprendTirageEnJeu). A draw already ended is written as the run has it.
        c_.differe([this, enJeu = std::move(enJeu), numero = numeroTirage_] {
            if (enCours_ && numero == numeroTirage_) c_.listes.EcritTirageEnJeu(enJeu);
            c_.listes.EcritTravail();
            c_.parametres.Ecrit();
        });
    }
    return true;
}

void CycleTirage::LanceChrono() {
    const int niveau = Bloc().Octet(champ::Niveau);
    chronoAlloue_ = c_.tempsNiveau[niveau < kNbNiveaux ? niveau : 0];
    chronoRouge_ = chronoAlloue_ <= 5;
    texteChrono_ = Minutes(std::max(chronoAlloue_, 0));
    chronoEcoule_ = 1;
    c_.score.DebutTirage(Bloc());
    VideReponse();
    chronoActif_ = true;
    enCours_ = true;
}

void CycleTirage::TicChrono() {
    if (!chronoActif_) return;
    const int restant = chronoAlloue_ - chronoEcoule_;
    ++chronoEcoule_;
    if (Bloc().Octet(champ::SansChrono)) {
        texteChrono_ = Minutes(chronoEcoule_);
        return;
    }
    chronoRouge_ = restant <= 5;
    // A level time of 0 or less still times out.
    if (restant <= 0) {
        Joue(Son::Perdu);
        texteChrono_ = "00:00";
        FinTirage(false);
        return;
    }
    if (restant <= 5) Joue(Son::TicTac);
    texteChrono_ = Minutes(restant);
}

void CycleTirage::VideReponse() {
    reponse_.clear();
    curseur_ = 0;
    tuileLibre_.fill(false);
    for (size_t i = 0; i < tirage_.size() && i < tuileLibre_.size(); ++i) tuileLibre_[i] = true;
}

void CycleTirage::Touche(char touche, size_t curseur) {
    if (!enCours_) return;
    if (verrou_) {
        Joue(Son::Attention);
        return;
    }
    curseur = std::min(curseur, reponse_.size());
    if (touche >= 'a' && touche <= 'z') touche = static_cast<char>(touche - 'a' + 'A');
    const int longueur = static_cast<int>(tirage_.size());
    if (touche >= '1' && touche <= '9') {
        if (!Bloc().Octet(champ::AideJeu)) return;
        if (longueur >= 10 && touche == '1') demandeNumeroAide_ = true;
        else AideParNumero(touche - '0');
        return;
    }
    if (touche >= 'A' && touche <= 'Z') {
        if (static_cast<int>(reponse_.size()) >= longueur) return;
        int tuile = -1;
        for (int i = 0; i < longueur && tuile < 0; ++i)
            if (tuileLibre_[i] && tirage_[i] == touche) tuile = i;
        for (int i = 0; i < longueur && tuile < 0 && solutions_.nbJokers > 0; ++i)
            if (tuileLibre_[i] && tirage_[i] == '?') tuile = i;
        if (tuile < 0) {
            Joue(Son::Attention);
            return;
        }
        tuileLibre_[tuile] = false;
        reponse_.insert(curseur, 1, touche);
        curseur_ = curseur + 1;
        VerifieReponse();
        return;
    }
    if (touche == '\b' || touche == 127) {
        // Backspace frees a tile of the removed letter, else the first used tile; Delete a tile
        // of the letter, else the first used among the jokers' places (the last tiles).
        const bool arriere = touche == '\b';
        if (arriere ? curseur == 0 : curseur >= reponse_.size()) return;
        const size_t position = arriere ? curseur - 1 : curseur;
        const char retiree = reponse_[position];
        reponse_.erase(position, 1);
        curseur_ = position;
        int tuile = -1;
        for (int i = 0; i < longueur && tuile < 0; ++i)
            if (!tuileLibre_[i] && tirage_[i] == retiree) tuile = i;
        const int premiere = arriere ? 0 : std::max(longueur - solutions_.nbJokers, 0);
        for (int i = premiere; i < longueur && tuile < 0; ++i)
            if (!tuileLibre_[i]) tuile = i;
        if (tuile >= 0) tuileLibre_[tuile] = true;
        return;
    }
    if (touche == 27) {
        if (!reponse_.empty()) VideReponse();
        else Abandon();
    }
}

void CycleTirage::VerifieReponse() {
    if (reponse_.size() != tirage_.size()) return;
    auto& sols = solutions_.solutions;
    for (Solution& s : sols) {
        if (s.mot != reponse_) continue;
        if (s.place == 0) {
            s.place = static_cast<uint8_t>(nbTrouvees_ + 1);
            places_[nbTrouvees_] = s.mot;
            if (c_.score.MotTrouve(Bloc(), chronoEcoule_)) Joue(Son::HighScore);
            ++nbTrouvees_;
            if (nbTrouvees_ < static_cast<int>(sols.size())) {
                chronoEcoule_ = 1;
                chronoActif_ = true;
            }
        } else {
            Joue(Son::Attention);
        }
    }
    if (nbTrouvees_ == static_cast<int>(sols.size())) {
        FinTirage(true);
        return;
    }
    VideReponse();
}

void CycleTirage::Abandon() {
    if (enCours_) FinTirage(false);
}

CycleTirage::DernierTirage CycleTirage::DernierTirageSession() const {
    if (tirage_.empty()) return repris_;
    return {tirage_, nbTrouvees_, static_cast<int>(solutions_.solutions.size())};
}

void CycleTirage::ReprendDernierTirage(DernierTirage d) {
    // Only what a record can hold: a draw of at most 15 letters, its counts within a draw's.
    const bool tirage = !d.tirage.empty() && d.tirage.size() <= static_cast<size_t>(kMaxTuiles) &&
                        std::all_of(d.tirage.begin(), d.tirage.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '?'; });
    if (!tirage || d.solutions < 0 || d.solutions > kNbPlacesSolutions || d.trouvees < 0 || d.trouvees > d.solutions) {
        repris_ = {};
        return;
    }
    repris_ = std::move(d);
}

void CycleTirage::EnregistreSession() {
    if (Bloc().Entier(champ::MotsSession) == 0) return;
    // The block still holds the options played (a change applies its own after the session's
    // end): the run's draws wait on disk by its source while the pseudo is asked.
    c_.listes.EcritSessionEnAttente(Bloc().Octet(champ::Source), c_.gestionAutoRates());
    // The draw that ended is among them: it leaves the list of draws to search on disk before the
    // player is asked anything (a stop meanwhile would find it in both).
    c_.listes.EcritTravail();
    ScoreSession::FinDeSession fin;
    fin.pseudo = c_.demandePseudo();
    const int niveau = Bloc().Octet(champ::Niveau);
    fin.chrono = chronoAlloue_ != 0 ? chronoAlloue_ : c_.tempsNiveau[niveau < kNbNiveaux ? niveau : 0];
    const DernierTirage dernier = DernierTirageSession();
    fin.trouvees = dernier.trouvees;
    fin.solutions = dernier.solutions;
    fin.tirage = dernier.tirage;
    repris_ = {};
    // The block about to be written counts the draws searched: the list it counts goes first.
    c_.listes.EcritTravail();
    c_.score.FinSession(c_.parametres, c_.cheminScores, fin);
}

void CycleTirage::FinSession(bool sansInfo) {
    if (!enCours_) {
        EnregistreSession();
        return;
    }
    sansInfo_ = sansInfo;
    FinTirage(false);
    sansInfo_ = false;
}

void CycleTirage::NouvelleListe() {
    if (enCours_) return;
    compteurSauvegarde_ = 0;
    repris_ = {};
    tirage_.clear();
    solutions_ = {};
    nbTrouvees_ = 0;
    for (auto& p : places_) p.clear();
    VideReponse();
    OptionsChangees();
}

bool CycleTirage::Favori(bool retire) {
    if (!FavoriPossible()) return false;
    favoriFait_ = true;
    if (retire) c_.listes.RetireFavori(tirage_);
    else c_.listes.AjouteFavori(tirage_);
    return true;
}

void CycleTirage::OptionsChangees() {
    if (enCours_) return;
    const int niveau = Bloc().Octet(champ::Niveau);
    const int temps = c_.tempsNiveau[niveau < kNbNiveaux ? niveau : 0];
    chronoRouge_ = temps <= 5;
    texteChrono_ = Minutes(std::max(temps, 0));
}

void CycleTirage::FinTirage(bool trouve) {
    // Ended, the draw is no longer to search: the list written next is the run's. Its record
    // stays on disk until the list and the block its end changes are written: a stop before then
    // finds the draw still to search in the list the draw's start wrote, the block counting it
    // taken, and gives the block its counters back from the record.
    const bool listeAvecLeTirage = c_.listes.enJeu.has_value();
    c_.listes.enJeu.reset();
    demandeNumeroAide_ = false;  // an open position window is closed without help
    if (verrou_) {
        ticsAide_ = 0;
        TicAide();
    }
    chronoActif_ = false;
    enCours_ = false;
    // Known before the pseudo is asked: its dialog shows the board as the draw ended.
    infosFin_ = !sansInfo_ && !Bloc().Octet(champ::SansInfoTirage);
    VideReponse();
    int p = nbTrouvees_;
    for (Solution& s : solutions_.solutions)
        if (s.place == 0 && p < kNbPlacesSolutions) {
            places_[p] = s.mot;
            s.place = static_cast<uint8_t>(++p);
        }
    // Among the run's draws before the session's end: its pseudo dialog waits for the player with
    // them on disk.
    if (!tirage_.empty()) {
        const bool rate = !trouve && nbTrouvees_ != static_cast<int>(solutions_.solutions.size());
        if (trouve) c_.listes.trouvesSession.push_back(tirage_);
        else if (rate) c_.listes.ratesSession.push_back(tirage_);
        // Told with them until the list loses it (ListesPelorn::termine).
        if (trouve || rate) {
            termine_.trouve = trouve;
            c_.listes.termine = termine_;
        }
    }
    if (!trouve) EnregistreSession();
    if (compteurSauvegarde_ == 10) {
        c_.listes.rates.Ecrit();
        c_.listes.trouves.Ecrit();
    }
    // The draw's end reaches the disk once it is on screen: a program stopped after it (a crash, a
    // power cut) finds the session's words and seconds, its draws searched, and its found and
    // missed draws waiting to be merged by the source played, and loses at most the draw that
    // follows. The block is written only as the draw left it: an option change that comes first
    // writes the block as played itself, and keeps the options it changes off the disk until
    // "OUI". The draws waiting are written whatever came first: what is still unmerged then, by
    // the source and the management of the missed draws in force at the draw's end (an option
    // change merges the run's draws before it changes them).
    const BlocParametres fin = Bloc();
    const uint8_t source = fin.Octet(champ::Source);
    const bool gestionAutoRates = c_.gestionAutoRates();
    c_.differe([this, fin, source, gestionAutoRates, listeAvecLeTirage] {
        // The draws of the run first: the list of draws to search written after them no longer
        // holds the draw that ended, which must then be among them.
        c_.listes.EcritSessionEnAttente(source, gestionAutoRates);
        if (Bloc() == fin) EcritFinTirage();
        // The list on disk that still held the draw loses it, whatever came first.
        else if (listeAvecLeTirage) c_.listes.EcritTravail();
        // Its end written, the record of the draw goes (unless a draw taken since has its own). A
        // list the disk refused still holds the draw, as the record tells a start that follows.
        const std::vector<std::string> refuses = plateforme::FichiersNonEcrits();
        if (listeAvecLeTirage && !c_.listes.enJeu &&
            std::find(refuses.begin(), refuses.end(), c_.listes.CheminTravail()) == refuses.end())
            c_.listes.RetireTirageEnJeu();
    });
}

void ReprendTirageEnJeu(ListesPelorn& listes, ParametresPelorn& parametres) {
    const std::string chemin = listes.CheminTirageEnJeu();
    const auto octets = plateforme::LitFichier(chemin);
    if (!octets) return;
    const std::optional<TirageEnJeu> t =
        TirageEnJeu::Decode(std::string_view(reinterpret_cast<const char*>(octets->data()), octets->size()));
    BlocParametres& b = parametres.bloc;
    if (t) {
        // Only the list and the block the draw's start wrote: the draw in its place, the block
        // counting it taken. A close that wrote the run's list (without the draw) and a block of
        // another list are left as they stand.
        ListeTirages travail;
        LitTirages(listes.CheminTravail(), travail);
        const bool dansLaListe = travail.size() == t->lignes && t->place < travail.size() && travail[t->place] == t->ligne;
        const bool compte = int64_t{b.Entier(champ::NbCherches)} == int64_t{t->cherches} + 1 &&
                            int64_t{b.Entier(champ::NbRestants)} == int64_t{t->restants} - 1;
        if (dansLaListe && compte) {
            b.FixeEntier(champ::NbCherches, t->cherches);
            b.FixeEntier(champ::NbRestants, t->restants);
            b.FixeEntier(champ::MotsSession, t->mots);
            b.FixeEntier(champ::SecondesSession, t->secondes);
            // Not written: the record stays for the next start, which tries again.
            if (!parametres.Ecrit()) return;
        }
    }
    std::error_code e;
    std::filesystem::remove(chemin, e);
}

void CycleTirage::EcritFinTirage() {
    // The list the block counts goes first.
    c_.listes.EcritTravail();
    c_.parametres.Ecrit();
    c_.finTirageEcrite();
}

void CycleTirage::Verrouille() {
    ticsAide_ = kTicsAide;
    verrou_ = true;
}

void CycleTirage::MontreAides(const std::function<bool(size_t, char)>& montre) {
    Verrouille();
    int p = nbTrouvees_;
    for (const Solution& s : solutions_.solutions) {
        if (s.place != 0) continue;
        if (p < kNbPlacesSolutions) {
            std::string vue(s.mot.size(), '.');
            for (size_t k = 0; k < s.mot.size(); ++k)
                if (montre(k, s.mot[k])) vue[k] = s.mot[k];
            places_[p] = vue;
        }
        ++p;
    }
}

void CycleTirage::AideParNumero(int n) {
    if (!enCours_ || n < 1 || n > static_cast<int>(tirage_.size())) return;
    MontreAides([n](size_t k, char) { return static_cast<int>(k) == n - 1; });
}

bool CycleTirage::ChiffreAideAccepte(int longueurTirage, char chiffre) {
    if (chiffre < '0' || chiffre > '5') return false;
    if (longueurTirage >= 10 && longueurTirage <= 14) return 10 + (chiffre - '0') <= longueurTirage;
    return true;
}

void CycleTirage::AideParLettre(char lettre) {
    if (!enCours_ || !Bloc().Octet(champ::AideJeu) || lettre == '!' || lettre == '?' || verrou_) return;
    MontreAides([lettre](size_t, char c) { return c == lettre; });
}

void CycleTirage::EffaceAides() {
    int p = nbTrouvees_;
    for (const Solution& s : solutions_.solutions)
        if (s.place == 0 && p < kNbPlacesSolutions) places_[p++].clear();
}

void CycleTirage::TicAide() {
    if (!verrou_) return;
    --ticsAide_;
    if (ticsAide_ <= 0) {
        verrou_ = false;
        EffaceAides();
    }
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%1d0", std::max(ticsAide_, 0) / 10, std::max(ticsAide_, 0) % 10);
    texteAide_ = t;
}

}  // namespace pelorn
