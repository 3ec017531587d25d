#pragma once
// The trainer's printouts through the platform's print job: the page question after the
// counting pass, then the drawing pass with the heading of every page.
#include <QPainter>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pelorn/recherche/impression.h"
#include "pelorn/recherche/impression_recherche.h"

namespace pelorn {

// The file version shown in the caption, the help tab and the printouts.
inline constexpr const char* kVersionPelorn = "7.0.0.0";

// Whether a printer (or a PDF file named for the jobs) can take a printout.
bool ImprimanteDisponible();

// "Pelorn 7.0.0. * <date> *" for now.
std::string LigneIdentificationMaintenant();

// Draws one page: the heading (identification line, page number) and its texts.
void DessinePage(QPainter& g, const MetriquesImpression& m, int dpi, const PageImprimee& page,
                 const std::string& identification, const std::string& numero);

// The research printout's layout, its title measured in the 24-point face of the printer.
std::vector<PageImprimee> MiseEnPageRechercheMesuree(const MetriquesImpression& m, ImpressionRecherche r, int nbPages);

// The first step of every print command, before any question: with a printer, "" (the
// printer). Without any, the warning sound (unless `silence`), then "Aucune imprimante
// détectée !" with the offer of a PDF file: its path, or nullopt when the user declines, and the
// command stops there.
std::optional<QString> SortieImpression(QWidget* parent, bool silence, const QString& nomDocument);

// Lays out with `miseEnPage` (0: counting pass, else the page count), asks the page question
// with `legende`, and prints on Yes to `sortie` (SortieImpression). False when nothing was printed.
bool Imprime(QWidget* parent, const QString& nomDocument, const QString& legende, const std::string& titre, bool avecTitre,
             const QString& sortie, const std::function<std::vector<PageImprimee>(const MetriquesImpression&, int)>& miseEnPage);

}  // namespace pelorn
