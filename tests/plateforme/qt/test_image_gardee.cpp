// Kept pictures: read back only as they were kept and with the fingerprint they were kept with;
// a damaged file gives no picture; the fingerprint follows what decides the drawing of texts.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "plateforme/qt/image_gardee.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

namespace fs = std::filesystem;
using namespace plateforme::qt;

struct DossierTemporaire {
    DossierTemporaire() {
        std::string modele = (fs::temp_directory_path() / "kb-image-gardee-XXXXXX").string();
        chemin = ::mkdtemp(modele.data());
    }
    ~DossierTemporaire() { fs::remove_all(chemin); }
    std::string chemin;
};

QImage Dessin() {
    QImage i(37, 11, QImage::Format_RGB32);
    i.fill(QColor(0x2A, 0x55, 0x9A));
    QPainter p(&i);
    p.setPen(Qt::yellow);
    p.drawLine(0, 0, 36, 10);
    return i;
}

std::string Contenu(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void Remplace(const std::string& chemin, const std::string& octets) {
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
}

TEST(ImageGardee, RelueTelleQuelleAvecSonEmpreinteSeulement) {
    DossierTemporaire d;
    const std::string chemin = d.chemin + "/essai.image";
    EXPECT_TRUE(LitImageGardee(chemin, "e1").isNull());  // nothing kept yet
    ASSERT_TRUE(GardeImage(chemin, "e1", Dessin()));
    const QImage lue = LitImageGardee(chemin, "e1");
    EXPECT_EQ(lue, Dessin());
    EXPECT_TRUE(LitImageGardee(chemin, "e2").isNull());
    EXPECT_TRUE(LitImageGardee(chemin, "e").isNull());
    // Kept again with another fingerprint: only that one reads it.
    ASSERT_TRUE(GardeImage(chemin, "e2", Dessin().convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    EXPECT_TRUE(LitImageGardee(chemin, "e1").isNull());
    EXPECT_EQ(LitImageGardee(chemin, "e2").format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(lue, Dessin());  // a picture read stays as it was when its file is replaced
    // Not kept: a null picture, a format the screen's pictures never have, no folder.
    EXPECT_FALSE(GardeImage(chemin, "e3", QImage()));
    EXPECT_FALSE(GardeImage(chemin, "e3", Dessin().convertToFormat(QImage::Format_Mono)));
    EXPECT_FALSE(GardeImage(d.chemin + "/absent/essai.image", "e3", Dessin()));
    EXPECT_TRUE(LitImageGardee(chemin, "e3").isNull());
}

// Read into the picture's own memory (for small pictures): the same pixels, a picture of its own
// that outlives its file; a damaged file gives none either.
TEST(ImageGardee, LueEnCopieCommeProjetee) {
    DossierTemporaire d;
    const std::string chemin = d.chemin + "/essai.image";
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        SCOPED_TRACE(testing::Message() << "format " << format);
        const QImage dessin = Dessin().convertToFormat(format);
        ASSERT_TRUE(GardeImage(chemin, "e1", dessin));
        const QImage copiee = LitImageGardee(chemin, "e1", LectureImage::Copiee);
        EXPECT_EQ(copiee, LitImageGardee(chemin, "e1", LectureImage::Projetee));
        EXPECT_EQ(copiee, dessin);
        EXPECT_EQ(copiee.format(), format);
        EXPECT_TRUE(LitImageGardee(chemin, "e2", LectureImage::Copiee).isNull());
        fs::remove(chemin);
        EXPECT_EQ(copiee, dessin);
    }
    ASSERT_TRUE(GardeImage(chemin, "e1", Dessin()));
    const std::string bon = Contenu(chemin);
    for (const std::string& abime : {bon.substr(0, bon.size() - 1), bon + '\0', std::string()}) {
        Remplace(chemin, abime);
        EXPECT_TRUE(LitImageGardee(chemin, "e1", LectureImage::Copiee).isNull());
    }
}

TEST(ImageGardee, UnFichierEndommageNeDonneAucuneImage) {
    DossierTemporaire d;
    const std::string chemin = d.chemin + "/essai.image";
    ASSERT_TRUE(GardeImage(chemin, "e1", Dessin()));
    const std::string bon = Contenu(chemin);
    const size_t tete = 8 + 4 + 2;  // magic, fingerprint's length, fingerprint
    const struct {
        const char* cas;
        std::function<std::string(std::string)> abime;
    } cas[] = {
        {"vide", [](std::string) { return std::string(); }},
        {"tronque", [](std::string s) { return s.substr(0, s.size() - 1); }},
        {"allonge", [](std::string s) { return s + '\0'; }},
        {"tete seule", [&](std::string s) { return s.substr(0, tete + 16); }},
        {"autre marque", [](std::string s) { return s.replace(0, 1, "X"); }},
        {"longueur d'empreinte", [](std::string s) { return s.replace(8, 1, "\x7f"); }},
        {"largeur nulle", [&](std::string s) { return s.replace(tete, 4, std::string(4, '\0')); }},
        {"largeur geante", [&](std::string s) { return s.replace(tete, 4, "\xff\xff\xff\x7f"); }},
        {"ligne fausse", [&](std::string s) { return s.replace(tete + 8, 1, "\x01"); }},
        {"format inconnu", [&](std::string s) { return s.replace(tete + 12, 1, "\x63"); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Remplace(chemin, c.abime(bon));
        EXPECT_TRUE(LitImageGardee(chemin, "e1").isNull());
    }
    Remplace(chemin, bon);
    EXPECT_EQ(LitImageGardee(chemin, "e1"), Dessin());
    // A folder where the file should be.
    fs::remove(chemin);
    fs::create_directory(chemin);
    EXPECT_TRUE(LitImageGardee(chemin, "e1").isNull());
}

TEST(ImageGardee, LEmpreinteSuitCeQuiDecideDuDessinDesTextes) {
    essais_qt::Application();
    const std::string empreinte = EmpreinteRenduTexte();
    EXPECT_EQ(EmpreinteRenduTexte(), empreinte);
    for (const char* variable : {"QT_FONT_DPI", "XDG_CURRENT_DESKTOP", "FONTCONFIG_FILE"}) {
        SCOPED_TRACE(variable);
        const char* avant = std::getenv(variable);
        const std::string ancienne = avant != nullptr ? avant : "";
        ::setenv(variable, "autre", 1);
        EXPECT_NE(EmpreinteRenduTexte(), empreinte);
        if (avant != nullptr) ::setenv(variable, ancienne.c_str(), 1);
        else ::unsetenv(variable);
        EXPECT_EQ(EmpreinteRenduTexte(), empreinte);
    }
    // The application's font, and whether its texts are shaped.
    const QFont appli = QApplication::font();
    QFont autreFamille = appli;
    autreFamille.setFamilies({QStringLiteral("Liberation Mono")});
    QFont faconnee = appli;
    faconnee.setStyleStrategy(QFont::PreferDefault);
    for (const QFont& autre : {autreFamille, faconnee}) {
        QApplication::setFont(autre);
        EXPECT_NE(EmpreinteRenduTexte(), empreinte);
        QApplication::setFont(appli);
        EXPECT_EQ(EmpreinteRenduTexte(), empreinte);
    }
    // The kept pictures live in the session's run-time folder.
    DossierTemporaire d;
    const char* avant = std::getenv("XDG_RUNTIME_DIR");
    const std::string ancien = avant != nullptr ? avant : "";
    ::setenv("XDG_RUNTIME_DIR", d.chemin.c_str(), 1);
    EXPECT_EQ(CheminImageGardee("essai"), d.chemin + "/kalimbor7/essai.image");
    if (avant != nullptr) ::setenv("XDG_RUNTIME_DIR", ancien.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
