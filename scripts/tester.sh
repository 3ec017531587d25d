#!/usr/bin/env bash
# Installs what is missing, builds the suite, its data and its benchmarks, then runs every test
# under AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "$0")/commun.sh"
installe_paquets
construit "$BUILD_RELEASE" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKB_TESTS=OFF
prepare_donnees
construit "$BUILD_TESTS" -DCMAKE_BUILD_TYPE=Debug -DKB_SANITIZERS=ON -DKB_BENCH=OFF
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
cd "$BUILD_TESTS"
ctest --output-on-failure -j "$(nproc)" "$@"
