#!/usr/bin/env bash
# sans_v3.sh TESTS : the engine's tests (the binary TESTS) run on a processor without the
# instructions of level x86-64-v3, emulated by qemu (a Nehalem: SSE4.2, no AVX): the first search
# must choose the walk's build for every processor and no code of the v3 build may run, or the
# emulator stops the program on an illegal instruction. Without qemu-x86_64 (paquet qemu-user),
# skipped (77), or a failure under CI, as the real-display tests do without their tools.
set -uo pipefail
ulimit -c 0
source "$(dirname "$0")/../../plateforme/qt/xvfb.sh"
command -v qemu-x86_64 >/dev/null || manque "qemu-x86_64 absent : paquet qemu-user à installer"
# (The emulator's check that it stops on such an instruction, before the tests themselves.)
essai=$(mktemp -d)
trap 'rm -rf "$essai"' EXIT
printf 'int main(void) { __asm__ volatile("vpaddd %%%%ymm0, %%%%ymm0, %%%%ymm0" ::: "xmm0"); return 0; }\n' > "$essai/avx2.c"
cc "$essai/avx2.c" -o "$essai/avx2" || exit 2
if (qemu-x86_64 -cpu Nehalem "$essai/avx2") 2>/dev/null; then
    echo "qemu-x86_64 -cpu Nehalem exécute une instruction AVX2 : l'essai ne prouverait rien" >&2
    exit 1
fi
exec qemu-x86_64 -cpu Nehalem "$1"
