// Every dialog of the program, made on the main window as its commands make
// them, for the tests that walk each window the user meets.
#pragma once

#include "../AboutBox.h"
#include "../CurvesWindow.h"
#include "../PrerunDialog.h"

#include "core/Globals.h"
#include "core/PrintSettings.h"
#include "forms/FM_BoltWizard.h"
#include "forms/FM_DirectCalc_Particular.h"
#include "forms/FM_HelpBladProf.h"
#include "forms/FM_HelpRuddType.h"
#include "forms/FM_Shaft.h"
#include "reports/DrawingPrintDialog.h"
#include "reports/PrintDialog.h"
#include "reports/SectionListDialog.h"

#include <QDialog>

#include <functional>

// Makes each dialog in turn on the parent, from the project and the print
// settings as they stand, and hands it to act.
inline void ForEachDialog(QWidget* parent, const std::function<void(QDialog&)>& act)
{
    FM_Prerun computation(parent);
    act(computation);
    FM_AboutRud about(parent);
    act(about);
    FM_Curves curves(parent);
    act(curves);
    TY_PrintSettings settings = PrintSettings;
    FM_Print print(settings, parent);
    act(print);
    FM_Cartouche drawingPrint(Project, parent);
    act(drawingPrint);
    Fm_ListElement sections(parent);
    act(sections);
    FM_Shaft shaft(parent);
    act(shaft);
    FM_BoltWizard bolts(parent);
    act(bolts);
    for (Long kind = kLinkBlade1; kind <= kLinkJth; ++kind) {
        FM_DirectCalc_Particular link(DCLinkKind(kind), parent);
        act(link);
    }
    FM_HelpRuddType rudderTypes(0, parent);
    act(rudderTypes);
    FM_HelpBladProf profiles(1, false, parent);
    act(profiles);
}
