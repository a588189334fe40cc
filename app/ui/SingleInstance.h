// One running program per user and settings folder: the first start holds a
// lock on a file and reads a named pipe beside it; a later start finds the
// lock held, asks the running program through the pipe to come to the front
// and ends. Plain POSIX and a Qt Core notifier only, so that the check brings
// no network library into the program's start. The system drops the lock
// when its holder ends, however abruptly.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

class SingleInstance {
public:
    // The key names the lock file and the pipe in the temporary folder; by
    // default it is made from the settings folder, so that two programs
    // sharing one settings file never run side by side.
    explicit SingleInstance(QString key = DefaultKey());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when no other instance runs: this one then answers later starts
    // by calling activate. False after asking the running instance to come
    // to the front.
    bool Claim(std::function<void()> activate);

    static QString DefaultKey();

private:
    void Listen(std::function<void()> activate);
    void ReadCalls();

    QString lockPath_;
    QString pipePath_;
    int lock_ = -1;
    int pipe_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> activate_;
};
