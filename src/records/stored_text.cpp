// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/stored_text.h"

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace mz {

namespace {

// ICU counts lengths in int32_t; the pieces converted here stay far below that.
std::int32_t icu_length(std::size_t size) {
    return static_cast<std::int32_t>(
        std::min<std::size_t>(size, std::numeric_limits<std::int32_t>::max()));
}

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// One converter per thread, opened on first use (opening one looks up ICU's
// tables by name). ICU's Windows-1252 table maps the five unassigned bytes to
// the C1 controls of the same number, as Windows does.
UConverter* windows1252_converter() {
    thread_local const std::unique_ptr<UConverter, ConverterCloser> converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        UConverter* opened = ucnv_open("windows-1252", &status);
        if (U_FAILURE(status))
            opened = nullptr;
        return std::unique_ptr<UConverter, ConverterCloser>(opened);
    }();
    return converter.get();
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        // Names are mostly plain ASCII: step over eight such bytes at a time.
        if (n - i >= 8) {
            std::uint64_t block;
            std::memcpy(&block, bytes + i, 8);
            if ((block & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        UChar32 code_point;
        U8_NEXT(bytes, i, n, code_point);
        if (code_point < 0)
            return false;
    }
    return true;
}

void append_windows1252_as_utf8(std::string_view bytes, std::string& out) {
    UConverter* converter = windows1252_converter();
    // A Windows-1252 character is at most three bytes of UTF-8; converting in
    // pieces keeps the counts well inside ICU's int32_t.
    constexpr std::size_t kPiece = std::size_t{1} << 16;
    for (std::size_t from = 0; from < bytes.size(); from += kPiece) {
        const std::string_view part = bytes.substr(from, kPiece);
        const std::size_t start = out.size();
        out.resize(start + 3 * part.size());
        UErrorCode status = U_ZERO_ERROR;
        std::int32_t written = 0;
        if (converter != nullptr) {
            written = ucnv_toAlgorithmic(UCNV_UTF8, converter, out.data() + start,
                                         icu_length(3 * part.size()), part.data(),
                                         icu_length(part.size()), &status);
        }
        if (converter == nullptr || U_FAILURE(status)) {
            // Without ICU's tables only ASCII can be read; the rest shows as
            // the replacement character instead of being lost silently.
            out.resize(start);
            for (const char c : part) {
                if (static_cast<unsigned char>(c) < 0x80)
                    out.push_back(c);
                else
                    out += "\xEF\xBF\xBD";
            }
            continue;
        }
        out.resize(start + static_cast<std::size_t>(written));
    }
}

void decode_stored_text(std::string_view raw, std::string& out) {
    if (is_valid_utf8(raw)) {
        out.assign(raw.data(), raw.size());
    } else {
        out.clear();
        append_windows1252_as_utf8(raw, out);
    }
}

std::string decode_stored_text(std::string_view raw) {
    std::string out;
    decode_stored_text(raw, out);
    return out;
}

bool stored_text_reads_as(std::string_view raw, std::string_view wanted) {
    if (raw.size() >= wanted.size())
        return raw == wanted;
    // Shorter: only Windows-1252 bytes, each decoded to two or three, can make up
    // the difference.
    if (is_valid_utf8(raw))
        return false;
    std::string decoded;
    append_windows1252_as_utf8(raw, decoded);
    return decoded == wanted;
}

}  // namespace mz
