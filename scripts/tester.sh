#!/usr/bin/env bash
# Installs what is missing, builds the data, then builds and runs every test
# under AddressSanitizer and UndefinedBehaviorSanitizer, and every fuzz target (clang, libFuzzer)
# for a few seconds. Arguments go to both ctest runs (.ci/run passes -LE lent).
source "$(dirname "$0")/commun.sh"
installe_paquets
# Only the data builder is needed from the release build here; demarrer.sh builds the programs
# and the benchmarks.
construit "$BUILD_RELEASE" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKB_TESTS=OFF --target construire_donnees
prepare_donnees
construit "$BUILD_TESTS" -DCMAKE_BUILD_TYPE=Debug -DKB_SANITIZERS=ON -DKB_BENCH=OFF
construit "$BUILD_FUZZ" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DKB_TESTS=OFF -DKB_BENCH=OFF -DKB_FUZZ=ON --target fuzz_tout
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
echo "Cibles de fuzzing :"
fuzz=0
( cd "$BUILD_FUZZ" && ctest --output-on-failure -j "$(nproc)" "$@" ) || fuzz=$?
cd "$BUILD_TESTS"
ctest --output-on-failure -j "$(nproc)" "$@"
exit "$fuzz"
