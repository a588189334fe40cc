#include "MessageTexts.h"

#include <iterator>

namespace {

struct MessageEntry {
    Message message;
    const char* text;
};

struct StatusEntry {
    Status status;
    const char* text;
};

using enum Message;

constexpr MessageEntry kMessages[] = {
    // ---- Start-up, settings, files
    {kDatabaseOnStartInvalid, "Database file on command line or in Zodoze.ini invalid"},
    {kMustEnd, "²Must end!"},
    {kSettingsNotSaved, "The settings file :²¤²was not saved: ¤"},
    {kSettingsReadError, "Application Error: ²¤²in sub : ²¤"},
    {kDebugFolder, "Debug : change dir to exe dir : %1"},
    {kLocaleSymbols, "Decimal symbol and/or digit grouping symbol are not set correctly in the system's locale "
                     "settings.²Do you want to adjust them automatically ?²²(Program will be closed if you choose "
                     "'No'.)"},
    {kLocaleAdjustmentFailed, "Automatic adjustment of the system's locale settings failed"},
    {kFileReadOnly, "File %1 is read only"},
    {kFileNotSaved, "The file :²¤²was not saved: ¤"},
    {kFileNotSavedNowhere,
     "The file :²¤²was not saved: ¤²No copy of the project could be written anywhere; it is still open, unsaved."},
    {kFileNotSavedKeptIn,
     "The file :²¤²was not saved: ¤²The whole project has been written to ¤; fetch it from there."},
    {kBackupNotMade, "its backup copy could not be made: %1"},
    {kSaveRecovery, "An error occured while saving file: %1\r%2\rA local recovery copy has been saved onto your "
                    "desktop: %3\rIt is hightly recommended you close the application and fetch the recovery."},
    {kSaveRecoveryTitle, "%1 - Error during save"},
    {kImportFileMissing, "File ¤ not found!"},
    {kImportReadError, "Error reading file ¤!"},
    {kImportNotARudderProject, "File ¤ is not a complete rudder project!"},
    {kImportShaftNotANumber, "the shaft's %1 %2 is not a number; it is set to 0."},
    {kImportNotANumber, "%1 is not a number"},
    {kImportTypeValueTaken, "%1; its type's value %2 is taken."},
    {kImportSetTo0, "%1; it is set to 0."},
    {kNozzleDiscontinued, "The Steering Nozzle display has been discontinued as no calculation was provided.\r"
                          "Please follow further releases of the ZODOZE software for Steering Nozzle assessment.\r\r"
                          "The \"%1\" database will not be open."},
    {kNozzleNoteTitle, "Information note for %1"},
    {kFileDamaged, "The file :²¤²cannot be read, line ¤: ¤.²Nothing was loaded."},
    {kFileUnreadable, "The file :²¤²cannot be read: ¤"},
    {kTheFile, "The file :"},
    {kFileOutOfRange, "holds values outside the ranges of their forms."},
    {kFileOutOfRangeKept, "They are kept as read; Compute refuses to run until each is corrected on its form."},
    {kFileOutOfRangeLine, "line %1: "},
    {kAndMore, "and %1 more."},
    {kFileStaleValues, "The file holds values that no longer follow what they are derived from:"},
    {kFileStaleValuesUndo, "Undo gives back the values the file holds; the file keeps them until it is saved."},
    {kFilePlatesDoNotFit, "The plates stored in the file do not all fit its blade outline and stiffeners. "},
    {kFileKeepsThemUntilSaved, " The file keeps them until it is saved."},
    {kOpeningTheFile, "Opening the file"},
    {kWarningPrefix, "Warning:"},
    {kErrorPrefix, "Error:"},
    {kErrorPrefixSpaced, "Error :"},
    {kErrorLine, "Error: "},
    {kErrorContinue, "Error %1 : \r%2\r%3\rContinue ?"},
    {kErrorPlace, "in %1"},
    {kErrorPlaceLine, "in %1 line %2"},
    {kErrorSource, "%1 error"},
    // ---- Values refused as typed
    {kTypingRounded, "The field keeps %1: %2 was rounded to %3."},
    {kWholeNumbers, "whole numbers"},
    {kOneDecimal, "1 decimal"},
    {kDecimals, "%1 decimals"},
    {kValueNotANumber, "%1 must be a number."},
    {kNozzleValueNotANumber, "A value of the steering nozzle must be a number."},
    {kShaftValueNotANumber, "The shaft's %1 must be a number."},
    {kShaftDiameter, "diameter d"},
    {kTypedTextCharacters,
     "The %1 holds characters that the project file cannot store: %2. Please write them otherwise."},
    {kShipNameWords, "ship name"},
    {kBuilderWords, "builder"},
    {kJobDescriptionWords, "description of the job"},
    {kBladeSectionNameWords, "blade section name"},
    {kHornSectionNameWords, "horn section name"},
    {kInlandRangeBelow, "The X of the navigation range IN(X) cannot be below 0.3 m: the range IN is taken."},
    {kInlandRangeAbove, "The X of the navigation range IN(X) cannot be above 2 m: X is set to 1.00 m."},
    {kNoSuchMaterial, "Material %1 does not exist."},
    {kMaterialKeepsValues,
     "Material %1 keeps its values; the type chosen does not take these, which are to be corrected on its row:"},
    {kBoltCircleTooSmall, "The bolts arrangement diameter is too small for %1 bolts: they would lie less than 1 mm "
                          "apart. A diameter of %2 m or more keeps them apart."},
    {kLinkedValueSource, " The chosen source gives %1."},
    {kBladeNodeMistyped, "Some mistyping has been made for node %1 of blade section S %2"},
    {kHornNodeMistyped, "Some mistyping has been made for %1 %2 of %3 horn section S %4"},
    {kHornNode, "node"},
    {kHornExternalNode, "external node"},
    {kHornHorizontal, "horizontal"},
    {kHornVertical, "vertical"},
    {kNoMoreHornSections, "No more horn sections can be added."},
    // ---- Changes the program makes for the user
    {kValueUpdated, "%1 updated %2 from %3 to %4."},
    {kLinkDropped, "%1 dropped the link of %2, which names no section."},
    {kDiameterOf, "the diameter of %1"},
    {kRowInertia, "%1 inertia"},
    {kPintleCount, "the number of pintles"},
    {kPintleCountOfType, "%1, the number of the rudder type"},
    {kConeKey, "the key of the cone coupling"},
    {kConeKeyByLock, "%1, as its lock key gives"},
    {kYes, "YES"},
    {kNo, "NO"},
    {kThisEdit, "This edit"},
    {kTheComputation, "The computation"},
    {kTorsionLever, "the torsion lever of horizontal horn section S %1"},
    {kRuleSetChanged, "The new rule set changed the %1 from %2 to %3."},
    {kServiceNotation, "service notation"},
    {kNavigationNotation, "navigation notation"},
    {kIceClass, "ice class"},
    {kBladeProfile, "blade profile"},
    {kOnePlate, "1 plate"},
    {kPlates, "%1 plates"},
    {kPlatesLost, "Rebuilding the plates from the blade outline and the stiffeners dropped the thicknesses and "
                  "reinforcements of %1."},
    {kPlatesBackByUndo, " Undo brings them back, with the outline and stiffeners as they were before this change."},
    {kPlatesKeptRemedy, " Undo brings them back: they keep their data once the outline and stiffeners are as they "
                        "were when these plates were made."},
    {kSavePlatesWithoutData, "Saving writes the plates without the thicknesses and reinforcements of %1, which no "
                             "longer fit the blade outline and stiffeners.\r\rSave the plates without these data?"},
    {kComputationUndoNote, "Undo after this computation also gives back the values it updates."},
    {kContourNotClosed, "The edges of the Blade profile do not form a closed contour!\r\r"
                        "Do you want to automatically close the contour now?"},
    {kCannotBeDerived, "cannot be derived"},
    {kFromDiameter, " (from a diameter of %1 m)"},
    {kFromHornSection, " (from horizontal horn section S %1)"},
    {kFromBladeSection, " (from blade section S %1)"},
    // ---- The computation
    {kChooseAnItem, "Choose an item to compute!"},
    {kRuleSetMustBeSteel, "Rule Set in BASIC SHIP DATA must be Zarn Rules - Steel Ships!"},
    {kNoMaterials, "No materials input!"},
    {kBladeNotClosed, "Blade edges not closed! or not enough nodes for blade edges!"},
    {kNoBladeGeometryInput, "No input data for blade geometry!"},
    {kNoBladeArea, "No blade area defined!"},
    {kWrongStockZ, "Wrong input data for Z of the stock!"},
    {kHmeanBmeanError, "Error in Hmean or Bmean computation!"},
    {kHmeanError, "Error in computation of Hmean!"},
    {kBmeanError, "Error in computation of Bmean!"},
    {kFlatPartZ, " Wrong input for Z of the flat part in Blade Geometry!"},
    {kBladeAxisIncoherent, "Incoherence between Blade and Stock axis"},
    {kForceNotComputed, "%1 Rudder force not computed!"},
    {kR2AheadNotPositive, "User defined profile: r2 (ahead) must be above 0!"},
    {kR2AsternNotPositive, "User defined profile: r2 (astern) must be above 0!"},
    {kNoProfileCoefficient, "The blade profile has no profile coefficient!"},
    {kNoInlandNavigationCoefficient, "The inland navigation range has no navigation coefficient!"},
    {kNoNavigationCoefficient, "The navigation notation has no navigation coefficient!"},
    {kForceNotCalculable, "Rudder force not calculable! Check the speeds and the blade."},
    {kBladeSectionAssessment, "Blade Section"},
    {kHornSectionAssessment, "Horn Section"},
    {kCouplingAssessment, "Coupling"},
    {kPintlesAssessment, "Pintles"},
    {kWithoutStockDiameter, "%1 cannot be computed without Stock Diameter, which gives their loads!"},
    {kBladeMaterialType, "Blade material %1 is of no known material type! Blade sections and plating not calculable!"},
    {kDraughtNegative, "Draught is negative! Blade plating not calculable!"},
    {kCorrectItToCompute, "%1: correct it to compute!"},
    {kMoreOutOfRange, "%1 more values lie outside their ranges: correct them to compute!"},
    {kLowerBearingNoBendingMoment, "Wrong input data for lower bearing! Bending moment not computed!"},
    {kBeamModelProblem, "A problem was found with the Beam Model, please check your data"},
    {kDirectCalculationInconsistent, "Inconsistence in the Direct Calculation data"},
    {kBeamSolverFailed, "Error: CBeam DLL call failed!"},
    {kLowerStockBearingPlace, "Lower stock bearing is %1 the rudder.\r\nRudder type should be %2!"},
    {kLowerStockBearingInside, "inside"},
    {kLowerStockBearingOutside, "outside"},
    {kSupportCoefficients, "Error in computation of k11, k12, k22 coef.: detA = 0!"},
    {kSpanLength, "Error: %1 of the direct calculation has a length of %2 m! Check the levels of blade, bearings "
                  "and horn."},
    {kBladeSectionOutsideBeamModel, "Error: Blade section S %1 lies outside the beam model: its moment and shear "
                                    "force are set to 0!"},
    {kBladeSectionNotCalculable, "Blade section S %1 not calculable"},
    {kHornSectionNotCalculable, "Horizontal horn section S %1 not calculable"},
    {kHornBendingNotCalculable, "Bending stress for horizontal horn section S %1 not calculable"},
    {kHornShearNotCalculable, "Stress du to shear force for horizontal horn section S %1 not calculable"},
    {kHornTorsionNotCalculable, "Stress du to torsion for horizontal horn section S %1 not calculable"},
    {kHornCombinedNotCalculable, "Combined stress for horizontal horn section S %1 not calculable"},
    {kHornNeedsD, "You have to input a value for d of the horn!"},
    {kNoBolts, "Coupling computation failed! No bolts!"},
    {kBoltsOutOfFlange, "Coupling computation failed! Bolts out of flange!"},
    {kNoFlange, "Coupling computation failed! No flange!"},
    {kNoBoltsMaterial, "Rule flange thickness computation failed! No bolts material!"},
    {kNoRuleStockDiameter, "Coupling computation failed! No rule stock diameter!"},
    {kCouplingFailed, "Coupling computation failed!"},
    {kConeLevelNotInput, "Zcc at midspan not input: Bending moment in cone coupling not considered!"},
    {kConeLevelOutsideBeamModel,
     "Zcc at midspan outside the beam model: Bending moment in cone coupling not calculable!"},
    {kWrongConeGeometry, "Coupling computation failed! Wrong input for cone geometry!"},
    {kConicalBoreNull, "Mean diameter of conical bore is null! Taper On Dia Min not computed!"},
    {kPintleNoMaterial, "A Pintle computation failed! No mat. selected for pintle."},
    {kPintleNullDiameter, "A Pintle computation failed! Null pintle diameter!"},
    {kPintleNullBearingLength, "A Pintle computation failed! Null pintle bearing length!"},
    {kPintleNullTs, "A Pintle computation failed! Null tS of pintle cone coupling."},
    {kPintleNullGudgeonDiameter, "A Pintle computation failed! Null outer diameter of the pintle gudgeon."},
    {kPintleNullDg, "A Pintle computation failed! Null dG of pintle cone coupling."},
    {kPintleNullTi, "A Pintle computation failed! Null ti of pintle cone coupling."},
    {kPintleNullLc, "A Pintle computation failed! Null lc of pintle cone coupling."},
    {kPintleFailed, "A Pintle computation failed!"},
    {kNoPlates, "Blade plating computation failed! No plates!"},
    {kWrongPlatingInput, "Blade plating computation failed! Wrong plates or stiffeners input data!"},
    {kResultNotFinite, "%1 is not a finite number: not calculable!"},
    {kMoreResultsNotFinite, "%1 more results are not finite numbers: not calculable!"},
    {kWithoutMaterial, "Computed without a material, with the reference factor k = 1: %1."},
    {kWithoutBearingMaterial, "Without a bearing material, no allowable pressure: %1."},
    {kNearZeroYield, "%1 (the yield stress of material %2 is near 0)"},
    {kPartBlade, "blade"},
    {kPartStock, "stock"},
    {kPartStockBearings, "stock bearings"},
    {kPartHornSection, "horizontal horn section S %1"},
    {kPartFlange, "flange"},
    {kPartBolts, "bolts"},
    {kPartCone, "cone"},
    {kPartConeKey, "cone key"},
    {kPartPintle, "pintle"},
    {kPartGudgeonOf, "gudgeon of the %1"},
    {kPartBearingOf, "bearing of the %1"},
    {kComputationSucceeded, "Computation SUCCESSFULLY completed!"},
    {kComputationPartial, "Computation PARTIALLY completed!"},
    {kComputationFailed, "Computation failed!"},
    {kPrintOrDisplay, "You can print or display results!"},
    {kDCFileCreated, "File %1 created!"},
    {kDCFileNotCreated, "Error creating file: %1!\r%2"},
    // ---- Drawings and prints
    {kNoBladeGeometryNorBreadth, "no input for blade geometry and for rudder breadth!"},
    {kNoBladeGeometry, "no input for blade geometry!"},
    {kDrawingFailed, "- Drawing"},
    {kDrewNothing, "%1 drew nothing"},
    {kPointerFailed, "- FindObject"},
    {kCurvesNotPrinted, "The curves could not be printed."},
    {kPrintContinue, "%1\rContinue ?"},
    {kMarginsBelowFooter, "Foot and bottom margin should be greater than %1"},
    {kBottomBelowFoot, "Bottom margin should be greater than foot margin."},
    {kNoPdfFileName, "Please enter the name of the PDF file."},
    {kPdfNotWritable, "The PDF file cannot be written:\r%1"},
    {kPdfExists, "The file %1 exists already.\rReplace it?"},
    {kNoPrintItem, "Please choose an item to print"},
    {kPrinterUnusable, "The printer %1 cannot be used."},
    {kResultsMissing, "%1: Associated results cannot be printed!"},
    {kRudderForceNotComputed, "Rudder force not computed"},
    {kStockDiameterNotComputed, "Stock diameter not computed"},
    {kBladePlatingNotComputed, "Blade plating not computed"},
    {kNoBladeSectionComputed, "No Blade section computed"},
    {kNoHornSectionComputed, "No Horn section computed"},
    {kCouplingNotComputed, "Coupling not computed"},
    {kNoPintleComputed, "No Pintle computed"},
    {kConeCouplingTitle, "%1 - Cone Coupling"},
};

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
    for (size_t i = 0; i < std::size(kMessages); ++i)
        if (size_t(kMessages[i].message) != i)
            return false;
    return std::size(kMessages) == size_t(Message::kCount);
}
constexpr bool StatusesInOrder()
{
    for (size_t i = 0; i < std::size(kStatuses); ++i)
        if (size_t(kStatuses[i].status) != i)
            return false;
    return std::size(kStatuses) == size_t(Status::kCount);
}
static_assert(MessagesInOrder(), "every message once, in the order of Message");
static_assert(StatusesInOrder(), "every status text once, in the order of Status");

}  // namespace

QString MessageText(Message message)
{
    return QString::fromUtf8(kMessages[size_t(message)].text);
}

QString StatusText(Status status)
{
    return QString::fromUtf8(kStatuses[size_t(status)].text);
}

QStringList AllMessageTexts()
{
    QStringList texts;
    for (const MessageEntry& entry : kMessages)
        texts << QString::fromUtf8(entry.text);
    return texts;
}

QStringList AllStatusTexts()
{
    QStringList texts;
    for (const StatusEntry& entry : kStatuses)
        texts << QString::fromUtf8(entry.text);
    return texts;
}
