// A fixture that points the XDG folders at a fresh temporary folder, so that
// tests of file types, fonts and default applications touch nothing of the
// user's own. The system's data folder stays readable for the MIME database.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

class IsolatedDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Set("XDG_DATA_HOME", Path("data"));
        Set("XDG_CONFIG_HOME", Path("config"));
        Set("XDG_CACHE_HOME", Path("cache"));
        Set("XDG_CONFIG_DIRS", Path("sysconfig"));
        Set("XDG_DATA_DIRS", "/usr/share");
    }

    void TearDown() override
    {
        for (const auto& [name, value] : saved) {
            if (value)
                qputenv(name.c_str(), *value);
            else
                qunsetenv(name.c_str());
        }
    }

    // A path inside the temporary folder.
    QString Path(const QString& relative) const { return folder.filePath(relative); }

    void WriteText(const QString& relative, const QByteArray& text) const
    {
        QDir().mkpath(QFileInfo(Path(relative)).absolutePath());
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray ReadText(const QString& relative) const
    {
        QFile file(Path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    void Set(const char* name, const QString& value)
    {
        if (!saved.count(name))
            saved[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
        qputenv(name, QFile::encodeName(value));
    }

    QTemporaryDir folder;
    std::map<std::string, std::optional<QByteArray>> saved;
};
