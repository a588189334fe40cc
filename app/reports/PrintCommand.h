// The Print Data and Print Result commands of the main window: the print
// settings read from the settings file, the print dialog, the result checks,
// the section lists, then the report on the current printer (a CUPS printer
// or a PDF file) or in the print preview, and the settings written back,
// whatever the user chose.
#pragma once

#include "PrintItems.h"

#include <QString>

class QWidget;

// caption: the command's menu caption ("Print &Data..."); the dialogs show
// it without its access key and dots.
void RunPrintCommand(QWidget* parent, ReportKind kind, const QString& caption);
