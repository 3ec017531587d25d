#pragma once
// The program entry of the word search, split so that tests can start and stop the program's
// forms without its message loop.

// Creates the forms in their order, shows the splash, runs the main window's start-up and shows
// it. False when the start-up stopped (its message has been shown); the forms are then freed.
bool CreeFormulaires();
// Frees every form (the end of the program).
void LibereFormulaires();
// The whole program: the two lock checks, the forms, the message loop. Returns 0.
int LanceOrmaquine(int argc, char** argv);
