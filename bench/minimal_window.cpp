// The least a Qt Widgets program does to show a window: one empty window, maximised.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.showMaximized();
    return application.exec();
}
