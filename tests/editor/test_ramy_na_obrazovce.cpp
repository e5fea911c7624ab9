// The real editor on an X display with a window manager (Xvfb and openbox): its main window and
// its page list open with their frames, title bars included, on the screen where the default
// layout puts them: the main window's frame at the top left corner, the page list's at the top
// right one.
#include "../player/PlayerFixtures.h"

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString kQuilora = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora");

// A window's frame as the window manager drew it; empty until it has framed the window.
QRect Ram(const fixtures::Displej& displej, const QString& okno)
{
    auto spust = [&displej](const QString& program, const QStringList& argumenty) {
        QProcess p;
        p.setProcessEnvironment(displej.Prostredi());
        p.start(program, argumenty);
        p.waitForFinished(10000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    };
    const QString info = spust(QStringLiteral("xwininfo"), {QStringLiteral("-id"), okno});
    auto hodnota = [&info](const char* co) {
        const auto m = QRegularExpression(QString::fromLatin1(co) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    const int x = hodnota("Absolute upper-left X"), y = hodnota("Absolute upper-left Y");
    const int w = hodnota("Width"), h = hodnota("Height");
    const auto okraje = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
                            .match(spust(QStringLiteral("xprop"), {QStringLiteral("-id"), okno,
                                                                   QStringLiteral("_NET_FRAME_EXTENTS")}));
    if (x == INT_MIN || w == INT_MIN || !okraje.hasMatch())
        return {};
    const int l = okraje.captured(1).toInt(), r = okraje.captured(2).toInt(), t = okraje.captured(3).toInt(),
              b = okraje.captured(4).toInt();
    return QRect(x - l, y - t, w + l + r, h + t + b);
}

// The frame once it stays put (the editor places its windows right after it first shows).
QRect KlidnyRam(const fixtures::Displej& displej, const QString& okno)
{
    QRect predtim;
    for (int i = 0; i < 50; ++i) {
        QThread::msleep(200);
        const QRect ted = Ram(displej, okno);
        if (!ted.isEmpty() && ted == predtim)
            return ted;
        predtim = ted;
    }
    return predtim;
}

} // namespace

TEST(RamyNaObrazovce, TheMainWindowAndThePageListOpenWithTheirFramesOnTheScreen)
{
    for (const char* nastroj : {"Xvfb", "xdotool", "openbox", "xwininfo", "xprop"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(nastroj)).isEmpty())
            << nastroj << " is missing (tools/setup installs it)";
    fixtures::Displej displej;
    ASSERT_FALSE(displej.Jmeno.isEmpty()) << "Xvfb did not start";
    const QString spravce = displej.SpustSpravceOken();
    ASSERT_TRUE(spravce.isEmpty()) << spravce.toStdString();

    // The editor in a folder of its own: no settings, so the default layout.
    QTemporaryDir slozka;
    const QString program = playerfix::CopyOfPlayer(kQuilora, slozka.path());
    ASSERT_FALSE(program.isEmpty()) << "the editor could not be copied from " << kQuilora.toStdString();
    QProcess editor;
    editor.setProcessEnvironment(displej.Prostredi());
    editor.setProcessChannelMode(QProcess::MergedChannels);
    editor.start(program, {});
    ASSERT_TRUE(editor.waitForStarted(10000));
    const QString hlavni = displej.Okno(QStringLiteral("^Quilora - editace"));
    const QString seznam = displej.Okno(QStringLiteral("^Seznam str"));
    ASSERT_FALSE(hlavni.isEmpty()) << editor.readAll().toStdString();
    ASSERT_FALSE(seznam.isEmpty()) << editor.readAll().toStdString();

    const QRect ramHlavni = KlidnyRam(displej, hlavni);
    const QRect ramSeznamu = KlidnyRam(displej, seznam);
    ASSERT_FALSE(ramHlavni.isEmpty());
    ASSERT_FALSE(ramSeznamu.isEmpty());
    // The positions are the frames': the title bars stand on the screen.
    EXPECT_EQ(ramHlavni.topLeft(), QPoint(0, 0));
    EXPECT_EQ(ramSeznamu.top(), 0);
    EXPECT_EQ(ramSeznamu.x() + ramSeznamu.width(), 1024);
    // The page list's default size is its frame's size.
    EXPECT_EQ(ramSeznamu.width(), 260);

    editor.kill();
    editor.waitForFinished(5000);
}
