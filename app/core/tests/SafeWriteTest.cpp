#include "FileBytes.h"
#include "FileSizeLimit.h"

#include "core/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SafeWriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        target_ = folder_.filePath("ship.rud");
        QFile file(target_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old content\n");
    }

    QStringList FolderFiles() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder_;
    QString target_;
};

TEST_F(SafeWriteTest, ReplacesTheTargetWhole)
{
    const QByteArray content(70000, 'n');
    QString error;
    ASSERT_TRUE(WriteWholeFile(target_, content, error)) << error.toStdString();
    EXPECT_EQ(ReadAll(target_), content);
    EXPECT_EQ(FolderFiles(), QStringList{"ship.rud"});

    const QString copy = folder_.filePath("copy.rud");
    ASSERT_TRUE(CopyWholeFile(target_, copy, error));
    EXPECT_EQ(ReadAll(copy), content);
}

// A disk that fills up part way: the content in Qt's buffer alone (100
// bytes), more than the buffer, and more than one write takes; the disk full
// at once or after one page. Every time the old file stays and the reason
// is the system's.
TEST_F(SafeWriteTest, AFullDiskLeavesTheOldFile)
{
    for (const qsizetype size : {100, 10000, 70000}) {
        for (const rlim_t room : {rlim_t(0), rlim_t(4096)}) {
            if (qsizetype(room) >= size)
                continue;
            SCOPED_TRACE(testing::Message() << size << " bytes onto a disk with room for " << room);
            QString error;
            bool written = true;
            {
                const FileSizeLimit full(room);
                written = WriteWholeFile(target_, QByteArray(size, 'n'), error);
            }
            EXPECT_FALSE(written);
            EXPECT_EQ(error, "File too large");
            EXPECT_EQ(ReadAll(target_), "old content\n");
            EXPECT_EQ(FolderFiles(), QStringList{"ship.rud"});  // no temporary file left
        }
    }
}

TEST_F(SafeWriteTest, FailuresGiveTheSystemsReason)
{
    QString error;
    EXPECT_FALSE(WriteWholeFile(folder_.filePath("missing/ship.rud"), "x", error));
    EXPECT_FALSE(error.isEmpty());

    error.clear();
    EXPECT_FALSE(CopyWholeFile(folder_.filePath("none.rud"), folder_.filePath("copy.rud"), error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(folder_.filePath("copy.rud")));

    // A folder in the target's place is not replaced.
    ASSERT_TRUE(QDir(folder_.path()).mkpath("taken/inside"));
    error.clear();
    EXPECT_FALSE(WriteWholeFile(folder_.filePath("taken"), "x", error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(folder_.filePath("taken")).isDir());
}

}  // namespace
