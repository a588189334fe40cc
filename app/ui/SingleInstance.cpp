#include "SingleInstance.h"

#include "core/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>

namespace {

constexpr char kActivateCall = '\n';

// Asks the program that holds the lock to come to the front. A program that
// is still starting may not read its pipe yet; it comes to the front anyway.
void CallRunningInstance(const QString& pipePath)
{
    const int pipe = ::open(QFile::encodeName(pipePath).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(pipe, &kActivateCall, 1);
    ::close(pipe);
}

// True when the path still names the open file.
bool IsStillNamed(int file, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(file, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

}  // namespace

SingleInstance::SingleInstance(QString key)
    : lockPath_(QDir::temp().filePath(key + QStringLiteral(".lock"))),
      pipePath_(QDir::temp().filePath(key + QStringLiteral(".pipe")))
{
}

SingleInstance::~SingleInstance()
{
    if (pipe_ >= 0) {
        notifier_.reset();
        ::close(pipe_);
        ::unlink(QFile::encodeName(pipePath_).constData());
    }
    // The file goes before the lock: a start that opened it meanwhile sees
    // that it no longer has the name and opens the file afresh.
    if (lock_ >= 0) {
        ::unlink(QFile::encodeName(lockPath_).constData());
        ::close(lock_);
    }
}

QString SingleInstance::DefaultKey()
{
    const QByteArray hash = QCryptographicHash::hash(SettingsFolder().toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("zodoze-") + QString::fromLatin1(hash.toHex().left(16));
}

bool SingleInstance::Claim(std::function<void()> activate)
{
    const QByteArray path = QFile::encodeName(lockPath_);
    for (;;) {
        lock_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // A temporary folder that takes no lock file must not keep the
        // program from starting: it then runs without the check.
        if (lock_ < 0)
            return true;
        if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(lock_);
            lock_ = -1;
            if (!held)
                return true;
            CallRunningInstance(pipePath_);
            return false;
        }
        if (IsStillNamed(lock_, path))
            break;
        // The holder that ended removed the file between the opening and
        // the lock: the lock is on a file nobody else will open again.
        ::close(lock_);
    }
    Listen(std::move(activate));
    return true;
}

void SingleInstance::Listen(std::function<void()> activate)
{
    // A pipe left behind by a program that ended abruptly is made afresh.
    const QByteArray path = QFile::encodeName(pipePath_);
    ::unlink(path.constData());
    if (::mkfifo(path.constData(), S_IRUSR | S_IWUSR) != 0)
        return;
    // Opened for writing too, so that the pipe never reads as closed between
    // two callers.
    pipe_ = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (pipe_ < 0)
        return;
    activate_ = std::move(activate);
    notifier_ = std::make_unique<QSocketNotifier>(pipe_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { ReadCalls(); });
}

void SingleInstance::ReadCalls()
{
    std::array<char, 64> calls{};
    ssize_t count = 0;
    while ((count = ::read(pipe_, calls.data(), calls.size())) > 0) {
        const auto end = calls.begin() + count;
        for (auto n = std::count(calls.begin(), end, kActivateCall); n > 0; --n)
            activate_();
    }
}
