// One field of the project as the user meets it, described once: the name a
// user reads (its form's caption), its unit, range and decimals, or the
// codes of its list, and the form and box that show it. The form captions
// its box and sets its decimals from it; the edit refuses what it refuses,
// with a message naming it; the opening, the run and the DOS-era import name
// a value it refuses with the same name and range. Each record's fields are
// described in a file of their own (GeneralDataFields.h, StockFields.h, ...);
// a material's values in MaterialValueFields.h.
#pragma once

#include "InputObjects.h"
#include "TY_Rudder.h"
#include "core/ValueBounds.h"

#include <QString>

#include <vector>

// The codes a list offers for the ship as it stands (its rule set, its
// service, its materials), in list order.
using CodeList = std::vector<Long> (*)(const TY_ShipData& ship);

// A number, a whole number (a count), or a code chosen from a list.
enum class FieldKind { Number, WholeNumber, Code };

struct ValueField {
    // The caption its form gives the box, the access-key mark included
    // ("&Draught"); without the mark, the field's name in every message.
    const char* caption;
    // A number's range, with its unit and ends (ValueBounds.h); a code's
    // lowest and highest codes, where its list offers every code between.
    ValueRange range{0, 0, ""};
    int decimals = 0;  // as its box shows it; 0 for a code
    InputObject object{};  // the input object whose form shows it
    const char* box = "";  // the object name of its box, list or table
    // In a table, the kind of its cell in the row (UC_Grid's CellKind: 1 X,
    // 2 Y, 3 Z, 4 Th, 5 the row's list); 0 for a box of its own.
    int cell = 0;
    // Where several boxes share the caption, what tells this one apart, with
    // the numbers of its place: "of bolt %1", "of node %1 of blade section
    // S %2".
    const char* place = "";
    // Where boxes of other frames share the caption, the titled frame of
    // its form that holds the box, as the form titles it ("Upper rudder
    // stock bearing"): the messages name the box "Bearing height (Upper
    // rudder stock bearing)".
    const char* frame = "";
    FieldKind kind = FieldKind::Number;
    // A code's list offers the whole numbers of the range, or the codes of
    // the function given.
    CodeList codes = nullptr;
    // 0 stands for a value not given yet (a new project's length): a
    // project may hold it, though the form takes only a value of the range.
    bool zeroNotGiven = true;
    // Where a value the project uses may lie at either end of its range (or
    // hold any code of its list) and a run still compute the same, why: it
    // matters only through another value, or only to what the run does not
    // compute. Empty where an end changes what a run computes.
    const char* noEndChangesARun = "";
};

// The numbers of the project's materials, 1 to their count: the list of a
// part's material (0 none).
std::vector<Long> MaterialNumbers(const TY_ShipData& ship);

// The caption as the form shows it, without the access-key mark ("Draught"):
// what a page prints beside the field's value, under its frame's title.
QString FieldCaptionText(const ValueField& field);

// The name the messages give the field: its caption without the access-key
// mark, its place with the numbers given ("Angle of stiffener 2") and its
// frame ("Bearing height (Upper rudder stock bearing)"); a place whose first
// number is 0 (none given: an edit of several plates) is left out.
QString FieldName(const ValueField& field, int first = 0, int second = 0);
// The same with a place that names another field: "Diameter for J30".
QString FieldName(const ValueField& field, const QString& of);

// Whether the form takes the value typed or chosen: a number within the
// range, or a code of the list.
bool FieldTakes(const ValueField& field, double value, const TY_ShipData& ship);

// Whether a project may hold the value (a file may bring any other, which
// the opening names and the run refuses): one the form takes, or 0 where
// it stands for a value not given yet.
bool FieldHolds(const ValueField& field, double value, const TY_ShipData& ship);

// The codes the field's list offers, in list order.
std::vector<Long> FieldCodes(const ValueField& field, const TY_ShipData& ship);

// What the form takes, as the messages say it: "above 0 and at most 500 m",
// or the codes the list offers, "1 to 3", "1, 2 or 5".
QString FieldRangeText(const ValueField& field, const TY_ShipData& ship);

// Why the value cannot be stored as the field, empty when the form takes
// it: "Draught must be a number above 0 and at most 100 m.", "Number of bolts
// must be a whole number from 1 to 100.", "Blade profile must be one of its
// list: 1 to 8."
QString FieldProblem(const ValueField& field, double value, const TY_ShipData& ship, int first = 0,
                     int second = 0);

// The same for a code chosen from a list, which may also be 0 where that
// stands for none (a part without a material).
QString ChoiceProblem(const ValueField& field, Long code, const TY_ShipData& ship, int first = 0, int second = 0);

// A value the project holds and the form would not take, as the opening and
// the run name it: "Length = 500.1, outside its range: above 0 and at most
// 500 m", "Blade profile = 9, not in its list: 1 to 8".
QString FieldValueText(const QString& name, double value, const QString& rangeText, bool code);

// The codes as a list's are said: "1 to 3", "0, 2 or 5", "none".
QString CodesText(std::vector<Long> codes);
