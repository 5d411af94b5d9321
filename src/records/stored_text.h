// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace mz {

// Player names travel as UTF-8 everywhere in the program. "fmath.txt" may also
// hold names written on older machines in the Windows-1252 code page; reading a
// record turns such bytes into the UTF-8 text the pupil typed there.

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF).
bool is_valid_utf8(std::string_view text);

// Each byte read as a Windows-1252 character, written as UTF-8. The five bytes
// the code page leaves unassigned become the control characters of the same
// number, as Windows itself decodes them.
void append_windows1252_as_utf8(std::string_view bytes, std::string& out);

// Text read from the file: kept when it is UTF-8, decoded as Windows-1252
// otherwise. `out` is overwritten (its capacity is reused). Nothing else is
// changed: a name read back is the name that was written.
void decode_stored_text(std::string_view raw, std::string& out);
std::string decode_stored_text(std::string_view raw);

// Whether text stored as `raw` reads back as `wanted` (which must be UTF-8), that is
// decode_stored_text(raw) == wanted, without decoding where the bytes settle it:
// the same bytes always do, and decoding only ever lengthens text that is not
// UTF-8, so a raw text as long as `wanted` or longer settles it by one comparison.
bool stored_text_reads_as(std::string_view raw, std::string_view wanted);

}  // namespace mz
