/*
 * Wraps Qt event handling, POSIX process start and wait, dynamic loading and file removal behind
 * plain results. SplitCommandLine yields the kind of word list RunAndWait takes; RunAndWait spawns
 * the child, polls it through EndsWithin, then either calls DoEvents between further polls or
 * blocks in WaitUntilEnded. A successful wait reaps the child, so its pid must not be waited for
 * again.
 */
#include "Processes.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tamsil::processes {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Waits up to limit for the child to end; true when it has (or can no longer
// be waited for).
bool EndsWithin(pid_t pid, milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 while the child runs. An error other than EINTR, such as ECHILD, counts
        // as ended, since otherwise the pumping loop in RunAndWait would never finish.
        if (done == pid || (done < 0 && errno != EINTR))
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
}

void WaitUntilEnded(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

bool DoEvents()
{
    if (!QCoreApplication::instance())
        return false;
    QAbstractEventDispatcher* dispatcher = QThread::currentThread()->eventDispatcher();
    return dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
}

QStringList SplitCommandLine(const char* commandLine)
{
    return commandLine ? QProcess::splitCommand(QString::fromLocal8Bit(commandLine)) : QStringList();
}

bool RunAndWait(const QStringList& words, bool pump)
{
    if (words.isEmpty() || words.first().isEmpty())
        return false;
    std::vector<std::string> arguments;
    for (const QString& word : words)
        arguments.push_back(QFile::encodeName(word).toStdString());
    // The pointers are taken once arguments is complete, because a growing vector moves its
    // strings and could leave earlier pointers dangling.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    if (EndsWithin(pid, milliseconds(2000)))
        return true;
    if (!pump) {
        WaitUntilEnded(pid);
        return true;
    }
    // Events are held back during the first 2000 ms even with pump set; from then on they are
    // handled between waits of up to 50 ms.
    do
        DoEvents();
    while (!EndsWithin(pid, milliseconds(50)));
    return true;
}

int32_t RegisterComponentLibrary(const char* path)
{
    // dlopen of a null path would give the program itself.
    if (!path || !*path)
        return 1;
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return 1;
    void* entry = dlsym(library, "DllRegisterServer");
    if (!entry) {
        dlclose(library);
        return 2;
    }
    // Its own result is not reported.
    reinterpret_cast<int32_t (*)()>(entry)();
    dlclose(library);
    return 0;
}

bool DeleteFile(const char* path)
{
    return path && unlink(path) == 0;
}

}  // namespace tamsil::processes
