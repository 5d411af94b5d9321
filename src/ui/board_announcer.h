#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace mz {
class BoardModel;
}

namespace mz::ui {

// Tells a screen reader what a seeing pupil notices on the board: the columns
// revealed, a right or wrong answer, the new score, the hint, the time left in a
// Time Trial, the end of the game, and in Combat who buzzed in and who won. It is
// one status object on the board whose accessible text changes with each event;
// the matching accessibility event lets the screen reader speak it.
class BoardAnnouncer {
  public:
    // The status object is created as a child of `parent` (the board's client area).
    explicit BoardAnnouncer(QWidget* parent);
    BoardAnnouncer(const BoardAnnouncer&) = delete;
    BoardAnnouncer& operator=(const BoardAnnouncer&) = delete;
    ~BoardAnnouncer();

    // Call after every change the board window has copied onto the screen: compares
    // the board with what was last told and announces what changed.
    void observe(const BoardModel& model);

    // The status object and the last text it announced (empty before the first).
    QWidget* status() const;
    QString last_announcement() const;

  private:
    QLabel* status_ = nullptr;
    QString last_;
};

}  // namespace mz::ui
