# Fails when a folder exports a pointer to a window (a line "extern T* Name;"), and, for the word
# search, when one of the main window's tabs includes the main window's header: the owner of a
# window makes and holds it and hands it where it is needed, tests find it through Qt, and a tab
# sees the main window only through its interface of commands.
set(FAUTES "")
file(GLOB_RECURSE fichiers "${RACINE}/${DOSSIER}/*.h" "${RACINE}/${DOSSIER}/*.cpp")
foreach(f IN LISTS fichiers)
  file(RELATIVE_PATH nom "${RACINE}" "${f}")
  file(STRINGS "${f}" lignes REGEX "^extern [A-Za-z_:]+[ \t]*\\*[ \t]*[A-Za-z_][A-Za-z_0-9]*[ \t]*;")
  foreach(l IN LISTS lignes)
    list(APPEND FAUTES "${nom}: ${l}")
  endforeach()
  if(nom MATCHES "^ormaquine/recherche/fenetres/(onglet_.*|formulaire_recherche)\\.(h|cpp)$")
    file(STRINGS "${f}" lignes REGEX "^[ \t]*#[ \t]*include[ \t]*\"ormaquine/recherche/fenetres/fenetre\\.h\"")
    foreach(l IN LISTS lignes)
      list(APPEND FAUTES "${nom}: ${l}")
    endforeach()
  endif()
endforeach()
if(FAUTES)
  string(REPLACE ";" "\n" FAUTES "${FAUTES}")
  message(FATAL_ERROR "Window pointers exported, or a tab that sees the main window whole:\n${FAUTES}")
endif()
