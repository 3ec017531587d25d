#include "plateforme/qt/polices_systeme.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <atomic>
#include <cstring>

namespace {

using FonctionListe = FcFontSet* (*)(FcConfig*, FcPattern*, FcObjectSet*);
using FonctionCorrespondance = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);

// The library's own definition: the next one after the program's in the dynamic linker's order.
template <typename F>
F DeLaBibliotheque(const char* nom) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nom));
}

FonctionListe ListeDeLaBibliotheque() {
    static const auto f = DeLaBibliotheque<FonctionListe>("FcFontList");
    return f;
}

FonctionCorrespondance CorrespondanceDeLaBibliotheque() {
    static const auto f = DeLaBibliotheque<FonctionCorrespondance>("FcFontMatch");
    return f;
}

using FonctionSubstitution = FcBool (*)(FcConfig*, FcPattern*, FcMatchKind);
using FonctionTri = FcFontSet* (*)(FcConfig*, FcPattern*, FcBool, FcCharSet**, FcResult*);

FonctionSubstitution SubstitutionDeLaBibliotheque() {
    static const auto f = DeLaBibliotheque<FonctionSubstitution>("FcConfigSubstitute");
    return f;
}

FonctionTri TriDeLaBibliotheque() {
    static const auto f = DeLaBibliotheque<FonctionTri>("FcFontSort");
    return f;
}

// Two patterns with the same properties, values, order of values and bindings (the library's own
// comparison leaves bindings out, though its matching weighs them).
bool MemesMotifs(const FcPattern* a, const FcPattern* b) {
    const int n = FcPatternObjectCount(a);
    if (n != FcPatternObjectCount(b)) return false;
    FcPatternIter ia;
    FcPatternIter ib;
    FcPatternIterStart(a, &ia);
    FcPatternIterStart(b, &ib);
    for (int objet = 0; objet < n; ++objet) {
        if (std::strcmp(FcPatternIterGetObject(a, &ia), FcPatternIterGetObject(b, &ib)) != 0) return false;
        const int valeurs = FcPatternIterValueCount(a, &ia);
        if (valeurs != FcPatternIterValueCount(b, &ib)) return false;
        for (int i = 0; i < valeurs; ++i) {
            FcValue va;
            FcValue vb;
            FcValueBinding la = FcValueBindingEnd;
            FcValueBinding lb = FcValueBindingEnd;
            if (FcPatternIterGetValue(a, &ia, i, &va, &la) != FcResultMatch ||
                FcPatternIterGetValue(b, &ib, i, &vb, &lb) != FcResultMatch || la != lb || !FcValueEqual(va, vb))
                return false;
        }
        FcPatternIterNext(a, &ia);
        FcPatternIterNext(b, &ib);
    }
    return true;
}

// Whether a pattern's bindings are all strong or weak (the ones a pattern can be given again).
bool LiaisonsSimples(const FcPattern* motif) {
    FcPatternIter it;
    FcPatternIterStart(motif, &it);
    for (int objet = 0, n = FcPatternObjectCount(motif); objet < n; ++objet, FcPatternIterNext(motif, &it))
        for (int i = 0, valeurs = FcPatternIterValueCount(motif, &it); i < valeurs; ++i) {
            FcValue v;
            FcValueBinding liaison = FcValueBindingEnd;
            if (FcPatternIterGetValue(motif, &it, i, &v, &liaison) != FcResultMatch ||
                (liaison != FcValueBindingStrong && liaison != FcValueBindingWeak))
                return false;
        }
    return true;
}

// Gives `motif` the properties of `modele`, values and bindings.
void Recopie(const FcPattern* modele, FcPattern* motif) {
    while (FcPatternObjectCount(motif) > 0) {
        FcPatternIter it;
        FcPatternIterStart(motif, &it);
        FcPatternDel(motif, FcPatternIterGetObject(motif, &it));
    }
    FcPatternIter it;
    FcPatternIterStart(modele, &it);
    for (int objet = 0, n = FcPatternObjectCount(modele); objet < n; ++objet, FcPatternIterNext(modele, &it)) {
        const char* nom = FcPatternIterGetObject(modele, &it);
        for (int i = 0, valeurs = FcPatternIterValueCount(modele, &it); i < valeurs; ++i) {
            FcValue v;
            FcValueBinding liaison = FcValueBindingEnd;
            FcPatternIterGetValue(modele, &it, i, &v, &liaison);
            if (liaison == FcValueBindingWeak) FcPatternAddWeak(motif, nom, v, FcTrue);
            else FcPatternAdd(motif, nom, v, FcTrue);
        }
    }
}

// Qt's request when it fills its font database: every font (an empty pattern), with these
// properties. The library keeps a request's properties in no fixed order, and its answer does not
// depend on their order.
constexpr std::array kProprietesQt = {FC_FAMILY, FC_STYLE,     FC_WEIGHT,   FC_SLANT, FC_SPACING,
                                      FC_FILE,   FC_INDEX,     FC_LANG,     FC_CHARSET, FC_FOUNDRY,
                                      FC_SCALABLE, FC_PIXEL_SIZE, FC_WIDTH, FC_FAMILYLANG, FC_CAPABILITY};

bool DemandeDeQt(FcPattern* motif, const FcObjectSet* proprietes) {
    if (motif == nullptr || FcPatternObjectCount(motif) != 0) return false;
    if (proprietes == nullptr || proprietes->nobject != static_cast<int>(kProprietesQt.size())) return false;
    // As many as ours and each of ours among them: the same set.
    for (const char* nom : kProprietesQt) {
        bool trouve = false;
        for (int i = 0; i < proprietes->nobject && !trouve; ++i) trouve = std::strcmp(proprietes->objects[i], nom) == 0;
        if (!trouve) return false;
    }
    return true;
}

// The list made on the start thread, with what it was made from: the configuration (held, so that
// it stays the same object) and the program's own fonts added to it so far.
struct ListePreparee {
    FcConfig* configuration = nullptr;
    FcFontSet* polices = nullptr;
    const FcFontSet* polices_programme = nullptr;
    int nombre_polices_programme = 0;
};

enum Etat : int { Aucune, EnCours, Prete, Prise };
std::atomic<int> g_etat{Aucune};
ListePreparee* g_liste = nullptr;  // written before g_etat becomes Prete, read by whoever takes it

void Libere(ListePreparee* liste) {
    if (liste == nullptr) return;
    if (liste->polices != nullptr) FcFontSetDestroy(liste->polices);
    FcConfigDestroy(liste->configuration);
    delete liste;
}

int NombrePolices(const FcFontSet* ensemble) { return ensemble == nullptr ? 0 : ensemble->nfont; }

// The prepared list when it answers this request as the library would now: same current
// configuration, brought up to date as the library does first, with no font added since.
FcFontSet* PrendListe(FcConfig* configuration) {
    int etat = g_etat.load(std::memory_order_acquire);
    while (etat == EnCours) {
        g_etat.wait(EnCours, std::memory_order_acquire);
        etat = g_etat.load(std::memory_order_acquire);
    }
    if (etat != Prete || !g_etat.compare_exchange_strong(etat, Prise, std::memory_order_acq_rel)) return nullptr;
    ListePreparee* liste = g_liste;
    g_liste = nullptr;
    bool valable = false;
    if (configuration == nullptr) valable = FcInitBringUptoDate() && FcConfigGetCurrent() == liste->configuration;
    else valable = configuration == liste->configuration;
    const FcFontSet* programme = FcConfigGetFonts(liste->configuration, FcSetApplication);
    valable = valable && programme == liste->polices_programme &&
              NombrePolices(programme) == liste->nombre_polices_programme;
    FcFontSet* polices = nullptr;
    if (valable) std::swap(polices, liste->polices);
    Libere(liste);
    return polices;
}

// The fonts that stand in for a family missing from the system, in the order Qt tries them: Qt
// asks for them when a text's family is not installed (the suite's Arial and Courier New, most
// often) and for its default family "Sans Serif". Its request: the family, roman, with the
// configuration's substitutions, then the library's defaults, then every font sorted against it.
// Each one's substitutions and sort are made on the start thread, for these three families.
constexpr std::array kFamillesRemplacees = {"Arial", "Sans Serif", "Courier New"};

struct Remplacantes {
    std::atomic<int> etat{Aucune};
    FcConfig* configuration = nullptr;
    FcPattern* demande = nullptr;     // Qt's request
    FcPattern* substituee = nullptr;  // after the configuration's substitutions
    FcPattern* complete = nullptr;    // after the library's defaults: what is sorted
    std::atomic<FcFontSet*> triees{nullptr};
    FcResult resultat = FcResultNoMatch;
};
std::array<Remplacantes, kFamillesRemplacees.size()> g_remplacantes;

void Vide(Remplacantes& r) {
    if (FcFontSet* triees = r.triees.exchange(nullptr)) FcFontSetDestroy(triees);
    for (FcPattern** m : {&r.demande, &r.substituee, &r.complete}) {
        if (*m != nullptr) FcPatternDestroy(*m);
        *m = nullptr;
    }
    if (r.configuration != nullptr) FcConfigDestroy(r.configuration);
    r.configuration = nullptr;
}

void Prepare(Remplacantes& r, const char* famille) {
    int etat = r.etat.load(std::memory_order_acquire);
    do {
        if (etat == EnCours || etat == Prete) return;
    } while (!r.etat.compare_exchange_weak(etat, EnCours, std::memory_order_acq_rel));
    r.configuration = FcConfigReference(nullptr);
    bool pret = r.configuration != nullptr;
    if (pret) {
        r.demande = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, famille, FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN,
                                   static_cast<char*>(nullptr));
        r.substituee = FcPatternDuplicate(r.demande);
        pret = SubstitutionDeLaBibliotheque()(r.configuration, r.substituee, FcMatchPattern) &&
               LiaisonsSimples(r.substituee);
    }
    if (pret) {
        r.complete = FcPatternDuplicate(r.substituee);
        FcDefaultSubstitute(r.complete);
        r.triees.store(TriDeLaBibliotheque()(r.configuration, r.complete, FcFalse, nullptr, &r.resultat));
        pret = r.triees.load() != nullptr;
    }
    if (!pret) Vide(r);
    r.etat.store(pret ? Prete : Prise, std::memory_order_release);
    r.etat.notify_all();
}

// The prepared family whose request this is, once ready, when made against the configuration
// asked for.
Remplacantes* RemplacantesPretes(FcConfig* configuration, const FcPattern* motif, FcPattern* Remplacantes::*quel) {
    for (Remplacantes& r : g_remplacantes) {
        int etat = r.etat.load(std::memory_order_acquire);
        if (etat == Aucune) continue;
        if (quel == &Remplacantes::demande) {
            // Qt's request names one family: the one being prepared for it is waited for.
            FcChar8* famille = nullptr;
            const auto i = static_cast<size_t>(&r - g_remplacantes.data());
            if (FcPatternGetString(motif, FC_FAMILY, 0, &famille) != FcResultMatch ||
                std::strcmp(reinterpret_cast<const char*>(famille), kFamillesRemplacees[i]) != 0)
                continue;
            while (etat == EnCours) {
                r.etat.wait(EnCours, std::memory_order_acquire);
                etat = r.etat.load(std::memory_order_acquire);
            }
        }
        if (etat != Prete) continue;
        FcConfig* actuelle = configuration != nullptr ? configuration : FcConfigGetCurrent();
        if (actuelle == r.configuration && MemesMotifs(motif, r.*quel)) return &r;
    }
    return nullptr;
}

}  // namespace

// Qt's list of the installed fonts: the prepared one when it answers the same request.
extern "C" __attribute__((visibility("default"))) FcFontSet* FcFontList(FcConfig* configuration, FcPattern* motif,
                                                                        FcObjectSet* proprietes) {
    if (g_etat.load(std::memory_order_acquire) != Aucune && DemandeDeQt(motif, proprietes)) {
        if (FcFontSet* polices = PrendListe(configuration)) return polices;
    }
    return ListeDeLaBibliotheque()(configuration, motif, proprietes);
}

// The best match of a request that names a file. The library scores each font on the file first
// (an identical name scores 0, any other name more), then on the other criteria only between fonts
// that tie: the fonts of that very file, in the library's order, hold the winner. They are scored
// by the library's own matching function, which also prepares the answer as for the whole list.
extern "C" __attribute__((visibility("default"))) FcPattern* FcFontMatch(FcConfig* configuration, FcPattern* motif,
                                                                         FcResult* resultat) {
    FcChar8* fichier = nullptr;
    if (motif != nullptr && resultat != nullptr &&
        FcPatternGetString(motif, FC_FILE, 0, &fichier) == FcResultMatch) {
        if (FcConfig* c = FcConfigReference(configuration)) {
            // A file holds a few fonts (one, or the faces of a collection).
            std::array<FcPattern*, 64> memes{};
            int n = 0;
            bool trop = false;
            for (const FcSetName ensemble : {FcSetSystem, FcSetApplication}) {
                const FcFontSet* polices = FcConfigGetFonts(c, ensemble);
                for (int i = 0; polices != nullptr && i < polices->nfont; ++i) {
                    FcChar8* sien = nullptr;
                    if (FcPatternGetString(polices->fonts[i], FC_FILE, 0, &sien) != FcResultMatch ||
                        std::strcmp(reinterpret_cast<const char*>(sien), reinterpret_cast<const char*>(fichier)) != 0)
                        continue;
                    if (n == static_cast<int>(memes.size())) trop = true;
                    else memes[n++] = polices->fonts[i];
                }
            }
            FcPattern* reponse = nullptr;
            const bool fait = n > 0 && !trop;
            if (fait) {
                FcFontSet candidates{n, n, memes.data()};
                FcFontSet* ensembles[] = {&candidates};
                reponse = FcFontSetMatch(c, ensembles, 1, motif, resultat);
            }
            FcConfigDestroy(c);
            if (fait) return reponse;
        }
    }
    return CorrespondanceDeLaBibliotheque()(configuration, motif, resultat);
}

// The configuration's substitutions on Qt's request for a family's stand-ins: the prepared result.
extern "C" __attribute__((visibility("default"))) FcBool FcConfigSubstitute(FcConfig* configuration, FcPattern* motif,
                                                                            FcMatchKind sorte) {
    if (sorte == FcMatchPattern && motif != nullptr && FcPatternObjectCount(motif) == 2) {
        if (const Remplacantes* r = RemplacantesPretes(configuration, motif, &Remplacantes::demande)) {
            Recopie(r->substituee, motif);
            return FcTrue;
        }
    }
    return SubstitutionDeLaBibliotheque()(configuration, motif, sorte);
}

// The sort of every font against that request: the prepared one, once.
extern "C" __attribute__((visibility("default"))) FcFontSet* FcFontSort(FcConfig* configuration, FcPattern* motif,
                                                                        FcBool reduite, FcCharSet** caracteres,
                                                                        FcResult* resultat) {
    if (!reduite && caracteres == nullptr && motif != nullptr && resultat != nullptr) {
        if (Remplacantes* r = RemplacantesPretes(configuration, motif, &Remplacantes::complete)) {
            if (FcFontSet* triees = r->triees.exchange(nullptr)) {
                *resultat = r->resultat;
                return triees;
            }
        }
    }
    return TriDeLaBibliotheque()(configuration, motif, reduite, caracteres, resultat);
}

namespace plateforme::qt::polices_systeme {

void PrepareListe() {
    // One list at a time: a new one once the last was taken or dropped.
    int etat = g_etat.load(std::memory_order_acquire);
    do {
        if (etat == EnCours || etat == Prete) return;
    } while (!g_etat.compare_exchange_weak(etat, EnCours, std::memory_order_acq_rel));
    auto* liste = new ListePreparee;
    liste->configuration = FcConfigReference(nullptr);
    if (liste->configuration != nullptr) {
        liste->polices_programme = FcConfigGetFonts(liste->configuration, FcSetApplication);
        liste->nombre_polices_programme = NombrePolices(liste->polices_programme);
        FcPattern* tout = FcPatternCreate();
        FcObjectSet* proprietes = FcObjectSetCreate();
        for (const char* nom : kProprietesQt) FcObjectSetAdd(proprietes, nom);
        liste->polices = ListeDeLaBibliotheque()(liste->configuration, tout, proprietes);
        FcObjectSetDestroy(proprietes);
        FcPatternDestroy(tout);
    }
    if (liste->polices == nullptr) {
        Libere(liste);
        g_etat.store(Prise, std::memory_order_release);
    } else {
        g_liste = liste;
        g_etat.store(Prete, std::memory_order_release);
    }
    g_etat.notify_all();
}

void PrepareRemplacantes() {
    for (size_t i = 0; i < kFamillesRemplacees.size(); ++i) Prepare(g_remplacantes[i], kFamillesRemplacees[i]);
}

void LibereListe() {
    if (g_etat.exchange(Aucune, std::memory_order_acq_rel) == Prete) {
        Libere(g_liste);
        g_liste = nullptr;
    }
    for (Remplacantes& r : g_remplacantes) {
        Vide(r);
        r.etat.store(Aucune, std::memory_order_release);
    }
}

}  // namespace plateforme::qt::polices_systeme
