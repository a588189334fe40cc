// The print settings: margins, fonts, the page counter, the page-header texts
// and the user lines of printed pages. One program-wide instance, read from
// the section "Print Data" of the settings file before each print command and
// written back after it (RudderIni.h).
#pragma once

#include "RecordTypes.h"

#include <QList>
#include <QString>

struct TY_PrintSettings {
    Single LeftMargin = 0;    // cm
    Single FootMargin = 0;    // cm, height of the footer line
    Single BottomMargin = 0;  // cm, body text ends above it
    QString FontName;
    Integer FontSize = 0;     // points
    QString SymbolFont;
    Integer PageNumber = 0;   // page counter; "Start Page" in the settings file
    QList<Integer> PrintItems;          // one flag per item of the print dialog, from 0
    Fixed<QString, 1, 6> HeaderTexts;   // 1 to 3 left block, 4 to 6 right block
    QString User;
    QString Organisation;
    QString LastLogin;
    bool operator==(const TY_PrintSettings&) const = default;
};

extern TY_PrintSettings PrintSettings;
