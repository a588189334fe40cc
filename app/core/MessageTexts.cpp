/*
 * Turns a Message or Status value into its English text. Two constant tables pair each enumerator
 * with a literal, and a lookup uses the enumerator's number directly as the row index, without a
 * search. This works only while the rows follow the enumerations, so two static_asserts compare
 * them during compilation and a misplaced row stops the build. The texts leave as new QStrings
 * with their placeholders still unfilled; putting values in is left to the caller. The tables are
 * constexpr, so a text can be asked for at any moment, even while other static objects are being
 * constructed.
 */
#include "MessageTexts.h"

#include <iterator>

namespace {

// The lookup does not read the enumerator of a row; it is there for MessagesInOrder, which
// compares it with the row's place. The text is a plain pointer to a literal, which lives as long
// as the program, so the table can be constexpr and nothing has to be freed. A QString member
// would rule out checking the table during compilation.
struct MessageEntry {
    Message message;
    const char* text;
};

// The same pair for the status texts, as a type of its own. Both enumerations number their texts
// from 0, so a Message and a Status can have the same number, and a row in the wrong table could
// pass a check by number alone. The separate member types prevent that: one enumeration does not
// convert to another, so such a row does not compile.
struct StatusEntry {
    Status status;
    const char* text;
};

// The array takes its length from its rows, so a row left out makes it shorter instead of leaving
// an empty entry at the end. A new text needs an enumerator and a row at the same place, before
// kCount. Neighbouring literals join with nothing between them, so a text split over two lines
// carries its own space at the break, as "locale " does before "settings". Some rows are
// fragments, such as "whole numbers" or " (from %1)": their lower case, missing full stop and
// outer spaces belong to the wording and must survive an edit.
constexpr MessageEntry kMessages[] = {
    // ---- Start-up, settings, files
    {Message::kDatabaseOnStartInvalid, "Database file on command line or in Zodoze.ini invalid"},
    {Message::kMustEnd, "²Must end!"},
    {Message::kSettingsNotSaved, "The settings file :²¤²was not saved: ¤"},
    {Message::kSettingsReadError, "Application Error: ²¤²in sub : ²¤"},
    {Message::kDebugFolder, "Debug : change dir to exe dir : %1"},
    {Message::kLocaleSymbols,
     "Decimal symbol and/or digit grouping symbol are not set correctly in the system's locale "
     "settings.²Do you want to adjust them automatically ?²²(Program will be closed if you choose "
     "'No'.)"},
    {Message::kLocaleAdjustmentFailed, "Automatic adjustment of the system's locale settings failed"},
    {Message::kFileReadOnly, "File %1 is read only"},
    {Message::kFileNotSaved, "The file :²¤²was not saved: ¤"},
    {Message::kFileNotSavedNowhere,
     "The file :²¤²was not saved: ¤²No copy of the project could be written anywhere; it is still open, unsaved."},
    {Message::kFileNotSavedKeptIn,
     "The file :²¤²was not saved: ¤²The whole project has been written to ¤; fetch it from there."},
    {Message::kBackupNotMade, "its backup copy could not be made: %1"},
    {Message::kSaveRecovery,
     "An error occured while saving file: %1\r%2\rA local recovery copy has been saved onto your "
     "desktop: %3\rIt is hightly recommended you close the application and fetch the recovery."},
    {Message::kSaveRecoveryTitle, "%1 - Error during save"},
    {Message::kImportFileMissing, "File ¤ not found!"},
    {Message::kImportReadError, "Error reading file ¤!"},
    {Message::kImportNotARudderProject, "File ¤ is not a complete rudder project!"},
    {Message::kImportShaftNotANumber, "the shaft's %1 %2 is not a number; it is set to 0."},
    {Message::kImportNotANumber, "%1 is not a number"},
    {Message::kImportTypeValueTaken, "%1; its type's value %2 is taken."},
    {Message::kImportSetTo0, "%1; it is set to 0."},
    {Message::kNozzleDiscontinued, "The Steering Nozzle display has been discontinued as no calculation was provided.\r"
     "Please follow further releases of the ZODOZE software for Steering Nozzle assessment.\r\r"
     "The \"%1\" database will not be open."},
    {Message::kNozzleNoteTitle, "Information note for %1"},
    {Message::kFileDamaged, "The file :²¤²cannot be read, line ¤: ¤.²Nothing was loaded."},
    {Message::kFileUnreadable, "The file :²¤²cannot be read: ¤"},
    {Message::kTheFile, "The file :"},
    {Message::kFileOutOfRange, "holds values outside the ranges of their forms."},
    {Message::kFileOutOfRangeKept,
     "They are kept as read; Compute refuses to run until each is corrected on its form."},
    {Message::kFileOutOfRangeLine, "line %1: "},
    {Message::kAndMore, "and %1 more."},
    {Message::kFileStaleValues, "The file holds values that no longer follow what they are derived from:"},
    {Message::kFileStaleValuesUndo,
     "Undo gives back the values the file holds; the file keeps them until it is saved."},
    {Message::kFilePlatesDoNotFit, "The plates stored in the file do not all fit its blade outline and stiffeners. "},
    {Message::kFileKeepsThemUntilSaved, " The file keeps them until it is saved."},
    {Message::kOpeningTheFile, "Opening the file"},
    {Message::kWarningPrefix, "Warning:"},
    {Message::kErrorPrefix, "Error:"},
    {Message::kErrorPrefixSpaced, "Error :"},
    {Message::kErrorLine, "Error: "},
    {Message::kErrorContinue, "Error %1 : \r%2\r%3\rContinue ?"},
    {Message::kErrorPlace, "in %1"},
    {Message::kErrorPlaceLine, "in %1 line %2"},
    {Message::kErrorSource, "%1 error"},
    // ---- Values refused as typed
    {Message::kTypingRounded, "The field keeps %1: %2 was rounded to %3."},
    {Message::kWholeNumbers, "whole numbers"},
    {Message::kOneDecimal, "1 decimal"},
    {Message::kDecimals, "%1 decimals"},
    {Message::kValueNotANumber, "%1 must be a number."},
    {Message::kNozzleValueNotANumber, "A value of the steering nozzle must be a number."},
    {Message::kShaftValueNotANumber, "The shaft's %1 must be a number."},
    {Message::kShaftDiameter, "diameter d"},
    {Message::kTypedTextCharacters,
     "The %1 holds characters that the project file cannot store: %2. Please write them otherwise."},
    {Message::kShipNameWords, "ship name"},
    {Message::kBuilderWords, "builder"},
    {Message::kJobDescriptionWords, "description of the job"},
    {Message::kBladeSectionNameWords, "blade section name"},
    {Message::kHornSectionNameWords, "horn section name"},
    {Message::kInlandRangeBelow, "The X of the navigation range IN(X) cannot be below 0.3 m: the range IN is taken."},
    {Message::kInlandRangeAbove, "The X of the navigation range IN(X) cannot be above 2 m: X is set to 1.00 m."},
    {Message::kNoSuchMaterial, "Material %1 does not exist."},
    {Message::kMaterialKeepsValues,
     "Material %1 keeps its values; the type chosen does not take these, which are to be corrected on its row:"},
    {Message::kBoltCircleTooSmall,
     "The bolts arrangement diameter is too small for %1 bolts: they would lie less than 1 mm "
     "apart. A diameter of %2 m or more keeps them apart."},
    {Message::kLinkedValueSource, " The chosen source gives %1."},
    {Message::kBladeNodeMistyped, "Some mistyping has been made for node %1 of blade section S %2"},
    {Message::kHornNodeMistyped, "Some mistyping has been made for %1 %2 of %3 horn section S %4"},
    {Message::kHornNode, "node"},
    {Message::kHornExternalNode, "external node"},
    {Message::kHornHorizontal, "horizontal"},
    {Message::kHornVertical, "vertical"},
    {Message::kNoMoreHornSections, "No more horn sections can be added."},
    // ---- Changes the program makes for the user
    {Message::kValueUpdated, "%1 updated %2 from %3 to %4."},
    {Message::kLinkDropped, "%1 dropped the link of %2, which names no section."},
    {Message::kDiameterOf, "the diameter of %1"},
    {Message::kRowInertia, "%1 inertia"},
    {Message::kPintleCount, "the number of pintles"},
    {Message::kPintleCountOfType, "%1, the number of the rudder type"},
    {Message::kConeKey, "the key of the cone coupling"},
    {Message::kConeKeyByLock, "%1, as its lock key gives"},
    {Message::kYes, "YES"},
    {Message::kNo, "NO"},
    {Message::kThisEdit, "This edit"},
    {Message::kTheComputation, "The computation"},
    {Message::kComputedWithDerived, "The computation used %1 = %2, not %3 as the project keeps it."},
    {Message::kTorsionLever, "the torsion lever of horizontal horn section S %1"},
    {Message::kRuleSetChanged, "The new rule set changed the %1 from %2 to %3."},
    {Message::kServiceNotation, "service notation"},
    {Message::kNavigationNotation, "navigation notation"},
    {Message::kIceClass, "ice class"},
    {Message::kBladeProfile, "blade profile"},
    {Message::kOnePlate, "1 plate"},
    {Message::kPlates, "%1 plates"},
    {Message::kPlatesLost,
     "Rebuilding the plates from the blade outline and the stiffeners dropped the thicknesses and "
     "reinforcements of %1."},
    {Message::kPlatesBackByUndo,
     " Undo brings them back, with the outline and stiffeners as they were before this change."},
    {Message::kPlatesKeptRemedy,
     " Undo brings them back: they keep their data once the outline and stiffeners are as they "
     "were when these plates were made."},
    {Message::kSavePlatesWithoutData,
     "Saving writes the plates without the thicknesses and reinforcements of %1, which no "
     "longer fit the blade outline and stiffeners.\r\rSave the plates without these data?"},
    {Message::kContourNotClosed, "The edges of the Blade profile do not form a closed contour!\r\r"
     "Do you want to automatically close the contour now?"},
    {Message::kFromSource, " (from %1)"},
    {Message::kSourceDiameter, "a diameter of %1 m"},
    {Message::kSourceHornSection, "horizontal horn section S %1"},
    {Message::kSourceBladeSection, "blade section S %1"},
    {Message::kSourceNotCalculable, "%1 cannot be derived from %2, which cannot be calculated"},
    {Message::kSourceWithoutValue, "%1 cannot be derived from %2 while %3 is 0"},
    {Message::kSourceGivesOutOfRange, "%1 would be %2 from %3%4, outside its range: %5"},
    {Message::kSourceValueNearAnEnd, " (%1)"},
    {Message::kNamedValue, "%1 = %2"},
    {Message::kKeptUntilSourceCorrected, ". It keeps %1 until its source is corrected."},
    // ---- The computation
    {Message::kChooseAnItem, "Choose an item to compute!"},
    {Message::kRuleSetMustBeSteel, "Rule Set in BASIC SHIP DATA must be Zarn Rules - Steel Ships!"},
    {Message::kNoMaterials, "No materials input!"},
    {Message::kBladeNotClosed, "Blade edges not closed! or not enough nodes for blade edges!"},
    {Message::kNoBladeGeometryInput, "No input data for blade geometry!"},
    {Message::kNoBladeArea, "No blade area defined!"},
    {Message::kWrongStockZ, "Wrong input data for Z of the stock!"},
    {Message::kHmeanBmeanError, "Error in Hmean or Bmean computation!"},
    {Message::kHmeanError, "Error in computation of Hmean!"},
    {Message::kBmeanError, "Error in computation of Bmean!"},
    {Message::kFlatPartZ, " Wrong input for Z of the flat part in Blade Geometry!"},
    {Message::kBladeAxisIncoherent, "Incoherence between Blade and Stock axis"},
    {Message::kForceNotComputed, "%1 Rudder force not computed!"},
    {Message::kR2AheadNotPositive, "User defined profile: r2 (ahead) must be above 0!"},
    {Message::kR2AsternNotPositive, "User defined profile: r2 (astern) must be above 0!"},
    {Message::kNoProfileCoefficient, "The blade profile has no profile coefficient!"},
    {Message::kNoInlandNavigationCoefficient, "The inland navigation range has no navigation coefficient!"},
    {Message::kNoNavigationCoefficient, "The navigation notation has no navigation coefficient!"},
    {Message::kForceNotCalculable, "Rudder force not calculable! Check the speeds and the blade."},
    {Message::kBladeSectionAssessment, "Blade Section"},
    {Message::kHornSectionAssessment, "Horn Section"},
    {Message::kCouplingAssessment, "Coupling"},
    {Message::kPintlesAssessment, "Pintles"},
    {Message::kWithoutStockDiameter, "%1 cannot be computed without Stock Diameter, which gives their loads!"},
    {Message::kBladeMaterialType,
     "Blade material %1 is of no known material type! Blade sections and plating not calculable!"},
    {Message::kDraughtNegative, "Draught is negative! Blade plating not calculable!"},
    {Message::kCorrectItToCompute, "%1: correct it to compute!"},
    {Message::kMoreOutOfRange, "%1 more values lie outside their ranges: correct them to compute!"},
    {Message::kLowerBearingNoBendingMoment, "Wrong input data for lower bearing! Bending moment not computed!"},
    {Message::kBeamModelProblem, "A problem was found with the Beam Model, please check your data"},
    {Message::kDirectCalculationInconsistent, "Inconsistence in the Direct Calculation data"},
    {Message::kBeamSolverFailed, "Error: CBeam DLL call failed!"},
    {Message::kLowerStockBearingPlace, "Lower stock bearing is %1 the rudder.\r\nRudder type should be %2!"},
    {Message::kLowerStockBearingInside, "inside"},
    {Message::kLowerStockBearingOutside, "outside"},
    {Message::kSupportCoefficients, "Error in computation of k11, k12, k22 coef.: detA = 0!"},
    {Message::kSpanLength,
     "Error: %1 of the direct calculation has a length of %2 m! Check the levels of blade, bearings "
     "and horn."},
    {Message::kBladeSectionOutsideBeamModel,
     "Error: Blade section S %1 lies outside the beam model: its moment and shear "
     "force are set to 0!"},
    {Message::kBladeSectionNotCalculable, "Blade section S %1 not calculable"},
    {Message::kHornSectionNotCalculable, "Horizontal horn section S %1 not calculable"},
    {Message::kHornBendingNotCalculable, "Bending stress for horizontal horn section S %1 not calculable"},
    {Message::kHornShearNotCalculable, "Stress du to shear force for horizontal horn section S %1 not calculable"},
    {Message::kHornTorsionNotCalculable, "Stress du to torsion for horizontal horn section S %1 not calculable"},
    {Message::kHornCombinedNotCalculable, "Combined stress for horizontal horn section S %1 not calculable"},
    {Message::kHornNeedsD, "You have to input a value for d of the horn!"},
    {Message::kNoBolts, "Coupling computation failed! No bolts!"},
    {Message::kBoltsOutOfFlange, "Coupling computation failed! Bolts out of flange!"},
    {Message::kNoFlange, "Coupling computation failed! No flange!"},
    {Message::kNoBoltsMaterial, "Rule flange thickness computation failed! No bolts material!"},
    {Message::kNoRuleStockDiameter, "Coupling computation failed! No rule stock diameter!"},
    {Message::kCouplingFailed, "Coupling computation failed!"},
    {Message::kConeLevelNotInput, "Zcc at midspan not input: Bending moment in cone coupling not considered!"},
    {Message::kConeLevelOutsideBeamModel,
     "Zcc at midspan outside the beam model: Bending moment in cone coupling not calculable!"},
    {Message::kWrongConeGeometry, "Coupling computation failed! Wrong input for cone geometry!"},
    {Message::kConicalBoreNull, "Mean diameter of conical bore is null! Taper On Dia Min not computed!"},
    {Message::kPintleNoMaterial, "A Pintle computation failed! No mat. selected for pintle."},
    {Message::kPintleNullDiameter, "A Pintle computation failed! Null pintle diameter!"},
    {Message::kPintleNullBearingLength, "A Pintle computation failed! Null pintle bearing length!"},
    {Message::kPintleNullTs, "A Pintle computation failed! Null tS of pintle cone coupling."},
    {Message::kPintleNullGudgeonDiameter, "A Pintle computation failed! Null outer diameter of the pintle gudgeon."},
    {Message::kPintleNullDg, "A Pintle computation failed! Null dG of pintle cone coupling."},
    {Message::kPintleNullTi, "A Pintle computation failed! Null ti of pintle cone coupling."},
    {Message::kPintleNullLc, "A Pintle computation failed! Null lc of pintle cone coupling."},
    {Message::kPintleFailed, "A Pintle computation failed!"},
    {Message::kNoPlates, "Blade plating computation failed! No plates!"},
    {Message::kWrongPlatingInput, "Blade plating computation failed! Wrong plates or stiffeners input data!"},
    {Message::kResultNotFinite, "%1 not calculable: a result is not a finite number!"},
    {Message::kResultNotFiniteWith, "%1 not calculable: with %2, a result is not a finite number!"},
    {Message::kMoreResultsNotFinite, "%1 more parts not calculable: results are not finite numbers!"},
    {Message::kWithoutMaterial, "Computed without a material, with the reference factor k = 1: %1."},
    {Message::kWithoutBearingMaterial, "Without a bearing material, no allowable pressure: %1."},
    {Message::kNearZeroYield, "%1 (the yield stress of material %2 is near 0)"},
    {Message::kPartBlade, "blade"},
    {Message::kPartStock, "stock"},
    {Message::kPartStockBearings, "stock bearings"},
    {Message::kPartHornSection, "horizontal horn section S %1"},
    {Message::kPartFlange, "flange"},
    {Message::kPartBolts, "bolts"},
    {Message::kPartCone, "cone"},
    {Message::kPartConeKey, "cone key"},
    {Message::kPartPintle, "pintle"},
    {Message::kPartGudgeonOf, "gudgeon of the %1"},
    {Message::kPartBearingOf, "bearing of the %1"},
    {Message::kPartBladeGeometry, "blade geometry"},
    {Message::kPartRudderForce, "rudder force"},
    {Message::kPartDirectCalculation, "direct calculation"},
    {Message::kPartFlangeCoupling, "flange coupling"},
    {Message::kPartConeCoupling, "cone coupling"},
    {Message::kPartBladePlating, "blade plating"},
    {Message::kComputationSucceeded, "Computation SUCCESSFULLY completed!"},
    {Message::kComputationPartial, "Computation PARTIALLY completed!"},
    {Message::kComputationFailed, "Computation failed!"},
    {Message::kPrintOrDisplay, "You can print or display results!"},
    {Message::kDCFileCreated, "File %1 created!"},
    {Message::kDCFileNotCreated, "Error creating file: %1!\r%2"},
    // ---- Drawings and prints
    {Message::kNoBladeGeometryNorBreadth, "no input for blade geometry and for rudder breadth!"},
    {Message::kNoBladeGeometry, "no input for blade geometry!"},
    {Message::kDrawingFailed, "- Drawing"},
    {Message::kDrewNothing, "%1 drew nothing"},
    {Message::kPointerFailed, "- FindObject"},
    {Message::kCurvesNotPrinted, "The curves could not be printed."},
    {Message::kPrintContinue, "%1\rContinue ?"},
    {Message::kMarginsBelowFooter, "Foot and bottom margin should be greater than %1"},
    {Message::kBottomBelowFoot, "Bottom margin should be greater than foot margin."},
    {Message::kNoPdfFileName, "Please enter the name of the PDF file."},
    {Message::kPdfNotWritable, "The PDF file cannot be written:\r%1"},
    {Message::kPdfExists, "The file %1 exists already.\rReplace it?"},
    {Message::kNoPrintItem, "Please choose an item to print"},
    {Message::kPrinterUnusable, "The printer %1 cannot be used."},
    {Message::kResultsMissing, "%1: Associated results cannot be printed!"},
    {Message::kRudderForceNotComputed, "Rudder force not computed"},
    {Message::kStockDiameterNotComputed, "Stock diameter not computed"},
    {Message::kBladePlatingNotComputed, "Blade plating not computed"},
    {Message::kNoBladeSectionComputed, "No Blade section computed"},
    {Message::kNoHornSectionComputed, "No Horn section computed"},
    {Message::kCouplingNotComputed, "Coupling not computed"},
    {Message::kNoPintleComputed, "No Pintle computed"},
    {Message::kConeCouplingTitle, "%1 - Cone Coupling"},
};

// The rows are numbered 0 to 12, so Status::kCount has to be 13. The five texts for items under
// the pointer end in a space, which keeps them apart from whatever is put after them; trimming it
// would change the line shown. They mark their value with ¤, while the two rows naming a section S
// use %1, so code that fills a status text must use the kind of placeholder its row holds.
constexpr StatusEntry kStatuses[] = {
    {Status::kComputeBlade, "Compute Blade"},
    {Status::kForceAndTorque, "Rudder force and torque"},
    {Status::kRuleStockDiameter, "Rule Stock Diameter"},
    {Status::kComputeBladeSection, "Compute Blade Section S %1"},
    {Status::kComputeCoupling, "Compute Coupling"},
    {Status::kComputePintles, "Compute Pintles"},
    {Status::kComputeBladePlating, "Compute Blade Plating"},
    {Status::kVerticalHornSectionHasNoLevel, "S %1 is a vertical section: no level to show"},
    {Status::kNodeUnderPointer, "Node ¤ "},
    {Status::kWebUnderPointer, "Web ¤ "},
    {Status::kStiffenerUnderPointer, "Stiffener ¤ "},
    {Status::kPlateUnderPointer, "Plate nb. ¤ "},
    {Status::kBoltUnderPointer, "Bolt ¤ "},
};

// Each table holds every text of its enumeration once, in its order, so
// that a text is found by its place.
constexpr bool MessagesInOrder()
{
    // The first row whose enumerator differs from its index ends the check. If the row of
    // kMustEnd, number 1, were left out, row 1 would hold kSettingsNotSaved, number 2, and the
    // check would fail there. If kMustEnd stood twice, row 2 would hold number 1 and fail as well.
    // Only the enumerators are compared: two texts exchanged between correct rows go unnoticed, so
    // an edit of the wording needs a look at the name beside it.
    for (size_t i = 0; i < std::size(kMessages); ++i)
        if (size_t(kMessages[i].message) != i)
            return false;
    // The loop stops at the end of the table, so it cannot see that rows are lacking after the
    // last one; the length shows it. The length also rejects a surplus row for kCount itself,
    // whose number would agree with its index. Equality here requires kCount to come straight
    // after the last enumerator that has a text.
    return std::size(kMessages) == size_t(Message::kCount);
}
// The same check for the status table. It is written out again because the rows are of another
// type and name their enumerator status, not message; a change to the rule in one function has to
// be made in the other too.
constexpr bool StatusesInOrder()
{
    // With the rows of kWebUnderPointer, number 9, and kStiffenerUnderPointer, number 10,
    // exchanged, index 9 would meet number 10 and the check would fail. Without it the program
    // would show "Stiffener" for a web.
    for (size_t i = 0; i < std::size(kStatuses); ++i)
        if (size_t(kStatuses[i].status) != i)
            return false;
    // If the last row, kBoltUnderPointer, were missing, the twelve others would still stand at
    // indices 0 to 11 and pass the loop; only 12 against a kCount of 13 shows the gap. A lookup
    // for a bolt would then read beyond the table.
    return std::size(kStatuses) == size_t(Status::kCount);
}
// This is what allows MessageText to index without a search or a test. The check costs nothing at
// run time, and it covers both files at once: an enumerator added, removed or moved in the
// enumeration without the same change in kMessages fails here.
static_assert(MessagesInOrder(), "every message once, in the order of Message");
// StatusText relies on this in the same way. Each table needs its own assertion, since a correct
// message table says nothing about the status table.
static_assert(StatusesInOrder(), "every status text once, in the order of Status");

}  // namespace

// Gives the text as a template. Two kinds of placeholder occur, and no row mixes them: ¤ has no
// number, so the values must come in the order of the marks, while %1, %2 and so on name their
// value and may be moved freely within a sentence. Rewording a text with several ¤ must therefore
// keep their order or change the callers too. The character ² is passed on as it stands, like the
// carriage returns.
QString MessageText(Message message)
{
    // The conversion has to be from UTF-8: ¤ and ² take two bytes each there (C2 A4 and C2 B2),
    // and a Latin-1 conversion would make two characters of each, so that a search for ¤ would
    // leave a stray character before it. The index has no range test, so kCount, which equals the
    // table's length and has no row, must not be passed.
    return QString::fromUtf8(kMessages[size_t(message)].text);
}

// The status counterpart of MessageText, with the same kinds of placeholder. Each call makes a new
// string, so a caller may fill or extend its copy without changing what the next call returns.
QString StatusText(Status status)
{
    // Status::kNodeUnderPointer, for example, is number 8 and gives the ninth row, "Node ¤ ". As
    // with the messages, kCount has no row and is not a valid argument.
    return QString::fromUtf8(kStatuses[size_t(status)].text);
}

// Lists the message texts with their placeholders unfilled, in table order. Since that order is
// the enumeration's, the text at index i of the list is the one MessageText gives for the
// enumerator numbered i, and the list has Message::kCount entries.
QStringList AllMessageTexts()
{
    QStringList texts;
    // The loop runs over the table itself, so a new row appears in the list without a change here.
    // Fragments are listed as entries of their own, not joined to the sentences they may complete.
    for (const MessageEntry& entry : kMessages)
        texts << QString::fromUtf8(entry.text);
    return texts;
}

// Lists the status texts under the same rule: the position in the list is the number of the
// Status. The two lists are separate, and both start at 0, so a position means something only
// together with the list it came from.
QStringList AllStatusTexts()
{
    QStringList texts;
    // This must convert the bytes as StatusText does; otherwise a listed text containing ¤ would
    // differ from the one shown and a comparison of the two would fail.
    for (const StatusEntry& entry : kStatuses)
        texts << QString::fromUtf8(entry.text);
    return texts;
}
