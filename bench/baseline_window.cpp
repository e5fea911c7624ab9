// The floor of the player's start: a program linked with Qt Widgets alone that shows one window
// with a label and a button (so its fonts are set up, as any page's are) and ends right after
// the window painted.
#include "ExitAfterPaint.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ExitAfterPaint filter;
    app.installEventFilter(&filter);
    QWidget w;
    w.resize(278, 219);
    auto* label = new QLabel(QStringLiteral("Vyberte test, který chcete spustit:"), &w);
    label->setGeometry(8, 6, 242, 16);
    auto* button = new QPushButton(QStringLiteral("Zavřít"), &w);
    button->setGeometry(101, 186, 75, 25);
    w.show();
    return app.exec();
}
