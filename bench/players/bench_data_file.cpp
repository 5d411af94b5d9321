// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the reading of a large "fmath.txt" against `wc -l` on the same file.
//
// It writes a data file of 1,000,000 records for 500 players (and one of its
// first 100,000 records), then times, best of several runs with the file in the
// page cache:
//   - wc -l over the file;
//   - the score summary of one player: one scan that reads a record's numbers
//     only when its name matches, plus the summary;
//   - scan_game_records over every record (each one fully decoded) plus the
//     same summary;
//   - read_roster (the sign-in list's names), and the same names gathered by
//     decoding every record, which it must equal;
// and measures the peak memory of a fresh process doing each scan at both
// sizes. The last lines are the ratios of the roster's and the score summary's
// times to wc -l's.
//
//   bench_data_file [--records N] [--players P] [--runs R] [--dir DIR]
//                   [--name-prefix TEXT]   (every name begins with TEXT: the
//                                          worst case for telling names apart)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "players/record_file.h"
#include "players/score_summary.h"
#include "players/sign_in.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Best (smallest) time of `runs` runs: the least disturbed by the other work on
// the machine.
double best_time(int runs, const std::function<void()>& work) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, seconds_since(start));
    }
    return best;
}

// Runs a program with its output thrown away.
void run_program(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot run %s\n", argv[0]);
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(2);
    }
}

const char* const kFirstNames[] = {"Ann",    "Bob",   "Carla", "Dev",  "Elif", "Farid", "Grace",
                                   "Hugo",   "Ines",  "Jonas", "Kiri", "Liam", "Maya",  "Nils",
                                   "Olu",    "Priya", "Quinn", "Rosa", "Sam",  "Tomás", "Uma",
                                   "Viktor", "Wen",   "Xenia", "Yusuf"};
const char* const kLastNames[] = {
    "Lee",   "Smith", "García", "Nguyen", "Okafor", "Müller", "Rossi", "Kowal",  "Silva",  "Tanaka",
    "Brown", "Khan",  "Novak",  "Ibarra", "Dubois", "Olsen",  "Park",  "Haddad", "Quispe", "Zhou"};

std::vector<std::string> player_names(int players, const std::string& prefix) {
    std::vector<std::string> names;
    for (int i = 0; static_cast<int>(names.size()) < players; ++i) {
        std::string name = prefix + kFirstNames[i % 25] + " " + kLastNames[(i / 25) % 20];
        if (i >= 500)
            name += " " + std::to_string(i / 500 + 1);
        names.push_back(name);
    }
    return names;
}

// Writes `records` games of `players` players; the first `small_records` lines
// also go to `small_path`.
void generate(const std::string& path, const std::string& small_path, long records,
              long small_records, const std::vector<std::string>& names) {
    std::FILE* big = std::fopen(path.c_str(), "wb");
    std::FILE* small = std::fopen(small_path.c_str(), "wb");
    if (big == nullptr || small == nullptr) {
        std::perror("cannot write the data files");
        std::exit(2);
    }
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    const auto next = [&](std::uint64_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 33) % n;
    };
    std::string buffer;
    mz::GameRecord record;
    for (long i = 0; i < records; ++i) {
        record.name = names[next(names.size())];
        record.date = mz::format_record_date({static_cast<int>(1998 + next(28)),
                                              static_cast<int>(1 + next(12)),
                                              static_cast<int>(1 + next(28))});
        const auto kind = next(10);
        record.level = kind < 7 ? static_cast<std::int16_t>(1 + next(20))
                                : static_cast<std::int16_t>(-1 - next(26));
        record.time_trial = next(4) == 0;
        // Only scores a game can leave: the reader skips a Ten Problem Game above 1280.
        record.score = static_cast<std::int16_t>(next(record.time_trial ? 1300 : 1281));
        record.hint_delay = next(13) == 12 ? 1000 : static_cast<std::int16_t>(5 * (1 + next(12)));
        buffer += mz::format_record_line(record);
        if (i < small_records)
            std::fputs(mz::format_record_line(record).c_str(), small);
        if (buffer.size() > (4u << 20)) {
            std::fwrite(buffer.data(), 1, buffer.size(), big);
            buffer.clear();
        }
    }
    std::fwrite(buffer.data(), 1, buffer.size(), big);
    if (std::fclose(big) != 0 || std::fclose(small) != 0) {
        std::perror("cannot write the data files");
        std::exit(2);
    }
}

mz::ScoreQuery bench_query(const std::string& name) {
    return mz::ScoreQuery{name, 5, false, 1000};
}

// The roster by decoding every record: each name once, in order of its first
// record.
std::vector<std::string> roster_by_full_scan(const std::string& path) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    mz::scan_game_records(path, [&](const mz::GameRecord& r) {
        if (seen.insert(r.name).second)
            names.push_back(r.name);
    });
    return names;
}

// The summary of one player as the score window reads it from the data file.
mz::ScoreSummary read_summary_of(const std::string& path, const mz::ScoreQuery& query) {
    mz::FileGameRecords file(path);
    return mz::read_score_summary(file, query).value;
}

mz::ScoreSummary summary_by_full_scan(const std::string& path, const mz::ScoreQuery& query,
                                      long& records) {
    mz::ScoreTally tally(query);
    records = 0;
    mz::scan_game_records(path, [&](const mz::GameRecord& r) {
        ++records;
        tally.add(r);
    });
    return tally.summary();
}

// The peak resident memory of this process so far, in KiB (VmHWM). Read in the
// child itself: a spawned child's ru_maxrss starts from its parent's.
long own_peak_kib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::atol(line + 6);
    }
    std::fclose(status);
    return kib;
}

// In a fresh process (see peak_mb): one scan and summary, then its own peak
// memory on stdout.
int run_peak_mode(const std::string& mode, const std::string& path, const std::string& name) {
    long records = 0;
    const mz::ScoreSummary s = mode == "--peak-full"
                                   ? summary_by_full_scan(path, bench_query(name), records)
                                   : read_summary_of(path, bench_query(name));
    std::printf("%ld %lld\n", own_peak_kib(), static_cast<long long>(s.match_count));
    return 0;
}

double peak_mb(const std::string& self, const std::string& mode, const std::string& path,
               const std::string& name) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0)
        std::exit(2);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    std::vector<std::string> args = {self, mode, path, name};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        std::exit(2);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    char text[128] = {};
    std::size_t got = 0;
    for (ssize_t n; got + 1 < sizeof text &&
                    (n = ::read(pipe_fds[0], text + got, sizeof text - 1 - got)) > 0;) {
        got += static_cast<std::size_t>(n);
    }
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const long kib = std::atol(text);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || kib <= 0) {
        std::fprintf(stderr, "the peak memory run failed\n");
        std::exit(2);
    }
    return static_cast<double>(kib) / 1024.0;
}

void warm_cache(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return;
    std::vector<char> buffer(1 << 20);
    while (std::fread(buffer.data(), 1, buffer.size(), f) > 0) {
    }
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 &&
        (std::strcmp(argv[1], "--peak-summary") == 0 || std::strcmp(argv[1], "--peak-full") == 0)) {
        return run_peak_mode(argv[1], argv[2], argv[3]);
    }
    long records = 1000000;
    int players = 500;
    int runs = 7;
    std::string dir;
    std::string prefix;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--records")
            records = std::atol(argv[i + 1]);
        if (option == "--players")
            players = std::atoi(argv[i + 1]);
        if (option == "--runs")
            runs = std::atoi(argv[i + 1]);
        if (option == "--dir")
            dir = argv[i + 1];
        if (option == "--name-prefix")
            prefix = argv[i + 1];
    }
    const bool own_dir = dir.empty();
    if (own_dir) {
        std::string pattern = (std::filesystem::temp_directory_path() / "mz-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            return 2;
        }
        dir = pattern;
    }
    const long small_records = std::min(records, records / 10);
    const std::string path = dir + "/fmath.txt";
    const std::string small_path = dir + "/fmath-small.txt";
    const std::vector<std::string> names = player_names(players, prefix);
    const std::string player = names.front();
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();

    std::printf("generating %ld records for %d players in %s\n", records, players, dir.c_str());
    generate(path, small_path, records, small_records, names);
    const double file_mb =
        static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
    std::printf("file: %.1f MB; query: %s, level 5, Ten Problem Game\n", file_mb, player.c_str());
    warm_cache(path);
    warm_cache(small_path);

    long full_records = 0;
    mz::ScoreSummary fast;
    mz::ScoreSummary full;
    const double wc = best_time(runs, [&] { run_program({"wc", "-l", path}); });
    const double summary =
        best_time(runs, [&] { fast = read_summary_of(path, bench_query(player)); });
    const double scan_all = best_time(
        runs, [&] { full = summary_by_full_scan(path, bench_query(player), full_records); });
    if (fast.match_count != full.match_count || fast.best_scores != full.best_scores ||
        full_records != records) {
        std::fprintf(stderr, "the two scans disagree (%ld of %ld records read)\n", full_records,
                     records);
        return 1;
    }
    std::vector<std::string> roster;
    std::vector<std::string> roster_full;
    const double roster_time = best_time(runs, [&] { roster = mz::read_roster(path).value; });
    const double roster_full_time =
        best_time(runs, [&] { roster_full = roster_by_full_scan(path); });
    if (roster != roster_full || roster.size() != names.size()) {
        std::fprintf(stderr, "the two roster reads disagree (%zu and %zu names)\n", roster.size(),
                     roster_full.size());
        return 1;
    }
    std::printf("records read: %ld; matching games: %lld; recent average %.1f\n", full_records,
                static_cast<long long>(fast.match_count), fast.recent_average);
    std::printf("wc -l:                                 %8.1f ms (best of %d)\n", wc * 1e3, runs);
    std::printf("scan+summary (one player's records):   %8.1f ms\n", summary * 1e3);
    std::printf("scan_game_records (every record)+summary: %5.1f ms\n", scan_all * 1e3);
    std::printf("read_roster (%zu names):              %8.1f ms\n", roster.size(),
                roster_time * 1e3);
    std::printf("roster by decoding every record:       %8.1f ms\n", roster_full_time * 1e3);

    const double peak_small = peak_mb(self, "--peak-summary", small_path, player);
    const double peak_big = peak_mb(self, "--peak-summary", path, player);
    const double peak_small_full = peak_mb(self, "--peak-full", small_path, player);
    const double peak_big_full = peak_mb(self, "--peak-full", path, player);
    std::printf(
        "peak memory of scan+summary:           %ld records %.1f MB, %ld records %.1f MB "
        "(difference %.2f MB)\n",
        small_records, peak_small, records, peak_big, peak_big - peak_small);
    std::printf(
        "peak memory of scan_game_records:      %ld records %.1f MB, %ld records %.1f MB "
        "(difference %.2f MB)\n",
        small_records, peak_small_full, records, peak_big_full, peak_big_full - peak_small_full);
    std::printf("scan_game_records / wc -l time ratio: %.2f\n", scan_all / wc);

    std::printf("roster by decoding every record / wc -l time ratio: %.2f\n",
                roster_full_time / wc);

    if (own_dir)
        std::filesystem::remove_all(dir);
    std::printf("read_roster / wc -l time ratio: %.2f\n", roster_time / wc);
    std::printf("scan+summary / wc -l time ratio: %.2f\n", summary / wc);
    return 0;
}
