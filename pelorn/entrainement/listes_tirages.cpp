#include "pelorn/entrainement/listes_tirages.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>

#include "pelorn/entrainement/moteur_mots.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace pelorn {

namespace {

std::string Chemin(const std::string& dossier, const char* nom) {
    return plateforme::ResoutChemin((dossier.empty() ? std::string() : dossier + "/") + nom);
}

bool Contient(const ListeTirages& l, const std::string& t) { return std::find(l.begin(), l.end(), t) != l.end(); }

// A draw as the records beside the lists keep it: 1 to 15 capitals or '?'.
bool EstLigneDeTirage(std::string_view d) {
    return !d.empty() && d.size() <= 15 && std::all_of(d.begin(), d.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '?'; });
}

// A record beside the lists goes once what it kept is done with (the run's draws waiting, merged;
// the draw in play, ended): an earlier failure to write it is then forgotten (there is nothing
// left to write, and the close must not ask to try again).
void RetireEnregistrement(const std::string& chemin) {
    std::error_code e;
    std::filesystem::remove(chemin, e);
    if (!std::filesystem::exists(chemin, e)) plateforme::SuitEcriture(chemin, true);
}

// Calls `ligne` on each line of `texte`, its end (LF, or CR LF) left out; a last line without
// its end only when it is not empty.
template <typename F>
void ParLigne(std::string_view texte, F ligne) {
    while (!texte.empty()) {
        const size_t fin = texte.find('\n');
        std::string_view l = texte.substr(0, fin);
        texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        ligne(l);
    }
}

// A number of the records beside the lists: a minus sign first only when `signe` allows it (the
// block's counters), then 1 to 10 digits, within 32 bits signed. The places and line counts of
// the list of draws to search are no larger than the block's counters of that list.
bool LitNombre(std::string_view v, bool signe, int64_t& n) {
    const size_t chiffres = v.size() - (signe && v.starts_with('-') ? 1 : 0);
    if (chiffres == 0 || chiffres > 10 || (!signe && v.starts_with('-'))) return false;
    int32_t x = 0;
    const auto [fin, erreur] = std::from_chars(v.data(), v.data() + v.size(), x);
    if (erreur != std::errc() || fin != v.data() + v.size()) return false;
    n = x;
    return true;
}

}  // namespace

bool LitListe(const std::string& chemin, ListeTirages& liste) {
    liste.clear();
    const auto octets = plateforme::LitFichier(chemin);
    if (!octets) return false;
    // A list written in UTF-8 (a personal file from another editor) is read as Windows-1252.
    const plateforme::TexteWindows1252 texte =
        plateforme::EnWindows1252(std::string_view(reinterpret_cast<const char*>(octets->data()), octets->size()));
    ParLigne(texte.texte, [&](std::string_view l) { liste.emplace_back(l); });
    return true;
}

bool LitTirages(const std::string& chemin, ListeTirages& liste) {
    liste.clear();
    const auto octets = plateforme::LitFichier(chemin);
    if (!octets) return false;
    auto tirage = [](std::string_view l) {
        return !l.empty() && l.size() <= 15 && std::all_of(l.begin(), l.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '?'; });
    };
    ParLigne(std::string_view(reinterpret_cast<const char*>(octets->data()), octets->size()), [&](std::string_view ligne) {
        // The lines the program writes: taken as they are.
        if (tirage(ligne)) {
            liste.emplace_back(ligne);
            return;
        }
        // A '?' written for a character Windows-1252 lacks would read as a joker, and a control
        // byte marks a damaged line: both are left out rather than cut into another draw.
        const plateforme::TexteWindows1252 texte = plateforme::EnWindows1252(ligne);
        if (texte.caracteresPerdus > 0) return;
        if (std::any_of(texte.texte.begin(), texte.texte.end(), [](char c) { return uint8_t(c) < 0x20; })) return;
        std::string t = NormaliseMot(texte.texte);
        if (tirage(t)) liste.push_back(std::move(t));
    });
    return true;
}

namespace {

// The write, and its outcome handed to `suit`.
bool EcritLignes(const std::string& chemin, const ListeTirages& liste, bool (*suit)(const std::string&, bool)) {
    std::string texte;
    for (const std::string& l : liste) texte += l + "\r\n";
    // A file that already holds these very bytes is left alone: the start merges and writes the
    // lists back unchanged, and each atomic write waits for the disk.
    errno = 0;
    const auto actuel = plateforme::LitFichier(chemin);
    if (!actuel) {
        // A file that is there and could not be read (no permission, a disk that no longer
        // answers) was read as an empty list: what is in memory is not all it holds, and never
        // takes its place. The save fails with the read's cause, told as every failed save.
        const int erreur = errno != 0 ? errno : EACCES;
        if (plateforme::TailleFichier(chemin)) {
            plateforme::NoteEchecEcriture(erreur);
            return suit(chemin, false);
        }
    }
    if (actuel && actuel->size() == texte.size() && std::equal(texte.begin(), texte.end(), actuel->begin(),
                                                                [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }))
        return true;
    return suit(chemin, plateforme::EcritFichierAtomique(chemin, texte));
}

}  // namespace

bool EcritListe(const std::string& chemin, const ListeTirages& liste) {
    return EcritLignes(chemin, liste, plateforme::SuitEcriture);
}

bool EcritListeDemandee(const std::string& chemin, const ListeTirages& liste) {
    return EcritLignes(chemin, liste, plateforme::SuitEcritureDemandee);
}

CompteurLongueurs CompteParLongueurs(const ListeTirages& liste) {
    CompteurLongueurs c{};
    for (const std::string& l : liste)
        if (l.size() > 1 && l.size() < c.size()) ++c[l.size()];
    return c;
}

void ListeSauvee::Lit() {
    lignes.clear();
    if (LitTirages(plateforme::ResoutChemin(chemin), lignes)) presente = true;
    compteurs = CompteParLongueurs(lignes);
}

void ListeSauvee::Ecrit() {
    if (!presente && lignes.empty()) return;
    if (!lignes.empty()) EcritListe(plateforme::ResoutChemin(chemin), lignes);
    presente = true;
}

bool ListeSauvee::Vide() {
    const bool vide = EcritListeDemandee(plateforme::ResoutChemin(chemin), {});
    Lit();
    return vide;
}

ListesPelorn::ListesPelorn(const std::string& dossierProgramme) : dossier(dossierProgramme) {
    favoris.chemin = Chemin(dossier, kFichierFavoris);
    rates.chemin = Chemin(dossier, kFichierRates);
    trouves.chemin = Chemin(dossier, kFichierTrouves);
}

void ListesPelorn::LitTravail() {
    LitTirages(Chemin(dossier, kFichierTravail), travail);
    travailEpuise = false;
}

void ListesPelorn::EcritTravail() {
    if (!enJeu) {
        if ((!travail.empty() || travailEpuise) && EcritListe(CheminTravail(), travail)) termine.reset();
        return;
    }
    ListeTirages l = travail;
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(std::min(enJeu->place, l.size())), enJeu->ligne);
    EcritListe(CheminTravail(), l);
}

std::string ListesPelorn::CheminTravail() const { return Chemin(dossier, kFichierTravail); }

std::string ListesPelorn::CheminTirageEnJeu() const { return Chemin(dossier, kFichierTirageEnJeu); }

bool ListesPelorn::EcritTirageEnJeu(TirageEnJeu t) {
    t.place = std::min(t.place, travail.size());
    t.lignes = travail.size() + 1;
    enJeu = t;
    const std::string chemin = CheminTirageEnJeu();
    return plateforme::SuitEcriture(chemin, plateforme::EcritFichierAtomique(chemin, t.Encode()));
}

void ListesPelorn::RetireTirageEnJeu() {
    enJeu.reset();
    RetireEnregistrement(CheminTirageEnJeu());
}

std::string TirageEnJeu::Encode() const {
    return "Pelorn tirage en jeu 1\r\ntirage=" + ligne + "\r\nplace=" + std::to_string(place) + "\r\nlignes=" +
           std::to_string(lignes) + "\r\ncherches=" + std::to_string(cherches) + "\r\nrestants=" + std::to_string(restants) +
           "\r\nmots=" + std::to_string(mots) + "\r\nsecondes=" + std::to_string(secondes) + "\r\n";
}

std::optional<TirageEnJeu> TirageEnJeu::Decode(std::string_view texte) {
    std::vector<std::string_view> lignes;
    ParLigne(texte, [&](std::string_view l) { lignes.push_back(l); });
    const char* const cles[] = {"tirage=", "place=", "lignes=", "cherches=", "restants=", "mots=", "secondes="};
    if (lignes.size() != 8 || lignes[0] != "Pelorn tirage en jeu 1") return std::nullopt;
    std::string_view valeurs[7];
    for (size_t i = 0; i < 7; ++i) {
        if (!lignes[i + 1].starts_with(cles[i])) return std::nullopt;
        valeurs[i] = lignes[i + 1].substr(std::string_view(cles[i]).size());
    }
    const std::string_view d = valeurs[0];
    if (!EstLigneDeTirage(d)) return std::nullopt;
    int64_t n[6];
    for (size_t i = 0; i < 6; ++i)
        if (!LitNombre(valeurs[i + 1], i >= 2, n[i])) return std::nullopt;
    if (n[0] >= n[1]) return std::nullopt;  // the draw's line is one of the list's
    TirageEnJeu t;
    t.ligne = std::string(d);
    t.place = static_cast<size_t>(n[0]);
    t.lignes = static_cast<size_t>(n[1]);
    t.cherches = static_cast<int32_t>(n[2]);
    t.restants = static_cast<int32_t>(n[3]);
    t.mots = static_cast<int32_t>(n[4]);
    t.secondes = static_cast<int32_t>(n[5]);
    return t;
}

void ListesPelorn::AjouteTiragePerso(std::string_view ligne) {
    std::string t = NormaliseMot(ligne);
    TriLettres(t);
    if (t.size() < 2 || t.size() > 15) return;
    perso.push_back(t);
    ++compteursPerso[t.size()];
}

std::optional<std::vector<uint8_t>> LitFichierPerso(const std::string& chemin, std::string& raison) {
    errno = 0;
    // Never more than one byte past the limit is read: a huge file (a sparse one of gigabytes) is
    // refused at once.
    std::optional<std::vector<uint8_t>> octets = plateforme::LitFichier(chemin, kTailleMaxFichierPerso);
    if (!octets) {
        raison = plateforme::RaisonEchecLecture(chemin, errno);
        return std::nullopt;
    }
    if (octets->size() > kTailleMaxFichierPerso) {
        raison = "il est trop grand pour un fichier personnel (plus de " + std::to_string(kTailleMaxFichierPerso / (1024 * 1024)) +
                 " Mo)";
        return std::nullopt;
    }
    return octets;
}

bool ListesPelorn::ChargeFichierPerso(const std::string& fichierPerso, std::string* raison) {
    if (fichierPerso.size() <= 1) return false;
    std::string pourquoi;
    const auto octets = LitFichierPerso(plateforme::ResoutChemin(fichierPerso), pourquoi);
    if (!octets) {
        if (raison != nullptr) *raison = pourquoi;
        return false;
    }
    perso.clear();
    compteursPerso = {};
    // Each line decoded on its own (a UTF-8 line among Windows-1252 ones reads right). A character
    // Windows-1252 lacks would come out as '?', a joker of the draw: its line is left out, as in
    // the lists of draws, rather than turned into a draw the file does not hold.
    ParLigne(std::string_view(reinterpret_cast<const char*>(octets->data()), octets->size()), [&](std::string_view ligne) {
        const plateforme::TexteWindows1252 texte = plateforme::EnWindows1252(ligne);
        if (texte.caracteresPerdus == 0 && texte.texte.size() > 1) AjouteTiragePerso(texte.texte);
    });
    return true;
}

void ListesPelorn::FusionneListes(uint8_t source, bool gestionAutoRates) {
    // Nothing of this run to merge, and both files read as they stand: the lists in memory are
    // the files' lines, which the merge would write back unchanged and read again (the start and
    // every count of a new list of draws ask for it).
    if (trouvesSession.empty() && ratesSession.empty() && rates.presente && trouves.presente) return;
    ListeTirages f, r;
    if (source != 1 && source != 3) {
        if (rates.presente) LitTirages(rates.chemin, r);
        if (trouves.presente) LitTirages(trouves.chemin, f);
        for (const std::string& d : trouvesSession) {
            if (source == 2 && gestionAutoRates) {
                const auto it = std::find(r.begin(), r.end(), d);
                if (it != r.end()) r.erase(it);
            }
            if (!Contient(f, d)) f.push_back(d);
        }
        // The found file first: a draw on its way from the missed file to the found one is, if
        // the program stops between the two writes, in both files, never in neither.
        const bool trouvesEcrits = EcritListe(trouves.chemin, f);
        const bool ratesEcrits = trouvesEcrits && EcritListe(rates.chemin, r);
        rates.presente = rates.presente || ratesEcrits;
        trouves.presente = trouves.presente || trouvesEcrits;
        // Draws of this run that no file holds yet are kept for the next merge.
        if (ratesEcrits && trouvesEcrits) trouvesSession.clear();
    } else {
        // Found on the favourites or the found draws: they are filed nowhere, and a later merge
        // by another source must not file them either.
        trouvesSession.clear();
    }
    if (trouvesSession.empty() && termine && termine->trouve) termine.reset();
    bool ratesGardes = true;
    if (source != 1 && source != 2) {
        LitTirages(rates.chemin, r);
        for (const std::string& d : ratesSession)
            if (!Contient(r, d)) r.push_back(d);
        if (!r.empty()) {
            ratesGardes = EcritListe(rates.chemin, r);
            rates.presente = rates.presente || ratesGardes;
        }
    }
    if (ratesGardes) ratesSession.clear();
    if (ratesSession.empty() && termine && !termine->trouve) termine.reset();
    trouves.Lit();
    rates.Lit();
    // Every draw of the run is in its files: nothing waits for a start that follows. Draws still
    // waiting keep the record the last draw's end wrote, which holds them all (merging one again
    // changes nothing: a draw joins a file only when it is not in it, and leaves the missed
    // file only when it is there).
    if (trouvesSession.empty() && ratesSession.empty()) RetireEnregistrement(CheminSessionEnAttente());
}

std::string ListesPelorn::CheminSessionEnAttente() const { return Chemin(dossier, kFichierSessionEnAttente); }

std::string SessionEnAttente::Encode() const {
    std::string t = "Pelorn session 1\r\nsource=" + std::to_string(source) + "\r\nauto=" + (gestionAutoRates ? "1" : "0") + "\r\n";
    if (termine)
        t += std::string("fin=") + (termine->trouve ? "T;" : "R;") + std::to_string(termine->place) + ";" +
             std::to_string(termine->lignes) + ";" + termine->ligne + "\r\n";
    for (const std::string& d : trouves) t += "T=" + d + "\r\n";
    for (const std::string& d : rates) t += "R=" + d + "\r\n";
    return t;
}

std::optional<SessionEnAttente> SessionEnAttente::Decode(std::string_view texte) {
    std::vector<std::string_view> lignes;
    ParLigne(texte, [&](std::string_view l) { lignes.push_back(l); });
    if (lignes.size() < 3 || lignes[0] != "Pelorn session 1" || lignes[1].size() != 8 || !lignes[1].starts_with("source=") ||
        lignes[1][7] < '0' || lignes[1][7] > '4' || (lignes[2] != "auto=0" && lignes[2] != "auto=1"))
        return std::nullopt;
    SessionEnAttente s;
    s.source = static_cast<uint8_t>(lignes[1][7] - '0');
    s.gestionAutoRates = lignes[2] == "auto=1";
    size_t premier = 3;
    if (lignes.size() > 3 && lignes[3].starts_with("fin=")) {
        // "fin=K;P;N;line": a place below the list's lines, both numbers as the draw in play's.
        std::string_view v = lignes[3].substr(4);
        auto champ = [&v]() {
            const size_t fin = v.find(';');
            const std::string_view c = v.substr(0, fin);
            v.remove_prefix(fin == std::string_view::npos ? v.size() : fin + 1);
            return c;
        };
        auto nombre = [](std::string_view c, size_t& n) {
            int64_t x = 0;
            if (!LitNombre(c, false, x)) return false;
            n = static_cast<size_t>(x);
            return true;
        };
        const std::string_view genre = champ(), place = champ(), nbLignes = champ();
        TirageTermine t;
        if ((genre != "T" && genre != "R") || !nombre(place, t.place) || !nombre(nbLignes, t.lignes) || t.place >= t.lignes ||
            !EstLigneDeTirage(v))
            return std::nullopt;
        t.trouve = genre == "T";
        t.ligne = std::string(v);
        s.termine = std::move(t);
        premier = 4;
    }
    for (size_t i = premier; i < lignes.size(); ++i) {
        const std::string_view l = lignes[i];
        const std::string_view d = l.size() > 2 ? l.substr(2) : std::string_view();
        if (!EstLigneDeTirage(d) || (!l.starts_with("T=") && !l.starts_with("R="))) return std::nullopt;
        (l[0] == 'T' ? s.trouves : s.rates).emplace_back(d);
    }
    // The draw that ended last is one of the record's.
    if (s.termine && (s.termine->trouve ? s.trouves : s.rates).empty()) return std::nullopt;
    return s;
}

bool ListesPelorn::EcritSessionEnAttente(uint8_t source, bool gestionAutoRates) const {
    const std::string chemin = CheminSessionEnAttente();
    if (trouvesSession.empty() && ratesSession.empty()) {
        RetireEnregistrement(chemin);
        return true;
    }
    SessionEnAttente s{source, gestionAutoRates, trouvesSession, ratesSession, std::nullopt};
    if (termine && !(termine->trouve ? trouvesSession : ratesSession).empty()) s.termine = termine;
    return plateforme::SuitEcriture(chemin, plateforme::EcritFichierAtomique(chemin, s.Encode()));
}

void ListesPelorn::ReprendSessionEnAttente() {
    const std::string chemin = CheminSessionEnAttente();
    const auto octets = plateforme::LitFichier(chemin);
    if (!octets) return;
    std::optional<SessionEnAttente> s =
        SessionEnAttente::Decode(std::string_view(reinterpret_cast<const char*>(octets->data()), octets->size()));
    if (s && s->termine) {
        // The list on disk as the draw's start found it: the list written after the draw's end
        // never came, so the draw is still to search, never ended (its counting goes with the
        // list, ReprendTirageEnJeu).
        const TirageTermine& t = *s->termine;
        ListeTirages liste;
        if (LitTirages(CheminTravail(), liste) && liste.size() == t.lignes && liste[t.place] == t.ligne)
            (t.trouve ? s->trouves : s->rates).pop_back();
    }
    if (!s || (s->trouves.empty() && s->rates.empty())) {
        RetireEnregistrement(chemin);
        return;
    }
    // Draws of this run come after them (none yet at start): the stopped run's go first.
    trouvesSession.insert(trouvesSession.begin(), s->trouves.begin(), s->trouves.end());
    ratesSession.insert(ratesSession.begin(), s->rates.begin(), s->rates.end());
    FusionneListes(s->source, s->gestionAutoRates);
}

void ListesPelorn::AjouteFavori(const std::string& tirage) {
    if (!Contient(favoris.lignes, tirage)) favoris.lignes.push_back(tirage);
    favoris.compteurs = CompteParLongueurs(favoris.lignes);
    EcritListe(favoris.chemin, favoris.lignes);
    favoris.presente = true;
}

const ListeTirages& ListesPelorn::ListeGeree(int type) const {
    switch (type) {
        case 1: return favoris.lignes;
        case 2: return rates.lignes;
        case 3: return trouves.lignes;
        case 4: return travail;
        case 5: return ratesSession;
        default: return trouvesSession;
    }
}

void ListesPelorn::RetireFavori(const std::string& tirage) {
    const auto it = std::find(favoris.lignes.begin(), favoris.lignes.end(), tirage);
    if (it != favoris.lignes.end()) favoris.lignes.erase(it);
    favoris.compteurs = CompteParLongueurs(favoris.lignes);
    EcritListe(favoris.chemin, favoris.lignes);
    favoris.presente = true;
}

ComptePerso CompteFichierPerso(const ListeTirages& lignes) {
    ComptePerso c;
    for (const std::string& l : lignes) {
        const std::string m = NormaliseMot(l);
        if (m.size() > 15 || m.size() != l.size()) c.aNettoyer = true;
        if (m.empty()) continue;
        ++c.total;
        ++c.parLongueur[std::min<size_t>(std::max<size_t>(m.size(), 2), 15)];
    }
    return c;
}

}  // namespace pelorn
