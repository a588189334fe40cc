// A save asks before it writes plates without the data the file holds for
// them, comparing with the plates the file stores. Those are kept from the
// opening that read the file and from each save that wrote it, so that no
// save reads and parses the whole file again: what is kept must be what a
// reading of the file gives, and it must be the file's own.
#include "FixtureProjects.h"

#include "core/KeptFilePlates.h"
#include "core/RudderFile.h"
#include "core/RudderFileFormat.h"
#include "kernel/ProjectOpening.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const rudfile::FileStamp& Stamp()
{
    static const rudfile::FileStamp stamp{QStringLiteral("Tester"), QStringLiteral("Test yard"), QString(),
                                          QDateTime(QDate(2024, 3, 1), QTime(12, 30))};
    return stamp;
}

// The plates a reading of the file gives, whatever is kept.
ZArray<TY_Plate> ReadPlates(const QString& path)
{
    KeepFilePlates(QString(), {});
    ZArray<TY_Plate> plates;
    EXPECT_TRUE(ReadStoredPlates(path, plates)) << qPrintable(path);
    return plates;
}

// The fixture's plates as a file stores them too: centroids and data, no
// outlines (a blade whose contour could not be cut into zones yet).
TY_Rudder WithoutOutlines(TY_Rudder project)
{
    for (TY_Plate& plate : project.RudderData.Blade.Plates)
        plate.Polygon.Erase();
    return project;
}

TEST(KeptFilePlates, ASaveKeepsWhatAReadingOfTheFileGives)
{
    const QTemporaryDir folder;
    for (const FixtureProject& fixture : AllFixtureProjects())
        for (const TY_Rudder& project : {fixture.project, WithoutOutlines(fixture.project)}) {
            SCOPED_TRACE(fixture.fileName.toStdString());
            QString path = folder.filePath(fixture.fileName);
            ASSERT_TRUE(SaveRudderFileAs(path, QString(), project, kFalse, Stamp()));
            ZArray<TY_Plate> kept;
            ASSERT_TRUE(KeptFilePlates(path, kept));
            EXPECT_TRUE(kept == ReadPlates(path));
        }
}

QByteArray Content(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

// Writes the content over the file as another program would.
void Overwrite(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    ASSERT_EQ(file.write(content), content.size());
}

TEST(KeptFilePlates, TheOpeningsPlatesStandForTheFileUntilAnotherIsReadOrWritten)
{
    const QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("opened.rud"));
    QString other = folder.filePath(QStringLiteral("other.rud"));
    const TY_Rudder fixture = AllFixtureProjects().front().project;
    ASSERT_TRUE(SaveRudderFileAs(path, QString(), fixture, kFalse, Stamp()));
    const ZArray<TY_Plate> inFile = ReadPlates(path);
    ASSERT_GT(inFile.UBound(), 0);

    TY_Rudder project;
    ASSERT_GT(OpenRudderFile(path, project), 0);
    // The file is not read again: made unreadable with its size and time
    // kept, it still gives what the opening read, under any name of it.
    QFile file(path);
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    Overwrite(path, QByteArray(Content(path).size(), 'x'));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    ZArray<TY_Plate> plates;
    ASSERT_TRUE(ReadStoredPlates(folder.path() + QStringLiteral("/./opened.rud"), plates));
    EXPECT_TRUE(plates == inFile);

    // Writing another file keeps that one's plates instead.
    ASSERT_TRUE(SaveRudderFileAs(other, QString(), fixture, kFalse, Stamp()));
    EXPECT_FALSE(KeptFilePlates(path, plates));
    EXPECT_TRUE(KeptFilePlates(other, plates));
}

// Another program may write the file after the program read it (another
// copy of the program, an editor): its plates are then read again, and a
// file removed since holds none.
TEST(KeptFilePlates, AFileWrittenOrRemovedSinceIsNotTakenFromWhatWasKept)
{
    const QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("opened.rud"));
    TY_Rudder fixture = AllFixtureProjects().front().project;
    ASSERT_GT(fixture.RudderData.Blade.Plates.UBound(), 0);
    ASSERT_TRUE(SaveRudderFileAs(path, QString(), fixture, kFalse, Stamp()));

    QString elsewhere = folder.filePath(QStringLiteral("edited.rud"));
    fixture.RudderData.Blade.Plates(1).Thick1 = 123.25f;
    ASSERT_TRUE(SaveRudderFileAs(elsewhere, QString(), fixture, kFalse, Stamp()));
    const QByteArray edited = Content(elsewhere);
    const ZArray<TY_Plate> editedPlates = ReadPlates(elsewhere);

    TY_Rudder project;
    ASSERT_GT(OpenRudderFile(path, project), 0);
    ASSERT_NE(edited.size(), Content(path).size());
    Overwrite(path, edited);
    ZArray<TY_Plate> plates;
    ASSERT_TRUE(ReadStoredPlates(path, plates));
    EXPECT_TRUE(plates == editedPlates);

    ASSERT_GT(OpenRudderFile(path, project), 0);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(ReadStoredPlates(path, plates));
}

}  // namespace
