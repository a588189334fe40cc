// Points the home folder, and so the desktop where a failed save leaves its
// recovery copy, into a test's folder for the lifetime of the object.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

class PrivateDesktop {
public:
    explicit PrivateDesktop(const QString& folder)
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(folder));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/config")));
        QDir(folder).mkdir(QStringLiteral("Desktop"));
    }
    ~PrivateDesktop()
    {
        qputenv("HOME", home_);
        if (config_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", config_);
    }
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

private:
    QByteArray home_;
    QByteArray config_;
};
