#include "pelorn/training/fenetres/polices_demarrage.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <system_error>

namespace pelorn {

PreparationPolices::PreparationPolices(std::vector<QFont> polices) {
    try {
        fil_ = std::thread([polices = std::move(polices)] {
            (void)QFontDatabase::families();
            // The face found for each family; the family alone decides which one stands in.
            for (const QFont& p : polices) (void)QFontInfo(p).family();
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first text does the work, as without this object.
    }
}

PreparationPolices::~PreparationPolices() {
    if (fil_.joinable()) fil_.join();
}

std::vector<QFont> PolicesPremierEcran() {
    // In the order the start asks for them: the splash first.
    return {QFont(QStringLiteral("Arial")), QFont(), QFont(QStringLiteral("Courier New"))};
}

}  // namespace pelorn
