#pragma once
// The wave files of folder "son" that the programs play (UTF-8 names), shared by the sound
// service and by the data builder that writes them. No Qt here.
namespace plateforme::qt {

inline constexpr const char* kDossierSons = "son";
inline constexpr const char* kSonAttention1 = "Attention 1.wav";            // refused key or value
inline constexpr const char* kSonAttention2 = "Attention 2.wav";            // sheet moved to a cell at fault
inline constexpr const char* kSonDernierAvertissement = "Dernier avertissement.wav";
inline constexpr const char* kSonHighScore = "High Score.wav";
inline constexpr const char* kSonLettreEpuisee = "Lettre épuisée.wav";
inline constexpr const char* kSonPerdu = "Perdu.wav";
inline constexpr const char* kSonPrendUneLettre = "Prend une lettre.wav";
inline constexpr const char* kSonPenalite = "Pénalité.wav";
inline constexpr const char* kSonSonnerie1 = "Sonnerie 1.wav";              // chronometer, first bell
inline constexpr const char* kSonSonnerie2 = "Sonnerie 2.wav";              // chronometer, second bell
inline constexpr const char* kSonTicTac = "Tic tac.wav";
inline constexpr const char* kSonTick = "Tick.wav";

inline constexpr const char* kTousLesSons[] = {
    kSonAttention1, kSonAttention2, kSonDernierAvertissement, kSonHighScore, kSonLettreEpuisee, kSonPerdu,
    kSonPrendUneLettre, kSonPenalite, kSonSonnerie1, kSonSonnerie2, kSonTicTac, kSonTick,
};

}  // namespace plateforme::qt
