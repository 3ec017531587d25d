// The help pages as installed: every page a program can open and every link of every page leads
// to a file of the installed help folder.
#include "donnees/sortie_aide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "arbitrage/session/textes.h"
#include "ormaquine/recherche/aide.h"
#include "outils/aide.h"
#include "pelorn/entrainement/aide.h"
#include "tests/plateforme/dossier_temporaire.h"

namespace {

namespace fs = std::filesystem;

// KB_SOURCES must be a quoted literal, since the compiler joins it to the path that follows.
const std::string kSource = KB_SOURCES "/donnees/aide";

// Binary mode keeps the bytes as stored, which the PNG signature and the comparison of copies rely
// on. A file that cannot be opened gives an empty string.
std::string LitTexte(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Every page that a help key, menu, icon or tab of a program opens, with who opens it.
std::vector<std::pair<std::string, std::string>> PagesOuvertesParLesProgrammes() {
    std::vector<std::pair<std::string, std::string>> pages;
    pages.emplace_back(zozodurad::session::kPageAide, "Zozodurad, Aide en ligne (Ctrl+F1)");
    pages.emplace_back(pelorn::kPageAidePelorn, "Pelorn, onglet Aide");
    for (int onglet = 0; onglet < 6; ++onglet)
        pages.emplace_back(pelorn::PageAideOnglet(onglet), "Pelorn, F12 sur l'onglet " + std::to_string(onglet));
    for (const std::string& p : ormaquine::recherche::PagesAide()) pages.emplace_back(p, "Ormaquine");
    // Each icon is asked for with both values of simple, because the page may depend on it. The
    // same page may then come up several times, which just repeats a check.
    for (std::string_view icone : ormaquine::recherche::IconesAide())
        for (bool simple : {true, false})
            pages.emplace_back(ormaquine::recherche::PageAide(ormaquine::recherche::SujetIcone(icone), simple),
                               "Ormaquine, icône " + std::string(icone));
    return pages;
}

struct Lien {
    std::string cible;  // the file, relative to the page's folder (empty: the page itself)
    std::string ancre;  // after '#', or empty
};

// The href and src attributes of a page that lead inside the help folder.
std::vector<Lien> LiensLocaux(const std::string& html) {
    // The "re" delimiter is needed because the pattern itself contains )" and would end a plain
    // raw string early. Values in single quotes or without quotes do not match.
    static const std::regex attribut(R"re(\b(?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    std::vector<Lien> liens;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), attribut); it != std::sregex_iterator(); ++it) {
        const std::string valeur = (*it)[1];
        // Web and mail addresses lead out of the help folder, so there is no file to look for.
        if (valeur.find("://") != std::string::npos || valeur.starts_with("mailto:")) continue;
        const size_t diese = valeur.find('#');
        // "Page.html#jeu" gives cible "Page.html" and ancre "jeu"; "#jeu" gives an empty cible.
        // Without '#', diese is npos and substr takes the whole value.
        liens.push_back({valeur.substr(0, diese), diese == std::string::npos ? "" : valeur.substr(diese + 1)});
    }
    return liens;
}

bool AAncre(const std::string& html, const std::string& ancre) {
    // The closing quote is part of the search, so ancre "jeu" is not found in id="jeux".
    return html.find("id=\"" + ancre + "\"") != std::string::npos || html.find("name=\"" + ancre + "\"") != std::string::npos;
}

class AideInstallee : public DossierTemporaire {
protected:
    void SetUp() override {
        DossierTemporaire::SetUp();
        std::string erreur;
        size_t copies = 0;
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs on a folder that was not installed.
        ASSERT_TRUE(donnees::InstalleAide(kSource, dossier_, copies, erreur)) << erreur;
        ASSERT_GT(copies, 0u);
        aide_ = fs::path(dossier_) / aide::kDossierAide;
    }
    fs::path aide_;
};

TEST_F(AideInstallee, ChaquePageQuUnProgrammeOuvreEstInstallee) {
    for (const auto& [page, qui] : PagesOuvertesParLesProgrammes()) {
        // As spelt: the programs find the folder whatever its case, but not the page.
        EXPECT_TRUE(fs::is_regular_file(aide_ / page)) << page << " (" << qui << ")";
        // The strings are compared, not the files, so CheminPage must also give the same spelling
        // and separators.
        EXPECT_EQ(aide::CheminPage(dossier_, page), (aide_ / page).string());
    }
}

TEST_F(AideInstallee, ChaqueLienDesPagesMeneAUnFichierInstalle) {
    // Names relative to aide_, gathered from the programs first and then from the links; the last
    // loop needs the complete set, hence a second walk.
    std::set<std::string> atteints;
    for (const auto& [page, qui] : PagesOuvertesParLesProgrammes()) atteints.insert(page);
    size_t nbPages = 0;
    for (const auto& e : fs::recursive_directory_iterator(aide_)) {
        if (e.path().extension() != ".html") continue;
        ++nbPages;
        const std::string html = LitTexte(e.path());
        const std::string nom = fs::relative(e.path(), aide_).string();
        // French pages in UTF-8, each with its title.
        EXPECT_TRUE(html.starts_with("<!DOCTYPE html>")) << nom;
        EXPECT_NE(html.find("<html lang=\"fr\">"), std::string::npos) << nom;
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << nom;
        EXPECT_NE(html.find("<title>"), std::string::npos) << nom;
        for (const Lien& l : LiensLocaux(html)) {
            // A link is resolved from the folder of the page that holds it, not from the top of
            // the help folder.
            const fs::path cible = l.cible.empty() ? e.path() : e.path().parent_path() / l.cible;
            // Fatal, because the lines below read the target: the test stops at the first broken
            // link.
            ASSERT_TRUE(fs::is_regular_file(cible)) << nom << " -> " << l.cible;
            // "images/../Page.html" must be stored as "Page.html", the spelling that the walk
            // below looks up. Both paths are made canonical, so a symbolic link in the temporary
            // path does not distort the relative name.
            atteints.insert(fs::relative(fs::weakly_canonical(cible), fs::weakly_canonical(aide_)).string());
            if (!l.ancre.empty()) {
                EXPECT_TRUE(AAncre(LitTexte(cible), l.ancre)) << nom << " -> " << l.cible << "#" << l.ancre;
            }
        }
    }
    // Without a minimum, a folder with no pages would pass the loop above unchecked.
    EXPECT_GT(nbPages, 25u);
    // Nothing is installed that no program and no page leads to.
    for (const auto& e : fs::recursive_directory_iterator(aide_)) {
        if (e.is_regular_file() && e.path().extension() != ".css") {
            EXPECT_TRUE(atteints.count(fs::relative(e.path(), aide_).string())) << e.path() << " : aucun lien n'y mène";
        }
    }
}

TEST_F(AideInstallee, LesImagesSontDesPngLegers) {
    for (const auto& e : fs::recursive_directory_iterator(aide_)) {
        if (!e.is_regular_file() || e.path().extension() == ".html" || e.path().extension() == ".css") continue;
        // Whatever is neither a page nor a style sheet must be an image, so a stray file of
        // another kind fails here.
        EXPECT_EQ(e.path().extension(), ".png") << e.path();
        EXPECT_TRUE(LitTexte(e.path()).starts_with("\x89PNG\r\n\x1a\n")) << e.path();
        EXPECT_LT(e.file_size(), 120u * 1024) << e.path();
    }
}

TEST_F(AideInstallee, UneNouvelleInstallationNeRecopieQueCeQuiAChange) {
    std::string erreur;
    // Starts at 99 so that the 0 expected below has to come from the call.
    size_t copies = 99;
    ASSERT_TRUE(donnees::InstalleAide(kSource, dossier_, copies, erreur)) << erreur;
    EXPECT_EQ(copies, 0u);
    { std::ofstream(aide_ / "Pelorn.html", std::ios::binary) << "abîmée"; }
    { std::ofstream(aide_ / "Mes notes.html", std::ios::binary) << "à moi"; }
    ASSERT_TRUE(donnees::InstalleAide(kSource, dossier_, copies, erreur)) << erreur;
    // The damaged page is the one copy counted; the user's own file, unknown to the source folder,
    // is neither removed nor counted.
    EXPECT_EQ(copies, 1u);
    EXPECT_EQ(LitTexte(aide_ / "Pelorn.html"), LitTexte(fs::path(kSource) / "Pelorn.html"));
    EXPECT_EQ(LitTexte(aide_ / "Mes notes.html"), "à moi");
}

TEST_F(AideInstallee, UnDossierSourceAbsentEstSignale) {
    std::string erreur;
    size_t copies = 0;
    EXPECT_FALSE(donnees::InstalleAide(dossier_ + "/absent", dossier_, copies, erreur));
    EXPECT_NE(erreur.find("absent"), std::string::npos) << erreur;
}

}  // namespace
