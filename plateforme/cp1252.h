#pragma once
// Windows-1252, the native encoding of the suite's words and text files, against UTF-8, the
// encoding of Qt and of file names on disk. Every one of the 256 bytes round-trips: the five
// bytes that Windows-1252 leaves unassigned (0x81 0x8D 0x8F 0x90 0x9D) stand for the C1
// controls of the same number.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plateforme {

// The character a Windows-1252 byte stands for.
char32_t CaractereWindows1252(unsigned char octet);

// The Windows-1252 byte of a character, none when the encoding has no such character.
std::optional<unsigned char> OctetWindows1252(char32_t caractere);

// True when the character is one of Windows-1252's own: it has a byte there and that byte reads
// back as the same character. The C1 controls that the five unassigned bytes stand for (U+0081,
// U+008D, U+008F, U+0090, U+009D) are no characters of the encoding: a text holding one is no
// Windows-1252 text.
bool EstCaractereWindows1252(char32_t caractere);

// The characters of UTF-8 text that are not Windows-1252's (EstCaractereWindows1252), a
// malformed sequence counting as one (its character U+FFFD): the first one, its place and length
// in bytes, and how many the text holds. None: nombre 0.
struct CaracteresHorsWindows1252 {
    char32_t premier = 0;
    std::size_t position = 0, longueur = 0;
    std::size_t nombre = 0;
};
CaracteresHorsWindows1252 ChercheHorsWindows1252(std::string_view utf8);

// Appends the UTF-8 bytes of a character; a surrogate half or a value beyond U+10FFFF gives
// U+FFFD, so that the text stays well-formed.
void AjouteUtf8(std::string& sortie, char32_t caractere);

// Windows-1252 text to UTF-8; never fails.
std::string VersUtf8(std::string_view cp1252);

// Appends one character (up to U+10FFFF) as UTF-8.
void AjouteUtf8(std::string& sortie, char32_t caractere);

// UTF-8 text to Windows-1252: a character the encoding lacks becomes '?', and so does each
// malformed sequence (stray continuation byte, truncated or overlong sequence, surrogate).
std::string DepuisUtf8(std::string_view utf8);

// True when the text is well-formed UTF-8 (pure ASCII included).
bool EstUtf8Valide(std::string_view texte);

// UTF-8 text in which some bytes are Windows-1252 (a line written half by each, a file name
// from a Windows disk): every well-formed UTF-8 sequence is kept, every other byte is read as
// Windows-1252. Well-formed UTF-8 comes back unchanged.
std::string RepareUtf8(std::string_view texte);

// True when text read from a file meant to be Windows-1252 was most likely written in UTF-8:
// it begins with the UTF-8 byte order mark, or it is well-formed UTF-8 holding at least one
// multi-byte sequence. Pure ASCII reads the same either way and gives false; so does real
// Windows-1252 text with accents (an accented byte followed by ASCII is malformed UTF-8).
bool EstUtf8Probable(std::string_view texte);

// Text of a file meant to be Windows-1252, whatever its writer used: UTF-8 text (as told by
// EstUtf8Probable) is converted, its byte order mark dropped; other text is kept as it is.
struct TexteWindows1252 {
    std::string texte;               // Windows-1252
    bool etaitUtf8 = false;          // the file was UTF-8 and has been converted
    std::size_t caracteresPerdus = 0;  // UTF-8 characters Windows-1252 lacks, written '?'
};
TexteWindows1252 EnWindows1252(std::string_view octets);

// The same, decided line by line: a file kept in Windows-1252 to which a UTF-8 editor appended
// lines (or the other way round) reads right on every line. Line ends are kept as they are.
TexteWindows1252 LignesEnWindows1252(std::string_view octets);

// Lower case of one Windows-1252 byte: A-Z, the accented capitals À-Þ (× excepted), and
// Š Œ Ž Ÿ; every other byte unchanged.
char MinusculeWindows1252(char octet);

// The whole text through MinusculeWindows1252: the key under which two spellings that differ
// only by case compare equal.
std::string MinusculesWindows1252(std::string_view cp1252);

// The same fold on UTF-8 text, for the characters that Windows-1252 holds; other characters
// and malformed bytes are kept as they are.
std::string MinusculesUtf8(std::string_view utf8);

// UTF-8 text with each letter written as a base letter followed by a combining accent (as some
// editors and systems save "é": "e" then U+0301) turned into the one accented character, for the
// letters that Windows-1252 holds (À to ÿ, Š, Ž, Ÿ): "Ge\u0301ne\u0301ral" becomes "Général",
// which a name spelt "Général" compares equal to. Everything else is kept as it is, malformed bytes
// included; text without such a pair comes back unchanged.
std::string ComposeUtf8(std::string_view utf8);

}  // namespace plateforme
