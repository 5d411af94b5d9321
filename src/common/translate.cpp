// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <system_error>

#ifndef MZ_LANGUAGES
#define MZ_LANGUAGES ""
#endif

namespace mz {
namespace {

bool name_char(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
}

// The length of the placeholder "{name}" at the start of `text`, or 0.
std::size_t placeholder_at(std::string_view text) {
    if (text.size() < 3 || text.front() != '{') {
        return 0;
    }
    std::size_t end = 1;
    while (end < text.size() && name_char(text[end])) {
        ++end;
    }
    return end > 1 && end < text.size() && text[end] == '}' ? end + 1 : 0;
}

bool has_catalogue(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator languages(folder, error);
    if (error) {
        return false;
    }
    for (const auto& language : languages) {
        if (std::filesystem::exists(
                language.path() / "LC_MESSAGES" / (std::string(kTextDomain) + ".mo"), error)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string_view tr(const char* english) {
    if (english == nullptr || *english == '\0') {
        return {};  // the empty message id is the catalogue's header
    }
    return dgettext(kTextDomain, english);
}

std::string_view trc(const char* context, const char* english) {
    if (english == nullptr || *english == '\0') {
        return {};
    }
    // The catalogue keeps a text of a context under "context" EOT "text".
    const std::string key = std::string(context) + '\004' + english;
    const char* found = dgettext(kTextDomain, key.c_str());
    return found == key.c_str() ? std::string_view(english) : std::string_view(found);
}

std::string_view trn(const char* singular, const char* plural, unsigned long count) {
    return dngettext(kTextDomain, singular, plural, count);
}

std::string fill(std::string_view pattern, std::initializer_list<Placeholder> values) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t length = placeholder_at(pattern.substr(i));
        if (length > 0) {
            const std::string_view name = pattern.substr(i + 1, length - 2);
            const Placeholder* value = nullptr;
            for (const Placeholder& candidate : values) {
                if (candidate.name == name) {
                    value = &candidate;
                    break;
                }
            }
            if (value != nullptr) {
                out += value->value;
                i += length;
                continue;
            }
        }
        out += pattern[i];
        ++i;
    }
    return out;
}

std::vector<std::string> placeholders_in(std::string_view text) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t length = placeholder_at(text.substr(i));
        if (length > 0) {
            names.emplace_back(text.substr(i + 1, length - 2));
            i += length - 1;
        }
    }
    return names;
}

bool value_in(std::string_view pattern, std::string_view name, std::string_view text,
              std::string& value) {
    const std::string marker = "{" + std::string(name) + "}";
    const std::size_t at = pattern.find(marker);
    if (at == std::string_view::npos) {
        return false;
    }
    const std::string_view before = pattern.substr(0, at);
    const std::string_view after = pattern.substr(at + marker.size());
    if (text.size() < before.size() + after.size() || text.substr(0, before.size()) != before ||
        text.substr(text.size() - after.size()) != after) {
        return false;
    }
    value = std::string(text.substr(before.size(), text.size() - before.size() - after.size()));
    return true;
}

std::vector<std::string> catalogue_languages() {
    std::vector<std::string> codes;
    const std::string_view list = MZ_LANGUAGES;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start) {
            codes.emplace_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return codes;
}

std::string_view language_name(std::string_view code) {
    struct Name {
        std::string_view code;
        std::string_view name;
    };
    // Each language is named in its own words, whatever language the program speaks.
    static constexpr Name kNames[] = {
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"es", "Español"},
    };
    for (const Name& name : kNames) {
        if (name.code == code) {
            return name.name;
        }
    }
    return code;
}

std::size_t text_width(std::string_view text) {
    // Every byte but a UTF-8 continuation byte (10xxxxxx) starts a character.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

void use_catalogues(const std::filesystem::path& locale_folder) {
    bindtextdomain(kTextDomain, locale_folder.c_str());
    // The windows take UTF-8, also when the locale's character set is ASCII (LANG=C).
    bind_textdomain_codeset(kTextDomain, "UTF-8");
}

std::filesystem::path catalogue_folder(const std::filesystem::path& program_folder) {
    std::filesystem::path installed = program_folder.parent_path() / "share" / "locale";
    if (has_catalogue(installed)) {
        return installed;
    }
    // The build tree: the program (or a test) some folders below the build's top,
    // where the catalogues are compiled to.
    std::filesystem::path folder = program_folder;
    for (int up = 0; up < 4 && !folder.empty(); ++up) {
        if (has_catalogue(folder / "locale")) {
            return folder / "locale";
        }
        if (folder == folder.parent_path()) {
            break;
        }
        folder = folder.parent_path();
    }
    return installed;
}

bool choose_language(std::string_view code) {
    if (code.empty() || code == "system") {
        return true;
    }
    const std::vector<std::string> known = catalogue_languages();
    bool found = code == "en";
    for (const std::string& language : known) {
        found = found || language == code;
    }
    if (!found) {
        return false;
    }
    // LANGUAGE comes first in gettext's choice of catalogue, ahead of LC_ALL,
    // LC_MESSAGES and LANG; English has no catalogue, so "en" gives the English texts.
    setenv("LANGUAGE", std::string(code).c_str(), 1);
    // glibc ignores LANGUAGE while the messages' locale is "C" (LANG=C, or nothing
    // set); C.UTF-8, built into glibc, keeps the C rules and lets LANGUAGE choose.
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (code != "en" && messages != nullptr &&
        (std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)) {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    // Tells gettext that the language changed, so it forgets the texts it has looked up.
    textdomain(textdomain(nullptr));
    return true;
}

std::string texts_language() {
    // The empty message id is the catalogue's header, whose "Language:" line names the
    // language of the catalogue gettext has chosen; without one it is the id itself.
    const std::string_view header = dgettext(kTextDomain, "");
    constexpr std::string_view kField = "Language: ";
    for (std::size_t start = 0; start < header.size();) {
        const std::size_t end = std::min(header.find('\n', start), header.size());
        const std::string_view line = header.substr(start, end - start);
        if (line.starts_with(kField) && line.size() > kField.size()) {
            return std::string(line.substr(kField.size()));
        }
        start = end + 1;
    }
    return "en";
}

std::string unknown_language_message(std::string_view code) {
    std::string known = "en";
    for (const std::string& language : catalogue_languages())
        known += ", " + language;
    // TRANSLATORS: Printed for "mathzentrix --lang xx" with a language the game does
    // not have. {code} is what was given, {known} the list of codes ("en, de, fr").
    return fill(tr("Unknown language \"{code}\": choose one of {known}."),
                {{"code", code}, {"known", known}});
}

}  // namespace mz
