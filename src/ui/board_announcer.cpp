#include "ui/board_announcer.h"

#include <QLabel>

#include "play/board_model.h"

namespace mz::ui {

BoardAnnouncer::BoardAnnouncer(QWidget* parent) : status_(new QLabel(parent)) {
    status_->setObjectName(QStringLiteral("board_status"));
    status_->hide();
}

BoardAnnouncer::~BoardAnnouncer() = default;

void BoardAnnouncer::observe(const BoardModel& /*model*/) {}

QWidget* BoardAnnouncer::status() const {
    return status_;
}

QString BoardAnnouncer::last_announcement() const {
    return last_;
}

}  // namespace mz::ui
