// The labels of blade and horn sections in the section lists, the section
// forms and the section pages.
#pragma once

#include "RecordTypes.h"
#include "TY_Rudder.h"
#include "core/DisplayNames.h"

#include <QString>
#include <QStringList>

// "S 2 - Rudder ( Z = 7.600m )": the index, the trimmed name and the level
// (m, three decimals), with "Z" or, capital false, "z".
QString SectionLabel(int index, Single z, const QString& name, bool capital = true);
// SectionShortLabel and RecordText are the project core's (DisplayNames.h).

enum class SectionKind { Blade = 1, HornHorizontal = 2 };

// One SectionLabel per section 1 to count: the blade sections with "Z", the
// horizontal horn sections with "z". Sections the record lacks are left out.
QStringList SectionListLabels(SectionKind kind, const TY_RudderData& rudder, int count);
