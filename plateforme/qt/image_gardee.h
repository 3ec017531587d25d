#pragma once
// Pictures a program draws the same way at every start (a splash), kept once drawn in the
// session's run-time folder (emptied when the session ends): the next start shows the kept picture
// instead of drawing it again, which spares the font engines of its texts.
//
// A picture is kept with a fingerprint of everything that decides how the system draws a text:
// Qt's version and platform, the font files and the font rules, the desktop's text settings (the
// display's resources) and the variables that change them. When any of these changes, the kept
// picture is not used: the program draws it again and keeps the new one.
#include <QImage>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plateforme::qt {

// The fingerprint of the text drawing of this process (a few dozen bytes). Needs the application
// object.
std::string EmpreinteRenduTexte();

// The file that keeps the picture named `nom`; empty without a run-time folder.
std::string CheminImageGardee(std::string_view nom);

// How a kept picture's pixels are read: mapped where the system keeps the file (a big picture,
// neither copied nor touched page by page), or copied into the picture's own memory (a small one:
// unmapping waits on every core the process's threads ran on, which costs more than the copy).
enum class LectureImage { Projetee, Copiee };

// The picture kept in `chemin` with the fingerprint `empreinte`; a null picture when there is
// none, when it was kept with another fingerprint or when the file is damaged.
QImage LitImageGardee(const std::string& chemin, std::string_view empreinte,
                      LectureImage lecture = LectureImage::Projetee);

// Keeps `image` in `chemin`, replaced whole; false when it could not be written.
bool GardeImage(const std::string& chemin, std::string_view empreinte, const QImage& image);

// The head of a kept picture's file, read from its first bytes: the picture's size and layout,
// and where its pixels begin. None when the bytes are not such a head, or when the fingerprint
// differs.
struct EnteteImage {
    int largeur = 0;
    int hauteur = 0;
    int octetsParLigne = 0;
    QImage::Format format = QImage::Format_Invalid;
    size_t debutPixels = 0;
};
std::optional<EnteteImage> LitEnteteImage(std::string_view octets, std::string_view empreinte);

}  // namespace plateforme::qt
