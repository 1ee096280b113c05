#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

namespace vr {

// Frm_Splash: logo, title, version, progress and a tip while the program starts.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Sets Lbl_Tip and paints it at once: the work that follows gives no chance to repaint.
    void setTip(const QString& tip);
    QString tip() const;

    QProgressBar* progressBar() const { return m_progress; }
    QTimer* timer() const { return m_timer; }

    void showCentred();

private:
    QLabel* m_tip = nullptr;
    QProgressBar* m_progress = nullptr;
    QTimer* m_timer = nullptr;
};

} // namespace vr
