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

// A section as the section lists show it: "S ", the index, " - " and the
// name without leading and trailing blanks ("S 2 - Rudder").
QString SectionShortLabel(int index, const QString& name);
// The text of a record's name field, cut at its first NUL.
QString RecordText(const ZText& text);

// The representative ship type of the type's group, used as the ship type
// under the inland rule set.
Long ShipTypeGroup(Long shipType);
// Whether the ship type belongs to the group whose representative is group
// (type 23 belongs to none here).
bool IsSameShipTypeGroup(Long group, Long shipType);
// The ice class after the ship type changes from oldType to newType: 0 with
// reset; leaving the icebreaker type turns ICEBREAKER n into POLAR CLASS n;
// becoming an icebreaker turns lower classes into ICEBREAKER 1 and POLAR
// CLASS n into ICEBREAKER n.
Long AdaptIceClass(Long iceClass, Long newType, Long oldType, Integer reset);
