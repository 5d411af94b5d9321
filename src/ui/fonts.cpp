// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fonts.h"

#include <QFontDatabase>
#include <cmath>

namespace mz::ui {
namespace {

// Maps each face to the family its font is built from. Arial, MS Sans Serif and any value the
// switch does not name fall through to Liberation Sans.
const char* family_of(Face face) {
    switch (face) {
        case Face::times_new_roman:
            return "Liberation Serif";
        case Face::comic_sans_ms:
            return "Comic Neue";
        case Face::arial:
        case Face::ms_sans_serif:
            break;
    }
    return "Liberation Sans";
}

}  // namespace

// These substitutions apply to fonts asked for by their designed names; game_font names the twin
// family directly.
void install_font_substitutions() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

QFont game_font(Face face, double points, bool bold, bool italic) {
    QFont font(QString::fromLatin1(family_of(face)));
    // lround rounds to the nearest pixel, so 10 points gives 13.33, which becomes 13 pixels.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace mz::ui
