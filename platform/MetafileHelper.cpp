#include "MetafileHelper.h"

#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <poll.h>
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

// Milliseconds left until the deadline, at least 0.
int Remaining(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::max<qint64>(0, left.count()));
}

// Waits until the socket is ready for the events or the deadline passes.
bool Ready(int socket, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        pollfd p{socket, events, 0};
        const int n = poll(&p, 1, Remaining(deadline));
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0;
    }
}

} // namespace

TMetafileHelper::TMetafileHelper(QStringList command, std::chrono::milliseconds limit)
    : m_command(std::move(command)), m_limit(limit)
{
}

TMetafileHelper::~TMetafileHelper() { Stop(); }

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
    return true;
}

void TMetafileHelper::Stop()
{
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

bool TMetafileHelper::Send(const char* data, std::size_t size, std::chrono::steady_clock::time_point deadline)
{
    while (size > 0) {
        if (!Ready(m_socket, POLLOUT, deadline))
            return false;
        // A helper that has ended must not end the program with a broken pipe's signal.
        const ssize_t put = send(m_socket, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (put < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= std::size_t(put);
    }
    return true;
}

bool TMetafileHelper::Receive(char* data, std::size_t size, std::chrono::steady_clock::time_point deadline)
{
    while (size > 0) {
        if (!Ready(m_socket, POLLIN, deadline))
            return false;
        const ssize_t got = recv(m_socket, data, size, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= std::size_t(got);
    }
    return true;
}

QByteArray TMetafileHelper::ToSvg(bool enhanced, const QByteArray& bytes)
{
    std::lock_guard lock(m_mutex);
    if (m_pid < 0 && !Start())
        return {};
    const auto deadline = std::chrono::steady_clock::now() + m_limit;
    char header[5];
    qToLittleEndian<quint32>(quint32(bytes.size() + 1), header);
    header[4] = enhanced ? 'E' : 'W';
    char length[4];
    QByteArray svg;
    bool answered = Send(header, sizeof header, deadline) && Send(bytes.constData(), std::size_t(bytes.size()), deadline)
                    && Receive(length, sizeof length, deadline);
    if (answered) {
        const quint32 size = qFromLittleEndian<quint32>(length);
        answered = size <= quint32(MaxMetafileSvgBytes);
        if (answered) {
            svg.resize(qsizetype(size));
            answered = Receive(svg.data(), size, deadline);
        }
    }
    if (!answered) {
        // Ended, failed or out of turn: the next request starts a fresh helper.
        Stop();
        return {};
    }
    return svg;
}
