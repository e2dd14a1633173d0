// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measuredrun.h"

#include <QFile>

#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Forked and waited for here rather than through QProcess, which reaps its
// children itself: wait4() gives the child's own resource use. Between fork
// and exec the child only calls what is safe there.
MeasuredRun runMeasured(const QString &program, const QStringList &arguments, int openFiles)
{
    std::vector<QByteArray> words{ QFile::encodeName(program) };
    for (const QString &argument : arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0)
        return {};
    if (child == 0) {
        const rlimit limit{ rlim_t(openFiles), rlim_t(openFiles) };
        const int null = ::open("/dev/null", O_WRONLY);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0 || null < 0 || ::dup2(null, 1) < 0)
            ::_exit(126);
        ::close(null);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child)
        return {};
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, qint64(usage.ru_maxrss) };
}
