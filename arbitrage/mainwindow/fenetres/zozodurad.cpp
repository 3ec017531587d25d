// The arbitration program of the suite.
#include "arbitrage/mainwindow/fenetres/programme.h"

int main(int argc, char** argv) { return zozodurad::fenetres::LanceZozodurad(argc, argv); }
