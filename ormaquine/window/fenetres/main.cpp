/*
 * Hands the command line to LanceOrmaquine and returns its exit code.
 */
#include "ormaquine/window/fenetres/ormaquine.h"

int main(int argc, char** argv) { return LanceOrmaquine(argc, argv); }
