// The arbitration program of the suite.
#include "arbitrage/session/fenetres/programme.h"
#include "plateforme/qt/demarrage.h"

int main(int argc, char** argv) {
    // Its first screen reads no picture through the picture-format modules (the bars' extension
    // arrows are read only when shown). The code's pages are mapped while the application object
    // is built. The sheet and the board write in Arial, the draw's status bar and the solutions
    // list in Courier New.
    const plateforme::qt::PreparationDemarrage preparation(plateforme::qt::ModulesImages::Ignores,
                                                           plateforme::qt::PagesCode::Preparees, {"Arial", "Courier New"});
    return zozodurad::fenetres::LanceZozodurad(argc, argv);
}
