// The spine of a query run: reset and parse, reload of the sources, compilation of the criteria,
// word loop, second pass, answer rows, sort and length cut; and the source reload itself.
#include "ormaquine/evaluation/execution.h"

#include <algorithm>
#include <new>

#include "ormaquine/listes/analyseur.h"
#include "ormaquine/listes/listes_triees.h"
#include "plateforme/cp1252.h"

namespace ormaquine {

namespace {

// Said after a failed load when lists were loaded before it.
constexpr const char* kListesGardees = "La recherche n'a pas été faite ; les listes chargées auparavant restent en service.";

uint64_t HacheMot(std::string_view mot) { return HacheCle(mot, false, {}); }

char MajusculeAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The letters a positive skeleton fixes at the start of every word it matches, for the narrowing
// of the loop. A letter followed by a repeat ("A<=2", "A{0,1}") may be absent, and an alternative
// ('|') may start otherwise: neither gives a prefix.
std::string PrefixeSquelette(std::string_view texte) {
    std::string t(texte);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    for (char& c : t) c = MajusculeAscii(c);
    if (t.find('|') != std::string::npos) return {};
    size_t n = 0;
    while (n < t.size() && t[n] >= 'A' && t[n] <= 'Z') ++n;
    if (n > 0 && n < t.size() && (t[n] == '=' || t[n] == '<' || t[n] == '>' || t[n] == '{')) --n;
    return t.substr(0, n);
}

bool EstMotifTexte(std::string_view t) {
    if (t.empty()) return false;
    return !std::all_of(t.begin(), t.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

GenreVariante GenreDe(const std::string& g) {
    if (g == "PREFIXE") return GenreVariante::Prefixe;
    if (g == "SUFFIXE") return GenreVariante::Suffixe;
    if (g == "INSERER") return GenreVariante::Inserer;
    if (g == "REMPLACER") return GenreVariante::Remplacer;
    if (g == "SUPPRIMER") return GenreVariante::Supprimer;
    return GenreVariante::Autre;
}

FormeVariante FormeDe(GenreVariante g, const std::string& f) {
    if (g == GenreVariante::Prefixe || g == GenreVariante::Suffixe) return FormeVariante::Aucune;
    if (g == GenreVariante::Inserer) {
        if (f == "POS,CH") return FormeVariante::PosCh;
        if (f == "CH") return FormeVariante::Ch;
    } else if (g == GenreVariante::Remplacer) {
        if (f == "CH1,CH2") return FormeVariante::Ch1Ch2;
        if (f == "N,CH") return FormeVariante::NCh;
        if (f == "POS,LG,CH") return FormeVariante::PosLgCh;
    } else if (g == GenreVariante::Supprimer) {
        if (f == "N") return FormeVariante::N;
        if (f == "POS,LG") return FormeVariante::PosLg;
        if (f == "CH") return FormeVariante::Ch;
    }
    return FormeVariante::Autre;
}

// A pattern of a variant in both anchorings; a text that is no valid skeleton gives the empty
// expression, as the run has always done for variant texts (no message).
void CompileMotifVariante(const std::string& texte, Motif& ancre, Motif& libre, DrapeauxGroupes& drapeaux) {
    const std::string a = SqueletteVersRegex(texte, drapeaux, kMotEntier);
    DrapeauxGroupes d2{};
    const std::string l = SqueletteVersRegex(texte, d2, kDansLeMot);
    try {
        ancre.Compile(a);
        libre.Compile(l);
    } catch (const std::exception&) {
        ancre.Compile(std::string());
        libre.Compile(std::string());
        drapeaux.fill(0);
    }
}

bool AGroupesMarques(const DrapeauxGroupes& d) {
    for (int g = 1; g <= d[0] && g <= kMaxGroupesCapture; ++g)
        if (d[static_cast<size_t>(g)] != kGroupeLibre) return true;
    return false;
}

}  // namespace

// --- Index of the words.

void Recherche::Index::Construit(const std::vector<std::string>& liste) {
    mots = &liste;
    size_t taille = 1024;
    while (taille < liste.size() * 2) taille *= 2;
    cases.assign(taille, Case{0, 0});
    masque = taille - 1;
    filtre.assign((size_t{1} << kBitsFiltre) / 64, 0);
    for (size_t i = 0; i < liste.size(); ++i) {
        const uint64_t hache = HacheMot(liste[i]);
        const uint64_t bit = (hache >> 20) & ((uint64_t{1} << kBitsFiltre) - 1);
        filtre[bit / 64] |= uint64_t{1} << (bit % 64);
        uint64_t h = hache & masque;
        while (cases[h].index != 0) h = (h + 1) & masque;
        cases[h] = Case{static_cast<int32_t>(i) + 1, static_cast<uint32_t>(hache >> 32)};
    }
}

bool Recherche::Index::Trouve(std::string_view mot, int32_t& index) const {
    if (mots == nullptr || cases.empty()) return false;
    const uint64_t hache = HacheMot(mot);
    const uint64_t bit = (hache >> 20) & ((uint64_t{1} << kBitsFiltre) - 1);
    if ((filtre[bit / 64] >> (bit % 64) & 1u) == 0) return false;
    const uint32_t marque = static_cast<uint32_t>(hache >> 32);
    uint64_t h = hache & masque;
    while (cases[h].index != 0) {
        const int32_t i = cases[h].index - 1;
        if (cases[h].marque == marque && (*mots)[static_cast<size_t>(i)] == mot) {
            index = i;
            return true;
        }
        h = (h + 1) & masque;
    }
    return false;
}

// --- Recherche.

Recherche::Recherche(std::string dossierInstall)
    : dossierInstall_(std::move(dossierInstall)), etat_(std::make_unique<EtatRequete>()) {
    VideRequete(*etat_);
}

Recherche::~Recherche() = default;

void Recherche::Message(MessageRecherche::Genre genre, std::string texte, bool seul) {
    messages_.push_back({genre, std::move(texte), seul});
}

int32_t Recherche::ChargeSourcesDefaut(const OptionsRecherche& options) {
    messages_.clear();
    etat_->NbSources = 0;
    etat_->NbFichiersSources = 0;
    AjouteSource(*etat_, "LXD8", "");
    const int32_t code = ChargeSources(*etat_, options);
    // Outside a run no row names the lists loaded before.
    FinDesListesPrecedentes();
    return code;
}

Dico* Recherche::DicoCourant() const { return dicoPrecedent_ ? dicoPrecedent_->dico.get() : dico_.get(); }

void Recherche::GardeListesPrecedentes(std::unique_ptr<Dico> nouveau) {
    // Lists kept already (a second load in one run) are those of the rows: they stay.
    if (!dicoPrecedent_ && dico_) {
        dicoPrecedent_ = std::make_unique<ListesChargees>();
        dicoPrecedent_->dico = std::move(dico_);
        dicoPrecedent_->index = std::move(index_);
        dicoPrecedent_->sources = listeSources_;
        dicoPrecedent_->chemins = listeChemins_;
    }
    dico_ = std::move(nouveau);
    index_.reset();
}

// The run is over. Its rows replaced those of the lists kept (or it ended on none): the kept
// lists go. It left the previous rows (stopped by the user): the lists they name come back, and
// the lists it loaded go (the next run of its query loads them again).
void Recherche::FinDesListesPrecedentes() {
    if (!dicoPrecedent_) return;
    if (!reponsesRemplacees_) {
        dico_ = std::move(dicoPrecedent_->dico);
        index_ = std::move(dicoPrecedent_->index);
        listeSources_ = std::move(dicoPrecedent_->sources);
        listeChemins_ = std::move(dicoPrecedent_->chemins);
    }
    dicoPrecedent_.reset();
}

// Makes the loaded lists those the query names. Every source is added first and the set is loaded
// once, so n sources cost n list loads. A failure reports and leaves the lists loaded before in
// service, with the rows they give; the caller decides what becomes of the program. Memory may
// run out anywhere in a reload (a list's words, the merge of several lists, the splash's hook):
// that too reports, the new set released, so the program keeps running on its previous state.
int32_t Recherche::ChargeSources(const EtatRequete& etat, const OptionsRecherche& options) {
    using G = MessageRecherche::Genre;
    try {
        return RechargeSources(etat, options);
    } catch (const std::bad_alloc&) {
        Message(G::Erreur, "Une exception est survenue lors du chargement du dictionnaire ...");
        Message(G::Erreur, "Mémoire insuffisante.");
        if (dico_) Message(G::Erreur, kListesGardees);
        return kRechercheSourcesEchec;
    }
}

int32_t Recherche::RechargeSources(const EtatRequete& etat, const OptionsRecherche& options) {
    std::vector<std::string> sources, chemins;
    for (int32_t k = 0; k < etat.NbSources && k < kMaxSources; ++k)
        if (!etat.Sources[static_cast<size_t>(k)].empty()) InsereTrie(sources, etat.Sources[static_cast<size_t>(k)]);
    for (int32_t k = 0; k < etat.NbFichiersSources && k < kMaxSources; ++k)
        if (!etat.FichiersSources[static_cast<size_t>(k)].empty())
            InsereTrie(chemins, etat.FichiersSources[static_cast<size_t>(k)]);
    if (dico_ && sources == dico_->Noms() && chemins == dico_->Chemins()) return kRechercheFaite;

    // The new set is loaded beside the one in service, which goes only once it is in.
    auto d = std::make_unique<Dico>(dossierInstall_);
    d->SurChargement(surChargement_);
    using G = MessageRecherche::Genre;
    for (const std::string& nom : sources) {
        const int32_t code = d->AjouteListe(nom, "");
        if (code == 0) continue;
        const std::string n = plateforme::VersUtf8(nom);
        Message(G::Erreur, "L'ouverture de la source " + n + " a échoué.");
        if (code == -1)
            Message(G::Erreur, "Le nombre maximal de sources autorisées (10) a été dépassé.");
        else if (code == -2)
            Message(G::Erreur, "Il existe déjà une source avec ce nom.");
        else if (code == -3)
            Message(G::Erreur, n + " n'est pas un nom de source valide.");
        else
            Message(G::Erreur, "Erreur numéro " + std::to_string(code));
        return kRechercheSourcesEchec;
    }
    const int32_t code = d->ChargeListes(options.memoireMinimale);
    if (code != 0) {
        if (!d->MessageErreur().empty()) Message(G::Erreur, d->MessageErreur());
        if (code == kChargementFichierAbsent) {
            Message(G::Erreur, "Un fichier Razuvir n'a pas pu être ouvert.");
            Message(G::Erreur,
                    "Vérifiez qu'il existe un sous-répertoire Razuvir avec des fichiers Razuvir.001, Razuvir.002, etc.");
        } else if (code == kChargementFichierEndommage) {
            // The file was there and opened: what it holds is no word list this program can read.
            Message(G::Erreur, "La liste " + std::string(d->ListeEnEchec()) +
                                   " est endommagée ou illisible : elle n'a pas été chargée.");
        } else if (code == kChargementMemoire) {
            Message(G::Erreur, "Mémoire insuffisante.");
        } else {
            Message(G::Erreur, "Code erreur inconnu : " + std::to_string(code));
        }
        if (dico_) Message(G::Erreur, kListesGardees);
        return kRechercheSourcesEchec;
    }
    for (const std::string& avertissement : d->Avertissements()) Message(G::Avertissement, avertissement);
    ++nbChargements_;
    GardeListesPrecedentes(std::move(d));
    listeSources_ = std::move(sources);
    listeChemins_ = std::move(chemins);
    return kRechercheFaite;
}

int32_t Recherche::ExecuteRequete(std::string_view texte, RecepteurReponses& reponses, SuiviRecherche& suivi,
                                  const OptionsRecherche& options) {
    // Whatever way the run ends, it is over when this returns, with the lists its rows name and
    // the parsed query they were given by: the run's own when it changed the rows, else the one
    // before it, untouched.
    struct FinExecution {
        Recherche& r;
        ~FinExecution() {
            r.executionEnCours_ = false;
            r.annulable_ = false;
            if (r.reponsesRemplacees_) std::swap(r.etat_, r.etatLancement_);
            r.FinDesListesPrecedentes();
        }
    } fin{*this};
    // The run parses into a copy of the state in service: what the query does not name (its tab,
    // the fields a variant's form does not use) stays as the last query left it.
    if (!etatLancement_) etatLancement_ = std::make_unique<EtatRequete>();
    *etatLancement_ = *etat_;
    executionEnCours_ = true;
    reponsesRemplacees_ = false;
    // A close from the start on stops the run; one left from an earlier run does not.
    rechercheAnnulee_ = false;
    annulable_ = true;
    Execution execution(*this, reponses, suivi, options);
    return execution.Lance(texte);
}

bool Recherche::Retrie(const std::function<void(EtatRequete& etat, std::vector<int32_t>& ordre)>& tri) {
    if (executionEnCours_) return false;
    tri(*etat_, ordreReponses_);
    return true;
}

// --- Execution.

const std::vector<std::string> Execution::kAucunMot;

Execution::Execution(Recherche& r, RecepteurReponses& reponses, SuiviRecherche& suivi, const OptionsRecherche& options)
    : r_(r), reponses_(reponses), suivi_(suivi), options_(options), etat_(*r.etatLancement_) {
    place_.maximum = options.maxLiens;
    liensVariantes_.Reprend(std::move(r_.stockLiens_));
}

Execution::~Execution() { r_.stockLiens_ = liensVariantes_.Rend(); }

const Recherche::Index& Execution::Index() {
    if (!r_.index_) {
        r_.index_ = std::make_unique<Recherche::Index>();
        r_.index_->Construit(*mots_);
    }
    return *r_.index_;
}

int32_t Execution::Lance(std::string_view texte) {
    using G = MessageRecherche::Genre;
    r_.messages_.clear();
    suivi_.Etape(EtapeRecherche::Initialisation, r_);

    // Reset: the accepted words, then the parse (which empties the parsed query and the sort keys
    // first). The rows of the previous query stay until this one has rows of its own to give, or
    // fails: a cancelled run leaves them as they were.
    r_.motsAcceptes_.clear();
    r_.definitionsAcceptees_.clear();
    r_.jokersAcceptes_.clear();
    masqueJokers_ = 0;
    suivi_.Etape(EtapeRecherche::AnalyseSyntaxique, r_);
    AnalyseRequete(etat_, texte, options_.sac);
    if (etat_.ErreurAnalyse || etat_.ErreurSyntaxe) {
        VideLignes();
        FinSurErreur();
        suivi_.Etape(EtapeRecherche::Abandon, r_);
        r_.Message(G::Erreur, plateforme::VersUtf8(etat_.MessageAnalyse));
        return kRechercheErreur;
    }
    if (etat_.ErreurSousLangage) {
        VideLignes();
        FinSurErreur();
        suivi_.Etape(EtapeRecherche::Abandon, r_);
        r_.Message(G::Avertissement, plateforme::VersUtf8(etat_.MessageErreur));
        return kRechercheErreur;
    }
    // The support letters, fixed now: the flag is cleared when the run ends.
    appuiActif_ = etat_.ColonneAppui || options_.lettresAppui.has_value();
    lettresAppui_ = options_.lettresAppui.value_or(etat_.BlocsObligatoires[0].Texte);
    appuiActif_ = appuiActif_ && !lettresAppui_.empty();

    // The progress window closed while the text was read: nothing is loaded, the previous rows
    // and lists stay.
    if (AnnuleeAvantLesTests()) return kRechercheFaite;
    suivi_.Etape(EtapeRecherche::ChargementDictionnaire, r_);
    if (r_.ChargeSources(etat_, options_) != kRechercheFaite) {
        // The lists of the previous rows are still loaded: the rows stay with them.
        FinSurErreur();
        suivi_.Etape(EtapeRecherche::Abandon, r_);
        return kRechercheSourcesEchec;
    }
    // The rows of the previous query keep the lists they name (Recherche::DicoCourant) until
    // this run gives its own; the run itself works on the lists just loaded.
    dico_ = r_.dico_.get();
    mots_ = &dico_->Mots();
    const int32_t n = static_cast<int32_t>(mots_->size());
    premier_ = 0;
    dernier_ = n;
    fenetreDebut_ = 0;
    fenetreFin_ = n;
    suivi_.Etape(EtapeRecherche::PreparationCriteres, r_);
    // Closed while the lists loaded (the load itself runs to its end): the run stops here.
    if (AnnuleeAvantLesTests()) return kRechercheFaite;

    auto abandon = [&](std::string message) {
        r_.rechercheEnCours_ = false;
        r_.motsAcceptes_.clear();
        r_.definitionsAcceptees_.clear();
        r_.jokersAcceptes_.clear();
        VideLignes();
        FinSurErreur();
        suivi_.Etape(EtapeRecherche::Abandon, r_);
        if (!message.empty()) r_.Message(G::Erreur, std::move(message));
        return kRechercheErreur;
    };

    try {
        if (!Compile()) return abandon({});

        r_.rechercheEnCours_ = true;
        r_.passeCourante_ = 1;
        r_.nbPasses_ = 1;
        if (nbMotifs_ > 0) {
            // The pattern variants must see every word of the list; the narrowed range only
            // bounds the words that go through the criteria.
            r_.nbPasses_ = 2;
            deuxPasses_ = true;
            fenetreDebut_ = premier_;
            fenetreFin_ = dernier_;
            premier_ = 0;
            dernier_ = n;
        }
        suivi_.Etape(EtapeRecherche::Recherche, r_);
        Boucle();
        // A cancel ends the run at once: no second pass, no rows.
        if (r_.nbPasses_ == 2 && !r_.rechercheAnnulee_) {
            r_.passeCourante_ = 2;
            if (!r_.motsAcceptes_.empty()) SecondePasse();
        }
        if (!r_.rechercheAnnulee_) ConstruitLignes();
    } catch (const TropDeLiens&) {
        return abandon("La recherche a été arrêtée : les variantes demandées donnent trop de correspondances (plus de " +
                       std::to_string(options_.maxLiens) +
                       "). Précisez les motifs des variantes ou ajoutez des critères.");
    } catch (const std::bad_alloc&) {
        return abandon("La recherche a été arrêtée : mémoire insuffisante.");
    } catch (const std::exception&) {
        // Boost.Regex gives up on a runaway match (too much backtracking or too complex).
        std::string mot;
        if (indexCourant_ >= 0 && indexCourant_ < n) mot = " sur le mot " + plateforme::VersUtf8(Mot(indexCourant_));
        return abandon("La recherche a été arrêtée : l'évaluation d'une expression régulière ou d'un squelette" + mot +
                       " est trop complexe. Simplifiez l'expression.");
    }
    Termine();
    return kRechercheFaite;
}

bool Execution::Compile() {
    using G = MessageRecherche::Genre;
    bool erreur = false;

    // 1. Default lengths.
    if (!etat_.LongueurDonnee) {
        for (int l = 2; l <= 15; ++l) etat_.Longueurs[static_cast<size_t>(l)] = true;
        etat_.LongueurDonnee = true;
    }

    // 2-4. Letter blocks and pool.
    obligatoiresOu_ = !etat_.ObligatoiresEt;
    interditesOu_ = etat_.InterditesOu;
    auto compileBloc = [](const BlocLettres& b, bool masqueMentionnees, int seuil) {
        BlocCompile c;
        for (int k = 0; k < 26; ++k) {
            const int32_t mn = b.Minimum[static_cast<size_t>(k)], mx = b.Maximum[static_cast<size_t>(k)];
            c.minimums[static_cast<size_t>(k)] = mn;
            const uint32_t bit = 1u << (k + 6);
            if (masqueMentionnees ? b.Presente[static_cast<size_t>(k)]
                                  : (b.Presente[static_cast<size_t>(k)] && mn == 1 && (mx == 0 || mx == 1)))
                c.masque |= bit;
            if (mn >= seuil || mx > 0) c.conditions.push_back({k, mn, mx});
        }
        for (int32_t g = 0; g < b.NbGroupes && g < kMaxGroupesBloc; ++g) {
            BlocCompile::Groupe gr{0, b.GroupeMinimum[static_cast<size_t>(g)], b.GroupeMaximum[static_cast<size_t>(g)]};
            for (char l : b.Groupes[static_cast<size_t>(g)])
                if (l >= 'A' && l <= 'Z') gr.lettres |= 1u << (l - 'A');
            c.groupes.push_back(gr);
        }
        c.vide = c.masque == 0 && c.conditions.empty() && c.groupes.empty();
        return c;
    };
    obligatoires_.clear();
    if (etat_.ObligatoiresDonnees)
        for (int32_t b = 0; b < etat_.NbBlocsObligatoires && b < kMaxBlocsLettres; ++b) {
            // OU: the mentioned letters must all occur, every bound counts; ET: single letters
            // form the mask, doubled letters and maxima are count conditions.
            const BlocLettres& bl = etat_.BlocsObligatoires[static_cast<size_t>(b)];
            obligatoires_.push_back(obligatoiresOu_ ? compileBloc(bl, true, 1) : compileBloc(bl, false, 2));
        }
    interdites_.clear();
    if (etat_.InterditesDonnees)
        for (int32_t b = 0; b < etat_.NbBlocsInterdites && b < kMaxBlocsLettres; ++b)
            interdites_.push_back(compileBloc(etat_.BlocsInterdites[static_cast<size_t>(b)], false, 2));
    masqueParmi_ = 0;
    for (char c : etat_.ParmiTexte)
        if (c >= 'A' && c <= 'Z') masqueParmi_ |= 1u << (c - 'A' + 6);
    parmiJoker_ = etat_.ParmiNombres[kIndexJoker] > 0;

    // 5. Skeletons, with the narrowing of the loop by the letters they begin with.
    positifs_.clear();
    negatifs_.clear();
    lettresRequises_ = 0;
    longueurMinMotifs_ = 0;
    longueurMaxMotifs_ = -1;
    auto ajouteBornes = [this](const Motif& m) {
        lettresRequises_ |= m.LettresRequises();
        longueurMinMotifs_ = std::max(longueurMinMotifs_, m.LongueurMin());
        if (m.LongueurMax() >= 0)
            longueurMaxMotifs_ = longueurMaxMotifs_ < 0 ? m.LongueurMax() : std::min(longueurMaxMotifs_, m.LongueurMax());
    };
    if (etat_.SquelettesDonnes) {
        for (int32_t k = 0; k < etat_.NbSquelettes && k < kMaxSquelettes; ++k) {
            const std::string& texte = etat_.Squelettes[static_cast<size_t>(k)];
            if (texte.empty()) continue;
            const bool negatif = texte[0] == '-';
            DrapeauxGroupes drapeaux{};
            const std::string expression = SqueletteVersRegex(texte, drapeaux, kMotEntier);
            bool compile = !expression.empty();
            SqueletteCompile s;
            if (compile) {
                try {
                    s.motif.Compile(expression);
                } catch (const std::exception&) {
                    compile = false;
                }
            }
            if (!compile) {
                r_.Message(negatif ? G::Avertissement : G::Erreur,
                           "Le squelette n°" + std::to_string(k + 1) + " est syntaxiquement incorrect.", true);
                erreur = true;
                continue;
            }
            if (negatif) {
                negatifs_.push_back(std::move(s.motif));
                continue;
            }
            s.drapeaux = drapeaux;
            s.groupes = AGroupesMarques(drapeaux);
            ajouteBornes(s.motif);
            positifs_.push_back(std::move(s));
            const std::string prefixe = PrefixeSquelette(texte);
            if (!prefixe.empty()) {
                auto debut = std::lower_bound(mots_->begin(), mots_->end(), prefixe);
                // Every word that begins with the prefix, however long its tail.
                auto fin = std::partition_point(debut, mots_->end(), [&prefixe](const std::string& m) {
                    return m.compare(0, prefixe.size(), prefixe) == 0;
                });
                premier_ = std::max(premier_, static_cast<int32_t>(debut - mots_->begin()));
                dernier_ = std::min(dernier_, static_cast<int32_t>(fin - mots_->begin()));
            }
        }
    }
    if (dernier_ < premier_) dernier_ = premier_;
    resultatsSquelettes_.assign(positifs_.size(), ResultatMotif());

    // 6. REGEX texts, compiled as written.
    regex_.clear();
    if (etat_.RegexDonnees)
        for (int32_t k = 0; k < etat_.NbRegex && k < kMaxRegex; ++k) {
            const std::string& texte = etat_.Regex[static_cast<size_t>(k)];
            Motif m;
            try {
                m.Compile(texte);
            } catch (const std::exception&) {
                r_.Message(G::Erreur, "L'expression régulière \"" + plateforme::VersUtf8(texte) +
                                          "\" est syntaxiquement incorrecte.",
                           true);
                erreur = true;
                continue;
            }
            ajouteBornes(m);
            regex_.push_back(std::move(m));
        }

    // 7. Variants: classification and patterns.
    variantes_.clear();
    nbMotifs_ = 0;
    nbMotifsCh1_ = 0;
    if (etat_.VariantesDonnees)
        for (int32_t k = 0; k < etat_.NbVariantes && k < kMaxVariantes; ++k) {
            const size_t s = static_cast<size_t>(k);
            VarianteCompilee v;
            v.genre = GenreDe(etat_.VarianteGenre[s]);
            v.forme = FormeDe(v.genre, etat_.VarianteForme[s]);
            v.numero = k + 1;
            v.ch1 = etat_.VarianteChaine1[s];
            v.ch2 = etat_.VarianteChaine2[s];
            v.pos = etat_.VariantePosition[s];
            v.lg = etat_.VarianteLongueur[s];
            v.n = etat_.VarianteNombre[s];
            v.positive = etat_.VariantePositive[s];
            const bool sansTexte = v.forme == FormeVariante::N || v.forme == FormeVariante::PosLg;
            if (v.genre == GenreVariante::Remplacer && v.forme == FormeVariante::Ch1Ch2) {
                if (EstMotifTexte(v.ch1)) {
                    DrapeauxGroupes d{};
                    CompileMotifVariante(v.ch1, v.ch1Ancre, v.ch1Libre, d);
                    v.motifCh1 = true;
                    ++nbMotifsCh1_;
                    v.drapeaux = d;
                }
                if (EstMotifTexte(v.ch2)) {
                    CompileMotifVariante(v.ch2, v.ancre, v.libre, v.drapeaux);
                    v.motif = true;
                }
            } else if (!sansTexte && EstMotifTexte(v.ch1)) {
                CompileMotifVariante(v.ch1, v.ancre, v.libre, v.drapeaux);
                v.motif = true;
            }
            if (v.motif) ++nbMotifs_;
            v.groupes = AGroupesMarques(v.drapeaux);
            etat_.VarianteMotif[s] = v.motif;
            etat_.VarianteMotifCH1[s] = v.motifCh1;
            variantes_.push_back(std::move(v));
        }
    etat_.NbVariantesMotif = nbMotifs_;
    etat_.NbVariantesMotifCH1 = nbMotifsCh1_;

    // 8. The shortest words the variants with a position or a count can apply to.
    for (const VarianteCompilee& v : variantes_) {
        int64_t m = 0;
        const int64_t p = v.pos, g = v.lg, nn = v.n;
        if (v.genre == GenreVariante::Remplacer && v.forme == FormeVariante::NCh) {
            m = nn > 0 ? nn : -nn;
        } else if (v.genre == GenreVariante::Remplacer && v.forme == FormeVariante::PosLgCh) {
            m = p > 0 ? p + g - 1 : -p;
        } else if ((v.genre == GenreVariante::Inserer && v.forme == FormeVariante::PosCh) ||
                   (v.genre == GenreVariante::Supprimer && v.forme == FormeVariante::PosLg)) {
            m = p > 0 ? p : (p < 0 ? -p - 1 : 0);
        } else if (v.genre == GenreVariante::Supprimer && v.forme == FormeVariante::N) {
            m = nn > 0 ? nn + 2 : (nn < 0 ? -nn + 2 : 0);
        } else {
            continue;
        }
        if (m == 0) continue;
        for (int64_t l = 2; l < m && l <= kLongueurMax; ++l) etat_.Longueurs[static_cast<size_t>(l)] = false;
        etat_.LongueurDonnee = true;
    }

    // 9-13. Definition criteria.
    if (!CompileDefinitions()) return false;
    return !erreur;
}

void Execution::Boucle() {
    const int32_t n = static_cast<int32_t>(mots_->size());
    const bool premierBloc = etat_.VariantesDonnees && nbMotifs_ > 0;
    const bool secondBloc = etat_.VariantesDonnees;
    // A replacement by a pattern files about one key a letter of each word of the list: its
    // table takes its room at once rather than growing by copies.
    if (premierBloc) {
        size_t lettres = 0;
        for (int32_t i = premier_; i < dernier_; ++i) lettres += Mot(i).size();
        size_t cles = 0, clesPosition = 0;
        for (const VarianteCompilee& v : variantes_) {
            if (!v.motif || v.genre != GenreVariante::Remplacer) continue;
            if (v.forme == FormeVariante::Ch1Ch2) cles += lettres;
            else if (v.forme == FormeVariante::PosLgCh) clesPosition += lettres;
        }
        if (cles > 0) liensRemplacer_.Prevoit(cles);
        if (clesPosition > 0) liensRemplacerPosition_.Prevoit(clesPosition);
    }
    for (int32_t i = premier_; i < dernier_; ++i) {
        if (i % 1000 == 0) {
            suivi_.Avance(r_, i, n);
            if (r_.rechercheAnnulee_) break;
        }
        indexCourant_ = i;
        const std::string_view mot = Mot(i);
        if (premierBloc) PremierBloc(i, mot);
        if (i < fenetreDebut_ || i >= fenetreFin_) continue;
        if (!TesteLettres(i, mot)) continue;
        if (!TesteMotifs(i, mot)) continue;
        if (secondBloc && !SecondBloc(i, mot)) continue;
        if (!TesteRegex(i, mot)) continue;
        uint16_t retenues = 0x000F;
        if (definitions_ && !TesteDefinitions(i, retenues)) continue;
        // The cancel flag only changes while the window processes its events (Avance above).
        if (r_.rechercheAnnulee_) break;
        r_.motsAcceptes_.push_back(i);
        r_.definitionsAcceptees_.push_back(retenues);
        r_.jokersAcceptes_.push_back(etat_.ParmiDonnees ? masqueJokers_ : 0u);
    }
    indexCourant_ = -1;
}

// An error ends the run: its messages and its empty rows are what the window shows, whether or
// not the progress window was closed meanwhile.
void Execution::FinSurErreur() {
    r_.annulable_ = false;
    r_.rechercheAnnulee_ = false;
}

bool Execution::AnnuleeAvantLesTests() {
    if (!r_.rechercheAnnulee_) return false;
    r_.annulable_ = false;
    etat_.ColonneAppui = false;
    return true;
}

void Execution::Termine() {
    r_.rechercheEnCours_ = false;
    // The tests are over: from now on a close only hides the progress window.
    r_.annulable_ = false;
    if (r_.rechercheAnnulee_) {
        etat_.ColonneAppui = false;
        return;
    }
    suivi_.Etape(EtapeRecherche::Terminee, r_);
    const int32_t nbCles = std::min(etat_.NbClesTri, kMaxClesTri);
    auto sansCasse = [](std::string_view a, std::string_view b) { return CompareSansCasse(a, b) == 0; };
    const bool trie = nbCles > 1 || (nbCles == 1 && !(sansCasse(etat_.ClesTri[0], "MOT") && sansCasse(etat_.SensTri[0], "ASC")));
    if (trie) {
        suivi_.Etape(EtapeRecherche::Tri, r_);
        Trie();
        suivi_.Etape(EtapeRecherche::Terminee, r_);
    }
    if (nbCles >= 1 && sansCasse(etat_.ClesTri[0], "LNG")) Coupe();
    LivreLignes();
    etat_.ColonneAppui = false;
}

}  // namespace ormaquine
