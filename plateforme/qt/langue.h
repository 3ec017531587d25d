#pragma once
// The suite speaks French: every program calls InstalleFrancais right after creating its
// application object, so that Qt's own texts (standard buttons, message boxes, file and print
// dialogs, context menus of the edit fields) read French, with the few texts that Qt's French
// translations lack (the type "Dossier" of a folder in the file dialogs). Qt's file dialogs are its own widget
// dialogs, never the desktop's, so that they are translated the same everywhere. Linking this
// unit also makes the system locale's messages and dates French before main (sizes and dates of
// the file dialogs).
class QString;

namespace plateforme::qt {

// Installs Qt's French translations (qtbase_fr.qm of the system's Qt), makes French the
// default locale and turns off the desktop's native dialogs. False when the translations are
// not installed (Qt's own texts then stay English; the program works on). Calling it again does
// nothing more.
bool InstalleFrancais();

// The folder holding qtbase_fr.qm (Qt's translations folder).
QString DossierTraductionsQt();

}  // namespace plateforme::qt
