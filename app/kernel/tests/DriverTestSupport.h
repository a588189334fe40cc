// Running the computation on the fixture projects of tests/data, shared by
// the computation tests, their golden-file tool and the benchmark.
#pragma once

#include "TY_Rudder.h"
#include "core/MaterialValueFields.h"
#include "core/results/TY_ResRudder.h"

#include "core/tests/TextPrinting.h"

#include <QString>
#include <QStringList>

// The data files of tests/data, sorted by name.
QStringList FixtureFileNames();

// Reads a data file of tests/data into the project through the user-interface
// services installed; false when it is refused.
bool LoadFixture(const QString& fileName, TY_Rudder& project);

// The project's derived data as an opening derives them from what a data
// file stores: its plates (a centroid and data each, their outlines left
// out) carried onto the zones its blade gives. Returns how many plates lost
// their data.
int DeriveAsOpened(TY_Rudder& project);

// The project as a save writes it, without the file's header block.
QByteArray SavedText(const TY_Rudder& project);

// Empty when the saved texts are the same, else their first line that
// differs, as "line 28 is "…", not "…"".
QString SavedTextDifference(const QByteArray& actual, const QByteArray& expected);

// The value of a material (a cell of the material table) the field
// describes, if it is one: the range walk names such a value at its
// material, whose setter changes it.
const MaterialValueField* MaterialValueOf(const ValueField* field);

// Every assessment chosen and the beam model on, as the computation dialog
// leaves the flags when all its boxes are ticked.
void ChooseAllAssessments(TY_ResRudder& results);

// What a run showed the user, besides the results record.
struct RunRecord {
    QString outcome;          // text of the last message box
    QStringList errorLines;   // the error list at the end of the run
};

// Loads the fixture, chooses every assessment and runs the computation with
// a recording user interface. False when the fixture cannot be read.
bool ComputeFixture(const QString& fileName, TY_Rudder& project, TY_ResRudder& results, RunRecord& record);

// The golden file of a fixture: its results record as text, with the outcome
// and the error lines as "# box: " and "# error: " comment lines.
QString GoldenFilePath(const QString& fileName);
QStringList GoldenText(const QString& fileName, const TY_ResRudder& results, const RunRecord& record);
