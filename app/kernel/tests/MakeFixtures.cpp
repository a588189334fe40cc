// Writes the fixture projects into tests/data (or the folder given as the
// first argument) with the program's own writer: each file is created with
// its header block and then saved, as File Save As does.
#include "FixtureProjects.h"

#include "core/RudderFile.h"

#include <QDate>
#include <QDir>
#include <QTime>

#include <cstdio>

int main(int argc, char** argv)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZODOZE_TEST_DATA_DIR);
    QDir().mkpath(folder);
    // A fixed stamp keeps the files the same from one run to the next.
    const rudfile::FileStamp stamp{QStringLiteral("Zodoze test data"), QStringLiteral("Fixture generator"),
                                   QString(), QDateTime(QDate(2024, 1, 15), QTime(9, 0))};
    for (const FixtureProject& fixture : AllFixtureProjects()) {
        QString path = QDir(folder).filePath(fixture.fileName);
        if (!CreateRudderFile(path, stamp) || !SaveRudderFile(path, fixture.project, kFalse, stamp)) {
            std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
