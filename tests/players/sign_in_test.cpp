// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/sign_in.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "player_test_files.h"

namespace mz {
namespace {

using test::make_record;
using test::read_file;
using test::TempDir;
using test::write_file;

// Fixture for the sign-in tests that touch the data file: each test gets its own temporary folder
// and an AppState whose data file lives in it, so no test sees another's file.
class SignInTest : public ::testing::Test {
  protected:
    TempDir dir;
    AppState state;  // the start-up values
    // Only the data file path is changed; every other field keeps its start-up value, which
    // several tests compare against after a failed or fresh sign-in.
    SignInTest() { state.data_file_path = dir.file("fmath.txt"); }

    // Serialises the records with format_record_line and writes them in one call, replacing the
    // whole file, so a loop over cases never mixes one case's lines with the next; an empty vector
    // leaves an empty file.
    void write_records(const std::vector<GameRecord>& records) {
        std::string content;
        for (const GameRecord& r : records)
            content += format_record_line(r);
        write_file(state.data_file_path, content);
    }
    // The data file as the sign-in window reads it.
    FileGameRecords& records() { return records_.emplace(state.data_file_path); }

  private:
    // Held in an optional so records() can destroy the previous FileGameRecords and build a new
    // one each time it is called, after the file has been rewritten for a case.
    std::optional<FileGameRecords> records_;
};

// Eight lines give five roster names: names match case included ("Ann Lee" and "ann lee" are both
// listed), a repeated name keeps the place of its first line, the line whose score is not a number
// is dropped, and the last two "Ren…e" lines count as the one listed "Renée".
TEST_F(SignInTest, RosterHoldsEachNameOnceInOrderOfFirstAppearance) {
    // The last line ends with a bare LF rather than CRLF, and its name is still read.
    write_file(state.data_file_path,
               "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30\r\n"
               "\"ann lee\",\"03-14-1998\",5,#FALSE#,1000,30\r\n"
               "\"Bob\",\"03-14-1998\",1,#TRUE#,300,30\r\n"
               "\"Ann Lee\",\"03-14-1998\",6,#FALSE#,900,30\r\n"
               "\"Zed\",\"03-14-1998\",6,#FALSE#,broken,30\r\n"  // not a record: not a player
               "\"Ren\xe9\x65\",\"03-14-1998\",2,#FALSE#,700,30\r\n"
               "\"Ann\",\"03-14-1998\",2,#FALSE#,700,30\r\n"
               "\"Ren\xc3\xa9\x65\",\"03-14-1998\",2,#FALSE#,700,30\n");
    // load_roster fills state.roster_names and reports on the file through its .file member, which
    // converts to true when the file could be read.
    EXPECT_TRUE(load_roster(state).file);
    const std::vector<std::string> expected = {"Ann Lee", "ann lee", "Bob", "Renée", "Ann"};
    EXPECT_EQ(state.roster_names, expected);
    EXPECT_EQ(state.roster_names.size(), 5u);
}

// The roster has no cap at 501 names: 701 records give 700 names, because the repeated "Pupil 3"
// on another level adds nothing.
TEST_F(SignInTest, RosterGrowsPastFiveHundredAndOneNames) {
    std::vector<GameRecord> records;
    for (int i = 0; i < 700; ++i)
        records.push_back(make_record("Pupil " + std::to_string(i), 1, false, 500));
    records.push_back(make_record("Pupil 3", 2, false, 600));
    write_records(records);
    ASSERT_TRUE(load_roster(state).file);
    ASSERT_EQ(state.roster_names.size(), 700u);
    EXPECT_EQ(state.roster_names.front(), "Pupil 0");
    EXPECT_EQ(state.roster_names.back(), "Pupil 699");
}

// A missing data file is created empty and yields an empty roster.
TEST_F(SignInTest, MissingFileIsCreatedAndGivesAnEmptyRoster) {
    // Seeded beforehand to show that load_roster replaces the roster rather than adding to it.
    state.roster_names = {"left over"};
    EXPECT_TRUE(load_roster(state).file);
    EXPECT_TRUE(state.roster_names.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(state.data_file_path));
    EXPECT_EQ(read_file(state.data_file_path), "");
}

// A folder at the data file path cannot be read as a file, so the result is not ok and carries a
// non-empty reason, and the roster is still left empty.
TEST_F(SignInTest, UnusableFileGivesAnEmptyRosterAndAReason) {
    // mkdir returns 0 on success; ASSERT stops the test if the folder could not be made, because
    // the rest of the test would then be meaningless.
    ASSERT_EQ(::mkdir(state.data_file_path.c_str(), 0755), 0);  // a folder named fmath.txt
    const FileResult result = load_roster(state).file;
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_TRUE(state.roster_names.empty());
}

// One row of the check_new_name tables: what describes the case and also becomes its test name,
// and an empty expected means the typed name is accepted.
struct NameCase {
    const char* what;
    std::string typed;
    std::vector<std::string> roster;
    std::optional<SignInRefusal> expected;
};

// Each refusal pairs a message text with a window title; only the taken-name refusal uses the
// "Name Error" title.
const SignInRefusal kEmpty{std::string(kEmptyNameText), "Name"};
const SignInRefusal kTaken{std::string(kNameTakenText), "Name Error"};
const SignInRefusal kUnstorable{std::string(kNameUnstorableText), "Name"};

// Lets gtest print a failing parameter by its description instead of dumping the struct's bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.what;
}

// Shared by the SignInRules, LookAlikes and HostileNames tables, so every row runs the same check.
class NewName : public ::testing::TestWithParam<NameCase> {};

// Besides the verdict, each row checks that check_new_name leaves the roster as it found it.
TEST_P(NewName, IsCheckedAgainstTheRoster) {
    const NameCase& c = GetParam();
    AppState state;
    state.roster_names = c.roster;
    const AppState before = state;
    EXPECT_EQ(check_new_name(state, c.typed), c.expected) << c.what;
    EXPECT_EQ(state.roster_names, before.roster_names);
}

// The rows show the order of the checks: an unstorable character is reported before an empty name
// (a quote among blanks is kUnstorable, not kEmpty). Blanks of any kind are trimmed before names
// are compared, capitals are folded in several scripts, a name that is only part of a listed one
// is free, and accents are not folded away.
INSTANTIATE_TEST_SUITE_P(
    SignInRules, NewName,
    ::testing::Values(
        NameCase{"empty", "", {"Ann Lee"}, kEmpty},
        NameCase{"empty with an empty roster", "", {}, kEmpty},
        NameCase{"same name in other capitals", "Ann Lee", {"Bob", "ann lee"}, kTaken},
        NameCase{"all capitals", "ANN LEE", {"Ann Lee"}, kTaken},
        NameCase{"the first name of the roster", "Bob", {"Bob", "Ann Lee"}, kTaken},
        NameCase{"the last name of the roster", "ann", {"Bob", "Ann Lee", "Ann"}, kTaken},
        NameCase{"part of a listed name", "Ann", {"Ann Lee"}, std::nullopt},
        NameCase{
            "a trailing blank is dropped, and the name is taken", "Ann Lee ", {"Ann Lee"}, kTaken},
        NameCase{"only blanks are no name", "   ", {"Ann Lee"}, kEmpty},
        NameCase{"only no-break and ideographic spaces", "\xc2\xa0\xe3\x80\x80", {}, kEmpty},
        NameCase{"a quote among blanks is told first", " \" ", {}, kUnstorable},
        NameCase{"an empty roster", "Ann Lee", {}, std::nullopt},
        NameCase{"accented capitals", "ÉLODIE ÇA", {"élodie ça"}, kTaken},
        NameCase{"Latin Extended-A capitals", "ŞULE ŽAN", {"şule žan"}, kTaken},
        NameCase{"Cyrillic capitals", "ЮЛИЯ", {"юлия"}, kTaken},
        NameCase{"different accents differ", "Elodie", {"Élodie"}, std::nullopt},
        NameCase{"a double quote", "Ann \"Ace\" Lee", {}, kUnstorable},
        NameCase{"a tab", "Ann\tLee", {}, kUnstorable},
        NameCase{"a line end", "Ann\nLee", {}, kUnstorable},
        NameCase{"DEL", "Ann\x7f", {}, kUnstorable},
        NameCase{"a C1 control", "Ann\xc2\x85Lee", {}, kUnstorable},
        NameCase{"bytes that are not UTF-8", "Ren\xe9\x65", {}, kUnstorable}),
    [](const ::testing::TestParamInfo<NameCase>& info) {
        // gtest test names must be made of letters, digits and underscores, so every other byte of
        // the description becomes '_' ("a tab" becomes "a_tab"); the descriptions must therefore
        // stay unique within each table.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            // isalnum is given an unsigned char because passing a negative char value to it is
            // undefined.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

const SignInRefusal kTooLong{std::string(kNameTooLongText), "Name"};

// Names that look alike to a pupil clash, whichever way they were typed or
// stored; the length limit counts composed characters.
INSTANTIATE_TEST_SUITE_P(
    LookAlikes, NewName,
    ::testing::Values(
        NameCase{"decomposed typed, composed listed",
                 "E\xcc\x81lodie Mu\xcc\x88ller",
                 {"Élodie Müller"},
                 kTaken},
        NameCase{"composed typed, decomposed listed", "ÉLODIE", {"E\xcc\x81lodie"}, kTaken},
        NameCase{"a no-break space typed", "Ann\xc2\xa0Lee", {"Ann Lee"}, kTaken},
        NameCase{"a no-break space listed", "ann lee", {"Ann\xc2\xa0Lee"}, kTaken},
        NameCase{"Romanian S with comma below", "ȘTEFAN", {"ștefan"}, kTaken},
        NameCase{"A with caron", "ǍDA", {"ǎda"}, kTaken},
        NameCase{"Vietnamese", "NGUYỄN", {"nguyễn"}, kTaken},
        NameCase{"Armenian", "ԱՐԱՄ", {"արամ"}, kTaken},
        NameCase{"DZ with caron in title case", "ǅana", {"ǆana"}, kTaken},
        NameCase{"Greek final sigma", "ΟΔΥΣΣΕΥΣ", {"οδυσσευς"}, kTaken},
        NameCase{"sharp s", "STRASSE", {"Straße"}, kTaken},
        NameCase{"a hundred characters", std::string(100, 'x'), {}, std::nullopt},
        NameCase{"a hundred composed from two hundred",
                 [] {
                     // One hundred pairs of e and a combining accent: 200 code points that compose
                     // to 100 characters, exactly the limit, so the name is accepted.
                     std::string name;
                     for (int i = 0; i < 100; ++i)
                         name += "e\xcc\x81";  // e and a combining acute: é
                     return name;
                 }(),
                 {},
                 std::nullopt},
        NameCase{"a hundred and one characters", std::string(101, 'x'), {}, kTooLong},
        NameCase{"a hundred and one accented letters",
                 [] {
                     // 101 precomposed letters, 202 bytes but 101 characters: one over the limit,
                     // so the name is refused.
                     std::string name;
                     for (int i = 0; i < 101; ++i)
                         name += "é";
                     return name;
                 }(),
                 {},
                 kTooLong},
        NameCase{
            "too long before taken", std::string(101, 'x'), {std::string(101, 'X')}, kTooLong}),
    [](const ::testing::TestParamInfo<NameCase>& info) {
        // Same naming rule as the SignInRules table.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// In the HostileNames rows, invisible characters, direction marks and the lone Hangul filler give
// kHidden. Look-alike letters from other scripts fold onto the listed name and give kTaken. The
// last row is 109 characters as typed and is still accepted, because its blanks are not counted.
const SignInRefusal kHidden{std::string(kNameHiddenCharacterText), "Name"};

// The tricks of the shared class folder: a new name that would be listed as a
// second "Ann Lee", or that turns the text round, is refused; an old file's names
// that hold such characters are still listed (see StoredNamesAreListedAndFoundAsWritten)
// and a new name that looks like one of them is taken.
INSTANTIATE_TEST_SUITE_P(
    HostileNames, NewName,
    ::testing::Values(
        NameCase{"zero-width space", "Ann\u200BLee", {"Ann Lee"}, kHidden},
        NameCase{"zero-width joiner", "Ann \u200DLee", {"Ann Lee"}, kHidden},
        NameCase{"word joiner", "Ann\u2060 Lee", {"Ann Lee"}, kHidden},
        NameCase{"soft hyphen", "Ann Le\u00ADe", {"Ann Lee"}, kHidden},
        NameCase{"byte order mark", "\uFEFFAnn Lee", {"Ann Lee"}, kHidden},
        NameCase{"right-to-left override", "Zed \u202Egnihtemos", {}, kHidden},
        NameCase{"right-to-left mark", "Zed\u200F", {}, kHidden},
        NameCase{"isolates", "\u2068Zed\u2069", {}, kHidden},
        NameCase{"line separator", "Ann\u2028Lee", {}, kHidden},
        NameCase{"Hangul filler alone", "\u3164", {}, kHidden},
        NameCase{"Cyrillic A", "\u0410nn Lee", {"Ann Lee"}, kTaken},
        NameCase{"full-width A", "\uFF21nn Lee", {"Ann Lee"}, kTaken},
        NameCase{"Greek capitals", "\u0391\u039D\u039D", {"Ann"}, kTaken},
        NameCase{"leading blanks", "  Ann Lee", {"Ann Lee"}, kTaken},
        NameCase{"doubled blanks", "Ann   Lee", {"Ann Lee"}, kTaken},
        NameCase{"no-break and ideographic spaces around",
                 "\u00A0Ann\u3000Lee\u00A0",
                 {"Ann Lee"},
                 kTaken},
        NameCase{"a listed name with a zero-width space", "AnnLee", {"Ann\u200BLee"}, kTaken},
        NameCase{"a listed name with doubled blanks", "Ann Lee", {" Ann  Lee "}, kTaken},
        NameCase{"a listed override name typed as stored",
                 "Zed gnihtemos",
                 {"Zed \u202Egnihtemos"},
                 kTaken},
        NameCase{"a Hebrew name", "\u05D3\u05E0\u05D4", {"Ann Lee"}, std::nullopt},
        NameCase{"a Cyrillic name nobody else has",
                 "\u042E\u043B\u0438\u044F",
                 {"Ann Lee"},
                 std::nullopt},
        NameCase{"one letter differs", "Ann Lea", {"Ann Lee"}, std::nullopt},
        NameCase{"blanks do not count toward the length",
                 "  " + std::string(50, 'x') + "     " + std::string(49, 'y') + "   ",
                 {},
                 std::nullopt}),
    [](const ::testing::TestParamInfo<NameCase>& info) {
        // Same naming rule as the SignInRules table.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(RosterListOrder, IsAlphabeticalWhateverTheCapitals) {
    // Accented letters sort with their base letters, as in every Latin-script
    // language; names differing only in capitals or in how an accent is
    // composed are in byte order.
    const std::vector<std::string> roster = {"bob",   "Ann Lee",       "Émile", "ann lee",
                                             "Ivan",  "Zoe",           "adam",  "Élodie",
                                             "Ozzie", "E\xcc\x81lodie"};
    // Names are ordered with capitals and accents folded, and only ties fall back to bytes: "Ann
    // Lee" ('A', 0x41) comes before "ann lee" ('a', 0x61), and the decomposed Élodie (starting
    // with 'E', 0x45) comes before the composed one (starting with byte 0xC3).
    EXPECT_EQ(roster_in_list_order(roster),
              (std::vector<std::string>{"adam", "Ann Lee", "ann lee", "bob", "E\xcc\x81lodie",
                                        "Élodie", "Émile", "Ivan", "Ozzie", "Zoe"}));
}

// A returning pupil who types their own name, in any capitals or blanks, is the
// listed player; a name that only looks like a listed one is nobody's (the
// LookAlikes and HostileNames tables show check_new_name refusing those).
TEST(TypedName, NamesTheListedPlayerOfTheSameFolding) {
    // listed is the roster entry that listed_player_typed should return, spelled as stored, or
    // empty when the typed name belongs to nobody.
    struct Case {
        const char* what;
        std::string typed;
        std::vector<std::string> roster;
        std::optional<std::string> listed;
    };
    // Rows that agree exactly with a roster entry (empty, a quote, bytes that are not UTF-8) still
    // find nobody, so the typed name is vetted before it is looked up. When two entries fold
    // alike, the exact one wins.
    const Case cases[] = {
        {"exactly as listed", "Ann Lee", {"Bob", "Ann Lee"}, "Ann Lee"},
        {"in other capitals", "aNN lee", {"Ann Lee"}, "Ann Lee"},
        {"with extra blanks", "  Ann   Lee ", {"Ann Lee"}, "Ann Lee"},
        {"an exact match wins over other capitals", "ann lee", {"Ann Lee", "ann lee"}, "ann lee"},
        {"an old file's blanks around the listed name", "Ann Lee", {" Ann  Lee "}, " Ann  Lee "},
        {"accents folded with the case", "ÉLODIE", {"E\xcc\x81lodie"}, "E\xcc\x81lodie"},
        {"the first name alone is another name", "Ann", {"Ann Lee"}, std::nullopt},
        {"a Cyrillic A only looks alike", "\u0410nn Lee", {"Ann Lee"}, std::nullopt},
        {"a capital I for an l only looks alike", "AIice", {"Alice"}, std::nullopt},
        {"a hidden character", "Ann\u200BLee", {"Ann Lee"}, std::nullopt},
        {"an accent differs", "Elodie", {"Élodie"}, std::nullopt},
        {"empty", "", {""}, std::nullopt},
        {"a quote", "Ann \"Lee", {"Ann \"Lee"}, std::nullopt},
        {"bytes that are not UTF-8", "Ren\xe9", {"Ren\xe9"}, std::nullopt},
        {"an empty roster", "Ann Lee", {}, std::nullopt},
    };
    // Each row gets a fresh AppState, so one row's roster never leaks into the next.
    for (const Case& c : cases) {
        AppState state;
        state.roster_names = c.roster;
        EXPECT_EQ(listed_player_typed(state, c.typed), c.listed) << c.what;
    }
}

TEST(PlayerFirstName, IsTheNameUpToItsFirstBlank) {
    // The first name ends at the first plain blank, so a leading blank gives an empty first name,
    // a name with no blank is returned whole, and multibyte letters are kept intact.
    const std::pair<std::string, std::string> cases[] = {
        {"Ann Lee", "Ann"},     {"Sam", "Sam"}, {" Ann", ""},
        {"Ann  Lee Jr", "Ann"}, {"", ""},       {"Zoë Å", "Zoë"},
    };
    for (const auto& [name, first] : cases)
        EXPECT_EQ(player_first_name(name), first) << name;
}

// A new player's name is trimmed and its inner blanks collapsed, while every setting keeps its
// start-up value even though the file holds an exact same-named history: level code, Ten Problem
// Game, a 30 s hint delay, tutorial pending, no Time Trial tried and no games played.
TEST_F(SignInTest, NewPlayerKeepsTheNameTidiedAndTheStartUpSettings) {
    write_records(
        {make_record("Ann Lee", 7, true, 900, 20)});  // even a same-named history is not used
    sign_in_new_player(state, "  Ann   Lee ");
    EXPECT_EQ(state.player_name, "Ann Lee");
    EXPECT_EQ(state.player_first_name, "Ann");
    // A default AppState serves as the reference for the start-up level code.
    const AppState start_up;
    EXPECT_EQ(state.level_code, start_up.level_code);
    EXPECT_EQ(selected_game(state), GameKind::ten_problem);
    EXPECT_EQ(state.hint_delay_seconds, 30);
    EXPECT_TRUE(state.tutorial_pending);
    EXPECT_FALSE(state.tried_time_trial);
    EXPECT_EQ(state.games_played, 0);
}

TEST_F(SignInTest, NewPlayerNameIsKeptComposedWithPlainBlanks) {
    // The combining accents are composed and the no-break space becomes a plain blank before the
    // name is stored.
    sign_in_new_player(state, "E\xcc\x81lodie\xc2\xa0Mu\xcc\x88ller");
    EXPECT_EQ(state.player_name, "Élodie Müller");
    EXPECT_EQ(state.player_first_name, "Élodie");
}

TEST_F(SignInTest, StoredNamesAreListedAndFoundAsWritten) {
    // Written before names were composed: the file's bytes stay the name.
    const std::string decomposed = "E\xcc\x81lodie\xc2\xa0Lee";
    write_records({make_record(decomposed, 6, false, 700, 15)});
    // read_roster is called directly, so the stored bytes reach roster_names with nothing but
    // reading done to them.
    FileRead<std::vector<std::string>> read = read_roster(state.data_file_path);
    ASSERT_TRUE(read.file);
    state.roster_names = std::move(read.value);
    ASSERT_EQ(state.roster_names, std::vector<std::string>{decomposed});
    // The typed name is composed and folded before comparison, so it clashes with the decomposed
    // stored entry.
    EXPECT_EQ(check_new_name(state, "élodie lee"), kTaken);
    // Signing in with the stored bytes finds the single record, so games_played is 1 and the level
    // is 6 from that line.
    ASSERT_TRUE(sign_in_returning_player(state, records(), state.roster_names[0]));
    EXPECT_EQ(state.player_name, decomposed);
    EXPECT_EQ(state.games_played, 1);
    EXPECT_EQ(state.level_code, 6);
}

// One file layout and the settings that signing in as "Ann Lee" should produce from it; the fifth
// make_record argument appears here as the stored hint delay.
struct ReturningCase {
    const char* what;
    std::vector<GameRecord> records;
    std::int16_t level_code;
    GameKind game;
    std::int16_t hint_delay;
    std::int16_t games_played;
    bool tried_time_trial;
    bool tutorial_pending;
};

// Only lines whose name is exactly "Ann Lee" count. In the first case, "ann lee", "Ann" and "Ann
// Lee " are ignored, leaving two games: the level and hint delay come from the later one (7, 20),
// and the earlier Time Trial sets tried_time_trial. A damaged last line is skipped, and with no
// valid line the start-up settings stay, tutorial included.
TEST_F(SignInTest, ReturningPlayerGetsTheSettingsOfTheLastGame) {
    const std::vector<ReturningCase> cases = {
        {"a Time Trial, then a Ten Problem Game",
         {make_record("Ann Lee", 4, true, 600, 1000), make_record("ann lee", 9, true, 100, 5),
          make_record("Ann", 9, true, 100, 5), make_record("Ann Lee", 7, false, 1100, 20),
          make_record("Ann Lee ", 9, true, 100, 5)},
         7,
         GameKind::ten_problem,
         20,
         2,
         true,
         false},
        {"last game a Time Trial",
         {make_record("Ann Lee", 3, false, 900, 30), make_record("Ann Lee", -22, true, 400, 1000)},
         -22,
         GameKind::time_trial,
         1000,
         2,
         true,
         false},
        {"only Ten Problem Games",
         {make_record("Ann Lee", 12, false, 900, 45)},
         12,
         GameKind::ten_problem,
         45,
         1,
         false,
         false},
        {"a last line with a level and a hint delay no menu has is damaged: the game before",
         {make_record("Ann Lee", 3, false, 900, 45), make_record("Ann Lee", 0, false, 900, 7)},
         3,
         GameKind::ten_problem,
         45,
         1,
         false,
         false},
        {"a level beyond the groups is a damaged line: as if never played",
         {make_record("Ann Lee", -27, false, 900, 1001)},
         1,
         GameKind::ten_problem,
         30,
         0,
         false,
         true},
        {"no records of this exact name",
         {make_record("ann lee", 9, true, 100, 5)},
         1,
         GameKind::ten_problem,
         30,
         0,
         false,
         true},
    };
    // Each case gets a fresh AppState on the shared path; write_records rewrites the file and
    // records() is rebuilt after it, so the reader sees only this case's lines.
    for (const ReturningCase& c : cases) {
        AppState s;
        s.data_file_path = state.data_file_path;
        write_records(c.records);
        EXPECT_TRUE(sign_in_returning_player(s, records(), "Ann Lee")) << c.what;
        EXPECT_EQ(s.player_name, "Ann Lee") << c.what;
        EXPECT_EQ(s.player_first_name, "Ann") << c.what;
        EXPECT_EQ(s.level_code, c.level_code) << c.what;
        EXPECT_EQ(selected_game(s), c.game) << c.what;
        EXPECT_EQ(s.ten_problem_game(), c.game == GameKind::ten_problem) << c.what;
        EXPECT_EQ(s.time_trial_game(), c.game == GameKind::time_trial) << c.what;
        // No sign-in path here selects the combat game, and game_type is 2 for a Time Trial and 1
        // for a Ten Problem Game.
        EXPECT_FALSE(s.combat_game()) << c.what;
        EXPECT_EQ(s.game_type(), c.game == GameKind::time_trial ? 2 : 1) << c.what;
        EXPECT_EQ(s.hint_delay_seconds, c.hint_delay) << c.what;
        EXPECT_EQ(s.games_played, c.games_played) << c.what;
        EXPECT_EQ(s.tried_time_trial, c.tried_time_trial) << c.what;
        EXPECT_EQ(s.tutorial_pending, c.tutorial_pending) << c.what;
    }
}

// The same name stored in two encodings counts as one player: both lines count (2 games), and the
// settings come from the later one (level 8, hint 25).
TEST_F(SignInTest, ReturningPlayerStoredInWindows1252IsFoundByTheListedName) {
    write_file(state.data_file_path,
               "\"Ren\xe9\x65\",\"03-14-1998\",6,#FALSE#,700,15\r\n"
               "\"Ren\xc3\xa9\x65\",\"03-14-1998\",8,#TRUE#,700,25\r\n");
    ASSERT_TRUE(load_roster(state).file);
    ASSERT_EQ(state.roster_names, std::vector<std::string>{"Renée"});
    ASSERT_TRUE(sign_in_returning_player(state, records(), state.roster_names[0]));
    EXPECT_EQ(state.games_played, 2);
    EXPECT_EQ(state.level_code, 8);
    EXPECT_EQ(state.hint_delay_seconds, 25);
}

TEST_F(SignInTest, ReturningPlayerWithAnUnreadableFileKeepsTheStartUpSettings) {
    // A folder at the data file path again makes the file unreadable.
    ASSERT_EQ(::mkdir(state.data_file_path.c_str(), 0755), 0);
    // The failure is reported, yet the player is still signed in under the name with the start-up
    // settings: level 1, no games and tutorial pending.
    const FileResult result = sign_in_returning_player(state, records(), "Ann Lee");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(state.player_name, "Ann Lee");
    EXPECT_EQ(state.level_code, 1);
    EXPECT_EQ(state.games_played, 0);
    EXPECT_TRUE(state.tutorial_pending);
}

}  // namespace
}  // namespace mz
