// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's texts in the player's language, through GNU gettext: one message
// catalogue ("text domain" mathzentrix) per language, po/<lang>.po compiled into
// <lang>/LC_MESSAGES/mathzentrix.mo. The English texts are the message ids, byte for
// byte and blanks included, so without a catalogue every text is exactly the English.
//
// How to mark a text (xgettext finds these calls; see po/CMakeLists.txt):
//   tr("Skip Problem")                    translated where it is used
//   N_("Level 2 - either of 2 ...")       only marked: a table keeps the English and
//                                         the code shows tr(table[i])
//   trc("rank", "LEARNER")                the same English with a translation of its
//                                         own in this context; NC_("rank", "LEARNER")
//                                         only marks it, as N_ does
//   trn("{count} game shown", "{count} games shown", n)
//                                         a text that depends on a number: the
//                                         language's own rule picks the form
// A text built from pieces is one message with named placeholders, so a translator
// can put the pieces in the order of the language:
//   // TRANSLATORS: {name} is the player's first name.
//   fill(tr("Well Done, {name}!!!"), {{"name", first_name}})
// A placeholder is a name of small letters, digits and "_" in braces. A comment
// starting with "TRANSLATORS:" on the lines right above the call reaches the
// translator with the message: say there what each placeholder stands for. A
// translation must keep every placeholder of its message (scripts/check-translations
// fails on one that does not).

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mz {

// The program's text domain.
inline constexpr const char* kTextDomain = "mathzentrix";

// Marks an English text for the catalogue without translating it here.
constexpr const char* N_(const char* english) {
    return english;
}

// Marks an English text of a context (see trc) without translating it here.
constexpr const char* NC_(const char* /*context*/, const char* english) {
    return english;
}

// `english` in the player's language, or `english` itself when the catalogue has no
// translation. The text stays valid for the whole run.
std::string_view tr(const char* english);
// The same for a text that needs a translation of its own in `context`.
std::string_view trc(const char* context, const char* english);
// The form for `count` of a text that depends on a number: English has `singular` for 1
// and `plural` for any other count; a catalogue has as many forms as its language.
std::string_view trn(const char* singular, const char* plural, unsigned long count);

// One value for a placeholder: fill(pattern, {{"score", 125}, {"name", "Ann"}}).
struct Placeholder {
    Placeholder(std::string_view name, std::string_view value) : name(name), value(value) {}
    Placeholder(std::string_view name, const std::string& value) : name(name), value(value) {}
    Placeholder(std::string_view name, const char* value) : name(name), value(value) {}
    Placeholder(std::string_view name, long long value)
        : name(name), value(std::to_string(value)) {}
    Placeholder(std::string_view name, int value)
        : Placeholder(name, static_cast<long long>(value)) {}
    std::string_view name;
    std::string value;
};

// `pattern` with each "{name}" given below replaced by its value. Everything else,
// a brace that opens no known placeholder included, is copied as it is.
std::string fill(std::string_view pattern, std::initializer_list<Placeholder> values);

// The names of the placeholders in `text`, in order of appearance.
std::vector<std::string> placeholders_in(std::string_view text);

// The value `text` has where `pattern` (with exactly this one placeholder `name`) has
// "{name}", or false when `text` is not `pattern` filled in. For reading a shown
// caption back: the time trial's "Time Left {seconds}".
bool value_in(std::string_view pattern, std::string_view name, std::string_view text,
              std::string& value);

// The languages the program has catalogues for, as the build lists them ("de", "fr",
// "es"); English, the language of the texts themselves, is not among them.
std::vector<std::string> catalogue_languages();
// A language's own name ("Deutsch", "Français"); the code itself for one without a name.
std::string_view language_name(std::string_view code);

// The width of a text on a terminal in characters (UTF-8 code points, each taken as one
// column): what the teacher's report pads its columns by, so they line up in any language.
std::size_t text_width(std::string_view text);

// Reads the catalogues from `locale_folder` (<folder>/<lang>/LC_MESSAGES/mathzentrix.mo),
// in UTF-8 whatever the locale's character set.
void use_catalogues(const std::filesystem::path& locale_folder);
// Where the catalogues of a program in `program_folder` are: <prefix>/share/locale
// when it is installed in <prefix>/bin, else the build's "locale" folder above it.
std::filesystem::path catalogue_folder(const std::filesystem::path& program_folder);

// Every text from now on in the language `code`, whatever the desktop asks for: "en"
// English, or one of catalogue_languages(). An empty code or "system" keeps the
// desktop's choice (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Call it after
// setlocale(LC_ALL, "") (the QApplication constructor makes that call) and before
// any window is made. False, changing nothing, for a code the program does not know.
bool choose_language(std::string_view code);

// The language the program's texts are in now: the code of the catalogue gettext reads
// them from ("de"), or "en" when they are the English texts themselves (English chosen,
// or a desktop language the program has no catalogue for). Qt's own texts follow it.
std::string texts_language();

// The message for "mathzentrix --lang xx" with a code choose_language refuses: which
// codes there are, in the language chosen so far.
std::string unknown_language_message(std::string_view code);

}  // namespace mz
