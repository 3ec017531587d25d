#include "plateforme/qt/langue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <cstdlib>
#include <string_view>

namespace plateforme::qt {

namespace {

bool Francais(const char* valeur) { return valeur != nullptr && std::string_view(valeur).substr(0, 2) == "fr"; }

// Qt's file dialogs write sizes and dates with the system's locale, read once from the
// environment when the application starts ("64 bytes", "13 Dec" under an English or C
// environment). Before main, the environment's messages and dates are made French; numbers,
// sorting and characters stay as the user set them (a LC_ALL that is not French becomes LANG,
// so that it no longer overrides the two).
struct EnvironnementFrancais {
    EnvironnementFrancais() {
        const char* tout = std::getenv("LC_ALL");
        if (tout != nullptr && *tout != '\0' && !Francais(tout)) {
            ::setenv("LANG", tout, 1);
            ::unsetenv("LC_ALL");
        }
        for (const char* nom : {"LC_MESSAGES", "LC_TIME"})
            if (!Francais(std::getenv(nom)) && !Francais(std::getenv("LC_ALL"))) ::setenv(nom, "fr_FR.UTF-8", 1);
    }
};
const EnvironnementFrancais kEnvironnementFrancais;

// The type column of the file dialogs: a file whose name's extension the system does not know
// (a game, "partie.SIP") is a "Fichier SIP", not the "inconnu" of an unknown content type.
class TypesDeFichiers : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (info.isFile() && QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).isDefault())
            return info.suffix().isEmpty() ? QStringLiteral("Fichier") : QStringLiteral("Fichier ") + info.suffix().toUpper();
        return QFileIconProvider::type(info);
    }
};

// Qt's file dialog opens narrow: the French column titles ("Dernière modification"), the sizes
// and dates and the places ("Ordinateur") came out shortened. Each one shown is widened, its
// columns fitted to their titles and contents (the name takes what is left), its side list to
// its places.
class DialoguesDeFichierEntiers : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* d = qobject_cast<QFileDialog*>(objet)) Ajuste(d);
        return QObject::eventFilter(objet, e);
    }

private:
    static void Ajuste(QFileDialog* d) {
        if (auto* liste = d->findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QHeaderView* h = liste->header();
            h->setStretchLastSection(false);
            h->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int i = 1; i < h->count(); ++i) h->setSectionResizeMode(i, QHeaderView::ResizeToContents);
        }
        QSize voulue = d->size().expandedTo(QSize(800, 460));
        if (const QScreen* ecran = d->screen()) voulue = voulue.boundedTo(ecran->availableGeometry().size());
        if (voulue != d->size()) d->resize(voulue);
        static TypesDeFichiers types;
        if (d->iconProvider() != &types) {
            d->setIconProvider(&types);
            // The types already read are read again with it.
            if (auto* modele = d->findChild<QFileSystemModel*>()) {
                QEvent relecture(QEvent::LanguageChange);
                QCoreApplication::sendEvent(modele, &relecture);
            }
        }
        auto* places = d->findChild<QListView*>(QStringLiteral("sidebar"));
        auto* partage = d->findChild<QSplitter*>(QStringLiteral("splitter"));
        if (places != nullptr && partage != nullptr && partage->count() == 2) {
            const int largeur = places->sizeHintForColumn(0) + 2 * places->frameWidth() + 8;
            const QList<int> tailles = partage->sizes();
            if (tailles.size() == 2 && tailles[0] < largeur) partage->setSizes({largeur, tailles[0] + tailles[1] - largeur});
        }
    }
};

// Texts that Qt's French translations lack: the file dialogs' type column names a folder
// "Folder" (the icon provider's context is missing from qtbase_fr.qm). Asked after the
// translations, it answers only these and leaves every other text to them.
class TextesManquants : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexte, const char* source, const char*, int) const override {
        if (contexte == nullptr || source == nullptr || std::string_view(contexte) != "QAbstractFileIconProvider") return {};
        const std::string_view s(source);
        if (s == "Folder" || s == "File Folder") return QStringLiteral("Dossier");
        if (s == "Drive") return QStringLiteral("Lecteur");
        return {};
    }
};

// The suite's own words where Qt's translation says it otherwise: asked before Qt's translations.
class TextesSuite : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexte, const char* source, const char*, int) const override {
        if (contexte != nullptr && source != nullptr && std::string_view(contexte) == "QFileDialog" &&
            std::string_view(source) == "%1 already exists.\nDo you want to replace it?")
            return QString::fromUtf8("Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?");
        return {};
    }
};

}  // namespace

QString DossierTraductionsQt() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool InstalleFrancais() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    static QObject* dialogues = nullptr;
    if (dialogues == nullptr) {
        dialogues = new DialoguesDeFichierEntiers(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(dialogues);
    }
    static QTranslator* manquants = nullptr;
    if (manquants == nullptr) {
        manquants = new TextesManquants(QCoreApplication::instance());
        QCoreApplication::installTranslator(manquants);
    }
    static QTranslator* traduction = nullptr;
    if (traduction != nullptr) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    const bool lue = t->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                             DossierTraductionsQt());
    if (lue) QCoreApplication::installTranslator(t);
    else delete t;
    // Installed last, asked first.
    static QTranslator* suite = nullptr;
    if (suite == nullptr) {
        suite = new TextesSuite(QCoreApplication::instance());
        QCoreApplication::installTranslator(suite);
    }
    if (!lue) return false;
    traduction = t;
    return true;
}

}  // namespace plateforme::qt
