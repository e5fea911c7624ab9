// The floor of the editor's start: a program linked with Qt Widgets alone that shows a plain
// QMainWindow with the editor's menus (the same actions under the same menus, with their
// shortcuts) and ends right after the window painted.
#include "ExitAfterPaint.h"
#include "frmMainAkce.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <map>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    std::map<QString, QMenu*> menus;
    for (const TPopisAkceEditoru& p : PopisyAkciEditoru()) {
        const QString category = QString::fromUtf8(p.Kategorie);
        QMenu*& menu = menus[category];
        if (!menu)
            menu = w.menuBar()->addMenu(category);
        QAction* a = menu->addAction(QString::fromUtf8(p.Popis));
        if (*p.Zkratka)
            a->setShortcut(QKeySequence(QString::fromLatin1(p.Zkratka)));
        a->setCheckable(p.Zaskrtavaci);
    }
    ExitAfterPaint filter;
    w.installEventFilter(&filter);
    w.resize(800, 600);
    w.show();
    return app.exec();
}
