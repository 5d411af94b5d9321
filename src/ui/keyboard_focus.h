// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace mz::ui {

// Keyboard use outside the board (the board has its own focus frame and keys): a
// pupil who moves with Tab sees where the focus is on every button, list and box,
// and Enter presses the focused button as Space does.

// From now on, for the whole program: the application's style draws a clear ring
// (black and white, so it shows on any colour, growing with the button) on the
// focused button and round a focused list item or check box; and Enter (or the
// keypad's Enter) on a focused push button that is shown, enabled and not covered
// clicks it. A button whose window shows its focus and presses it on keys of its own
// (the board's Skip Problem: the board's focus frame, and a keypad Enter that belongs
// to the screen reader) says so with leave_keys_to_window. Installing twice does
// nothing more.
void show_keyboard_focus_and_press_on_enter();

// `button`'s window shows its focus and handles its Enter itself.
void leave_keys_to_window(QWidget* button);

// The width of the focus ring drawn on a control `height` pixels high: two pixels on
// the designed buttons, more as the window grows.
int focus_ring_width(int height);

}  // namespace mz::ui
