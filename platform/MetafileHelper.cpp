#include "MetafileHelper.h"

#include <QFile>
#include <QSocketNotifier>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

} // namespace

TMetafileHelper::TMetafileHelper(QStringList command, std::chrono::milliseconds limit, QObject* parent)
    : QObject(parent), m_command(std::move(command)), m_limit(limit)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &TMetafileHelper::Fail);
    // A page left is let go of soon even when no other request comes to look.
    m_watch.setInterval(std::chrono::milliseconds(200));
    connect(&m_watch, &QTimer::timeout, this, [this] {
        DropUnwanted();
        ServeNext();
    });
}

TMetafileHelper::~TMetafileHelper()
{
    // Never inside their own signal here: gone at once.
    m_readable.reset();
    m_writable.reset();
    m_dropped.clear();
    Stop();
}

bool TMetafileHelper::Start()
{
    if (m_command.isEmpty() || access(QFile::encodeName(m_command.front()).constData(), X_OK) != 0)
        return false;
    // Everything the child needs is made before the fork: after it, the child makes only calls
    // that are safe in a copy of a process with threads.
    std::vector<std::string> words;
    for (const QString& word : m_command)
        words.push_back(QFile::encodeName(word).toStdString());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    ++m_starts;
    const pid_t pid = fork();
    if (pid < 0) {
        close(ends[0]);
        close(ends[1]);
        return false;
    }
    if (pid == 0) {
        // The helper: its input and output are its end of the socket.
        if (dup2(ends[1], 0) < 0 || dup2(ends[1], 1) < 0)
            _exit(127);
        // The sanitizer reserves terabytes of address space for itself: there the memory limit
        // would stop the helper from starting at all.
        if (!AddressSanitizer) {
            const rlimit memory{rlim_t(MetafileHelperMemory), rlim_t(MetafileHelperMemory)};
            setrlimit(RLIMIT_AS, &memory);
        }
        // The helper raises the soft limit by its allowance for each request.
        const rlimit cpu{10, RLIM_INFINITY};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(ends[1]);
    m_pid = pid;
    m_socket = ends[0];
    m_readable = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    m_writable = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Write);
    m_readable->setEnabled(false);
    m_writable->setEnabled(false);
    connect(m_readable.get(), &QSocketNotifier::activated, this, &TMetafileHelper::Readable);
    connect(m_writable.get(), &QSocketNotifier::activated, this, &TMetafileHelper::Writable);
    return true;
}

void TMetafileHelper::Stop()
{
    // Stopping mostly happens in a notifier's own signal: they are let go of from the event loop.
    bool dropped = false;
    for (std::unique_ptr<QSocketNotifier>* notifier : {&m_readable, &m_writable}) {
        if (*notifier) {
            (*notifier)->setEnabled(false);
            m_dropped.push_back(std::move(*notifier));
            dropped = true;
        }
    }
    if (dropped)
        QTimer::singleShot(0, this, [this] { m_dropped.clear(); });
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    m_pid = -1;
}

void TMetafileHelper::Draw(bool enhanced, const QByteArray& bytes, QSize size, TMetafileAnswer answer)
{
    TRequest r;
    r.size = size;
    r.answer = std::move(answer);
    r.header.resize(4 + 9);
    qToLittleEndian<quint32>(quint32(bytes.size() + 9), r.header.data());
    r.header[4] = enhanced ? 'E' : 'W';
    qToLittleEndian<quint32>(quint32(std::max(0, size.width())), r.header.data() + 5);
    qToLittleEndian<quint32>(quint32(std::max(0, size.height())), r.header.data() + 9);
    r.bytes = bytes;
    m_waiting.push_back(std::move(r));
    ScheduleNext();
}

void TMetafileHelper::DropUnwanted()
{
    std::vector<TMetafileAnswer> dropped;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->answer.Wanted()) {
            ++it;
        } else {
            dropped.push_back(std::move(it->answer));
            it = m_waiting.erase(it); // and its share of the bytes
        }
    }
    if (m_current && !m_current->answer.Wanted()) {
        // The helper gives no way to stop a drawing but its end, which also frees what the
        // drawing cost it; the next request starts a fresh one.
        Stop();
        m_deadline.stop();
        m_watch.stop();
        m_image = QImage();
        dropped.push_back(std::move(m_current->answer));
        m_current.reset();
    }
    // Told once the queue is whole again: the asker may ask anew.
    for (const TMetafileAnswer& answer : dropped)
        answer.Dropped();
}

// The next request is taken up from the event loop, never inside the call that asks (which is
// mostly a paint); each request asked looks first whether those asked before are still wanted (a
// page shown mostly follows one left).
void TMetafileHelper::ScheduleNext()
{
    if (m_scheduled || m_waiting.empty())
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        DropUnwanted();
        ServeNext();
    });
}

void TMetafileHelper::ServeNext()
{
    if (m_current || m_waiting.empty())
        return;
    m_current = std::make_unique<TRequest>(std::move(m_waiting.front()));
    m_waiting.pop_front();
    m_sent = 0;
    m_lengthGot = 0;
    m_image = QImage();
    m_imageGot = 0;
    const qint64 pixels = qint64(m_current->size.width()) * m_current->size.height();
    if (m_current->size.isEmpty() || pixels > MaxMetafileImagePixels || (m_pid < 0 && !Start())) {
        Answer(QImage());
        return;
    }
    m_deadline.start(m_limit);
    m_watch.start();
    m_writable->setEnabled(true);
    m_readable->setEnabled(true);
}

void TMetafileHelper::Writable()
{
    if (!m_current)
        return;
    const TRequest& r = *m_current;
    while (m_sent < r.Length()) {
        const bool inHeader = m_sent < r.header.size();
        const QByteArray& part = inHeader ? r.header : r.bytes;
        const qsizetype at = inHeader ? m_sent : m_sent - r.header.size();
        // A helper that has ended must not end the program with a broken pipe's signal.
        const ssize_t put = send(m_socket, part.constData() + at, std::size_t(part.size() - at), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (put <= 0) {
            Fail();
            return;
        }
        m_sent += put;
    }
    m_writable->setEnabled(false);
}

void TMetafileHelper::Readable()
{
    if (!m_current)
        return;
    for (;;) {
        char* to = nullptr;
        std::size_t wanted = 0;
        if (m_lengthGot < qsizetype(sizeof m_length)) {
            to = m_length + m_lengthGot;
            wanted = sizeof m_length - std::size_t(m_lengthGot);
        } else {
            to = reinterpret_cast<char*>(m_image.bits()) + m_imageGot;
            wanted = std::size_t(m_image.sizeInBytes() - m_imageGot);
        }
        const ssize_t got = recv(m_socket, to, wanted, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got <= 0 || m_sent < m_current->Length()) {
            // Ended, failed, or answering before it was asked.
            Fail();
            return;
        }
        if (m_lengthGot < qsizetype(sizeof m_length)) {
            m_lengthGot += got;
            if (m_lengthGot < qsizetype(sizeof m_length))
                continue;
            // Nothing but a drawing of the size asked for is taken, so the answer stays within
            // the bound of the size asked.
            const quint32 length = qFromLittleEndian<quint32>(m_length);
            if (length == 0) {
                Answer(QImage());
                return;
            }
            if (qint64(length) != qint64(m_current->size.width()) * m_current->size.height() * 4) {
                Fail();
                return;
            }
            m_image = QImage(m_current->size, QImage::Format_ARGB32_Premultiplied);
            if (m_image.isNull() || m_image.sizeInBytes() != qsizetype(length)) {
                Fail();
                return;
            }
        } else {
            m_imageGot += got;
        }
        if (m_imageGot == m_image.sizeInBytes()) {
            Answer(std::exchange(m_image, QImage()));
            return;
        }
    }
}

void TMetafileHelper::Fail()
{
    // Ended, failed, out of turn or too slow: the next request starts a fresh helper.
    Stop();
    Answer(QImage());
}

void TMetafileHelper::Answer(QImage image)
{
    m_deadline.stop();
    m_watch.stop();
    if (m_writable)
        m_writable->setEnabled(false);
    if (m_readable)
        m_readable->setEnabled(false);
    const std::unique_ptr<TRequest> done = std::move(m_current);
    ScheduleNext();
    if (done && done->answer)
        done->answer(std::move(image));
}
