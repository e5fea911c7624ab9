#pragma once
// Starts a program as a whole process for each iteration and waits for it to end by itself
// (the programs measured end right after the moment timed), so that a start is measured with
// everything a user waits for: loading, Qt's start-up, the first window.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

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
