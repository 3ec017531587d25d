#pragma once
// The dictionary command of the search program: it loads its own copy of the complete LXD8 word
// graph with the two-letter index and the second graph Razuvir.021 (consultation::
// ChargeConsultation), hands graph and index to the library (complete list, no warning sounds),
// runs the consultation window and frees its buffers when the window closes.
#include <string>

class QWidget;

namespace fenetres {

// `dossier`: the folder holding Razuvir/ ("" = the current folder). A failure shows its French
// message through the message service and opens no window; false then. The graph that was
// handed to the library before the call is handed back afterwards, so the library never keeps
// the address of the freed buffer.
bool ConsulteLeDictionnaire(const std::string& dossier, QWidget* parent = nullptr);

}  // namespace fenetres
