#pragma once
// Rich text (RTF) turned into plain text for display: the launcher's update notes and the update
// tool's history file. No markup from a file or a server ever reaches a rich-text widget.
#include <string>
#include <string_view>

namespace plateforme {

// The text of `octets`, UTF-8, lines ended by '\n'. An RTF document ("{\rtf" first) gives its
// visible text: paragraphs, line, section and page breaks, tabs, characters by code page
// (Windows-1252) or Unicode escape; font, colour and style tables, pictures, fields'
// instructions and every optional destination are dropped. Anything else is taken as plain
// text, UTF-8 when it is well-formed, else Windows-1252. Never fails (a damaged document gives
// what could be read); always well-formed UTF-8.
std::string TexteRtf(std::string_view octets);

}  // namespace plateforme
