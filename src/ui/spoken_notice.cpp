// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace mz::ui {

namespace {

// A notice: shown only while it holds a text, painting nothing, taking no click or
// focus, so only the accessibility tree knows it is there.
class Notice final : public QWidget {
  public:
    explicit Notice(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("spoken_notice"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
    }
    QString text() const { return text_; }
    void set_text(const QString& text) { text_ = text; }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {}

  private:
    QString text_;
};

// The notice as a screen reader sees it: a notification named with its text.
class NoticeAccessible final : public QAccessibleWidget {
  public:
    explicit NoticeAccessible(Notice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<const Notice*>(object())->text() : QString();
    }
};

QAccessibleInterface* notice_accessible(const QString& /*class_name*/, QObject* object) {
    auto* notice = dynamic_cast<Notice*>(object);
    return notice != nullptr ? new NoticeAccessible(notice) : nullptr;
}

}  // namespace

SpokenNotice::SpokenNotice(QWidget* parent) {
    static const bool factory_installed = [] {
        QAccessible::installFactory(notice_accessible);
        return true;
    }();
    (void)factory_installed;
    for (QWidget*& notice : notices_) {
        notice = new Notice(parent);
    }
}

SpokenNotice::~SpokenNotice() = default;  // the parent owns the notices

void SpokenNotice::say(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    auto* notice = static_cast<Notice*>(notices_[static_cast<std::size_t>(next_)]);
    next_ = (next_ + 1) % kTakingTurns;
    // Coming into view is what a screen reader speaks: out of view first, and the
    // new name is in place before it is shown again.
    notice->hide();
    notice->set_text(text);
    notice->show();
    last_ = text;
}

QWidget* SpokenNotice::current() const {
    return notices_[static_cast<std::size_t>((next_ + kTakingTurns - 1) % kTakingTurns)];
}

}  // namespace mz::ui
