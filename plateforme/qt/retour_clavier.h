#pragma once
// The keys go back to the window that opened a secondary window when it closes. Installed once
// on the application: at each show of a top-level window the window that holds the keys then is
// noted as its opener; when the window hides and leaves the keys to no window of the program (or
// still to itself), its opener is activated again, with the control that had the focus in it.
// Menus, tooltips and splash windows are left out: they never take the keys.
namespace plateforme::qt {

void InstalleRetourClavier();

}  // namespace plateforme::qt
