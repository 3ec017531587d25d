#pragma once
// Which build of the move engine's walk the searches run. The walk (marche.cpp and the files of
// marcheur.h) is built for every x86-64 processor and, where the compiler can, once more for the
// processors of level x86-64-v3 (AVX2, BMI1/2, LZCNT, MOVBE, FMA, F16C), which need fewer
// instructions for it. The first search chooses once for the whole process: the x86-64-v3 build
// when it is there and the processor has all of that level, unless the environment variable
// KB_MOTEUR_BASE is set (to anything but empty or "0"), which keeps the build for every processor
// (the tests run both builds through it). Both give the same placements in the same order.
namespace zozodurad::marche {

enum class VersionMarche { Base, X86_64_v3 };

// Whether this program holds the x86-64-v3 build of the walk.
bool MarcheV3Construite();

// The build the searches of this process run (chosen at the first call or the first search).
VersionMarche VersionDeLaMarche();

}  // namespace zozodurad::marche
