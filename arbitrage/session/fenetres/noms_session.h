// The arbiter's windows draw the session's state and call its commands: the names of the
// session's logic (zozodurad::session) are seen from the windows' namespace as their own.
#pragma once

namespace zozodurad::session {
class SessionArbitrage;
}  // namespace zozodurad::session

namespace zozodurad::fenetres {
using namespace zozodurad::session;
}  // namespace zozodurad::fenetres
