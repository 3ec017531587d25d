#pragma once
// Character, accent and case helpers on Windows-1252 bytes. The four converters write into a
// 22-byte word buffer: they clear its 22 bytes, then write at most 21 characters (a ligature
// counts two), so the result is always terminated. Case outside the accent tables follows the
// C locale: only a to z and A to Z change.
#include <cstddef>

namespace caracteres {

inline constexpr size_t kTailleTampon = 22;
inline constexpr size_t kMaxCaracteres = kTailleTampon - 1;

// Upper case, the accents of lower-case letters removed (æ and œ as AE and OE); upper-case
// accented letters pass unchanged. Returns 0.
int ChangeMajAccent(const char* src, char* dst);
// Upper case keeping the accents (æ and œ as AE and OE). Returns 0.
char MajAccent(const char* src, char* dst);
// Lower case keeping the accents and the ligatures; stops at the first zero, blank or '(' of src
// and returns that character, which is not copied.
char ChangeMinAccent(const char* src, char* dst);
// Upper case without accents for both cases (Æ æ Œ œ as AE and OE). Returns 0.
char RetireAccent(const char* src, char* dst);
// The base letter of an accented upper-case letter (À to Å, Ç, È to Ë, Ì to Ï, Ñ, Ò to Ô and Ö,
// Ù to Ü); any other code is returned unchanged.
int SAcc(int code);
// Removes every byte c from the zero-terminated text, in place; returns a pointer to where the
// old terminating zero was.
char* ElimineCar(char* texte, char c);
// True for the 22 characters of "AEIOUaeiouàéèêïîôöûüùy" and for the zero byte.
bool IsVoyelle(char c);

}  // namespace caracteres
