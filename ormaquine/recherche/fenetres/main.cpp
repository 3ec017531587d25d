/*
 * Prepares the start-up, then runs LanceOrmaquine, whose result becomes the exit code; the
 * preparation object outlives that call.
 */
#include "ormaquine/recherche/fenetres/ormaquine.h"
#include "plateforme/qt/demarrage.h"

int main(int argc, char** argv) {
    // The window writes in Arial.
    const plateforme::qt::PreparationDemarrage preparation(plateforme::qt::ModulesImages::Charges,
                                                           plateforme::qt::PagesCode::Laissees, {"Arial"});
    return LanceOrmaquine(argc, argv);
}
