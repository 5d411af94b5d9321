// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's accessibility tree as a screen reader walks it: from the window down,
// each object's children by their count and index, as the AT-SPI bridge asks for them.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/widget_kit.h"

namespace mz::test {

struct ReadObject {
    QObject* object = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    int children = 0;
};

struct ReadTree {
    std::vector<ReadObject> objects;
    // Where a child does not name its parent as its parent, or sits at another index.
    std::vector<std::string> broken;

    bool holds(const QObject* object) const {
        for (const ReadObject& read : objects)
            if (read.object == object)
                return true;
        return false;
    }
    // The objects that hide nothing a screen reader could say: a plain unnamed area
    // without children, or one marked as decoration.
    std::vector<std::string> decoration() const {
        std::vector<std::string> found;
        for (const ReadObject& read : objects) {
            const auto* widget = qobject_cast<const QWidget*>(read.object);
            const bool marked = widget != nullptr && ui::hidden_from_screen_reader(widget);
            const bool filler =
                read.role == QAccessible::Client && read.name.isEmpty() && read.children == 0;
            if (marked || filler)
                found.push_back(read.object->objectName().toStdString() + " (" +
                                read.object->metaObject()->className() + ")");
        }
        return found;
    }
};

inline void walk(QAccessibleInterface* face, ReadTree& tree) {
    const int count = face->childCount();
    tree.objects.push_back({face->object(), face->role(), face->text(QAccessible::Name), count});
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = face->child(i);
        if (child == nullptr) {
            tree.broken.push_back("no child " + std::to_string(i));
            continue;
        }
        const QString name = child->object() != nullptr ? child->object()->objectName() : "";
        if (child->parent() != face || face->indexOfChild(child) != i)
            tree.broken.push_back(name.toStdString());
        walk(child, tree);
    }
}

inline ReadTree read_tree(QWidget* window) {
    ReadTree tree;
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window))
        walk(face, tree);
    return tree;
}

// The labels of `window` that show a caption to the eye, shadows left out.
inline std::vector<QLabel*> captions(const QWidget* window) {
    std::vector<QLabel*> found;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty() && !ui::hidden_from_screen_reader(label))
            found.push_back(label);
    return found;
}

}  // namespace mz::test
