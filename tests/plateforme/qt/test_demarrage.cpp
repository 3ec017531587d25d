// The start's set-ups on a thread of their own: the program's text, laid out while the thread
// still works or after it ended, is drawn with the system's fonts, from the configuration the
// thread read (not a second one); pictures of every format still read and write once the thread's
// hold on the picture modules is let go; a program that ends at once does not wait for ever nor
// leave the thread running. The font library's answers that the program gives for less work (the
// list of the installed fonts, each font's rendering settings) are the library's own.
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "plateforme/qt/demarrage.h"
#include "plateforme/qt/polices_systeme.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

TEST(PreparationDemarrage, LePremierTexteTrouveLaConfigurationLueParLeFil) {
    { const plateforme::qt::PreparationDemarrage preparation; }  // a program that ends at once
    FcConfig* const lue = FcConfigGetCurrent();
    ASSERT_NE(lue, nullptr);
    essais_qt::Application();
    QLabel texte(QStringLiteral("Quadrimo"));
    EXPECT_GT(texte.fontMetrics().horizontalAdvance(texte.text()), 0);
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_EQ(FcConfigGetCurrent(), lue);
}

TEST(PreparationDemarrage, LeTexteArriveAvantLaFinDuFil) {
    const plateforme::qt::PreparationDemarrage preparation;
    essais_qt::Application();
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(20);
    const QFontMetrics mesure(police);
    EXPECT_GT(mesure.horizontalAdvance(QStringLiteral("Quadrimo")), 0);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
}

// A picture written and read back in a format of Qt's modules (not one built into Qt).
QImage AllerRetour(const QImage& image, const char* format) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!image.save(&tampon, format)) return {};
    QBuffer lu(&octets);
    QImageReader lecteur(&lu, format);
    return lecteur.read();
}

TEST(PreparationDemarrage, LesImagesSeLisentPendantEtApresLeFil) {
    auto preparation = std::make_unique<plateforme::qt::PreparationDemarrage>();
    essais_qt::Application();
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(QColor(0x26, 0x5c, 0x3c));
    EXPECT_EQ(AllerRetour(image, "jpg").size(), image.size());
    // The style's own pictures, read by format detection (what loads every module at start).
    EXPECT_FALSE(QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")).isNull());
    preparation.reset();
    EXPECT_EQ(AllerRetour(image, "jpg").size(), image.size());
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("gif"));
    EXPECT_FALSE(QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")).isNull());
}

// The font library's own definition of a function (the one a program without the start thread
// calls: the next one after this program's in the dynamic linker's order), and the one Qt's calls
// reach in this program.
template <typename F>
F DeLaBibliotheque(const char* nom) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nom));
}
template <typename F>
F DuProgramme(const char* nom) {
    return reinterpret_cast<F>(::dlsym(RTLD_DEFAULT, nom));
}

std::string Texte(FcPattern* motif) {
    if (motif == nullptr) return "(aucune)";
    FcChar8* texte = FcNameUnparse(motif);
    std::string copie = texte != nullptr ? reinterpret_cast<const char*>(texte) : "";
    FcStrFree(texte);
    return copie;
}

// What Qt asks for a font it opens: its family, file, face and pixel size, with the configuration's
// substitutions; the answer's hinting, antialiasing and subpixel settings go to the font's engine.
FcPattern* DemandeDeReglages(const FcChar8* famille, const FcChar8* fichier, int face, double taille) {
    FcPattern* demande = FcPatternCreate();
    if (famille != nullptr) FcPatternAddString(demande, FC_FAMILY, famille);
    if (fichier != nullptr) {
        FcPatternAddString(demande, FC_FILE, fichier);
        FcPatternAddInteger(demande, FC_INDEX, face);
    }
    FcPatternAddDouble(demande, FC_PIXEL_SIZE, taille);
    FcConfigSubstitute(nullptr, demande, FcMatchPattern);
    FcDefaultSubstitute(demande);
    return demande;
}

TEST(PreparationDemarrage, LesReglagesDeChaquePoliceSontCeuxDeLaBibliotheque) {
    const plateforme::qt::PreparationDemarrage preparation;
    using Correspondance = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);
    const auto bibliotheque = DeLaBibliotheque<Correspondance>("FcFontMatch");
    const auto programme = DuProgramme<Correspondance>("FcFontMatch");
    ASSERT_NE(bibliotheque, nullptr);
    ASSERT_NE(programme, bibliotheque);
    ASSERT_TRUE(FcInit());
    const auto Compare = [&](FcPattern* demande, const std::string& cas) {
        FcResult r1 = FcResultNoMatch;
        FcResult r2 = FcResultNoMatch;
        FcPattern* donnee = programme(nullptr, demande, &r1);
        FcPattern* attendue = bibliotheque(nullptr, demande, &r2);
        EXPECT_EQ(r1, r2) << cas;
        EXPECT_TRUE(donnee != nullptr && attendue != nullptr && FcPatternEqual(donnee, attendue))
            << cas << "\n" << Texte(donnee) << "\n" << Texte(attendue);
        if (donnee != nullptr) FcPatternDestroy(donnee);
        if (attendue != nullptr) FcPatternDestroy(attendue);
        FcPatternDestroy(demande);
    };
    // Every installed font at a small, a usual and a large size, by its own family and by another
    // family (a stand-in: Qt asks with the requested family when it is installed under another name).
    const FcFontSet* polices = FcConfigGetFonts(nullptr, FcSetSystem);
    ASSERT_NE(polices, nullptr);
    ASSERT_GT(polices->nfont, 0);
    for (int i = 0; i < polices->nfont; ++i) {
        FcChar8* famille = nullptr;
        FcChar8* fichier = nullptr;
        int face = 0;
        FcPatternGetString(polices->fonts[i], FC_FAMILY, 0, &famille);
        ASSERT_EQ(FcPatternGetString(polices->fonts[i], FC_FILE, 0, &fichier), FcResultMatch);
        FcPatternGetInteger(polices->fonts[i], FC_INDEX, 0, &face);
        const std::string nom = reinterpret_cast<const char*>(fichier);
        for (const double taille : {9.0, 13.0, 40.0})
            Compare(DemandeDeReglages(famille, fichier, face, taille), nom + " " + std::to_string(taille));
        Compare(DemandeDeReglages(reinterpret_cast<const FcChar8*>("Arial"), fichier, face, 12), nom + " Arial");
    }
    // Requests the library answers by itself: no file, a file it does not know, a name that differs
    // only in case.
    const auto* dejavu = reinterpret_cast<const FcChar8*>("DejaVu Sans");
    Compare(DemandeDeReglages(dejavu, nullptr, 0, 12), "sans fichier");
    Compare(DemandeDeReglages(dejavu, reinterpret_cast<const FcChar8*>("/nulle/part/Police.ttf"), 0, 12), "inconnu");
    FcChar8* fichier = nullptr;
    FcPatternGetString(polices->fonts[0], FC_FILE, 0, &fichier);
    std::string majuscules = reinterpret_cast<const char*>(fichier);
    for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Compare(DemandeDeReglages(dejavu, reinterpret_cast<const FcChar8*>(majuscules.c_str()), 0, 12), "casse");
}

// The list Qt fills its font database from, made ahead, and the library's own list: the same fonts
// in the same order, with the same properties.
void CompareListes(FcFontSet* donnee, FcFontSet* attendue) {
    ASSERT_NE(donnee, nullptr);
    ASSERT_NE(attendue, nullptr);
    ASSERT_EQ(donnee->nfont, attendue->nfont);
    for (int i = 0; i < donnee->nfont; ++i)
        EXPECT_TRUE(FcPatternEqual(donnee->fonts[i], attendue->fonts[i]))
            << i << "\n" << Texte(donnee->fonts[i]) << "\n" << Texte(attendue->fonts[i]);
    FcFontSetDestroy(donnee);
    FcFontSetDestroy(attendue);
}

TEST(PreparationDemarrage, LaListeDesPolicesEstCelleDeLaBibliotheque) {
    using Liste = FcFontSet* (*)(FcConfig*, FcPattern*, FcObjectSet*);
    const auto bibliotheque = DeLaBibliotheque<Liste>("FcFontList");
    const auto programme = DuProgramme<Liste>("FcFontList");
    ASSERT_NE(programme, bibliotheque);
    ASSERT_TRUE(FcInit());
    FcPattern* tout = FcPatternCreate();
    // Qt's request: its properties, in an order of its own.
    FcObjectSet* qt = FcObjectSetBuild(FC_CAPABILITY, FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_FILE,
                                       FC_INDEX, FC_LANG, FC_CHARSET, FC_FOUNDRY, FC_SCALABLE, FC_PIXEL_SIZE, FC_WIDTH,
                                       FC_FAMILYLANG, nullptr);
    FcObjectSet* familles = FcObjectSetBuild(FC_FAMILY, FC_STYLE, nullptr);

    // Made on the start thread, handed to Qt's request; the next one is answered by the library.
    plateforme::qt::polices_systeme::PrepareListe();
    CompareListes(programme(nullptr, tout, qt), bibliotheque(nullptr, tout, qt));
    CompareListes(programme(nullptr, tout, qt), bibliotheque(nullptr, tout, qt));
    // Another request, while a list is ready, is the library's; the list waits for Qt's.
    plateforme::qt::polices_systeme::PrepareListe();
    CompareListes(programme(nullptr, tout, familles), bibliotheque(nullptr, tout, familles));
    // A font the program adds after the list was made (as Qt adds its own) is listed: the list made
    // before is dropped.
    FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>("/nulle/part"));
    FcFontSet* ajoutees = FcConfigGetFonts(nullptr, FcSetApplication);
    ASSERT_NE(ajoutees, nullptr);
    FcFontSetAdd(ajoutees, FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, "Quadrimo Essai", FC_FILE, FcTypeString,
                                          "/nulle/part/QuadrimoEssai.ttf", static_cast<char*>(nullptr)));
    FcFontSet* donnee = programme(nullptr, tout, qt);
    FcFontSet* attendue = bibliotheque(nullptr, tout, qt);
    ASSERT_NE(donnee, nullptr);
    ASSERT_NE(attendue, nullptr);
    EXPECT_TRUE(std::any_of(donnee->fonts, donnee->fonts + donnee->nfont, [](FcPattern* police) {
        FcChar8* famille = nullptr;
        return FcPatternGetString(police, FC_FAMILY, 0, &famille) == FcResultMatch &&
               std::string(reinterpret_cast<const char*>(famille)) == "Quadrimo Essai";
    }));
    CompareListes(donnee, attendue);
    FcConfigAppFontClear(nullptr);
    // Not taken by anyone: freed at the end of main().
    plateforme::qt::polices_systeme::PrepareListe();
    plateforme::qt::polices_systeme::LibereListe();
    CompareListes(programme(nullptr, tout, qt), bibliotheque(nullptr, tout, qt));

    FcObjectSetDestroy(familles);
    FcObjectSetDestroy(qt);
    FcPatternDestroy(tout);
}

// Same properties, values, order and bindings (the library's own comparison leaves bindings out).
bool Identiques(FcPattern* a, FcPattern* b) {
    if (!FcPatternEqual(a, b) || FcPatternObjectCount(a) != FcPatternObjectCount(b)) return false;
    FcPatternIter it;
    FcPatternIterStart(a, &it);
    for (int objet = 0; objet < FcPatternObjectCount(a); ++objet, FcPatternIterNext(a, &it)) {
        const char* nom = FcPatternIterGetObject(a, &it);
        for (int i = 0; i < FcPatternIterValueCount(a, &it); ++i) {
            FcValue v;
            FcValueBinding la = FcValueBindingEnd;
            FcValueBinding lb = FcValueBindingEnd;
            FcPatternIterGetValue(a, &it, i, &v, &la);
            if (FcPatternGetWithBinding(b, nom, i, &v, &lb) != FcResultMatch || la != lb) return false;
        }
    }
    return true;
}

TEST(PreparationDemarrage, LesRemplacantesDUneFamilleSontCellesDeLaBibliotheque) {
    using Substitution = FcBool (*)(FcConfig*, FcPattern*, FcMatchKind);
    using Tri = FcFontSet* (*)(FcConfig*, FcPattern*, FcBool, FcCharSet**, FcResult*);
    const auto substitution = DeLaBibliotheque<Substitution>("FcConfigSubstitute");
    const auto tri = DeLaBibliotheque<Tri>("FcFontSort");
    ASSERT_NE(DuProgramme<Substitution>("FcConfigSubstitute"), substitution);
    ASSERT_NE(DuProgramme<Tri>("FcFontSort"), tri);
    ASSERT_TRUE(FcInit());
    // Qt's request for the stand-ins of a family: substitutions, defaults, then every font sorted.
    const auto Compare = [&](const char* famille, bool qt, const std::string& cas) {
        FcPattern* donnee = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, famille, FC_SLANT, FcTypeInteger,
                                           FC_SLANT_ROMAN, static_cast<char*>(nullptr));
        if (!qt) FcPatternAddInteger(donnee, FC_WEIGHT, FC_WEIGHT_BOLD);
        FcPattern* attendue = FcPatternDuplicate(donnee);
        EXPECT_TRUE(FcConfigSubstitute(nullptr, donnee, FcMatchPattern));
        EXPECT_TRUE(substitution(nullptr, attendue, FcMatchPattern));
        EXPECT_TRUE(Identiques(donnee, attendue)) << cas << "\n" << Texte(donnee) << "\n" << Texte(attendue);
        FcDefaultSubstitute(donnee);
        FcDefaultSubstitute(attendue);
        FcResult r1 = FcResultMatch;
        FcResult r2 = FcResultMatch;
        FcFontSet* triees = FcFontSort(nullptr, donnee, FcFalse, nullptr, &r1);
        FcFontSet* par_la_bibliotheque = tri(nullptr, attendue, FcFalse, nullptr, &r2);
        EXPECT_EQ(r1, r2) << cas;
        ASSERT_NE(triees, nullptr);
        ASSERT_NE(par_la_bibliotheque, nullptr);
        EXPECT_TRUE(std::equal(triees->fonts, triees->fonts + triees->nfont, par_la_bibliotheque->fonts,
                               par_la_bibliotheque->fonts + par_la_bibliotheque->nfont))
            << cas;
        FcFontSetDestroy(triees);
        FcFontSetDestroy(par_la_bibliotheque);
        FcPatternDestroy(donnee);
        FcPatternDestroy(attendue);
    };
    plateforme::qt::polices_systeme::PrepareRemplacantes();
    for (const char* famille : {"Arial", "Sans Serif", "Courier New"}) {
        Compare(famille, false, std::string(famille) + " gras");     // another request
        Compare(famille, true, famille);
        Compare(famille, true, std::string(famille) + ", encore");  // the sort is handed once
    }
    Compare("Verdana", true, "famille sans preparation");
    plateforme::qt::polices_systeme::LibereListe();
    Compare("Arial", true, "apres la fin du demarrage");
}

}  // namespace
