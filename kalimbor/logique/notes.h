#pragma once
// The update notes that the server publishes as rich text (RTF), turned into plain text for
// display: no markup from the server ever reaches a rich-text widget.
#include <string>
#include <string_view>

namespace lanceur {

// The text of the notes, UTF-8, lines ended by '\n'. An RTF document ("{\rtf" first) gives
// its visible text: paragraphs and line breaks, tabs, characters by code page or Unicode
// escape; font, colour and style tables, pictures, fields' instructions and every optional
// destination are dropped. Anything else is taken as plain text, UTF-8 when it is well-formed,
// else Windows-1252. Never fails; always well-formed UTF-8.
std::string TexteDesNotes(std::string_view octets);

}  // namespace lanceur
