/*
 * Runs an external program with a given environment and timeout, and keeps its exit status and
 * both output streams as UTF-8 text. A test can check these values and print them when a check
 * fails.
 */
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

// One finished run of an external program.
struct ProcessRun {
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

inline ProcessRun
runProcess(const QString& program, const QStringList& args,
           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
           int timeoutMs = 60000) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    ProcessRun run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    // A crash, or the kill after a timeout, gives -1 here instead of an exit code.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// For a failure message: what the program said.
inline QByteArray describe(const ProcessRun& run) {
    return QStringLiteral("status %1\nstdout: %2\nstderr: %3")
        .arg(run.status)
        .arg(run.out, run.err)
        .toUtf8();
}
