#pragma once
// The helper program that turns metafiles into SVG (quilmeta, beside the programs). The metafile
// libraries run only there, so that a fault of theirs ends the helper and never the program: the
// helper is started on the first request and kept for the next ones, under limits on its memory
// and CPU time, and a request that takes too long ends it (the next request starts it again).
#include <QByteArray>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <sys/types.h>

// The largest SVG document taken from the helper.
constexpr qsizetype MaxMetafileSvgBytes = 64 * 1024 * 1024;
// The address space the helper may use.
constexpr qint64 MetafileHelperMemory = 512LL * 1024 * 1024;

class TMetafileHelper {
public:
    // The helper's program with its arguments, and how long one request may take.
    TMetafileHelper(QStringList command, std::chrono::milliseconds limit);
    ~TMetafileHelper();
    TMetafileHelper(const TMetafileHelper&) = delete;
    TMetafileHelper& operator=(const TMetafileHelper&) = delete;

    // The SVG form of metafile bytes that MetafileCheck has passed; empty when the helper is
    // missing, gives up, fails, answers out of turn or takes too long.
    QByteArray ToSvg(bool enhanced, const QByteArray& bytes);
    // How many times the helper was started.
    int Starts() const { return m_starts; }

private:
    bool Start();
    void Stop();
    bool Send(const char* data, std::size_t size, std::chrono::steady_clock::time_point deadline);
    bool Receive(char* data, std::size_t size, std::chrono::steady_clock::time_point deadline);

    QStringList m_command;
    std::chrono::milliseconds m_limit;
    std::mutex m_mutex;
    pid_t m_pid = -1;
    int m_socket = -1;
    int m_starts = 0;
};
