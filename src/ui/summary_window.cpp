// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/summary_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "board/board_texts.h"
#include "common/contrast.h"
#include "players/record_file.h"
#include "screens/help_texts.h"
#include "ui/board_menus.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/shell.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"

namespace mz::ui {
namespace {

constexpr int kClientWidth = 632;
constexpr int kClientHeight = 434;
constexpr int kLadderMs = 500;
constexpr int kPromotionMs = 10000;
// The white face of a summary card, inside its outline and bevel: a caption longer
// than the English (in another language) keeps on it rather than running over the frame.
constexpr QRect kCardFace(6, 6, 161, 333);

// A flat coloured box (the panels and the white rules across the score boxes).
QWidget* make_panel(QWidget* parent, const char* name, const QRect& place,
                    std::optional<QColor> background) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    if (background) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, *background);
        panel->setPalette(palette);
        panel->setAutoFillBackground(true);
    }
    return panel;
}

// A caption with its black shadow one pixel right of and below it, behind it.
struct Shadowed {
    QLabel* label;
    QLabel* shadow;
};

Shadowed make_shadowed(QWidget* parent, const QString& name, const QString& shadow_name,
                       const QString& caption, const QRect& place, const LabelLook& look) {
    LabelLook black = look;
    black.text = Qt::black;
    QLabel* shadow = make_label(parent, caption, place.translated(1, 1), black);
    shadow->setObjectName(shadow_name);
    QLabel* label = make_label(parent, caption, place, look);
    label->setObjectName(name);
    keep_text_like(shadow, label);
    // Read once: the shadow is drawing, not a second caption.
    hide_from_screen_reader(shadow);
    return {label, shadow};
}

Shadowed make_shadowed(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& place, const LabelLook& look) {
    return make_shadowed(parent, name, name + "_black", caption, place, look);
}

// The magenta of the captions, darkened just enough to read on the yellow boxes and
// the white cards (contrast 4.5 for their 11.25 points): the designed pure magenta
// has less than 3.
constexpr Rgb kReadableMagenta = 0xC900C9;
// The red of the cards' smaller captions, darkened just enough for 4.5 on white; the
// large headings keep the designed pure red, which large text may have.
constexpr Rgb kReadableRed = 0xEE0000;

LabelLook magenta_caption() {
    return LabelLook{game_font(Face::arial, 11.25, true),
                     rgb(kReadableMagenta),
                     std::nullopt,
                     Qt::AlignLeft | Qt::AlignTop,
                     false,
                     true};
}

LabelLook red_caption(double points, bool bold, bool italic, bool wrap = false) {
    const bool large = needed_contrast(points, bold) < 4.5;
    return LabelLook{game_font(Face::arial, points, bold, italic),
                     rgb(large ? kRed : kReadableRed),
                     std::nullopt,
                     Qt::AlignHCenter | Qt::AlignTop,
                     wrap,
                     false};
}

// An auto-sized label at a point (its size comes from its caption).
QRect at(int left, int top) {
    return QRect(left, top, 1, 1);
}

// Whether a label's whole text shows in its box in the size it was given.
bool fits_as_designed(const QLabel* label) {
    const ShownText shown = shown_text(label);
    return shown.fits && shown.font == label->font();
}

// A caption longer in another language than in English gets the room its card has
// around it (`room`, wider, and taller where it may wrap) instead of a smaller size;
// one that fits its designed box keeps it, so the English card stays as it was drawn.
void give_room(const Shadowed& caption, const QRect& room) {
    if (fits_as_designed(caption.label))
        return;
    caption.label->setGeometry(room);
    caption.shadow->setGeometry(room.translated(1, 1));
}

// A rung's caption ("  1000   CALCULATOR") at its place on the ladder, moved left as far
// as its word needs to end on the card's face (a longer word in another language, or
// the Time Trial's wider numbers), but never so far that its ink leaves the face on the
// left: the blanks before the number draw nothing and may lie over the frame.
void keep_rung_on_face(const Shadowed& rung) {
    QLabel* label = rung.label;
    const QString text = label->text();
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks].isSpace())
        ++blanks;
    const int lead = QFontMetrics(label->font()).horizontalAdvance(text.left(blanks));
    const int ink_right = label->x() + caption_width(label->font(), text);
    const int over = ink_right - (kCardFace.right() + 1);
    const int may_move = label->x() + lead - kCardFace.left();
    const int left = label->x() - std::clamp(over, 0, std::max(0, may_move));
    // The rest of the card to the right is the caption's: its text is measured at every
    // zoom, and a box only as wide as the text at 100 % can be a pixel short at 200 %.
    const int width = std::max(label->width(), kCardFace.right() + 1 - left);
    label->setGeometry(left, label->y(), width, label->height());
    rung.shadow->setGeometry(left + 1, rung.shadow->y(), width, rung.shadow->height());
}

// The summary of the game just finished, from the player's games in the score file;
// `read` says whether the file could be read.
ScoreSummary read_summary(const AppState& state, FileResult& read) {
    FileGameRecords records(state.data_file_path);
    FileRead<ScoreSummary> summary = read_summary_after_game(state, records);
    read = std::move(summary.file);
    return std::move(summary.value);
}

}  // namespace

SummaryWindow::SummaryWindow(Shell& shell)
    : GameWindow(shell, Window::summary),
      summary_(read_summary(shell.state(), read_)),
      texts_(make_summary_texts(summary_, shell.state())),
      ladders_(summary_.game_rank, summary_.average_rank),
      notice_(this) {
    // A data file that cannot be read shows the summary of no games, or of this game
    // alone when it could not be saved either (a note on the card then says the score
    // is not kept); the player is told why once the summary is on screen.
    setObjectName("show_scores_form");
    // Its pictures and empty panels are no more than decoration to a screen reader.
    read_only_readable_children();
    setWindowTitle(qstring(texts_.window_caption));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setNativeMenuBar(false);  // the client area keeps its place below the bar
    layout->setMenuBar(menu_bar_);
    client_ = new QWidget(this);
    client_->setObjectName("client_area");
    set_client_area(client_, kClientWidth, kClientHeight, rgb(kDarkBlue));
    layout->addWidget(client_);

    build_menus();
    build_score_boxes();
    build_ladders();

    play_again_ = new QPushButton(qtr("Play Again"), client_);
    play_again_->setObjectName("PLAY_AGAIN_COMMAND");
    play_again_->setAccessibleName(qtr("Play Again"));
    play_again_->setFont(game_font(Face::arial, 12, true));
    play_again_->setGeometry(240, 362, 150, 24);
    play_again_->setCursor(hand_cursor(this));
    play_again_->setAutoDefault(false);
    // The default button: Enter presses it wherever the focus is, as a click does.
    play_again_->setDefault(true);
    // While the promotion panel covers it, it can no more be pressed than clicked.
    press_on_keys(play_again_, {Qt::Key_Return, Qt::Key_Enter});
    // A key that cannot press it is told so (watched before press_on_keys drops it).
    play_again_->installEventFilter(this);
    installEventFilter(this);
    connect(play_again_, &QPushButton::clicked, this,
            [this] { shell_.flow().summary_play_again(); });

    build_save_again();
    build_status_bar();
    // Built last and raised, so it covers everything while it is shown.
    build_promotion_panel();

    // After a first game the average says nothing the score does not.
    last_panel_->setVisible(texts_.average_shown);
    your_last_10_game_container_->setVisible(texts_.average_shown);

    // The client area at the zoom the player chose last, and the menus with it, as on
    // the board.
    layout->activate();
    adjustSize();
    apply_scale(client_, opening_factor(this, size()));
    scale_menus(menu_bar_, scale_of(client_).factor());
    layout->activate();
    adjustSize();
    place(kLiftedTwips);
    play_again_->setFocus();

    timer1_.setObjectName("Timer1");
    timer1_.setInterval(kLadderMs);
    connect(&timer1_, &QTimer::timeout, this, &SummaryWindow::on_timer1);
    timer1_.start();

    promotion_timer_.setObjectName("promotion_timer");
    promotion_timer_.setSingleShot(true);
    promotion_timer_.setInterval(kPromotionMs);
    connect(&promotion_timer_, &QTimer::timeout, this, &SummaryWindow::end_promotion);
}

void SummaryWindow::build_save_again() {
    if (shell_.state().last_game_save != GameSave::not_saved || shell_.saver().kept().empty())
        return;
    save_again_ = new QPushButton(qtr("Save Again"), client_);
    save_again_->setObjectName("save_again_command");
    save_again_->setAccessibleName(qtr("Save Again"));
    save_again_->setAccessibleDescription(qstring(texts_.not_saved_label));
    save_again_->setFont(game_font(Face::arial, 12, true));
    save_again_->setGeometry(35, 362, 150, 24);
    save_again_->setCursor(hand_cursor(this));
    save_again_->setAutoDefault(false);
    connect(save_again_, &QPushButton::clicked, this, &SummaryWindow::save_again);
    connect(&shell_.saver(), &ScoreSaver::finished, this, &SummaryWindow::save_answered);
}

void SummaryWindow::save_again() {
    if (shell_.saver().busy())
        return;
    save_again_->setEnabled(false);
    save_again_->setText(qtr(board_text::kSavingScore));
    AppState& state = shell_.state();
    shell_.saver().try_again([&state](const FileResult& result) {
        state.last_game_save = result.ok ? GameSave::saved : GameSave::not_saved;
    });
}

// The summary already counts this game (from memory while it was not in the file),
// so its figures stay as they are; only the note and the button go.
void SummaryWindow::save_answered() {
    if (save_again_ == nullptr || shell_.saver().busy())
        return;
    if (shell_.state().last_game_save == GameSave::saved) {
        const bool had_focus = save_again_->hasFocus();
        save_again_->hide();
        if (not_saved_note_ != nullptr)
            not_saved_note_->hide();
        if (had_focus)
            play_again_->setFocus();
        notice_.say(qtr("Your score is saved."));
        return;
    }
    save_again_->setText(qtr("Save Again"));
    save_again_->setEnabled(true);
}

void SummaryWindow::build_menus() {
    add_player_menu(
        menu_bar_, [this] { shell_.open_progress(this); },
        [this] { shell_.switch_player(Window::summary); });
    QMenu* help = menu_bar_->addMenu(qtr("&Help"));
    help->setObjectName("Help_menu");
    add_help_topics(help, [this](int topic) { shell_.open_help(topic); });
    QAction* about = help->addAction(qtr("&About Math Zentrix"));
    about->setObjectName("about_menu");
    connect(about, &QAction::triggered, this, [this] { shell_.show_about(this); });

    // "Exit" is a command on the bar itself.
    QAction* exit = menu_bar_->addAction(qtr("&Exit"));
    exit->setObjectName("Exit_menu");
    connect(exit, &QAction::triggered, this,
            [this] { shell_.flow().exit_command(Window::summary); });
    add_menu_bar_key(menu_bar_);
}

void SummaryWindow::build_score_boxes() {
    QWidget* first =
        make_panel(client_, "first_panel_container", QRect(21, 10, 178, 346), rgb(kYellow));
    make_picture(first, art::Role::summary_card, QRect(0, 0, 173, 345));
    set_text_area(first, kCardFace);
    LabelLook header = red_caption(20.25, true, false, true);
    give_room(make_shadowed(first, "score_summary_header", qtr("SCORE SUMMARY"),
                            QRect(7, 17, 165, 62), header),
              QRect(kCardFace.left(), 17, kCardFace.width(), 62));
    if (!texts_.not_saved_label.empty()) {
        // On the card between the header and the score boxes, which it speaks for.
        // Centred on the card's face, so a line as wide as the face stays on it.
        not_saved_note_ = make_label(first, qstring(texts_.not_saved_label),
                                     QRect(kCardFace.left(), 82, kCardFace.width(), 32),
                                     red_caption(9.75, true, true, true));
        not_saved_note_->setObjectName("not_saved_label");
    }

    const LabelLook magenta = magenta_caption();
    const auto score_label = [&](QWidget* box, const char* name, const ScoreText& score) {
        const Shadowed s =
            make_shadowed(box, name, qstring(score.caption), at(score.left, score.top), magenta);
        s.shadow->move(score.shadow_left(), score.shadow_top());
        s.label->setAccessibleName(box->accessibleName() + qstring(score.caption));
    };
    // The white rule between two boxes, 4 pixels wide, centred on y = 63.
    const auto white_rule = [](QWidget* box) {
        make_panel(box, "white_line", QRect(0, 61, 158, 4), rgb(0xFFFFFF));
    };

    QWidget* this_game =
        make_panel(client_, "this_game_container", QRect(25, 125, 158, 72), rgb(kYellow));
    this_game->setAccessibleName(qtr("This game:"));
    white_rule(this_game);
    // TRANSLATORS: "THIS" and "GAME" are two lines of one caption of the score summary.
    make_shadowed(this_game, "this_label", qtr("THIS"), at(6, 22), magenta);
    make_shadowed(this_game, "game_label", qtr("GAME"), at(6, 40), magenta);
    score_label(this_game, "player_score", texts_.player_score);

    QWidget* highest =
        make_panel(client_, "your_highest_score_container", QRect(25, 193, 158, 72), rgb(kYellow));
    highest->setAccessibleName(qtr("Your highest score:"));
    white_rule(highest);
    LabelLook two_lines = magenta;
    two_lines.auto_size = false;
    two_lines.wrap = true;
    // TRANSLATORS: "YOUR HIGHEST" (on two lines) and "SCORE" are one caption of the
    // score summary.
    // Above the score, the caption may take the box's width (but for the blank the
    // shadow needs at its right).
    const int box_width = 158 - 12;
    give_room(make_shadowed(highest, "your_highest_label", qtr("YOUR HIGHEST"), QRect(6, 4, 70, 38),
                            two_lines),
              QRect(6, 4, box_width, 38));
    make_shadowed(highest, "score_label", qtr("SCORE"), at(6, 40), magenta);
    score_label(highest, "player_highest_score", texts_.player_highest_score);

    your_last_10_game_container_ =
        make_panel(client_, "your_last_10_game_container", QRect(25, 260, 158, 87), rgb(kYellow));
    QWidget* average = your_last_10_game_container_;
    average->setAccessibleName(qtr("Average:"));
    give_room(
        make_shadowed(average, "your_last_10_game_label", qstring(texts_.your_last_10_game_label),
                      QRect(6, 5, 81, 56), two_lines),
        QRect(6, 5, box_width, 56));
    make_shadowed(average, "average_label", qtr("AVERAGE"), at(6, 60), magenta);
    score_label(average, "player_average_score", texts_.player_average_score);
}

void SummaryWindow::build_ladders() {
    middle_panel_ = make_panel(client_, "middle_panel", QRect(227, 10, 178, 346), rgb(kDarkBlue));
    make_picture(middle_panel_, art::Role::summary_card, QRect(0, 0, 173, 345));
    set_text_area(middle_panel_, kCardFace);
    make_shadowed(middle_panel_, "rank_label_0", "rank_background_label_0", qtr("RANK"),
                  QRect(1, 17, 172, 32), red_caption(20.25, true, false));
    make_shadowed(middle_panel_, "rank_permanance", qtr("This Game"), QRect(5, 51, 167, 23),
                  red_caption(14.25, false, true));
    give_room(make_shadowed(middle_panel_, "level_label", qstring(texts_.level_label),
                            QRect(11, 74, 154, 18), red_caption(12, true, true)),
              QRect(kCardFace.left(), 74, kCardFace.width(), 18));
    make_shadowed(middle_panel_, "level_number_label", qstring(texts_.level_number_label),
                  QRect(4, 96, 166, 18), red_caption(12, true, true));

    last_panel_ = make_panel(client_, "last_panel", QRect(432, 10, 178, 346), rgb(kDarkBlue));
    make_picture(last_panel_, art::Role::summary_card, QRect(0, 0, 173, 345));
    set_text_area(last_panel_, kCardFace);
    make_shadowed(last_panel_, "rank_label_1", "rank_background_label_1", qtr("RANK"),
                  QRect(4, 17, 169, 32), red_caption(20.25, true, false));
    give_room(make_shadowed(last_panel_, "rank_for_10_label", qstring(texts_.rank_for_10_label),
                            QRect(26, 51, 120, 48), red_caption(14.25, false, true, true)),
              QRect(kCardFace.left(), 51, kCardFace.width(), 48));

    const LabelLook rung_look = magenta_caption();
    for (int rung = 0; rung < kRungCount; ++rung) {
        QWidget* panel = rung < kAverageLadderFirstRung ? middle_panel_ : last_panel_;
        const RungPlace& place = kRungPlaces[static_cast<std::size_t>(rung % kRankCount)];
        const Shadowed s =
            make_shadowed(panel, QString("rank_name_label_%1").arg(rung),
                          QString("rank_name_background_%1").arg(rung),
                          qstring(texts_.rank_name_label[static_cast<std::size_t>(rung)]),
                          at(place.left, place.top), rung_look);
        keep_rung_on_face(s);
        rank_name_label_[static_cast<std::size_t>(rung)] = s.label;
        rank_name_background_[static_cast<std::size_t>(rung)] = s.shadow;
    }
}

void SummaryWindow::build_status_bar() {
    make_picture(client_, art::Role::status_bar, QRect(-6, 411, 646, 27));
    const LabelLook line{game_font(Face::times_new_roman, 12, true),
                         Qt::black,
                         std::nullopt,
                         Qt::AlignLeft | Qt::AlignTop,
                         false,
                         false};
    QLabel* high_scores =
        make_label(client_, qstring(texts_.high_scores_label), QRect(5, 413, 628, 19), line);
    high_scores->setObjectName("high_scores_label");
}

void SummaryWindow::build_promotion_panel() {
    // Moved up under the menu bar, as the window has always shown it.
    promotion_panel_ =
        make_panel(client_, "Promotion_screen_container", QRect(-1, -18, 632, 417), rgb(kDarkBlue));
    const LabelLook look{game_font(Face::times_new_roman, 18, true),
                         rgb(kYellow),
                         std::nullopt,
                         Qt::AlignHCenter | Qt::AlignTop,
                         false,
                         false};
    const PromotionTexts& p = texts_.promotion_texts;
    struct Line {
        const char* name;
        const std::string& caption;
        QRect place;
    };
    const Line lines[] = {
        {"congratulations_label", p.congratulations_label, QRect(2, 51, 632, 30)},
        {"promotion_label", p.promotion_label, QRect(194, 98, 248, 30)},
        {"old_rank_label", p.old_rank_label, QRect(11, 172, 630, 30)},
        {"new_rank_label", p.new_rank_label, QRect(0, 216, 631, 30)},
        {"good_work_label", p.good_work_label, QRect(6, 287, 630, 30)},
    };
    for (const Line& line : lines) {
        make_label(promotion_panel_, qstring(line.caption), line.place, look)
            ->setObjectName(line.name);
    }
    make_picture(promotion_panel_, art::Role::handshake, QRect(130, 285, 32, 32))
        ->setObjectName("Image4");
    make_picture(promotion_panel_, art::Role::smiling_face, QRect(476, 285, 32, 32))
        ->setObjectName("Image5");
    promotion_panel_->raise();
    promotion_panel_->hide();
}

void SummaryWindow::after_shown() {
    shell_.flow().summary_shown();
    when_active(this, [this] { notice_.say(spoken_summary()); });
    if (texts_.promotion) {
        // The panel waits on a timer, not a nested loop: the ladders tick on behind
        // it and the menus still answer.
        promotion_panel_->raise();
        promotion_panel_->show();
        shell_.flow().promotion_shown();
        promotion_timer_.start();
    }
    if (!timer1_.isActive()) {
        timer1_.start();
    }
    if (!read_) {
        const std::string text =
            // TRANSLATORS: {file} is the score file's name, {reason} why it could not be read
            // ("Permission denied").
            fill(mz::tr("Your earlier scores could not be read from "
                        "\"{file}\" ({reason}).\n"
                        "This summary counts only the games that could be "
                        "read."),
                 {{"file", shell_.state().data_file_path}, {"reason", read_.reason}});
        shell_.dialogs().warning(this, QStringLiteral("Math Zentrix"), qstring(text));
    }
}

namespace {

// A shown number without the blanks that line it up on the card.
std::string shown_number(const ScoreText& score) {
    return qstring(score.caption).trimmed().toStdString();
}

}  // namespace

QString SummaryWindow::spoken_summary() const {
    std::vector<std::string> said;
    // TRANSLATORS: Spoken to a blind player when the score summary opens; {score} is
    // this game's score, {highest} the player's highest score.
    said.push_back(fill(mz::tr("Score summary. This game: {score}. Your highest score: {highest}."),
                        {{"score", shown_number(texts_.player_score)},
                         {"highest", shown_number(texts_.player_highest_score)}}));
    const auto count = static_cast<unsigned long>(summary_.shown_count);
    if (texts_.average_shown) {
        // TRANSLATORS: Spoken with the score summary; {count} games, {average} their
        // average score.
        said.push_back(fill(mz::trn("Your average over your last game: {average}.",
                                    "Your average over your last {count} games: {average}.", count),
                            {{"count", summary_.shown_count},
                             {"average", shown_number(texts_.player_average_score)}}));
    }
    // The ranks in the words of the ladders' rungs.
    const RankTable& table = rank_table(shell_.state().time_trial_game());
    const auto rung_word = [&table](int rank) {
        return trc("rank",
                   table.rung_words[static_cast<std::size_t>(std::clamp(rank, 0, kRankCount - 1))]);
    };
    // TRANSLATORS: Spoken with the score summary; {rank} is the word of a rung of the
    // summary's ladders, in capitals, such as LEARNER.
    const std::string_view game_rank = mz::tr("Your rank this game: {rank}.");
    said.push_back(fill(game_rank, {{"rank", rung_word(summary_.game_rank)}}));
    if (texts_.average_shown) {
        const std::string_view average_rank =
            // TRANSLATORS: Spoken with the score summary; {rank} is the word of a rung of
            // the summary's ladders, in capitals, such as LEARNER, won by the average of
            // the last {count} games.
            mz::trn("Your rank for your last game: {rank}.",
                    "Your rank for your last {count} games: {rank}.", count);
        said.push_back(fill(average_rank, {{"count", summary_.shown_count},
                                           {"rank", rung_word(summary_.average_rank)}}));
    }
    if (texts_.promotion) {
        const PromotionTexts& p = texts_.promotion_texts;
        for (const std::string* line : {&p.congratulations_label, &p.promotion_label,
                                        &p.old_rank_label, &p.new_rank_label, &p.good_work_label})
            said.push_back(*line);
    }
    QStringList sentences;
    for (const std::string& sentence : said)
        sentences.append(as_spoken(qstring(sentence)));
    return sentences.join(QLatin1Char(' '));
}

bool SummaryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !promotion_panel_->isVisible())
        return GameWindow::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool space_on_button = key->key() == Qt::Key_Space && watched == play_again_;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !(enter || space_on_button))
        return GameWindow::eventFilter(watched, event);
    // The panel covers Play Again for its ten seconds, for the mouse and the keys alike;
    // the player hears why nothing happens.
    const int seconds =
        std::clamp((promotion_timer_.remainingTime() + 500) / 1000, 1, kPromotionMs / 1000);
    notice_.say(qstring(
        // TRANSLATORS: Spoken when Enter is pressed while the promotion message still covers
        // the Play Again button; {seconds} is how long it stays.
        fill(mz::trn("Play Again comes back when the promotion message goes, in {seconds} second.",
                     "Play Again comes back when the promotion message goes, in {seconds} seconds.",
                     static_cast<unsigned long>(seconds)),
             {{"seconds", seconds}})));
    return true;
}

void SummaryWindow::end_promotion() {
    promotion_panel_->hide();
}

void SummaryWindow::on_timer1() {
    ladders_.tick();
    show_rungs();
}

void SummaryWindow::show_rungs() {
    for (int rung = 0; rung < kRungCount; ++rung) {
        // Drawn or not, never shown and hidden: a screen reader would be told of each
        // blink, twice a second for as long as the window is open.
        const bool visible = ladders_.rung_visible(rung);
        set_drawn(rank_name_label_[static_cast<std::size_t>(rung)], visible);
        set_drawn(rank_name_background_[static_cast<std::size_t>(rung)], visible);
    }
}

}  // namespace mz::ui
