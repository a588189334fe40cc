// Filling the title block of printed drawings and the page-header texts of
// printed reports from the print settings and the project.
#pragma once

#include "PrintSettings.h"
#include "TY_Rudder.h"
#include "TitleBlock.h"

#include <QString>

// Margin and font from the print settings; text 3 the program title and
// version, 4 today's date, 6 "Ship Name: " and the ship name, 7 "File: " and
// the current project file; texts 1, 2, 5 and 8 empty.
void FillTitleBlock(TitleBlock& block, const TY_Rudder& project, const TY_PrintSettings& settings);

// The margin and font of a printed drawing's title block from the "Print Data"
// section of the settings file.
void PrintDataToCartouche(const QString& fileName, TitleBlock& block);

// The six page-header texts of the print settings from the title block's texts.
void SetPageHeaderTexts(const TY_Rudder& project, TY_PrintSettings& settings = PrintSettings);
