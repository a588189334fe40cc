// The yardstick of the start-up benchmark: a bare Qt main window, shown at
// the size the program takes on its first start (maximised).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.showMaximized();
    return application.exec();
}
