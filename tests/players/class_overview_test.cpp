// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/class_overview.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/translate.h"
#include "player_test_files.h"
#include "players/class_report.h"
#include "players/score_summary.h"
#include "records/record_date.h"
#include "support/test_catalogues.h"

namespace mz {
namespace {

using test::TempDir;

std::int32_t day_of(int year, unsigned month, unsigned day) {
    return day_number(std::chrono::year_month_day{
        std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}});
}

// The day the fixture's class is looked at.
const std::int32_t kToday = day_of(2024, 5, 1);

std::string record_line(std::string_view name, std::string_view date, int level, bool time_trial,
                        int score) {
    return "\"" + std::string(name) + "\",\"" + std::string(date) + "\"," + std::to_string(level) +
           "," + (time_trial ? "#TRUE#" : "#FALSE#") + "," + std::to_string(score) + ",30\r\n";
}

// "Noël" with its diaeresis as a combining mark, as some computers write it: one
// character more in UTF-8 code points than it takes on the screen.
constexpr std::string_view kNoel = "Noe\xCC\x88l";
constexpr std::string_view kZoe = "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m";

// A class as its fmath.txt holds it, looked at on 2024-05-01:
//   Sam   stuck: 30 Ten Problem games on Level 4, ten at 1000 and ten more at 1000,
//         then ten at 900 (falling 10 %), no promotion ever; 3 Time Trial games.
//   Flo   stuck: 25 games all at 1000 (flat), no promotion.
//   Pat   flat but promoted: 20 games at 790 and ten at 810 (+2.5 %); the
//         average reaches 800 (a promotion from "novice") on the 25th and 26th game.
//   Zoë   improving: two practice games, then 20 at 790 and ten at 950 (+20.3 %),
//         promoted on her 21st and 27th Ten Problem game.
//   Ida   idle: five games, the last on 2024-02-05, 86 days ago.
//   Noël  one game, today.
//   René  two games whose date names no day.
// The pupils' lines are mixed, as a shared file mixes them.
std::string fixture_class() {
    std::string sam;
    std::string pat;
    std::string zoe = record_line(kZoe, "04-01-2024", -22, false, 400) +
                      record_line(kZoe, "04-01-2024", -22, true, 200);
    std::string flo;
    for (int game = 0; game < 30; ++game) {
        const std::string day = std::to_string(20 + game / 3);
        sam += record_line("Sam", "04-" + day + "-2024", 4, false, game < 20 ? 1000 : 900);
        pat += record_line("Pat", "04-28-2024", 3, false, game < 20 ? 790 : 810);
        zoe += record_line(kZoe, "4-30-2024", 6, false, game < 20 ? 790 : 950);
        if (game < 25)
            flo += record_line("Flo", "04-25-2024", 5, false, 1000);
    }
    for (int game = 0; game < 3; ++game)
        sam += record_line("Sam", "04-29-2024", 4, true, 300);
    std::string file;
    for (int game = 0; game < 5; ++game)
        file += record_line("Ida", "02-0" + std::to_string(game + 1) + "-2024", 2, false, 700);
    // Sam's, Pat's and Zoë's games alternate line by line.
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at) + 1;
            out.push_back(text.substr(at, end - at));
            at = end;
        }
        return out;
    };
    const std::vector<std::vector<std::string>> mixed = {lines(sam), lines(pat), lines(zoe)};
    for (std::size_t i = 0; i < 40; ++i) {
        for (const auto& pupil : mixed) {
            if (i < pupil.size())
                file += pupil[i];
        }
    }
    file += flo;
    file += record_line("Ren\xC3\xA9", "13-45-2023", 1, false, 500);
    file += record_line(kNoel, "05-01-2024", 1, false, 640);
    file += record_line("Ren\xC3\xA9", "", 1, false, 600);
    return file;
}

class FixtureClass : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_file(path_, fixture_class());
        const ClassRead read = read_class_report(path_, report_);
        ASSERT_TRUE(read.result) << read.result.reason;
        ASSERT_EQ(read.skipped_lines(), 0);
        rows_ = class_overview(report_, "", kToday);
        ASSERT_EQ(rows_.size(), 7u);
    }

    const ClassOverviewRow& row(std::string_view name) const {
        for (const ClassOverviewRow& r : rows_) {
            if (r.name == name)
                return r;
        }
        ADD_FAILURE() << "no row for " << name;
        return rows_.front();
    }

    std::vector<std::string> names(const std::vector<std::size_t>& indices) const {
        std::vector<std::string> out;
        for (const std::size_t i : indices)
            out.push_back(rows_[i].name);
        return out;
    }

    std::vector<std::size_t> all() const {
        std::vector<std::size_t> indices(rows_.size());
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = i;
        return indices;
    }

    TempDir dir_;
    std::string path_ = dir_.file("fmath.txt");
    ClassReport report_;
    std::vector<ClassOverviewRow> rows_;
};

TEST_F(FixtureClass, EachPupilIsMarkedAsTheRuleSays) {
    struct Expect {
        std::string name;
        std::int64_t games;
        std::string last_date;
        std::optional<std::int64_t> days_ago;
        int highest_level;
        std::int64_t games_since_promotion;
        TrendDirection ten_problem;
        TrendDirection time_trial;
        NeedsHelp help;
    };
    using D = TrendDirection;
    const Expect expected[] = {
        {"Flo", 25, "2024-04-25", 6, 5, 25, D::flat, D::no_games, {true, false}},
        {"Ida", 5, "2024-02-05", 86, 2, 5, D::too_few_games, D::no_games, {false, true}},
        {std::string(kNoel), 1, "2024-05-01", 0, 1, 1, D::too_few_games, D::no_games, {}},
        // 800.0 is rank 1 as an average of the last ten, but an earlier average of
        // exactly 800 is rank 0, so the 26th game brings a promotion again.
        {"Pat", 30, "2024-04-28", 3, 3, 4, D::flat, D::no_games, {false, false}},
        {"Ren\xC3\xA9", 2, "", std::nullopt, 1, 2, D::too_few_games, D::no_games, {}},
        {"Sam", 33, "2024-04-29", 2, 4, 33, D::falling, D::too_few_games, {true, false}},
        {std::string(kZoe), 32, "2024-04-30", 1, 6, 3, D::rising, D::too_few_games, {}},
    };
    ASSERT_EQ(rows_.size(), std::size(expected));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ClassOverviewRow& r = rows_[i];
        const Expect& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(r.name, e.name);
        EXPECT_EQ(r.alphabetical, i);
        EXPECT_EQ(r.games, e.games);
        EXPECT_EQ(r.last_date, e.last_date);
        EXPECT_EQ(r.days_ago, e.days_ago);
        EXPECT_EQ(r.highest_level, e.highest_level);
        EXPECT_EQ(r.games_since_promotion, e.games_since_promotion);
        EXPECT_EQ(r.kind(GameKind::ten_problem).trend.direction, e.ten_problem);
        EXPECT_EQ(r.kind(GameKind::time_trial).trend.direction, e.time_trial);
        EXPECT_EQ(r.help, e.help);
        EXPECT_EQ(r.help, needs_help(r));
    }
}

TEST_F(FixtureClass, KindsHoldBestAverageAndTrendOverEveryLevel) {
    const ClassOverviewRow& zoe = row(kZoe);
    const KindOverview& ten = zoe.kind(GameKind::ten_problem);
    EXPECT_EQ(ten.games, 31);  // 30 on Level 6 and one on Group 2
    EXPECT_EQ(ten.best_score, 950);
    EXPECT_EQ(ten.recent_count, 10);
    EXPECT_DOUBLE_EQ(ten.recent_average, 950.0);
    EXPECT_DOUBLE_EQ(ten.trend.earlier_average, 790.0);
    EXPECT_DOUBLE_EQ(ten.trend.recent_average, 950.0);
    ASSERT_TRUE(ten.trend.change_percent);
    EXPECT_NEAR(*ten.trend.change_percent, 100.0 * 160 / 790, 1e-9);
    const KindOverview& trial = zoe.kind(GameKind::time_trial);
    EXPECT_EQ(trial.games, 1);
    EXPECT_EQ(trial.best_score, 200);
    EXPECT_EQ(trial.trend, (Trend{TrendDirection::too_few_games, 0.0, 0.0, std::nullopt}));
    EXPECT_EQ(zoe.levels_played, (std::vector<std::int16_t>{6, -22}));

    const KindOverview& rene = row("Ren\xC3\xA9").kind(GameKind::ten_problem);
    EXPECT_EQ(rene.recent_count, 2);
    EXPECT_DOUBLE_EQ(rene.recent_average, 550.0);

    const KindOverview& sam = row("Sam").kind(GameKind::ten_problem);
    ASSERT_TRUE(sam.trend.change_percent);
    EXPECT_DOUBLE_EQ(*sam.trend.change_percent, -10.0);
    EXPECT_EQ(row("Sam").kind(GameKind::time_trial).best_score, 300);
}

TEST_F(FixtureClass, IdleFromTheFourteenthDayOn) {
    // Ida's last game (2024-02-05) seen from later and later days.
    const PlayerStanding ida = report_.standings("")[1];
    ASSERT_EQ(ida.name, "Ida");
    const struct {
        std::int32_t today;
        std::optional<std::int64_t> days_ago;
        bool idle;
    } cases[] = {
        {day_of(2024, 2, 18), 13, false},
        {day_of(2024, 2, 19), 14, true},
        {day_of(2024, 5, 1), 86, true},
        {day_of(2024, 2, 2), -3, false},  // a clock that was wrong when she played
    };
    for (const auto& c : cases) {
        const ClassOverviewRow r = overview_row(ida, c.today);
        EXPECT_EQ(r.days_ago, c.days_ago);
        EXPECT_EQ(r.help, (NeedsHelp{false, c.idle})) << *c.days_ago;
    }
    // René's dates name no day: however long ago he played, he is not idle.
    const PlayerStanding rene = report_.standings("")[4];
    ASSERT_EQ(rene.name, "Ren\xC3\xA9");
    EXPECT_FALSE(overview_row(rene, day_of(2030, 1, 1)).help.any());
}

TEST_F(FixtureClass, FiltersByLevelAndByDateOfLastGame) {
    const struct {
        const char* what;
        OverviewFilter filter;
        std::vector<std::string> names;
    } cases[] = {
        {"no filter",
         {},
         {"Flo", "Ida", std::string(kNoel), "Pat", "Ren\xC3\xA9", "Sam", std::string(kZoe)}},
        {"highest level 1", {1, {}, {}, {}}, {std::string(kNoel), "Ren\xC3\xA9"}},
        {"highest level 4", {4, {}, {}, {}}, {"Sam"}},
        {"highest level 7", {7, {}, {}, {}}, {}},
        {"played Level 6", {{}, 6, {}, {}}, {std::string(kZoe)}},
        {"played Group 2", {{}, -22, {}, {}}, {std::string(kZoe)}},
        {"played Level 3 and highest 6", {6, 3, {}, {}}, {}},
        {"last played 04-25 to 04-30",
         {{}, {}, day_of(2024, 4, 25), day_of(2024, 4, 30)},
         {"Flo", "Pat", "Sam", std::string(kZoe)}},
        // Without a last date a pupil is outside any range.
        {"last played from 05-01", {{}, {}, day_of(2024, 5, 1), {}}, {std::string(kNoel)}},
        {"last played up to 04-28", {{}, {}, {}, day_of(2024, 4, 28)}, {"Flo", "Ida", "Pat"}},
        {"an empty range", {{}, {}, day_of(2024, 4, 30), day_of(2024, 4, 29)}, {}},
        {"needs help", {{}, {}, {}, {}, true}, {"Flo", "Ida", "Sam"}},
        {"needs help, highest level 4", {4, {}, {}, {}, true}, {"Sam"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(filter_rows(rows_, c.filter)), c.names) << c.what;
}

TEST_F(FixtureClass, SortsEachColumnWithMissingValuesLastAndTiesInOrder) {
    const std::string noel(kNoel);
    const std::string zoe(kZoe);
    const std::string rene = "Ren\xC3\xA9";
    using C = OverviewColumn;
    const struct {
        OverviewColumn column;
        bool ascending;
        std::vector<std::string> names;
    } cases[] = {
        {C::name, false, {zoe, "Sam", rene, "Pat", noel, "Ida", "Flo"}},
        {C::games, false, {"Sam", zoe, "Pat", "Flo", "Ida", rene, noel}},
        {C::games, true, {noel, rene, "Ida", "Flo", "Pat", zoe, "Sam"}},
        {C::last_played, true, {"Ida", "Flo", "Pat", "Sam", zoe, noel, rene}},
        {C::last_played, false, {noel, zoe, "Sam", "Pat", "Flo", "Ida", rene}},
        // Noël and René are both on Level 1: they stay in alphabetical order.
        {C::highest_level, true, {noel, rene, "Ida", "Pat", "Sam", "Flo", zoe}},
        {C::ten_problem_best, false, {"Flo", "Sam", zoe, "Pat", "Ida", noel, rene}},
        {C::ten_problem_average, true, {rene, noel, "Ida", "Pat", "Sam", zoe, "Flo"}},
        {C::ten_problem_trend, true, {"Sam", "Flo", "Pat", zoe, "Ida", noel, rene}},
        {C::ten_problem_trend, false, {zoe, "Pat", "Flo", "Sam", "Ida", noel, rene}},
        {C::time_trial_best, true, {zoe, "Sam", "Flo", "Ida", noel, "Pat", rene}},
        {C::time_trial_average, false, {"Sam", zoe, "Flo", "Ida", noel, "Pat", rene}},
        // Nobody has a Time Trial trend: the order stays as it was.
        {C::time_trial_trend, true, {"Flo", "Ida", noel, "Pat", rene, "Sam", zoe}},
        {C::needs_help, false, {"Flo", "Sam", "Ida", noel, "Pat", rene, zoe}},
    };
    for (const auto& c : cases) {
        std::vector<std::size_t> indices = all();
        sort_rows(rows_, indices, c.column, c.ascending);
        EXPECT_EQ(names(indices), c.names) << static_cast<int>(c.column) << " " << c.ascending;
    }
    // Sorting by name puts a sorted list back into alphabetical order.
    std::vector<std::size_t> indices = all();
    sort_rows(rows_, indices, C::games, true);
    sort_rows(rows_, indices, C::name, true);
    EXPECT_EQ(indices, all());
    // A filtered list sorts only its own rows.
    indices = filter_rows(rows_, {1, {}, {}, {}});
    sort_rows(rows_, indices, C::games, false);
    EXPECT_EQ(names(indices), (std::vector<std::string>{rene, noel}));
}

TEST_F(FixtureClass, ClassTableAtTheTopOfTheReport) {
    std::string text;
    write_class_report(report_, "", kToday, [&](std::string_view piece) { text += piece; });
    // "Noël" is a character longer in code points than on the screen: its padding
    // is a blank longer, so the columns line up on the terminal.
    const std::string table =
        "7 players, 128 games\n"
        "\n"
        "Name          Games  Last played               Highest level  Ten Problem trend  "
        "Time Trial trend  Needs help\n"
        "Flo              25  2024-04-25 (6 days ago)   Level 5        flat 0.0 %         -"
        "                 no progress\n"
        "Ida               5  2024-02-05 (86 days ago)  Level 2        too few games      -"
        "                 no recent games\n"
        "Noe\xCC\x88l              1  2024-05-01 (today)        Level 1        too few games"
        "      -\n"
        "Pat              30  2024-04-28 (3 days ago)   Level 3        flat +2.5 %        -\n"
        "Ren\xC3\xA9              2  -                         Level 1        too few games"
        "      -\n"
        "Sam              33  2024-04-29 (2 days ago)   Level 4        falling -10.0 %    "
        "too few games     no progress\n"
        "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m     32  2024-04-30 (1 day ago)    Level 6        "
        "rising +20.3 %     too few games\n"
        "\n"
        "A pupil needs help when they have played 20 games of one kind, their last 20\n"
        "games brought no promotion, and in no kind of game is the average of their last\n"
        "10 games 5 % or more above that of the 10 before; or when their last game was\n"
        "14 or more days ago.\n"
        "\n"
        "Flo\n"
        "  Games: 25   First: 2024-04-25   Last: 2024-04-25   Highest level: Level 5\n";
    EXPECT_EQ(text.substr(0, table.size()), table) << text;
    EXPECT_EQ(text, format_class_report(report_.standings(""), kToday));
}

TEST(ClassOverview, TrendIsDecidedExactlyAtTheFlatThreshold) {
    using D = TrendDirection;
    const struct {
        long long earlier;
        long long recent;
        TrendDirection direction;
    } cases[] = {
        {10000, 10500, D::rising},  // exactly 5 % up
        {10000, 10499, D::flat},    // just under
        {10000, 9500, D::falling},  // exactly 5 % down
        {10000, 9501, D::flat},    {10000, 10000, D::flat},
        {0, 0, D::flat},          // ten games of 0 points, twice
        {0, 10, D::rising},       // any rise from 0 is 5 % or more of it
        {-200, -190, D::rising},  // a damaged file's negative scores: 5 % up
        {-200, -191, D::flat},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trend_direction(c.earlier, c.recent), c.direction)
            << c.earlier << " -> " << c.recent;
    }
    // The same from the scores of the games: ten of 1000, then ten averaging 1050 or
    // a point less, with more games before them that do not count.
    std::vector<int> scores(5, 0);
    scores.insert(scores.end(), 10, 1000);
    scores.insert(scores.end(), 10, 1050);
    Trend trend = trend_of(scores);
    EXPECT_EQ(trend.direction, D::rising);
    EXPECT_DOUBLE_EQ(trend.earlier_average, 1000.0);
    EXPECT_DOUBLE_EQ(trend.recent_average, 1050.0);
    EXPECT_DOUBLE_EQ(*trend.change_percent, 5.0);
    scores.back() = 1049;
    EXPECT_EQ(trend_of(scores).direction, D::flat);
    EXPECT_EQ(trend_text(trend_of(scores)), "flat +5.0 %");  // 4.99 % shown rounded

    EXPECT_EQ(trend_of({}).direction, D::no_games);
    EXPECT_EQ(trend_of(std::vector<int>(19, 900)).direction, D::too_few_games);
    EXPECT_EQ(trend_of(std::vector<int>(20, 900)).direction, D::flat);
    const Trend from_zero = trend_of([] {
        std::vector<int> s(10, 0);
        s.insert(s.end(), 10, 300);
        return s;
    }());
    EXPECT_EQ(from_zero.direction, D::rising);
    EXPECT_FALSE(from_zero.change_percent);
    EXPECT_EQ(trend_text(from_zero), "rising");
}

// A row with only what the rule reads.
ClassOverviewRow rule_row(std::int64_t since_promotion, TrendDirection ten_problem,
                          TrendDirection time_trial, std::optional<std::int64_t> days_ago) {
    ClassOverviewRow row;
    row.games_since_promotion = since_promotion;
    row.kinds[0].trend.direction = ten_problem;
    row.kinds[1].trend.direction = time_trial;
    row.days_ago = days_ago;
    return row;
}

TEST(ClassOverview, NeedsHelpRuleOnItsEdges) {
    using D = TrendDirection;
    const struct {
        const char* what;
        ClassOverviewRow row;
        NeedsHelp help;
    } cases[] = {
        {"flat, 20 games without promotion", rule_row(20, D::flat, D::no_games, 0), {true, false}},
        {"flat, promoted 19 games ago", rule_row(19, D::flat, D::no_games, 0), {}},
        {"falling", rule_row(40, D::falling, D::too_few_games, 3), {true, false}},
        {"one kind rising, the other falling", rule_row(40, D::rising, D::falling, 0), {}},
        {"falling, the other kind flat", rule_row(40, D::flat, D::falling, 0), {true, false}},
        {"too few games of either kind", rule_row(60, D::too_few_games, D::too_few_games, 0), {}},
        {"no games at all", rule_row(0, D::no_games, D::no_games, std::nullopt), {}},
        {"13 days", rule_row(0, D::rising, D::no_games, 13), {}},
        {"14 days", rule_row(0, D::rising, D::no_games, 14), {false, true}},
        {"a date after today", rule_row(0, D::rising, D::no_games, -40), {}},
        {"stuck and idle", rule_row(25, D::falling, D::no_games, 30), {true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(needs_help(c.row), c.help) << c.what;
    EXPECT_EQ(needs_help_text({}), "");
    EXPECT_EQ(needs_help_text({true, false}), "no progress");
    EXPECT_EQ(needs_help_text({false, true}), "no recent games");
    EXPECT_EQ(needs_help_text({true, true}), "no progress, no recent games");
}

// The report counts a promotion where the score summary shows one: after every game
// of a random class, the player has "0 games since a promotion" exactly when the
// summary of that game's level and kind says "promoted".
TEST(ClassOverview, PromotionsAreTheScoreSummarysOwn) {
    std::mt19937 random(20241214);
    ClassReport report;
    std::map<std::pair<std::int16_t, bool>, ScoreTally> tallies;
    int promotions = 0;
    for (int game = 0; game < 600; ++game) {
        const auto level = static_cast<std::int16_t>(std::uniform_int_distribution<>(1, 2)(random));
        const bool time_trial = std::uniform_int_distribution<>(0, 3)(random) == 0;
        // Scores that wander about the ranks' thresholds, so promotions come and go.
        const int base = time_trial ? 100 + (game % 200) * 3 : 750 + (game % 150) * 3;
        const auto score =
            static_cast<std::int16_t>(base + std::uniform_int_distribution<>(-60, 60)(random));
        const GameRecord record = test::make_record("Ann", level, time_trial, score);
        report.add(record);
        auto it =
            tallies.try_emplace({level, time_trial}, ScoreQuery{"Ann", level, time_trial, score})
                .first;
        it->second.add(record);
        const bool promoted = it->second.summary().promotion;
        promotions += promoted ? 1 : 0;
        const std::vector<PlayerStanding> standings = report.standings("");
        ASSERT_EQ(standings.size(), 1u);
        ASSERT_EQ(standings[0].games_since_promotion == 0, promoted) << "game " << game;
    }
    EXPECT_GT(promotions, 5);  // the test saw the rule at work
}

TEST(ClassOverview, TerminalWidthOfNames) {
    const struct {
        std::string_view text;
        std::size_t width;
    } cases[] = {
        {"", 0},
        {"Ann", 3},
        {"Zo\xC3\xAB", 3},                // ë as one character
        {"Zoe\xCC\x88", 3},               // e and a combining diaeresis
        {"\xE5\xB1\xB1\xE7\x94\xB0", 4},  // 山田: two wide characters
        {"\xE2\x81\xA8"
         "Ann\xE2\x81\xA9",
         3},                  // between directional isolates
        {"\xEF\xBF\xBD", 1},  // the replacement character
        {"A\xFF"
         "B",
         3},  // a byte that is no UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(terminal_width(c.text), c.width) << c.text;
}

TEST(ClassOverview, TableShowsNamesAsTextAndLinesUpWideOnes) {
    PlayerStanding hostile;
    hostile.name = "A\x1B[2Jnn";
    hostile.games = 1;
    PlayerStanding wide;
    wide.name = "\xE5\xB1\xB1\xE7\x94\xB0";  // 山田, four columns
    wide.games = 12;
    const std::string table = format_class_table(class_overview({hostile, wide}, kToday));
    EXPECT_EQ(
        table.substr(0, table.find("\n\n")),
        "Name     Games  Last played  Highest level  Ten Problem trend  Time Trial trend"
        "  Needs help\n"
        "A\xEF\xBF\xBD[2Jnn      1  -            -              -                  -\n"
        "\xE5\xB1\xB1\xE7\x94\xB0        12  -            -              -                  -");
}

// The report as a German teacher reads it, from the game's own catalogue.
class ClassTableLanguage : public test::CatalogueTest {};

TEST_F(ClassTableLanguage, GermanReportOfTheFixtureClass) {
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    test::write_file(path, fixture_class());
    ClassReport report;
    ASSERT_TRUE(read_class_report(path, report).result);
    ASSERT_TRUE(choose_language("de"));
    std::string text;
    write_class_report(report, "de", kToday, [&](std::string_view piece) { text += piece; });
    const std::string table =
        "7 Spieler, 128 Spiele\n"
        "\n"
        "Name          Spiele  Zuletzt gespielt           Höchste Stufe  Trend Zehn Aufgaben    "
        "Trend gegen die Uhr  Braucht Hilfe\n"
        "Flo               25  2024-04-25 (vor 6 Tagen)   Stufe 5        gleichbleibend 0,0 %   "
        "-                    kein Fortschritt\n"
        "Ida                5  2024-02-05 (vor 86 Tagen)  Stufe 2        zu wenige Spiele       "
        "-                    länger nicht gespielt\n"
        "Noe\xCC\x88l               1  2024-05-01 (heute)         Stufe 1        zu wenige Spiele"
        "       -\n"
        "Pat               30  2024-04-28 (vor 3 Tagen)   Stufe 3        gleichbleibend +2,5 %  -\n"
        "Ren\xC3\xA9               2  -                          Stufe 1        zu wenige Spiele"
        "       -\n"
        "Sam               33  2024-04-29 (vor 2 Tagen)   Stufe 4        fallend -10,0 %        "
        "zu wenige Spiele     kein Fortschritt\n"
        "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m      32  2024-04-30 (vor 1 Tag)     Stufe 6        "
        "steigend +20,3 %       zu wenige Spiele\n"
        "\n"
        "Ein Schüler braucht Hilfe, wenn er 20 Spiele einer Spielart gespielt hat, seine\n"
        "letzten 20 Spiele keinen Aufstieg brachten und in keiner Spielart der\n"
        "Durchschnitt seiner letzten 10 Spiele 5 % oder mehr über dem der 10 davor\n"
        "liegt; oder wenn sein letztes Spiel 14 oder mehr Tage zurückliegt.\n"
        "\n"
        "Flo\n"
        "  Spiele: 25   Erstes: 2024-04-25   Letztes: 2024-04-25   Höchste Stufe: Stufe 5\n";
    EXPECT_EQ(text.substr(0, table.size()), table) << text;
    // The sentence the README quotes is the English one, with the same numbers.
    ASSERT_TRUE(choose_language("en"));
    EXPECT_EQ(needs_help_rule_text(),
              "A pupil needs help when they have played 20 games of one kind, their last 20 "
              "games brought no promotion, and in no kind of game is the average of their "
              "last 10 games 5 % or more above that of the 10 before; or when their last game "
              "was 14 or more days ago.");
}

}  // namespace
}  // namespace mz
