# Fails when a logic folder includes a Qt Widgets header or links Qt Widgets.
# One folder a line, so that parallel work adds its folder without touching the others.
set(LOGIQUE
  plateforme
  plateforme/suite
  outils
  donnees
  arbitrage/model
  arbitrage/mainwindow
  arbitrage/mainwindow/fenetres/logique
  arbitrage/players
  arbitrage/setup
  ormaquine/wordlists
  ormaquine/evaluation
  ormaquine/window
  pelorn/training
  pelorn/training/logique
  pelorn/research
  vesperon/logique
  kalimbor/logique
)
set(FAUTES "")
foreach(d IN LISTS LOGIQUE)
  file(GLOB fichiers "${RACINE}/${d}/*.h" "${RACINE}/${d}/*.cpp" "${RACINE}/${d}/CMakeLists.txt")
  foreach(f IN LISTS fichiers)
    file(STRINGS "${f}" lignes REGEX "#include *<Q(Widget|Dialog|MainWindow|Label|PushButton|Application)|QtWidgets|Qt6::Widgets|Qt::Widgets")
    if(lignes)
      list(APPEND FAUTES "${f}: ${lignes}")
    endif()
  endforeach()
endforeach()
if(FAUTES)
  message(FATAL_ERROR "Qt Widgets in a logic folder:\n${FAUTES}")
endif()
