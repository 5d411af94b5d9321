// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/record_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "player_test_files.h"
#include "players/line_reader.h"

namespace mz {
namespace {

using test::make_record;
using test::read_all;
using test::read_file;
using test::scan_all;
using test::TempDir;
using test::write_file;

const std::string kAnnLine = "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30\r\n";

// Runs `check` in a child process with the rights of an ordinary user, so that
// permission bits count even when the tests run as root (who ignores them): a
// root child becomes nobody (uid and gid 65534, no other groups) before it
// touches a file. The results come back through a pipe, one "ok<TAB>reason"
// line each; a child that cannot drop its rights or dies gives a failure that
// says so.
std::vector<FileResult> as_ordinary_user(const std::function<std::vector<FileResult>()>& check) {
    // The child writes its report into pipe_ends[1] and the parent reads it from pipe_ends[0].
    // Each side closes the end it does not use. The parent's read loop therefore sees end of file
    // once the child has exited.
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return {FileResult{false, "pipe failed"}};
    // fork returns 0 in the child, the child's id in the parent, and a negative value on failure.
    const pid_t child = ::fork();
    if (child < 0)
        return {FileResult{false, "fork failed"}};
    if (child == 0) {
        ::close(pipe_ends[0]);
        // The whole report is built before anything is written. A failed privilege drop then sends
        // its single failure line in place of every result.
        std::string report;
        constexpr uid_t kNobody = 65534;
        // The order of the calls is required. setgroups and setresgid need root rights, which
        // setresuid gives up, so they must come first. The first call that fails ends the chain
        // and leaves errno set for the message. A run that is not root skips this and checks with
        // its own rights.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
             ::setresuid(kNobody, kNobody, kNobody) != 0)) {
            report = std::string("0\tcannot become nobody: ") + std::strerror(errno) + "\n";
        } else {
            // check runs only in the child, so every file it creates or reads is handled under the
            // reduced rights. What it captured by reference is the child's own copy of the
            // parent's memory after fork.
            for (const FileResult& result : check())
                report += (result.ok ? "1\t" : "0\t") + result.reason + "\n";
        }
        // write may accept fewer bytes than asked, so the loop resumes at done until every byte
        // has gone. A write that fails exits with 1, which the parent reports as a failed child.
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t wrote = ::write(pipe_ends[1], report.data() + done, report.size() - done);
            if (wrote <= 0)
                ::_exit(1);
            done += static_cast<std::size_t>(wrote);
        }
        ::_exit(0);
    }
    ::close(pipe_ends[1]);
    std::string report;
    char buffer[256];
    // A read of 0 means end of file. It can only come after the child exits, because the parent
    // closed its own copy of the write end just above. Interrupted reads are retried; any other
    // error keeps what was gathered so far.
    for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        report.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    // The wait is retried when a signal interrupts it, so status always describes the child's real
    // end.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal, or one whose write failed, gives this one failure, whatever it
    // managed to report.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {FileResult{false, "the child process failed"}};
    std::vector<FileResult> results;
    std::istringstream lines(report);
    // Each line is a flag character, a tab and the reason; substr(2) drops the first two. For
    // example "0\tPermission denied" becomes {false, "Permission denied"}.
    for (std::string line; std::getline(lines, line);)
        results.push_back(FileResult{line.starts_with("1\t"), line.substr(2)});
    return results;
}

TEST(RecordFormat, WritesTheExactBytesOfALine) {
    const GameRecord ann =
        make_record("Ann Lee", 5, false, 1130, 30, format_record_date({1998, 3, 14}));
    // The exact bytes matter: the name and date are quoted, the flag sits between number signs,
    // and the line ends in CR LF.
    EXPECT_EQ(format_record_line(ann), kAnnLine);
    // The second record passes its date as a ready string and covers a negative level, a true flag
    // and a zero score.
    EXPECT_EQ(format_record_line(make_record("Sam", -22, true, 0, 1000, "12-01-2024")),
              "\"Sam\",\"12-01-2024\",-22,#TRUE#,0,1000\r\n");
}

// The date parts are given as year, month, day and printed as month-day-year.
TEST(RecordFormat, DateIsTwoDigitMonthAndDayAndFourDigitYear) {
    EXPECT_EQ(format_record_date({1998, 3, 14}), "03-14-1998");
    EXPECT_EQ(format_record_date({2024, 12, 1}), "12-01-2024");
    // A three-digit year is zero-padded to four digits, and single-digit months and days to two.
    EXPECT_EQ(format_record_date({999, 1, 9}), "01-09-0999");
}

// Each test gets a fresh TempDir, and path names a file inside it that does not exist yet.
class DataFileTest : public ::testing::Test {
  protected:
    TempDir dir;
    // This relies on dir being declared first: members are initialized in declaration order, so
    // dir exists before file is called on it.
    std::string path = dir.file("fmath.txt");
};

TEST_F(DataFileTest, EveryFieldKindReadsBackAsWritten) {
    // The records are appended one by one and read back. The read must equal this list exactly and
    // in order, which proves the writer and the parser agree on every field kind.
    const std::vector<GameRecord> records = {
        make_record("Ann Lee", 5, false, 1130, 30),
        make_record("Lee, Ann", 1, false, 800),               // a comma inside the name
        make_record("Zoë Ångström-Øby 李", 20, false, 1231),  // not plain ASCII
        make_record("Sam", -21, false, 640, 60),              // a function group
        make_record("Sam", -1, true, 1500, 1000),             // a Time Trial without hints
        make_record("  Kim  ", 3, false, 0, 5),               // blanks inside the quotes stay
        make_record("Max", 7, true, 32767, 1000),             // the largest score the file holds
        make_record("Ten", -20, false, 1280, 30),             // ten perfect problems
        make_record("Neg", -20, true, 0, 30),                 // and the smallest score
    };
    for (const GameRecord& record : records) {
        // ASSERT stops at the first failed append, so the comparison never runs on a partial file.
        ASSERT_TRUE(append_game_record(path, record)) << record.name;
    }
    const FileRead<std::vector<GameRecord>> read = read_all(path);
    EXPECT_EQ(read.value, records);
    // The reading result is checked apart from the records: right records with a failed read would
    // still be an error.
    EXPECT_TRUE(read.file.ok) << read.file.reason;
}

TEST_F(DataFileTest, AppendCreatesAMissingFileWithOneLine) {
    // make_record called without a date or sixth field must give "03-14-1998" and 30, since the
    // file has to equal kAnnLine byte for byte.
    ASSERT_TRUE(append_game_record(path, make_record("Ann Lee", 5, false, 1130)));
    EXPECT_EQ(read_file(path), kAnnLine);
}

TEST_F(DataFileTest, TwoAppendsLeaveTwoLinesTheLaterLast) {
    const GameRecord first = make_record("Ann Lee", 5, false, 1130);
    const GameRecord second = make_record("Bob", -21, true, 420, 1000);
    ASSERT_TRUE(append_game_record(path, first));
    ASSERT_TRUE(append_game_record(path, second));
    // Appends add to the end in call order, so the file is exactly the two formatted lines joined.
    EXPECT_EQ(read_file(path), format_record_line(first) + format_record_line(second));
}

// ensure_data_file creates a missing file as an empty regular file. Unlike append, it leaves an
// existing file's bytes alone, even a torn tail.
TEST_F(DataFileTest, EnsureCreatesAnEmptyFileAndLeavesAnExistingOneUntouched) {
    ASSERT_TRUE(ensure_data_file(path));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_size, 0);

    write_file(path, kAnnLine + "half a line");
    ASSERT_TRUE(ensure_data_file(path));
    EXPECT_EQ(read_file(path), kAnnLine + "half a line");
}

// A torn last line (a crash or a full disk in the middle of an earlier write)
// is ended before the new record, so the new record stays readable.
TEST_F(DataFileTest, AppendEndsATornLastLineFirst) {
    const std::string fragment = "\"Bob\",\"03-14-1998\",5,#FAL";
    struct Case {
        std::string before;
        std::string added_line_end;
    };
    // Each case holds the file's earlier content and the bytes append must insert before the new
    // line. A line torn mid-record gets CR LF, and one torn after its CR gets only LF, so it ends
    // in CR LF rather than CR CR LF. A file already ending in LF gets nothing.
    const Case cases[] = {
        {kAnnLine + fragment, "\r\n"},
        {kAnnLine + fragment + "\r", "\n"},                      // torn between CR and LF
        {"\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30\n", ""},  // an LF-only file needs nothing
        {kAnnLine, ""},
    };
    const GameRecord sam = make_record("Sam", 2, false, 900);
    for (const Case& c : cases) {
        // Each case starts from c.before alone; the expected bytes depend on the file being
        // replaced, not added to.
        write_file(path, c.before);
        ASSERT_TRUE(append_game_record(path, sam));
        EXPECT_EQ(read_file(path), c.before + c.added_line_end + format_record_line(sam));
        // Once ended, the torn Bob line has too few fields and is skipped on reading, so only Ann
        // and Sam come back.
        const std::vector<GameRecord> expected = {make_record("Ann Lee", 5, false, 1130), sam};
        EXPECT_EQ(scan_all(path), expected);
    }
}

// Failures the file system reports whoever runs the program, root included.
TEST_F(DataFileTest, AppendAndEnsureReportFailuresAndChangeNothing) {
    const std::string regular = dir.file("a_file");
    write_file(regular, kAnnLine);
    const std::string folder = dir.file("a_folder");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    struct Case {
        const char* what;
        std::string path;
        int error_number;
    };
    // Each path makes the system call fail with the given errno. Both append and ensure must
    // report that errno's strerror text as their reason.
    const Case cases[] = {
        {"a directory in the file's place", folder, EISDIR},
        {"a path under a regular file", regular + "/fmath.txt", ENOTDIR},
        {"a folder that does not exist", dir.file("missing/fmath.txt"), ENOENT},
    };
    for (const Case& c : cases) {
        const FileResult appended =
            append_game_record(c.path, make_record("Ann Lee", 5, false, 1130));
        EXPECT_FALSE(appended.ok) << c.what;
        EXPECT_EQ(appended.reason, std::strerror(c.error_number)) << c.what;
        const FileResult ensured = ensure_data_file(c.path);
        EXPECT_FALSE(ensured.ok) << c.what;
        EXPECT_EQ(ensured.reason, std::strerror(c.error_number)) << c.what;
    }
    // Nothing was written anywhere: the regular file keeps its one line, the folder stays empty,
    // and no parent folder was created for the missing path.
    EXPECT_EQ(read_file(regular), kAnnLine);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

TEST_F(DataFileTest, AppendIntoAReadOnlyFolderReportsFailureAndCreatesNothing) {
    const std::string folder = dir.file("read_only");
    const std::string open_folder = dir.file("open");
    // The ordinary user needs search permission on dir to reach either folder below it.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);  // an ordinary user may look in
    // Mode 0555 lets nobody create files in this folder; root would ignore it, which is why the
    // appends run through as_ordinary_user.
    ASSERT_EQ(::mkdir(folder.c_str(), 0555), 0);
    ASSERT_EQ(::mkdir(open_folder.c_str(), 0777), 0);
    // mkdir's mode is reduced by the umask, so chmod sets 0777 exactly.
    ASSERT_EQ(::chmod(open_folder.c_str(), 0777), 0);  // whatever the umask
    // Both appends run in the child as the same user, one into each folder.
    const std::vector<FileResult> results = as_ordinary_user([&] {
        return std::vector<FileResult>{
            append_game_record(folder + "/fmath.txt", make_record("Ann Lee", 5, false, 1130)),
            append_game_record(open_folder + "/fmath.txt", make_record("Ann Lee", 5, false, 1130))};
    });
    // Two results are needed; a child that could not drop its rights sends one failure line and
    // stops the checks here.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_EQ(results[0].reason, std::strerror(EACCES));
    // A refused append must not leave even an empty file behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // The same user appends beside it: only the folder's permissions stood in the way.
    EXPECT_TRUE(results[1].ok) << results[1].reason;
    EXPECT_EQ(read_file(open_folder + "/fmath.txt"), kAnnLine);
}

// A disk that fills up in the middle of the line: the part written is taken
// back, so the file never ends in half a record. A file size limit makes the
// same short write happen for any user.
TEST_F(DataFileTest, AShortWriteIsTakenBackAndReported) {
    write_file(path, kAnnLine);
    // Writing past RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default. Ignoring it
    // turns the overflow into a failed write with EFBIG.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit tight = old_limit;
    // kAnnLine is 42 bytes, so the limit is 52. Only 10 of Bob's 38-byte line fit; the append must
    // fail with EFBIG and cut the file back to 42 bytes.
    tight.rlim_cur = kAnnLine.size() + 10;  // room for 10 more bytes only
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);

    const FileResult result = append_game_record(path, make_record("Bob", 5, false, 1130));

    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, std::strerror(EFBIG));
    EXPECT_EQ(read_file(path), kAnnLine);
}

TEST_F(DataFileTest, RefusesANameOrDateTheLineCannotHold) {
    write_file(path, kAnnLine);
    // Each case carries a byte the line cannot hold: a quote or a line end in the name, or a quote
    // in the date.
    const GameRecord bad[] = {
        make_record("Ann \"the Great\"", 5, false, 1130),
        make_record("Ann\r\nLee", 5, false, 1130),
        make_record("Ann\nLee", 5, false, 1130),
        make_record("Ann", 5, false, 1130, 30, "03\"14"),
    };
    for (const GameRecord& record : bad) {
        const FileResult result = append_game_record(path, record);
        EXPECT_FALSE(result.ok) << record.name;
        EXPECT_FALSE(result.reason.empty());
    }
    // None of the refused appends may have touched the file.
    EXPECT_EQ(read_file(path), kAnnLine);
    // A comma is allowed because the name is quoted; a quote would end the field early.
    EXPECT_TRUE(name_fits_record_line("Lee, Ann"));
    EXPECT_FALSE(name_fits_record_line("a\"b"));
}

// ---- reading rules, one raw line at a time ----

struct LineCase {
    const char* what;
    std::string line;
    // A record to compare against, or nullopt when parse_record_line must return false.
    std::optional<GameRecord> expected;  // nullopt: the line is skipped
};

// googletest prints a parameter through PrintTo, so failure messages show the case's description
// instead of its raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.what;
}

class RecordLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(RecordLine, ReadsOrSkips) {
    const LineCase& c = GetParam();
    GameRecord record;
    // The lines carry no line end; parse_record_line takes one line's text. record is compared
    // only when it returns true.
    const bool read = parse_record_line(c.line, record);
    ASSERT_EQ(read, c.expected.has_value()) << c.what;
    if (read) {
        EXPECT_EQ(record, *c.expected) << c.what;
    }
}

// Uses make_record's default date and the sixth field 30, matching the lines below.
const GameRecord kAnn = make_record("Ann Lee", 5, false, 1130, 30);

// The cases split into lines the parser accepts despite loose form and lines it must skip.
// Accepted: blanks around fields, junk after a closing quote, missing or extra quotes, a
// lower-case flag and extra fields. Skipped: too few fields, bad numbers, an unknown flag and
// out-of-range values. 40000 is skipped while 32767 round trips above. Before an opening quote,
// only blanks, tabs, zero bytes and whole byte-order marks are passed over. Any other byte makes
// the name unquoted and keeps its quotes. Half a mark is kept and converted like the Windows-1252
// name.
INSTANTIATE_TEST_SUITE_P(
    ReadingRules, RecordLine,
    ::testing::Values(
        LineCase{"as written", "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30", kAnn},
        LineCase{"blanks and tabs around fields",
                 "  \"Ann Lee\" ,\t\"03-14-1998\"  , 5 ,\t#FALSE#\t, 1130 ,30  ", kAnn},
        LineCase{"comma inside quotes", "\"Lee, Ann\",\"03-14-1998\",-21,#TRUE#,900,1000",
                 make_record("Lee, Ann", -21, true, 900, 1000)},
        LineCase{"junk after a closing quote", "\"Ann Lee\"xyz,\"03-14-1998\"  q,5,#FALSE#,1130,30",
                 kAnn},
        LineCase{"fields without quotes", "Ann Lee,03-14-1998,5,#FALSE#,1130,30", kAnn},
        LineCase{"a number in quotes", "\"Ann Lee\",\"03-14-1998\",\"5\",#FALSE#,1130,\"30\"",
                 kAnn},
        LineCase{"flag in small letters", "\"Ann Lee\",\"03-14-1998\",5,#false#,1130,30", kAnn},
        LineCase{"more than six fields", "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30,7,\"x\"",
                 kAnn},
        LineCase{"empty name", "\"\",\"03-14-1998\",5,#FALSE#,1130,30",
                 make_record("", 5, false, 1130)},
        LineCase{"name in Windows-1252",
                 "\"Ren\xe9\x65 M\xfcller\x99\",\"03-14-1998\",5,#FALSE#,1130,30",
                 make_record("Renée Müller™", 5, false, 1130)},
        LineCase{"name in UTF-8", "\"Ren\xc3\xa9\x65\",\"03-14-1998\",5,#FALSE#,1130,30",
                 make_record("Renée", 5, false, 1130)},
        LineCase{"five fields", "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130", std::nullopt},
        LineCase{"empty sixth field", "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,", std::nullopt},
        LineCase{"empty line", "", std::nullopt}, LineCase{"only blanks", " \t  ", std::nullopt},
        LineCase{"unclosed quote", "\"Ann Lee,03-14-1998,5,#FALSE#,1130,30", std::nullopt},
        LineCase{"stray quote shifts the fields", "\"Ann,\"03-14-1998\",5,#FALSE#,1130,30",
                 std::nullopt},
        LineCase{"unknown flag", "\"Ann Lee\",\"03-14-1998\",5,#MAYBE#,1130,30", std::nullopt},
        LineCase{"flag without number signs", "\"Ann Lee\",\"03-14-1998\",5,FALSE,1130,30",
                 std::nullopt},
        LineCase{"score beyond 16 bits", "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,40000,30",
                 std::nullopt},
        LineCase{"level with a fraction", "\"Ann Lee\",\"03-14-1998\",5.5,#FALSE#,1130,30",
                 std::nullopt},
        LineCase{"letters in a number", "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,11x0,30",
                 std::nullopt},
        LineCase{"a record glued onto a torn one",
                 "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,11\"Bob\",\"03-14-1998\",5", std::nullopt},
        LineCase{"binary junk", std::string("\x00\xff\x01,\x80,,\"\x02,,", 11), std::nullopt},
        // Editors add a byte-order mark, crashes leave zero bytes: the quotes
        // still say where the name is.
        LineCase{"a byte-order mark before the quote",
                 "\xEF\xBB\xBF\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30", kAnn},
        LineCase{"zero bytes before the quote",
                 std::string(3, '\0') + "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30", kAnn},
        LineCase{"blanks, zero bytes and marks mixed before the quote",
                 " \t" + std::string(1, '\0') + "\xEF\xBB\xBF \xEF\xBB\xBF" + std::string(1, '\0') +
                     "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30",
                 kAnn},
        LineCase{"a letter before the quote makes the name unquoted",
                 "x\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30",
                 make_record("x\"Ann Lee\"", 5, false, 1130)},
        LineCase{"half a byte-order mark before the quote",
                 "\xEF\xBB\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30",
                 make_record("\xC3\xAF\xC2\xBB\"Ann Lee\"", 5, false, 1130)}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_'; "as written" becomes "as_written".
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// ---- reading whole files: line ends and damage ----

TEST_F(DataFileTest, LineEndsAndDamagedLines) {
    const std::string ann = "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30";
    const std::string bob = "\"Bob\",\"03-14-1998\",-3,#TRUE#,250,1000";
    const GameRecord bob_record = make_record("Bob", -3, true, 250, 1000);
    struct Case {
        const char* what;
        std::string content;
        std::vector<GameRecord> expected;
    };
    // A lone CR does not split a line. Ann's line then runs into Bob's, its sixth field
    // "30\rBob..." is no number, and both are lost. A torn last line has too few fields, so only
    // Ann remains.
    const std::vector<Case> cases = {
        {"CR LF", ann + "\r\n" + bob + "\r\n", {kAnn, bob_record}},
        {"LF only", ann + "\n" + bob + "\n", {kAnn, bob_record}},
        {"mixed, with CR CR LF", ann + "\r\r\n" + bob + "\n", {kAnn, bob_record}},
        {"complete last line without a line end", ann + "\r\n" + bob, {kAnn, bob_record}},
        {"torn last line", ann + "\r\n\"Bob\",\"03-14-1998\",-3,#TR", {kAnn}},
        {"blank lines", "\r\n\r\n" + ann + "\r\n\n   \r\n" + bob + "\r\n\r\n", {kAnn, bob_record}},
        {"a broken line between two good ones",
         ann + "\r\nthis is not a record\r\n" + bob + "\r\n",
         {kAnn, bob_record}},
        {"a lone CR inside a line is no line end", ann + "\r" + bob + "\r\n", {}},
        {"empty file", "", {}},
        {"a byte-order mark at the start", "\xEF\xBB\xBF" + ann + "\r\n" + bob, {kAnn, bob_record}},
        {"a byte-order mark before an unquoted name",
         "\xEF\xBB\xBF"
         "Ann Lee,03-14-1998,5,#FALSE#,1130,30\r\n" +
             bob,
         {kAnn, bob_record}},
        {"zero bytes at the start", std::string(4, '\0') + ann + "\r\n" + bob, {kAnn, bob_record}},
    };
    for (const Case& c : cases) {
        write_file(path, c.content);
        const FileRead<std::vector<GameRecord>> read = read_all(path);
        EXPECT_EQ(read.value, c.expected) << c.what;
        // Skipped lines are not a file failure: the read still reports ok.
        EXPECT_TRUE(read.file.ok) << c.what;
    }
}

TEST_F(DataFileTest, JunkAndHugeLinesGiveNoCrashAndTheGoodRecordsStillRead) {
    std::string junk;
    // A fixed seed gives the same noise on every run; each byte comes from bits 16 to 23 of the
    // state.
    unsigned state = 12345;
    for (int i = 0; i < 3 << 20; ++i) {  // 3 MB of noise, line ends and quotes included
        state = state * 1103515245u + 12345u;
        junk.push_back(static_cast<char>(state >> 16));
    }
    const std::string huge_line(10 << 20, 'x');  // a 10 MB line
    const std::string huge_name_line =
        "\"" + std::string(3 << 20, 'n') + "\",\"03-14-1998\",5,#FALSE#,1130,30\r\n";
    // Each of the four kAnnLine copies ends in CR LF, so it stands on its own line before the
    // noise, the long lines and the 3 MB name. The last long line ends the file without a line
    // end.
    write_file(path, kAnnLine + junk + "\r\n" + kAnnLine + huge_line + "\r\n" + kAnnLine +
                         huge_name_line + kAnnLine + huge_line);
    const FileRead<std::vector<GameRecord>> read = read_all(path);
    const std::vector<GameRecord>& records = read.value;
    EXPECT_TRUE(read.file.ok);
    // Four good lines; the noise may by chance hold nothing readable, and the
    // long lines are passed over.
    ASSERT_EQ(std::count(records.begin(), records.end(), kAnn), 4);
    // The 3 MB quoted name must be passed over with its line, never read back as a name.
    for (const GameRecord& r : records)
        EXPECT_LT(r.name.size(), 1u << 20);
}

TEST_F(DataFileTest, WhatCannotBeReadGivesNoRecordsAndAReason) {
    const std::string folder = dir.file("a_folder");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string fifo = dir.file("a_fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        const char* what;
        std::string path;
        std::string reason;
    };
    // Opening a FIFO for reading waits for a writer, so the scan must refuse it with a reason of
    // its own instead of opening it.
    const Case cases[] = {
        {"missing file", dir.file("nothing_here.txt"), std::strerror(ENOENT)},
        {"a directory", folder, std::strerror(EISDIR)},
        {"a FIFO, which must not hang the program", fifo, "Not a regular file"},
    };
    for (const Case& c : cases) {
        int calls = 0;
        const FileResult result = scan_game_records(c.path, [&](const GameRecord&) { ++calls; });
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        // A failed scan never calls the callback.
        EXPECT_EQ(calls, 0) << c.what;
    }
}

// A file of millions of games can exhaust memory while it is read: the scan then
// fails with a reason like any other failure instead of throwing out of the game.
TEST_F(DataFileTest, RunningOutOfMemoryWhileScanningIsAFailureWithAReason) {
    // Three lines, so stopping at the second shows the third was never delivered.
    write_file(path, kAnnLine + kAnnLine + kAnnLine);
    using Scan = std::function<FileResult(const std::function<void(const GameRecord&)>&)>;
    const std::pair<const char*, Scan> scans[] = {
        {"every record", [&](const auto& on_record) { return scan_game_records(path, on_record); }},
        {"one player's records",
         [&](const auto& on_record) { return scan_player_records(path, "Ann Lee", on_record); }},
    };
    for (const auto& [what, scan] : scans) {
        int delivered = 0;
        FileResult result;
        // The callback throws std::bad_alloc on its second record, as if memory ran out there. The
        // scan must catch it and return "Out of memory" instead of letting the exception out.
        EXPECT_NO_THROW(result = scan([&](const GameRecord&) {
                            if (++delivered == 2)
                                throw std::bad_alloc();
                        }))
            << what;
        EXPECT_FALSE(result.ok) << what;
        EXPECT_EQ(result.reason, "Out of memory") << what;
        EXPECT_EQ(delivered, 2) << what << ": the scan stops where memory ran out";
    }
}

TEST_F(DataFileTest, AnUnreadableFileGivesNoRecords) {
    const std::string readable = dir.file("readable.txt");
    write_file(path, kAnnLine);
    write_file(readable, kAnnLine);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);  // an ordinary user may look in
    // Mode 0 denies reading to any user but root.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    ASSERT_EQ(::chmod(readable.c_str(), 0644), 0);
    // What each scan gave: the reason of a failure, or the number of records.
    const std::vector<FileResult> results = as_ordinary_user([&] {
        std::vector<FileResult> scans;
        for (const std::string& file : {path, readable}) {
            const FileRead<std::vector<GameRecord>> read = read_all(file);
            // A successful read sends its record count as the reason, so the count crosses the
            // pipe as text.
            scans.push_back(read.file.ok ? FileResult{true, std::to_string(read.value.size())}
                                         : read.file);
        }
        return scans;
    });
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_EQ(results[0].reason, std::strerror(EACCES));
    // The same user reads the file beside it: only the file's permissions stood in the way.
    EXPECT_TRUE(results[1].ok) << results[1].reason;
    EXPECT_EQ(results[1].reason, "1");
}

// Records that straddle the reader's buffer ends come through whole, in order.
TEST_F(DataFileTest, ALongFileStreamsEveryRecordInOrder) {
    std::vector<GameRecord> written;
    std::string content;
    // The name lengths vary with i % 13 and the levels, flags and scores with i. For i = 14 the
    // record is "Player 14z", level 15, flag false, score 14, so line ends fall at shifting places
    // within the reader's reads.
    for (int i = 0; i < 60000; ++i) {  // about 2.6 MB: several reads of the buffer
        written.push_back(make_record("Player " + std::to_string(i % 977) +
                                          std::string(static_cast<std::size_t>(i % 13), 'z'),
                                      static_cast<std::int16_t>(i % 20 + 1), i % 3 == 0,
                                      static_cast<std::int16_t>(i % 1281), 30));
        content += format_record_line(written.back());
    }
    write_file(path, content);
    EXPECT_EQ(scan_all(path), written);
}

// The line splitter gives the same lines whatever the size of its reads.
TEST_F(DataFileTest, LinesAreTheSameForEveryReadSize) {
    // The content holds Ann's line in CR LF, an LF-only empty line, a CR LF empty line, 300 q's
    // ended by CR CR LF and a last line without an end.
    const std::string content =
        kAnnLine + "\n\r\n" + std::string(300, 'q') + "\r\r\nlast line without end";
    write_file(path, content);
    // read_lines hands each line to the callback without its line-end bytes. It reads read_size
    // bytes at a time and passes over lines longer than max_line.
    const auto lines_with = [&](std::size_t read_size, std::size_t max_line) {
        std::vector<std::string> lines;
        const FileResult result = read_lines(
            path, [&](std::string_view line) { lines.emplace_back(line); }, read_size, max_line);
        EXPECT_TRUE(result.ok);
        return lines;
    };
    const std::vector<std::string> expected = {kAnnLine.substr(0, kAnnLine.size() - 2), "", "",
                                               std::string(300, 'q'), "last line without end"};
    // Read sizes around 300 cut the long line just before, at and just after its end.
    for (const std::size_t read_size : {1u, 2u, 3u, 7u, 64u, 299u, 300u, 301u, 4096u}) {
        EXPECT_EQ(lines_with(read_size, kMaxRecordLineBytes), expected) << read_size;
    }
    // Lines longer than the limit are passed over whole, wherever the reads end.
    const std::vector<std::string> short_only = {kAnnLine.substr(0, kAnnLine.size() - 2), "", "",
                                                 "last line without end"};
    for (const std::size_t read_size : {1u, 5u, 64u, 4096u}) {
        EXPECT_EQ(lines_with(read_size, 100), short_only) << read_size;
    }

    // A byte-order mark is dropped from the first line only, however the reads
    // cut it, and counts towards that line's length.
    const std::string mark = "\xEF\xBB\xBF";
    // Only the mark at the very start of the file is dropped; marks on later lines stay in their
    // text.
    write_file(path, mark + "first\r\n" + mark + "second\n" + mark + std::string(98, 'q'));
    const std::vector<std::string> marked = {"first", mark + "second", mark + std::string(98, 'q')};
    for (const std::size_t read_size : {1u, 2u, 3u, 4u, 64u, 4096u}) {
        EXPECT_EQ(lines_with(read_size, kMaxRecordLineBytes), marked) << read_size;
    }
    // The mark and 98 q's make 101 bytes. With a limit of 100 the line is passed over because the
    // mark counts; with 101 it is kept, delivered without the mark.
    write_file(path, mark + std::string(98, 'q') + "\nnext");
    for (const std::size_t read_size : {1u, 2u, 50u, 4096u}) {
        EXPECT_EQ(lines_with(read_size, 100), std::vector<std::string>{"next"}) << read_size;
        EXPECT_EQ(lines_with(read_size, 101),
                  (std::vector<std::string>{std::string(98, 'q'), "next"}))
            << read_size;
    }
}

TEST_F(DataFileTest, PlayerScanDeliversExactlyThatPlayersRecords) {
    std::string content;
    content += "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30\r\n";
    content += "\"ann lee\",\"03-14-1998\",6,#FALSE#,1000,30\r\n";
    content += "\"Ann\",\"03-14-1998\",7,#FALSE#,900,30\r\n";
    content += "\"Ann Lee \",\"03-14-1998\",8,#FALSE#,800,30\r\n";
    content += "\"Ren\xe9\x65\",\"03-14-1998\",9,#TRUE#,700,30\r\n";       // Windows-1252
    content += "\"Ren\xc3\xa9\x65\",\"03-14-1998\",10,#TRUE#,600,30\r\n";  // UTF-8
    content += "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,broken,30\r\n";
    // The blank before the quote is passed over and the blanks around the unquoted name below are
    // trimmed, so both names read as "Ann Lee".
    content += "  \"Ann Lee\",\"03-14-1998\",12,#FALSE#,400,30\r\n";  // a blank before the quote
    content += "Ann Lee ,\"03-14-1998\",13,#FALSE#,300,30\r\n";       // no quotes
    content += "\"a\"b\",\"03-14-1998\",14,#FALSE#,200,30\r\n";  // the name is a; b" is passed over
    content += std::string(2, '\0') + "\"Ann Lee\",\"03-14-1998\",15,#TRUE#,100,30\r\n";
    content += "\"Ann Lee\",\"03-14-1998\",11,#TRUE#,500,1000";
    write_file(path, "\xEF\xBB\xBF" + content);
    const std::vector<GameRecord> all = scan_all(path);
    // expected comes from exact comparison of names read by scan_all, so the player scan must
    // match bytes the same way. It may not fold case or trim. A Windows-1252 query such as
    // "Ren\xe9\x65" finds nothing because stored names come back in UTF-8.
    for (const std::string name : {"Ann Lee", "ann lee", "Ann", "Renée", "Ren", "Nobody", "",
                                   "Ren\xe9\x65", "a", "a\"b", "Ann Lee\""}) {
        std::vector<GameRecord> expected;
        for (const GameRecord& r : all) {
            if (r.name == name)
                expected.push_back(r);
        }
        std::vector<GameRecord> got;
        const FileResult result =
            scan_player_records(path, name, [&](const GameRecord& r) { got.push_back(r); });
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(got, expected) << name;
    }
    std::size_t ann = 0;
    scan_player_records(path, "Ann Lee", [&](const GameRecord&) { ++ann; });
    // Five: the quoted line, the one with a blank before its quote, the unquoted one, the one
    // after zero bytes and the last line without an end. The broken score, the lower-case name and
    // the name with a trailing blank are excluded.
    EXPECT_EQ(ann, 5u);
    std::size_t renee = 0;
    scan_player_records(path, "Renée", [&](const GameRecord&) { ++renee; });
    // One spelling was stored in Windows-1252 and one in UTF-8, and both are read back as the same
    // UTF-8 name.
    EXPECT_EQ(renee, 2u);  // stored both ways, read back as one name
}

}  // namespace
}  // namespace mz
