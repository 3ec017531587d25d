// The arbitration program of the suite.
#include "arbitrage/mainwindow/fenetres/programme.h"
#include "plateforme/qt/demarrage.h"

int main(int argc, char** argv) {
    // Its first screen reads no picture through the picture-format modules (the bars' extension
    // arrows are read only when shown).
    const plateforme::qt::PreparationDemarrage preparation(plateforme::qt::ModulesImages::Ignores);
    return zozodurad::fenetres::LanceZozodurad(argc, argv);
}
