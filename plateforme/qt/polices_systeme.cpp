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

void LibereListe() {
    if (g_etat.exchange(Aucune, std::memory_order_acq_rel) == Prete) {
        Libere(g_liste);
        g_liste = nullptr;
    }
}

}  // namespace plateforme::qt::polices_systeme
