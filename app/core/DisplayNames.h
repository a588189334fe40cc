// The names the user sees for the project's coded values (ship type,
// navigation, ice class, materials, rudder, blade, coupling, stiffener and
// section kinds), read from the rudder library's string table; and the rules
// by which the general-data form carries the ship type and the ice class
// across a change of rule set or ship type.
//
// A code outside a table gives the table's "unknown" text where it has one,
// else the missing text of id 0 ("Res #0"). Names that depend on the rule set
// read IsInlandRules. A missing rudder library throws LibraryError.
#pragma once

#include "Materials.h"
#include "RecordTypes.h"
#include "TY_Rudder.h"

#include <QString>
#include <QStringList>

QString ShipTypeName(Long serviceNotation);
QString NavigationName(Long navigation);
QString IceClassName(Long iceClass);
QString MaterialName(const CMat& material);
QString MaterialShortName(const CMat& material);
QString BearingMaterialName(Long bearingMaterial);
// A material as the forms' material lists show it: "ST", "SS" or "AL", the
// yield stress rounded with at least three digits, and "ROL" or "EXT" for
// aluminium ("ST235", "AL095EXT"); no material reads as "000".
QString MaterialComboText(Long position, const TY_ShipData& ship);
QString RudderTypeName(Long rudderType);
QString ReinforcementName(Long reinforcement);
QString BladeProfileName(Long profileType);
QString BladeLocationName(Long location);
QString BladeTypeName(Long bladeType);
QString CouplingTypeName(Long couplingType);
QString StiffenerPositionName(Long orientation);
QString SectionKindName(Long location);

// A length or level in metres as the forms and lists show it: three
// decimals, at least one integer digit ("1.500", "-0.250").
QString MetresText(Single metres);

// A section as the section lists show it: "S ", the index, " - " and the
// name without leading and trailing blanks ("S 2 - Rudder").
QString SectionShortLabel(int index, const QString& name);
// The same with the section's level (m): "S 2 - Rudder ( Z = 7.600m )",
// with "Z" or, capital false, "z".
QString SectionLabel(int index, Single z, const QString& name, bool capital = true);

// A horizontal horn section, h its number in HornSectH, numbered as the
// user knows it, by its place in the horn's section list
// (HornSectionNumbers.h): "S 4 - Root", and with its level "S 4 - Root (
// z = 2.400m )". h must name a section of HornSectH.
QString HornSectionShortLabel(const TY_HornData& horn, Integer h);
QString HornSectionLabel(const TY_HornData& horn, Integer h);

enum class SectionKind { Blade = 1, HornHorizontal = 2 };

// One label per section 1 to count: the blade sections by SectionLabel with
// "Z", the horizontal horn sections (in HornSectH) by HornSectionLabel.
// Sections the record lacks are left out.
QStringList SectionListLabels(SectionKind kind, const TY_RudderData& rudder, int count);

// The names of a rudder's pintles from the top: "Upper Pintle", "Middle
// Pintle" and "Lower Pintle" for three, "Upper Pintle" and "Lower Pintle"
// for two; none for a single pintle, which needs no name.
QStringList PintleNames(int pintles);
// The bearing materials 1 to 4 as the bearing lists show them, item i
// being material i + 1: "1 - Lignum vitae" ...
QStringList BearingMaterialItems();
// The text of a record's name field, cut at its first NUL.
QString RecordText(const ZText& text);

// The representative ship type of the type's group, used as the ship type
// under the inland rule set, whose list holds every representative: the
// yacht goes with the passenger ship (as the charter yacht does), the oil
// tanker with the tankers.
Long ShipTypeGroup(Long shipType);
// Whether the ship type belongs to the group whose representative is group
// (type 23 belongs to none here).
bool IsSameShipTypeGroup(Long group, Long shipType);
// The ice class after the ship type changes from oldType to newType: 0 with
// reset; leaving the icebreaker type turns ICEBREAKER n into POLAR CLASS n;
// becoming an icebreaker turns lower classes into ICEBREAKER 1 and POLAR
// CLASS n into ICEBREAKER n.
Long AdaptIceClass(Long iceClass, Long newType, Long oldType, Integer reset);
