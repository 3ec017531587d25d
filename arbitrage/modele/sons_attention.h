#pragma once
// The two warning sounds of folder son (relative to the program folder), shared by the model's
// searches and the score sheet's rules.
namespace zozodurad {

inline constexpr char kSonAttention1[] = "son/Attention 1.wav";
inline constexpr char kSonAttention2[] = "son/Attention 2.wav";

}  // namespace zozodurad
