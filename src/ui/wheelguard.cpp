#include "wheelguard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace vr {

namespace {

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return QObject::eventFilter(watched, event);
        // Left to the parents, where nothing takes it.
        event->ignore();
        return true;
    }
};

} // namespace

void IgnoreWheelUnlessFocused(QWidget* control) {
    // One filter for every control, as the slots are many.
    static QPointer<WheelGuard> guard;
    if (!guard) guard = new WheelGuard(QCoreApplication::instance());
    if (control->focusPolicy() == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(guard);
}

} // namespace vr
