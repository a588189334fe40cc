// The program's sections of the settings file "Zodoze.ini": "Config" (the
// folders, the current project file, the backup flag), read once at start-up,
// and "Print Data" (margins, fonts, start page, user and organisation), read
// before and written after each print command.
#pragma once

#include "Globals.h"
#include "PrintSettings.h"

#include <QString>

// The settings file's name.
inline constexpr const char* kSettingsFileName = "Zodoze.ini";

// One text key, cut at its first NUL character.
QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue,
                      const QString& fileName);

// Fills the paths from the section "Config". Where the work folder is
// missing it is the user's documents folder (DocumentsFolder), where the
// folder of the DOS-era projects is missing it is the work folder, and the
// libraries are looked for in the program's folder. A failure shows a
// message; what was read so far is kept.
void ReadRudderIniConfig(const QString& fileName, TY_PathSettings& paths);

// Writes the work folder as key "Work_Path" of "Config".
void WriteWorkPath(const TY_PathSettings& paths, const QString& fileName);

// The whole section "Print Data".
void ReadPrintData(const QString& fileName, TY_PrintSettings& settings);
void WritePrintData(const QString& fileName, const TY_PrintSettings& settings);

// Keys "User" and "Organisation", trimmed; the login name from the system.
void ReadUserInfo(const QString& fileName, QString& user, QString& organisation, QString& login);
