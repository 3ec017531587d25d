# Fails when a part of a window includes the header of the window that assembles it, or of
# another part it must only be told about: a part sees the window through its view. ENTETE: the
# assembler's header (from the sources' root); PERMIS: a regular expression of the files (from the
# sources' root) that may include it: the assembler's own files and the program's start.
file(GLOB fichiers "${RACINE}/${DOSSIER}/*.h" "${RACINE}/${DOSSIER}/*.cpp")
set(FAUTES "")
foreach(f IN LISTS fichiers)
  file(RELATIVE_PATH nom "${RACINE}" "${f}")
  if(nom MATCHES "${PERMIS}")
    continue()
  endif()
  file(STRINGS "${f}" lignes REGEX "^[ \t]*#[ \t]*include[ \t]*\"${ENTETE}\"")
  if(lignes)
    list(APPEND FAUTES "${nom}")
  endif()
endforeach()
if(FAUTES)
  string(REPLACE ";" "\n  " FAUTES "${FAUTES}")
  message(FATAL_ERROR "These parts include ${ENTETE}, which assembles them:\n  ${FAUTES}")
endif()
