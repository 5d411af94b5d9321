// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>

class QWidget;

namespace mz::ui {

// What a screen reader speaks by itself, wherever the keyboard focus is: the news a
// seeing pupil notices without looking for it (a column revealed, right or wrong,
// the score of the game just played). A screen reader speaks an object of the
// notification role as it comes into view; it does not speak a changed name or
// text of an object that lacks the focus (Orca 43 drops both). So each text is
// told by a notice that is hidden, renamed and shown again.
//
// The notices take turns: a screen reader reads a notice's name a moment after it
// was shown, and by then a quick next text must not have renamed it. Each notice
// is one pixel in the corner of `parent` that paints nothing and takes no click or
// focus; the window looks as designed.
class SpokenNotice {
  public:
    explicit SpokenNotice(QWidget* parent);
    SpokenNotice(const SpokenNotice&) = delete;
    SpokenNotice& operator=(const SpokenNotice&) = delete;
    ~SpokenNotice();

    // Tells `text` (nothing for an empty one).
    void say(const QString& text);
    // The text told last, "" before the first.
    QString last() const { return last_; }
    // The notice that told the last text (the first one before any).
    QWidget* current() const;

    static constexpr int kTakingTurns = 8;

  private:
    std::array<QWidget*, kTakingTurns> notices_{};
    int next_ = 0;
    QString last_;
};

}  // namespace mz::ui
