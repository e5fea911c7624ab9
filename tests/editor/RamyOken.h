#pragma once
// Windows of the real editor on a display with a window manager, read as the window manager
// shows them: a window's client area and its frame, title bar included.
#include "Displej.h"

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QThread>

#include <climits>

namespace ramy {

inline QString Vystup(const fixtures::Displej& displej, const QString& program, const QStringList& argumenty)
{
    return displej.Vystup(program, argumenty);
}

// A window's client area on the screen; empty when the window is not there.
inline QRect Klient(const fixtures::Displej& displej, const QString& okno)
{
    const QString info = Vystup(displej, QStringLiteral("xwininfo"), {QStringLiteral("-id"), okno});
    auto hodnota = [&info](const char* co) {
        const auto m = QRegularExpression(QString::fromLatin1(co) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    const int x = hodnota("Absolute upper-left X"), y = hodnota("Absolute upper-left Y");
    const int w = hodnota("Width"), h = hodnota("Height");
    return x == INT_MIN || w == INT_MIN ? QRect() : QRect(x, y, w, h);
}

// The window the window manager framed the window in (the window's top ancestor below the root),
// with its border: empty while the window stands unframed.
inline QRect RamZeStromu(const fixtures::Displej& displej, const QString& okno)
{
    QString vrchni;
    QString ted = okno;
    for (int i = 0; i < 16; ++i) {
        const QString strom = Vystup(displej, QStringLiteral("xwininfo"), {QStringLiteral("-id"), ted, QStringLiteral("-tree")});
        const auto rodic = QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)( \\(the root window\\))?")).match(strom);
        if (!rodic.hasMatch() || !rodic.captured(2).isEmpty())
            break;
        vrchni = ted = rodic.captured(1);
    }
    if (vrchni.isEmpty())
        return {};
    const QString info = Vystup(displej, QStringLiteral("xwininfo"), {QStringLiteral("-id"), vrchni});
    auto hodnota = [&info](const char* co) {
        const auto m = QRegularExpression(QString::fromLatin1(co) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    const int x = hodnota("Absolute upper-left X"), y = hodnota("Absolute upper-left Y");
    const int w = hodnota("Width"), h = hodnota("Height"), b = hodnota("Border width");
    if (x == INT_MIN || w == INT_MIN || b == INT_MIN)
        return {};
    // xwininfo gives the outer corner of the border already.
    return QRect(x, y, w + 2 * b, h + 2 * b);
}

// A window's frame as the window manager drew it; empty until it has framed the window. A manager
// that tells no frame's widths (without the extended hints) is read from the window tree.
inline QRect Ram(const fixtures::Displej& displej, const QString& okno)
{
    const QRect klient = Klient(displej, okno);
    const auto okraje = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
                            .match(Vystup(displej, QStringLiteral("xprop"),
                                          {QStringLiteral("-id"), okno, QStringLiteral("_NET_FRAME_EXTENTS")}));
    if (!klient.isEmpty() && !okraje.hasMatch() && displej.BezRozsireni())
        return RamZeStromu(displej, okno);
    if (klient.isEmpty() || !okraje.hasMatch())
        return {};
    const int l = okraje.captured(1).toInt(), r = okraje.captured(2).toInt(), t = okraje.captured(3).toInt(),
              b = okraje.captured(4).toInt();
    return klient.adjusted(-l, -t, r, b);
}

// The frame once it stands where the test expects it, read again a moment later so that a window
// only passing through that place is not taken for one placed there; the last frame seen when it
// never gets there. The editor moves its windows right after they first show, and a loaded machine
// may frame or move them seconds late, so a frame that has merely stopped moving proves nothing.
// The window is looked up by its title at every look: the program may make a shown window's
// native window anew (a page that takes its flags late), and the first one found is then gone.
template <class Podminka>
QRect RamNaMiste(const fixtures::Displej& displej, const QString& titulek, Podminka naMiste)
{
    QRect ted;
    for (int i = 0; i < 150; ++i) {
        const QString okno = displej.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--name"), titulek})
                                 .section(u'\n', 0, 0);
        ted = okno.isEmpty() ? QRect() : Ram(displej, okno);
        if (!ted.isEmpty() && naMiste(ted)) {
            QThread::msleep(600);
            return Ram(displej, okno);
        }
        QThread::msleep(200);
    }
    return ted;
}

} // namespace ramy
