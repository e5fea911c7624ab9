#pragma once
// Starts a program as a whole process for each iteration and waits for it to end by itself
// (the programs measured end right after the moment timed), so that a start is measured with
// everything a user waits for: loading, Qt's start-up, the first window.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdio>

inline void RunProcessToItsEnd(benchmark::State& state, const QString& program, const QStringList& args,
                               const QProcessEnvironment& env)
{
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            p.kill();
            p.waitForFinished();
            state.SkipWithError(("the program did not end by itself: " + program.toStdString()).c_str());
            return;
        }
    }
}

// Copies a program of the build (bin/ beside the benches' folder) into a folder of its own, where
// it finds no settings of an earlier run; the copy's full name, or empty when it is not built.
inline QString CopyProgram(const QString& benchDir, const QString& name, const QString& folder)
{
    const QString program = QDir(benchDir).absoluteFilePath(QStringLiteral("../bin/") + name);
    if (!QFileInfo::exists(program)) {
        std::fprintf(stderr, "%s is not built\n", qPrintable(program));
        return {};
    }
    const QString copy = QDir(folder).filePath(name);
    if (!QFile::copy(program, copy) || !QFile(copy).setPermissions(QFile::permissions(program)))
        return {};
    return copy;
}
