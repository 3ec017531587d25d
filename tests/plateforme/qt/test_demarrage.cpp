// The start's set-ups on a thread of their own: the program's text, laid out while the thread
// still works or after it ended, is drawn with the system's fonts, from the configuration the
// thread read (not a second one); pictures of every format still read and write once the thread's
// hold on the picture modules is let go; a program that ends at once does not wait for ever nor
// leave the thread running; asked for, the pages of the program's code are mapped by the thread.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <memory>

#include "plateforme/qt/demarrage.h"
#include "plateforme/tas.h"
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

// The stretches of the test program's own file mapped as code, and how many of their pages are
// mapped in the process (the present bit of the kernel's page map).
struct PagesDuCode {
    std::size_t pages = 0, presentes = 0;
};
PagesDuCode CompteCodeDuProgramme() {
    PagesDuCode c;
    char exe[4096] = {};
    if (::readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0) return c;
    const int carte = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (carte < 0) return c;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    for (const plateforme::ZoneMemoire& z : plateforme::ZonesMemoire()) {
        if (!z.Executable() || z.nom.rfind(exe, 0) != 0) continue;
        for (std::uintptr_t p = z.debut; p < z.fin; p += page) {
            std::uint64_t entree = 0;
            if (::pread(carte, &entree, sizeof entree, static_cast<off_t>(p / page * sizeof entree)) != sizeof entree) continue;
            ++c.pages;
            if (entree >> 63) ++c.presentes;
        }
    }
    ::close(carte);
    return c;
}

TEST(PreparationDemarrage, LesPagesDuCodeSontMappeesParLeFil) {
    {
        const plateforme::qt::PreparationDemarrage preparation(plateforme::qt::ModulesImages::Ignores,
                                                               plateforme::qt::PagesCode::Preparees);
    }
    const PagesDuCode code = CompteCodeDuProgramme();
    ASSERT_GT(code.pages, 0u);
    EXPECT_EQ(code.presentes, code.pages);
}

}  // namespace
