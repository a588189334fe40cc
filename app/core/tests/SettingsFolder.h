// Points the settings folder at a fresh temporary folder for one test.
#pragma once

#include "core/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SettingsFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        old_ = qgetenv(kConfigDirVariable);
        // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
        // this flag is kept as well. TearDown needs it to choose between restoring the old value
        // and unsetting the variable.
        hadOld_ = qEnvironmentVariableIsSet(kConfigDirVariable);
        qputenv(kConfigDirVariable, dir_.path().toUtf8());
    }
    void TearDown() override
    {
        if (hadOld_)
            qputenv(kConfigDirVariable, old_);
        else
            qunsetenv(kConfigDirVariable);
    }

    QString IniPath() const { return dir_.filePath("Zodoze.ini"); }

    void WriteIni(const QByteArray& content) const
    {
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray ReadIni() const
    {
        QFile file(IniPath());
        // A file that cannot be opened yields a marker text, so it is not mistaken for an empty
        // file in a comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir_;
    QByteArray old_;
    bool hadOld_ = false;
};
