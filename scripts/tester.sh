#!/usr/bin/env bash
# Installs what is missing, builds the data, then builds and runs every test
# under AddressSanitizer and UndefinedBehaviorSanitizer (warnings are errors there), every fuzz
# target (clang, libFuzzer) for a few seconds, the move engine's exactness tests built optimised,
# and the tests of the code that starts threads under ThreadSanitizer. Arguments go to every ctest
# run (.ci/run passes -LE lent).
source "$(dirname "$0")/commun.sh"
installe_paquets
# Only the data builder is needed from the release build here; demarrer.sh builds the programs
# and the benchmarks.
construit release --target construire_donnees
prepare_donnees
# The trees of CMakePresets.json: the tests with warnings as errors (the benchmarks are compiled
# there too, never run, so that one that no longer compiles stops CI), the fuzz targets, the move
# engine's exactness tests built optimised as the programs are, and the few tests of the threads
# under ThreadSanitizer (only what they need is built).
construit tests
construit fuzz --target fuzz_tout
construit moteur --target tests_moteur_optimise
construit tsan --target test_fils_demarrage
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
echo "Cibles de fuzzing :"
fuzz=0
( cd "$BUILD_FUZZ" && ctest --output-on-failure -j "$(nproc)" "$@" ) || fuzz=$?
echo "Moteur optimisé :"
moteur=0
( cd "$BUILD_MOTEUR" && ctest --output-on-failure -j "$(nproc)" -R '^moteur_optimise\.' "$@" ) || moteur=$?
echo "Fils sous ThreadSanitizer :"
fils=0
( cd "$BUILD_TSAN" && ctest --output-on-failure -j "$(nproc)" -R '^fils\.' "$@" ) || fils=$?
cd "$BUILD_TESTS"
ctest --output-on-failure -j "$(nproc)" "$@"
[ "$fuzz" -eq 0 ] || exit "$fuzz"
[ "$moteur" -eq 0 ] || exit "$moteur"
exit "$fils"
