// The arbitration program of the suite.
#include "arbitrage/mainwindow/fenetres/programme.h"
#include "plateforme/qt/demarrage.h"

int main(int argc, char** argv) {
    const plateforme::qt::PreparationDemarrage preparation;
    return zozodurad::fenetres::LanceZozodurad(argc, argv);
}
