# Sourced by the real-display tests.

# manque MESSAGE : a tool the real-display tests need is not installed. A developer's run skips
# (exit 77); under CI (CI set to anything but "false" or "0"), whose set-up installs these tools,
# the test fails: a display test that cannot run there is a fault, not a pass.
manque() {
  case "${CI:-}" in
    "" | false | 0) echo "$1 : test sauté"; exit 77 ;;
    *) echo "ÉCHEC sous CI : $1"; exit 1 ;;
  esac
}

# demarre_xvfb FOLDER GEOMETRY : starts Xvfb on a free display number (written on descriptor 3),
# sets XVFB to its process for the caller's clean-up, and exports DISPLAY for the xcb platform.
#
# The display's session has no message bus and says so, as a desktop session names its own: the
# address is a path of FOLDER where none listens, so that a program's connection fails at once.
# Left unset, each Qt program's bus library launches one for the display: at the first text of a
# label (the accessibility bridge) the program's bus thread forks a child to run dbus-launch, and
# a child forked from a program of several threads built with the sanitizers can spin for good on
# an allocator lock that another thread held at the fork. The program then never showed its
# window: its main thread waited on the bus thread, and that one on the child.
demarre_xvfb() {
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$1/pas-de-bus"
  # -noreset: the server keeps its state (the monitors set by xrandr) when its last client goes.
  Xvfb -displayfd 3 -screen 0 "$2" -noreset -nolisten tcp 3>"$1/ecran" 2>"$1/xvfb.log" &
  XVFB=$!
  local fin=$((SECONDS + 30))
  while [ ! -s "$1/ecran" ] && [ "$SECONDS" -le "$fin" ]; do sleep 0.1; done
  [ -s "$1/ecran" ] || return 1
  export DISPLAY=":$(head -n1 "$1/ecran")" QT_QPA_PLATFORM=xcb
  # Leaks of the system libraries behind a real display are not ours.
  export ASAN_OPTIONS=detect_leaks=0
}

# attend_fenetre SECONDS ARGS... : the first visible window that `xdotool search ARGS...` finds,
# waited for at most SECONDS and written on standard output; status 1 when none came, the
# screen's windows then listed on standard error. Searched again and again rather than with
# --sync: a window that goes while xdotool walks the tree (a splash leaving the screen) makes that
# search end in error.
attend_fenetre() {
  local delai=$1 fin=$((SECONDS + $1)) trouvee
  shift
  while [ "$SECONDS" -le "$fin" ]; do
    trouvee=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1) || true
    [ -n "$trouvee" ] && { echo "$trouvee"; return 0; }
    sleep 0.1
  done
  echo "aucune fenêtre pour « $* » en $delai s ; fenêtres de l'écran :" >&2
  xwininfo -root -tree >&2
  return 1
}
