// The direct-calculation results file: bending moment, shear force and load
// along a solved beam model, in tab-separated columns a spreadsheet opens.
//
// Eleven header lines, then for each span eleven lines: its start and ten
// equal steps to its end (the end line of a span and the start line of the
// next share their level). Lines end with a carriage return and line feed;
// each data field is followed by a tab.
#pragma once

#include "BeamRecords.h"
#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

#include <QDateTime>
#include <QString>

// Writes the file at the path, replacing an existing one only once the new
// content is complete on disk. z0 is the level of the beam's first node (m).
// status becomes 0 when the file was written, 1 when it could not be created
// or written, and error then receives the system's reason.
void WriteDCResultsFile(const QString& path, const TY_ShipData& ship, const BeamInput& beam, Single z0,
                        Integer& status, QString& error);
// The same with a given date and time on the first line.
void WriteDCResultsFile(const QString& path, const TY_ShipData& ship, const BeamInput& beam, Single z0,
                        Integer& status, QString& error, const QDateTime& stamp);

// The results file of a project: in the work folder, the project file's name
// without its extension followed by "_FileDCRes.txt".
QString DCResultsFilePath(const QString& workFolder, const QString& projectFile);

// The command "Create DC file for Excel...": writes the governing beam model
// of the last run into the work folder (PathSettings) under the current
// project's name and tells the user whether the file was created, or why not.
void CreateDCResultsFile(const TY_ShipData& ship, const TY_RudderData& rudder, const TY_ResRudder& results);

// A level in the file's pattern "##0.000": three decimals, "." as the point.
QString FormatDCLevel(Single value);
// A moment, shear or load in the pattern "### ##0.000": three decimals and
// one blank between the thousands and the last three integer digits (none
// below 1000); the minus sign stands before the first digit.
QString FormatDCValue(Single value);
