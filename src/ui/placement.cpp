#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vr {

QRect KeptInside(QRect frame, const QRect& available) {
    if (available.isEmpty()) return frame;
    frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
    frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    return frame;
}

Beside PlaceBeside(const QRect& owner, QSize size, const QRect& available, int gap) {
    if (available.isEmpty()) return {owner, QRect(owner.topRight() + QPoint(1 + gap, 0), size)};
    size.setHeight(std::min(size.height(), available.height()));
    const auto at = [&](int left, const QRect& beside) {
        return KeptInside(QRect(QPoint(left, beside.top()), size), available);
    };
    const int roomRight = available.right() - owner.right() - gap;
    const int roomLeft = owner.left() - gap - available.left();
    if (size.width() <= roomRight) return {owner, at(owner.right() + 1 + gap, owner)};
    if (size.width() <= roomLeft) return {owner, at(owner.left() - gap - size.width(), owner)};
    if (owner.width() + gap + size.width() <= available.width()) {
        // The owner moves over just as far as it must, the window going to the side with more room.
        QRect moved = owner;
        if (roomLeft > roomRight) {
            moved.moveLeft(available.left() + size.width() + gap);
            return {moved, at(available.left(), moved)};
        }
        moved.moveRight(available.right() - gap - size.width());
        return {moved, at(moved.right() + 1 + gap, moved)};
    }
    size.setWidth(std::min(size.width(), available.width()));
    return {owner, at(available.right() + 1 - size.width(), owner)};
}

QSize FrameSize(const QWidget* window, const QWidget* like) {
    QSize frame = window->frameGeometry().size();
    if (frame == window->size() && like && like->isVisible())
        frame += like->frameGeometry().size() - like->size();
    return frame;
}

QRect AvailableArea(const QWidget* window) {
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void MoveCentred(QWidget* window) {
    const QRect available = AvailableArea(window);
    if (available.isEmpty()) return;
    const QSize frame = FrameSize(window);
    window->move(KeptInside(QRect(QPoint(), frame).translated(available.center() - QRect(QPoint(), frame).center()),
                            available)
                     .topLeft());
}

void KeepOnScreen(QWidget* window) {
    const QRect available = AvailableArea(window);
    const QRect frame = window->frameGeometry();
    const QRect inside = KeptInside(frame, available);
    if (inside != frame) window->move(inside.topLeft());
}

} // namespace vr
