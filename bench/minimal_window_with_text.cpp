// The least a Qt Widgets program does to show a window with a line of text: one maximised
// window with one label. Beside the empty window it shows what loading fonts costs by itself.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Draw it"));
    window.showMaximized();
    return application.exec();
}
