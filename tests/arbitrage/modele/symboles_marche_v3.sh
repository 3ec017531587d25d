#!/usr/bin/env bash
# symboles_marche_v3.sh "a.o;b.o;..." : the objects of the walk's x86-64-v3 build define no code
# outside that build's own names (zozodurad::marche::v3, in the name itself or in a type it is
# made for). Of two copies of an inline function, one from each build of the walk, the linker
# keeps either for the whole program: a copy built for x86-64-v3 would run on every processor.
set -euo pipefail
IFS=';' read -ra objets <<< "$1"
[ "${#objets[@]}" -gt 0 ] || { echo "aucun objet donné" >&2; exit 2; }
# (Data may be shared: both builds lay it out alike.)
fautes=$(nm --defined-only "${objets[@]}" | awk 'NF == 3 && $2 ~ /^[TWi]$/ && $3 !~ /6marche2v3/ {print $3}' | sort -u)
if [ -n "$fautes" ]; then
    echo "Code défini hors de zozodurad::marche::v3 par la version x86-64-v3 de la marche :" >&2
    c++filt <<< "$fautes" >&2
    exit 1
fi
echo "${#objets[@]} objets : tout leur code est à zozodurad::marche::v3"
