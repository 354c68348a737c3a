#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Dorvelle's Multiplying Rods"));
    window.showMaximized();
    return app.exec();
}
