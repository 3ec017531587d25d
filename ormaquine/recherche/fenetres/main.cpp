#include "ormaquine/recherche/fenetres/ormaquine.h"
#include "plateforme/qt/demarrage.h"

int main(int argc, char** argv) {
    const plateforme::qt::PreparationDemarrage preparation;
    return LanceOrmaquine(argc, argv);
}
