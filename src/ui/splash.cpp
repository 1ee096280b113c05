#include "splash.h"

#include "programtitle.h"
#include "look.h"
#include "placement.h"
#include "twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace vr {

namespace {

QLabel* TextLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, double points,
                  bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->move(Px(left), Px(top));
    label->adjustSize();
    return label;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput) {
    InitUiResources();
    setObjectName(QStringLiteral("Frm_Splash"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Px(5355), Px(2145));
    setFont(ProgramFont());

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(TwipsRect({120, 120, 1695, 1905}));
    logo->setPixmap(Picture(QStringLiteral("logo"), logo->size(), logo->devicePixelRatioF()));

    TextLabel(this, QStringLiteral("lblProductName"), QString::fromLatin1(ProgramTitle), 1800, 120, 15.75,
              true);
    TextLabel(this, QStringLiteral("lblVersion"), QCoreApplication::translate("Splash", "Version ") + VersionText(), 1800, 960,
              11.25, true);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setGeometry(TwipsRect({1800, 1440, 3405, 255}));
    m_progress->setTextVisible(false);

    m_tip = new QLabel(QCoreApplication::translate("Splash", "Working..."), this);
    m_tip->setObjectName(QStringLiteral("Lbl_Tip"));
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->move(Px(1800), Px(1770));
    m_tip->adjustSize();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1);
}

void SplashWindow::setTip(const QString& tip) {
    m_tip->setText(tip);
    m_tip->adjustSize();
    m_tip->repaint();
}

QString SplashWindow::tip() const {
    return m_tip->text();
}

void SplashWindow::showCentred() {
    MoveCentred(this);
    show();
    KeepOnScreen(this);
}

} // namespace vr
