// The start's set-ups on a thread of their own: the program's text, laid out while the thread
// still works or after it ended, is drawn with the system's fonts, from the configuration the
// thread read (not a second one); pictures of every format still read and write once the thread's
// hold on the picture modules is let go; a program that ends at once does not wait for ever nor
// leave the thread running; the thread that asks for the session bus does not become, for Qt, the
// program's main thread.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QThread>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <cstdlib>
#include <memory>

#include "plateforme/qt/demarrage.h"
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

// A program's start as far as its application object, made while the preparation's threads work
// (one of them asks Qt for the session bus). Ends the process with 2 when Qt says that the
// application was not made in the main thread.
[[noreturn]] void DemarreJusquALApplication() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& texte) {
        if (texte.contains(QStringLiteral("main() thread"))) std::_Exit(2);
    });
    const plateforme::qt::PreparationDemarrage preparation;
    static int argc = 1;
    static char nom[] = "essais";
    static char* argv[] = {nom, nullptr};
    const QCoreApplication application(argc, argv);
    std::_Exit(application.thread() == QThread::currentThread() ? 0 : 1);
}

// In a process of its own, as a program starts: Qt takes the program's thread for the main one,
// not a thread of the preparation, or the windows and timers would belong to a thread that ends.
TEST(PreparationDemarrageDeathTest, LeFilDuProgrammeResteLeFilPrincipalDeQt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DemarreJusquALApplication(), testing::ExitedWithCode(0), "");
}

}  // namespace
