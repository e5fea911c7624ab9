#pragma once
// Ends a baseline program right after a widget painted: the moment its start is timed to.
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdlib>

class ExitAfterPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};
