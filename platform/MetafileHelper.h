#pragma once
// The helper program that draws metafiles (quilmeta, beside the programs). The metafile libraries,
// and the parsing and drawing of what they make, run only there, so that neither a fault of theirs
// nor the cost of a hostile picture reaches the program: the helper is started on the first request
// and kept for the next ones, under limits on its memory and CPU time, and a request that takes too
// long ends it (the next request starts it again).
//
// The exchange never waits: a request is written and its answer read as the socket is ready,
// through the event loop of the thread that made the helper, and the answer is handed to the
// asker from the event loop as well. Requests are served one after another.
//
// A request whose asker no longer wants it (the page that showed the picture is gone or hidden)
// is dropped: one waiting is never sent and lets go of its bytes at once, one being drawn is
// abandoned by ending the helper, which holds the whole cost of a costly picture (the next request
// starts a fresh one). So what requests hold stays within the pictures shown however fast pages
// are left, and the picture shown next is not kept waiting behind the ones left.
#include "Metafile.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>
#include <sys/types.h>

class QSocketNotifier;

// The address space the helper may use.
constexpr qint64 MetafileHelperMemory = 512LL * 1024 * 1024;

class TMetafileHelper : public QObject {
public:
    // The helper's program with its arguments, and how long one request may take.
    TMetafileHelper(QStringList command, std::chrono::milliseconds limit, QObject* parent = nullptr);
    ~TMetafileHelper() override;

    // Asks for the drawing of metafile bytes that MetafileCheck has passed, at a size of at most
    // MaxMetafileImagePixels. The answer comes later, from the event loop: a null image when the
    // helper is missing, gives up, fails, answers out of turn or takes too long, and none when the
    // asker stopped wanting it first (the answer's Dropped() tells so). Requests still waiting when
    // the helper object goes are never answered.
    void Draw(bool enhanced, const QByteArray& bytes, QSize size, TMetafileAnswer answer);
    // How many times the helper was started.
    int Starts() const { return m_starts; }

private:
    struct TRequest {
        // Length, kind and size, then the bytes, as the helper reads them. The bytes are the
        // picture's own (shared, not copied): a request waiting costs no second copy of them.
        QByteArray header;
        QByteArray bytes;
        qsizetype Length() const { return header.size() + bytes.size(); }
        QSize size;
        TMetafileAnswer answer;
    };

    bool Start();
    void Stop();
    void ServeNext();
    void ScheduleNext();
    void DropUnwanted();
    void Writable();
    void Readable();
    void Answer(QImage image);
    void Fail();

    QStringList m_command;
    std::chrono::milliseconds m_limit;
    pid_t m_pid = -1;
    int m_socket = -1;
    int m_starts = 0;
    std::unique_ptr<QSocketNotifier> m_readable;
    std::unique_ptr<QSocketNotifier> m_writable;
    std::vector<std::unique_ptr<QSocketNotifier>> m_dropped; // of a stopped helper, deleted soon
    QTimer m_deadline;
    // While a request is drawn: looks whether it and those waiting are still wanted.
    QTimer m_watch;
    std::deque<TRequest> m_waiting;
    bool m_scheduled = false;
    // The request in flight: what is sent of it and what has come back.
    std::unique_ptr<TRequest> m_current;
    qsizetype m_sent = 0;
    char m_length[4] = {};
    qsizetype m_lengthGot = 0;
    QImage m_image;
    qsizetype m_imageGot = 0;
};
