// A one-window Qt program built as the desktop program is: what start-up under Wine is measured against.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Minimal window"));
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(320, 120);
    window.show();
    return QApplication::exec();
}
