/*
 * Keeps a drawn QImage in a file and hands it back only while the text-drawing fingerprint stored
 * beside it still matches. The file is a head followed by raw pixels: mark, fingerprint length,
 * fingerprint, then width, height, bytes per line and format as 32-bit numbers, with zero padding
 * before the pixels. GardeImage writes that layout, LitEnteteImage checks the head and
 * LitImageGardee checks the file's size before taking the pixels, so the three must change
 * together. The caller passes the same fingerprint bytes, normally from EmpreinteRenduTexte, to
 * the writing and to the reading.
 */
#include "plateforme/qt/image_gardee.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <QCryptographicHash>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "plateforme/fichiers.h"
#include "plateforme/octets.h"
#include "plateforme/qt/ecrans.h"

namespace plateforme::qt {

namespace {

constexpr std::string_view kMagique = "KBIMAGE1";
// Bounds the head, which LitImageGardee reads into a fixed buffer of 8 + 4 + 256 + 16 = 284 bytes;
// a longer fingerprint is refused on writing and on reading.
constexpr size_t kEmpreinteMax = 256;
// Also keeps the size arithmetic small: at 32 bits a pixel, a line has at most 16384 bytes and a
// picture 64 MiB.
constexpr int kCoteMax = 4096;

// The formats a kept picture may have: those of the pictures drawn for the screen.
bool FormatAdmis(uint32_t f) {
    // The number may come straight from a file, so it can be anything. None of the admitted
    // formats has a colour table, which the file has no place for.
    switch (QImage::Format(f)) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB16:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return true;
    default:
        return false;
    }
}

// The pixels begin on a multiple of 16 bytes, as Qt wants a picture's lines aligned.
constexpr size_t Aligne(size_t n) { return (n + 15) / 16 * 16; }

// The display's resources (Xft.antialias, Xft.hintstyle, Xft.rgba…), which Qt reads for its
// text drawing on X11.
QByteArray RessourcesEcran() {
    xcb_connection_t* c = ConnexionX11();
    if (c == nullptr) return {};
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (ecran == nullptr) return {};
    // The length is counted in 4-byte units, so 1 << 20 asks for up to 4 MiB. The first 0 leaves
    // the property in place on the root window.
    const xcb_get_property_cookie_t demande =
        xcb_get_property(c, 0, ecran->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20);
    xcb_get_property_reply_t* reponse = xcb_get_property_reply(c, demande, nullptr);
    if (reponse == nullptr) return {};
    // The value lies inside the reply, so it is copied before the reply is freed. A property that
    // is not set gives a reply of length zero, hence an empty text.
    QByteArray r(static_cast<const char*>(xcb_get_property_value(reponse)), xcb_get_property_value_length(reponse));
    std::free(reponse);
    return r;
}

}  // namespace

// The result is 32 raw bytes, which may include zeros: keep its length with it, never treat it as
// a C string. Adding, removing or reordering a part below changes the fingerprint and so discards
// the pictures already kept.
std::string EmpreinteRenduTexte() {
    // Everything is gathered, then hashed at once.
    std::string tout;
    tout.reserve(32768);
    // The separators keep neighbouring values apart: 1 then 23 gives "1 23 ", which cannot be
    // mistaken for 12 then 3.
    const auto ajoute = [&tout](std::string_view v) {
        tout.append(v);
        tout.push_back('\n');
    };
    const auto nombre = [&tout](long long n) {
        // The longest long long takes 20 characters with its sign, so the conversion always fits
        // and its error code is not looked at.
        char t[24];
        const auto r = std::to_chars(t, t + sizeof t, n);
        tout.append(t, r.ptr);
        tout.push_back(' ');
    };
    ajoute(qVersion());
    ajoute(QGuiApplication::platformName().toStdString());
    // The application's font, whether its texts are shaped included (see police_suite.h).
    ajoute(QGuiApplication::font().toString().toStdString());
    if (const QScreen* e = QGuiApplication::primaryScreen()) {
        nombre(e->depth());
        // Ratios are kept as whole thousandths: 1.25 becomes 1250.
        nombre(llround(e->devicePixelRatio() * 1000));
        nombre(llround(e->logicalDotsPerInchY() * 1000));
    }
    for (const char* v : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_SUBPIXEL_AA_TYPE",
                          "QT_ENABLE_HIGHDPI_SCALING", "QT_QPA_PLATFORMTHEME", "QT_NO_FT_CACHE", "XDG_CURRENT_DESKTOP",
                          "DESKTOP_SESSION", "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT",
                          "FREETYPE_PROPERTIES"}) {
        const char* x = std::getenv(v);
        ajoute(x != nullptr ? x : "-");
    }
    // The font files (a font updated in place changes its version) and the rules' files.
    FcConfig* config = FcConfigGetCurrent();
    for (FcSetName ensemble : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* polices = FcConfigGetFonts(config, ensemble);
        if (polices == nullptr) continue;
        for (int i = 0; i < polices->nfont; ++i) {
            FcChar8* fichier = nullptr;
            int index = 0, version = 0;
            // A property the pattern lacks leaves the initial null or 0 in place, so the results
            // are not tested. The file name belongs to the pattern and is not freed.
            FcPatternGetString(polices->fonts[i], FC_FILE, 0, &fichier);
            FcPatternGetInteger(polices->fonts[i], FC_INDEX, 0, &index);
            FcPatternGetInteger(polices->fonts[i], FC_FONTVERSION, 0, &version);
            nombre(index);
            nombre(version);
            ajoute(fichier != nullptr ? reinterpret_cast<const char*>(fichier) : "");
        }
    }
    if (FcStrList* regles = FcConfigGetConfigFiles(config)) {
        while (const FcChar8* f = FcStrListNext(regles)) {
            struct stat st {};
            // Time and size reveal an edited rules file without reading it; a file that cannot be
            // examined adds its name alone.
            if (::stat(reinterpret_cast<const char*>(f), &st) == 0) {
                nombre(st.st_mtim.tv_sec);
                nombre(st.st_mtim.tv_nsec);
                nombre(st.st_size);
            }
            ajoute(reinterpret_cast<const char*>(f));
        }
        FcStrListDone(regles);
    }
    const QByteArray ressources = RessourcesEcran();
    ajoute(std::string_view(ressources.constData(), size_t(ressources.size())));
    const QByteArray r = QCryptographicHash::hash(QByteArrayView(tout.data(), qsizetype(tout.size())), QCryptographicHash::Blake2b_256);
    return std::string(r.constData(), size_t(r.size()));
}

// The empty path needs no test by the caller: GardeImage and LitImageGardee both refuse it.
std::string CheminImageGardee(std::string_view nom) {
    const std::optional<std::string> dossier = DossierExecution();
    if (!dossier) return {};
    return *dossier + "/" + std::string(nom) + ".image";
}

std::optional<EnteteImage> LitEnteteImage(std::string_view octets, std::string_view empreinte) {
    if (empreinte.size() > kEmpreinteMax) return std::nullopt;
    // With a 32-byte fingerprint the head takes 8 + 4 + 32 + 16 = 60 bytes, and the pixels begin
    // at 64. Checking this size first keeps the reads below inside `octets`.
    const size_t taille = kMagique.size() + 4 + empreinte.size() + 16;
    if (octets.size() < taille || octets.substr(0, kMagique.size()) != kMagique) return std::nullopt;
    const char* p = octets.data() + kMagique.size();
    // The stored length must match too: a longer fingerprint that merely begins with the expected
    // one would shift the fields that follow.
    if (Lit32(p) != empreinte.size() || std::string_view(p + 4, empreinte.size()) != empreinte) return std::nullopt;
    p += 4 + empreinte.size();
    const uint32_t largeur = Lit32(p), hauteur = Lit32(p + 4), ligne = Lit32(p + 8), format = Lit32(p + 12);
    if (largeur == 0 || hauteur == 0 || largeur > kCoteMax || hauteur > kCoteMax || !FormatAdmis(format))
        return std::nullopt;
    // The layout Qt gives such a picture: its pixels are read straight into one.
    const int profondeur = QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel();
    // Lines are padded to whole 32-bit words: 101 pixels of 24 bits make 2424 bits, hence 76 words
    // or 304 bytes.
    const uint32_t attendu = ((largeur * uint32_t(profondeur) + 31) / 32) * 4;
    if (ligne != attendu) return std::nullopt;
    EnteteImage e;
    e.largeur = int(largeur);
    e.hauteur = int(hauteur);
    e.octetsParLigne = int(ligne);
    e.format = QImage::Format(format);
    e.debutPixels = Aligne(taille);
    return e;
}

QImage LitImageGardee(const std::string& chemin, std::string_view empreinte, LectureImage lecture) {
    if (chemin.empty() || empreinte.size() > kEmpreinteMax) return {};
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    // Stays null until every check has passed, so a failure at any stage reaches the same close
    // and returns a null picture.
    QImage image;
    std::array<char, kMagique.size() + 4 + kEmpreinteMax + 16> tete{};
    struct stat st {};
    // Only a regular file has a size that can be compared with the head. A short file simply
    // yields fewer bytes, which LitEnteteImage measures.
    const ssize_t lus = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::pread(fd, tete.data(), tete.size(), 0) : -1;
    if (lus > 0) {
        const std::optional<EnteteImage> e = LitEnteteImage(std::string_view(tete.data(), size_t(lus)), empreinte);
        const size_t octets = e ? size_t(e->octetsParLigne) * size_t(e->hauteur) : 0;
        // The size must be exact: reading a mapping beyond the end of a file that was cut short
        // would kill the process with SIGBUS.
        const bool entier = e && uint64_t(st.st_size) == e->debutPixels + octets;
        if (entier && lecture == LectureImage::Copiee) {
            QImage copie(e->largeur, e->hauteur, e->format);
            if (!copie.isNull() && copie.bytesPerLine() == e->octetsParLigne &&
                ::pread(fd, copie.bits(), octets, off_t(e->debutPixels)) == ssize_t(octets))
                image = std::move(copie);
        } else if (entier) {
            // The pixels are used where the system keeps the file, mapped at once: neither copied
            // nor touched page by page. The file is only ever replaced whole (renamed over), so
            // the mapped one stays as it was.
            const size_t taille = size_t(st.st_size);
            // Mapped from offset 0, because an offset must be a multiple of the page size and the
            // pixels start sooner. The mapping outlives the close of `fd`.
            void* carte = ::mmap(nullptr, taille, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            if (carte != MAP_FAILED) {
                struct Carte {
                    void* debut;
                    size_t taille;
                };
                // The clean-up function receives a single pointer, while munmap needs the
                // mapping's start and length, not the address of the pixels.
                auto* c = new Carte{carte, taille};
                image = QImage(
                    static_cast<const uchar*>(carte) + e->debutPixels, e->largeur, e->hauteur, e->octetsParLigne,
                    e->format,
                    [](void* x) {
                        // Runs when the last QImage sharing these pixels goes. As they were given
                        // as const, Qt copies them before any change, so the read-only pages are
                        // not written to.
                        auto* m = static_cast<Carte*>(x);
                        ::munmap(m->debut, m->taille);
                        delete m;
                    },
                    c);
            }
        }
    }
    ::close(fd);
    return image;
}

bool GardeImage(const std::string& chemin, std::string_view empreinte, const QImage& image) {
    // The limits are those of the reader, so a picture it would refuse for its size or format is
    // not written.
    if (chemin.empty() || image.isNull() || empreinte.size() > kEmpreinteMax || !FormatAdmis(uint32_t(image.format())) ||
        image.width() > kCoteMax || image.height() > kCoteMax)
        return false;
    std::vector<uint8_t> o;
    // The 32 covers the four numbers (16 bytes) and at most 15 bytes of padding.
    o.reserve(kMagique.size() + 4 + empreinte.size() + 32 + size_t(image.sizeInBytes()));
    o.insert(o.end(), kMagique.begin(), kMagique.end());
    Ajoute32(o, uint32_t(empreinte.size()));
    o.insert(o.end(), empreinte.begin(), empreinte.end());
    Ajoute32(o, uint32_t(image.width()));
    Ajoute32(o, uint32_t(image.height()));
    Ajoute32(o, uint32_t(image.bytesPerLine()));
    Ajoute32(o, uint32_t(image.format()));
    // The size here equals `taille` in LitEnteteImage, so both sides round to the same start of
    // the pixels.
    o.resize(Aligne(o.size()), 0);
    const auto* pixels = image.constBits();
    o.insert(o.end(), pixels, pixels + image.sizeInBytes());
    return EcritFichierAtomique(chemin, std::span<const uint8_t>(o));
}

}  // namespace plateforme::qt
