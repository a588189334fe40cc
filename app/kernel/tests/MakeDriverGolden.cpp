// driver_golden: computes every fixture project of tests/data with all
// assessments chosen and writes its results record into the golden folder
// of the computation tests. Run it after a deliberate change of a rule or of
// a fixture, then review the differences line by line.
#include "DriverTestSupport.h"

#include <QFile>

#include <cstdio>

int main()
{
    int failures = 0;
    for (const QString& name : FixtureFileNames()) {
        TY_Rudder project;
        TY_ResRudder results;
        RunRecord record;
        QFile file(GoldenFilePath(name));
        if (!ComputeFixture(name, project, results, record) || !file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            std::fprintf(stderr, "%s: not written\n", qPrintable(name));
            ++failures;
            continue;
        }
        file.write(GoldenText(name, results, record).join(QLatin1Char('\n')).toUtf8() + '\n');
        std::printf("%s\n", qPrintable(file.fileName()));
    }
    return failures == 0 ? 0 : 1;
}
