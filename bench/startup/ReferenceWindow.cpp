// The yardstick of the start-up benchmark: a window that opens as the
// program does on its first start (maximised) and whose first frame is of the
// same kind as the program's: a menu bar of eight menus of six items with
// shortcuts, two tool bars, a status bar with a permanent label, a group box
// of ten labelled line edits and a custom widget that paints a drawing with a
// grid and several texts. Any first frame that shows text pays Qt's font set-up,
// so a bare window would be no fair measure of what the program adds.
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr int kMenuCount = 8;
constexpr int kItemsPerMenu = 6;
constexpr int kInputRows = 10;
// Item i of menu m has the shortcut of modifiers i with letter m.
constexpr const char* kShortcutModifiers[kItemsPerMenu] = {"Ctrl+",     "Ctrl+Shift+", "Ctrl+Alt+",
                                                           "Alt+Shift+", "Ctrl+Alt+Shift+", "Meta+"};

constexpr int kGridStep = 40;

// A drawing such as the program's: a grid, an outline, a few lines, a circle,
// a caption and labelled levels.
class Sketch : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QPen(Qt::lightGray, 0));
        for (int x = kGridStep; x < width(); x += kGridStep)
            painter.drawLine(x, 0, x, height());
        for (int y = kGridStep; y < height(); y += kGridStep)
            painter.drawLine(0, y, width(), y);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(40, 40, -40, -40);
        const QPolygonF outline{box.topLeft(), box.topRight(), QPointF(box.right(), box.center().y()),
                                box.bottomRight() - QPointF(box.width() / 3, 0), box.bottomLeft()};
        painter.setPen(QPen(Qt::darkBlue, 2));
        painter.drawPolygon(outline);
        painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        for (int i = 1; i < 6; ++i) {
            const double y = box.top() + box.height() * i / 6;
            painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
            painter.drawText(QPointF(box.left() + 8, y - 4), QStringLiteral("z = %1 m").arg(i * 1.5, 0, 'f', 2));
        }
        painter.setPen(QPen(Qt::red, 1));
        painter.drawEllipse(box.center(), 12, 12);
        painter.drawText(box.topLeft() + QPointF(8, 20), QStringLiteral("Section 1"));
        painter.drawText(box.center() + QPointF(16, -16), QStringLiteral("Stock axis"));
        painter.setPen(Qt::black);
        painter.drawText(box.bottomLeft() + QPointF(8, -8), QStringLiteral("Scale 1:50"));
    }
};

void AddMenus(QMainWindow& window)
{
    for (int menu = 1; menu <= kMenuCount; ++menu) {
        QMenu* added = window.menuBar()->addMenu(QStringLiteral("Menu &%1").arg(menu));
        for (int item = 1; item <= kItemsPerMenu; ++item)
            added->addAction(QStringLiteral("Item %1.%2").arg(menu).arg(item))
                ->setShortcut(QKeySequence(QString::fromLatin1(kShortcutModifiers[item - 1]) + QChar('A' + menu - 1)));
    }
}

void AddToolBars(QMainWindow& window)
{
    QToolBar* commands = window.addToolBar(QStringLiteral("Commands"));
    for (const char* text : {"New", "Open", "Save", "Print", "Compute"})
        commands->addAction(QString::fromLatin1(text));
    auto* objects = new QToolBar(QStringLiteral("Objects"), &window);
    objects->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int object = 1; object <= 9; ++object)
        objects->addAction(QStringLiteral("Object %1").arg(object))->setCheckable(true);
    window.addToolBar(Qt::LeftToolBarArea, objects);
}

QWidget* NewInputGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("Main data"), parent);
    auto* rows = new QFormLayout(group);
    for (int row = 1; row <= kInputRows; ++row) {
        auto* input = new QLineEdit(QString::number(row * 1.25, 'f', 3), group);
        rows->addRow(QStringLiteral("Value %1 (m)").arg(row), input);
    }
    return group;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference window"));
    AddMenus(window);
    AddToolBars(window);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Units: m, kN"), &window));

    auto* client = new QWidget(&window);
    auto* layout = new QHBoxLayout(client);
    layout->addWidget(new Sketch, 1);
    layout->addWidget(NewInputGroup(client));
    window.setCentralWidget(client);

    // Sized to the screen before it is maximised, as the program opens on its
    // first start, so that a session without a window manager (Xvfb) shows it
    // as large as the program too.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return application.exec();
}
