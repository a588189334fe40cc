// The project record: one rudder project as a tree of plain records.
//
// TY_RudderData and everything inside it are read by the rudder library
// through this header; field order and types are a binary interface between
// the program and that library. TY_Rudder, TY_ShipData and TY_NozzleData stay
// inside the program.
#pragma once

#include "Materials.h"
#include "RecordTypes.h"
#include "ZArray.h"

struct TY_PointUV {
    Single u = 0;
    Single v = 0;
    bool operator==(const TY_PointUV&) const = default;
};

// Two arrays side by side: lists of polylines and zones, horn results and the
// drawing colour table.
struct TY_ArrayPair {
    ZArray<Long> First;
    ZArray<Long> Second;
    bool operator==(const TY_ArrayPair&) const = default;
};

struct TY_BladeContour {
    Long iMat = 0;
    Integer CurNode = 0;
    ZArray<TY_PointUV> Nodes;
    Single ZMax = 0;
    Single ZMin = 0;
    Single XMin = 0;
    Single XMax = 0;
    Single ZCutLow = 0;
    Single ZCutUp = 0;
    Single HCutLow = 0;
    Single HCutUp = 0;
    bool operator==(const TY_BladeContour&) const = default;
};

struct TY_Stiffener {
    Long Orientation = 0;  // 0 none, 1 horizontal, 2 vertical, 3 almost vertical
    Single Position = 0;
    Single Angle = 0;
    ZArray<TY_PointUV> CutPoints;
    ZArray<Integer> CutData;
    bool operator==(const TY_Stiffener&) const = default;
};

struct TY_Plate {
    ZArray<TY_PointUV> Polygon;
    Single Thick1 = 0;
    Long ReinfType1 = 0;
    Single Thick2 = 0;
    Long ReinfType2 = 0;
    TY_PointUV CG;
    Integer Reserved = 0;
    Boolean IsOrdered = 0;
    // Derived with the outline, never written to a file: the longest
    // horizontal and vertical runs inside it (PolygonMaxRuns), which the
    // plating computation takes as the zone's spacings; 0 without an outline.
    Single LongestRunX = 0;
    Single LongestRunZ = 0;
    bool operator==(const TY_Plate&) const = default;
};

struct TY_BladeSection {
    ZText Name;
    Long Loc = 0;
    Single z = 0;
    Integer CurNode = 0;
    ZArray<TY_PointUV> Nodes;
    ZArray<Single> Thick;
    ZArray<Boolean> Sym;
    ZArray<Single> ArcCoef;
    Integer CurWeb = 0;
    ZArray<Single> WebPos;
    ZArray<Single> WebThick;
    ZArray<Single> WebFaceY1;
    ZArray<Single> WebFaceY2;
    ZArray<Single> WebHole;
    bool operator==(const TY_BladeSection&) const = default;
};

struct TY_Blade {
    TY_BladeContour Contour;
    Integer CurStiffener = 0;
    ZArray<TY_Stiffener> Stiffeners;
    Integer CurPlate = 0;
    ZArray<TY_Plate> Plates;
    Integer CurSection = 0;
    ZArray<TY_BladeSection> Sections;
    // Derived, never written to a file: whether the plates were built from
    // the contour and stiffeners as they are (PrepareBladeForUse). It goes
    // with the blade it describes, into copies and undo steps alike.
    bool PlatesFitBlade = false;
    bool operator==(const TY_Blade&) const = default;
};

struct TY_HornSectionRef {
    Integer Section = 0;       // 1-based index into HornSectH or HornSectV
    Boolean IsHorizontal = 0;  // true: HornSectH
    bool operator==(const TY_HornSectionRef&) const = default;
};

struct TY_HornSectionH {
    ZText Name;
    Long iMat = 0;
    Single ZLoc = 0;
    Single HornSecValue3 = 0;
    Single XOrigin = 0;
    Integer CurNode = 0;
    ZArray<TY_PointUV> Nodes;
    ZArray<Single> Thick;
    ZArray<Single> ArcCoef;
    Integer CurWeb = 0;
    ZArray<Single> WebPos;
    ZArray<Single> WebThick;
    ZArray<Single> WebFaceY1;
    ZArray<Single> WebFaceY2;
    bool operator==(const TY_HornSectionH&) const = default;
};

struct TY_HornSectionV {
    ZText Name;
    Long iMat = 0;
    Single ZLoc = 0;
    Integer CurWeb = 0;
    ZArray<TY_PointUV> Webs;
    ZArray<Single> Reserved1;
    Integer CurNode = 0;
    ZArray<TY_PointUV> Nodes;
    ZArray<Single> Reserved2;
    bool operator==(const TY_HornSectionV&) const = default;
};

struct TY_HornData {
    Single ZMidHornLow = 0;
    Single ZMidHornUp = 0;
    Single d = 0;
    Single e = 0;
    Integer CurHornSection = 0;
    ZArray<TY_HornSectionRef> SectionIndex;
    ZArray<TY_HornSectionH> HornSectH;
    ZArray<TY_HornSectionV> HornSectV;
    bool operator==(const TY_HornData&) const = default;
};

struct TY_BeamStock {
    Single Length = 0;
    Single Diam = 0;
    Boolean InertiaFromDiam = 0;
    Single Inertia = 0;
    Boolean isLink = 0;
    bool operator==(const TY_BeamStock&) const = default;
};

struct TY_BeamBlade {
    Single Length = 0;
    Single Inertia = 0;
    Long idSec = 0;
    Boolean isLink = 0;
    bool operator==(const TY_BeamBlade&) const = default;
};

// A spring constant or inertia that may follow a horn or solepiece section.
struct TY_BeamLink {
    Single Value = 0;
    Long idSec = 0;
    Boolean isLink = 0;
    bool operator==(const TY_BeamLink&) const = default;
};

struct TY_DCData {
    Single C1 = 0;
    Single C2 = 0;
    Fixed<TY_BeamStock, 1, 2> BStock;  // 1 low part, 2 up part
    Fixed<TY_BeamBlade, 1, 3> BBlad;   // 1 low part, 2 up part, 3
    TY_BeamStock SoleBeamPintle;
    TY_BeamBlade SoleBeam;
    TY_BeamLink HornBeam;
    TY_BeamLink J1h;
    TY_BeamLink J2h;
    TY_BeamLink Jth;
    bool operator==(const TY_DCData&) const = default;
};

struct TY_Bolts {
    Long iMat = 0;
    Integer BoltsNb = 0;
    Boolean BoltsByCount = 0;
    Single StartAngle = 0;
    Long Reserved = 0;
    Single ArrangementDia = 0;
    Single DiaB = 0;  // mm
    ZArray<Boolean> PolarCoordinates;
    ZArray<TY_PointUV> Nodexy;
    ZArray<TY_PointUV> NodeRT;
    Integer CurBolt = 0;
    bool operator==(const TY_Bolts&) const = default;
};

struct TY_Flange {
    Long iMat = 0;
    Boolean IsCircular = 0;
    Boolean WithLockKey = 0;
    Single FlangeDia = 0;
    Boolean Welded = 0;
    ZArray<TY_PointUV> FlangeNodes;
    Integer CurFlangeNode = 0;
    TY_Bolts Bolts;
    bool operator==(const TY_Flange&) const = default;
};

struct TY_Cone {
    Long iMAt = 0;
    Boolean WithLockKey = 0;
    Single DStoCou = 0;
    Single Tn = 0;
    Single Ts = 0;
    Single ti = 0;
    Single lc = 0;
    Single D0 = 0;
    Single Dg = 0;
    Single Dn = 0;
    Single DE = 0;
    Boolean WithKey = 0;
    Long iKeyMat = 0;
    Single MF = 0;
    Single MT = 0;
    bool operator==(const TY_Cone&) const = default;
};

struct TY_Coupling {
    TY_Flange Flange;
    TY_Cone Cone;
    bool operator==(const TY_Coupling&) const = default;
};

struct TY_Pintle {
    Long PintleMat = 0;
    Single PintleDia = 0;
    Single Reserved = 0;
    Single dU = 0;  // mm
    Single tS = 0;
    Single d0 = 0;
    Single dG = 0;
    Single dOuter = 0;
    Long PintleBearMat = 0;
    Single hm = 0;
    Long GudgeonMat = 0;
    Single ti = 0;
    Single lc = 0;
    bool operator==(const TY_Pintle&) const = default;
};

struct TY_Shaft {
    Single d = 0;
    Single a = 0;
    Single b = 0;
    Single l = 0;
    bool operator==(const TY_Shaft&) const = default;
};

struct TY_RudderData {
    Long eRudderType = 0;
    Long eCouplingType = 0;
    Long eBladType = 0;
    Long eProfilType = 0;
    Single R2Ahead = 0;
    Single R2Astern = 0;
    Long Propeller = 0;
    Single AreaHP = 0;
    Boolean HasDCModel = 0;
    Boolean HasHorn = 0;
    Boolean IsSinglePlate = 0;
    Boolean IsBladeClosed = 0;
    TY_Blade Blade;
    Single X = 0;
    Long iMat = 0;
    Fixed<Single, 1, 2> DSto;    // at Z1 and Z2
    Fixed<Single, 1, 2> ZMid;    // Z1, Z2: midspan of the lower and upper stock bearing
    Single ZCCMid = 0;
    Fixed<Single, 1, 2> HBear;
    Fixed<Single, 1, 2> DiBear;
    Long BearMat = 0;
    TY_Shaft Shaft;
    TY_HornData Horn;
    ZArray<TY_HornSectionV> SolepieceSections;
    TY_DCData DC;
    TY_Coupling Coupling;
    Integer NbPintles = 0;
    Fixed<TY_Pintle, 1, 3> Pintle;
    bool operator==(const TY_RudderData&) const = default;
};

struct TY_ShipData {
    Boolean IsRudderData = 0;
    Long RuleSet = 0;
    ZText ShipName;
    ZText Builder;
    ZText JobDescription;
    Long ServiceNotation = 0;
    Long ServiceNotationSaved = 0;
    Long Navigation = 0;
    // The navigation as the steel-ships rules know it, kept like
    // ServiceNotationSaved while the ship is under other rules; 0 when none
    // is kept.
    Long NavigationSaved = 0;
    Long INRange = 0;
    Single INXRange = 0;
    Long IceClass = 0;
    Long IceClassSaved = 0;
    // The rest of what the ship keeps across rule sets
    // (kernel/RuleSetSwitching.h): the blade profile as the other rules know
    // it, kept while the inland rules give another (0 when none is kept);
    // the ice notation the ship had under the inland rules, their own, kept
    // while it is under other rules (0 none); and whether the yacht rules
    // give the ship its ice class (it had one under them when it last left
    // them) rather than none.
    Long ProfileTypeSaved = 0;
    Long InlandIceClassSaved = 0;
    Boolean YachtsKeepIceClass = 0;
    Single Length = 0;
    Single Draught = 0;
    Single AhSpeed = 0;
    Single AsSpeed = 0;
    MaterialsRef Materials;
    Single GrHeight = 0;
    Single GrBreadth = 0;
    Boolean MoreThan36Pax = 0;
    bool operator==(const TY_ShipData&) const = default;
};

struct TY_NozzleData {
    Fixed<Single, 0, 1> gd;
    Integer NMat = 0;
    Integer PMat = 0;
    Integer BMat = 0;
    Fixed<Single, 0, 1> p;
    Integer CFMat = 0;
    Integer BoMat = 0;
    Integer SMat = 0;
    Fixed<Single, 0, 5> s;
    bool operator==(const TY_NozzleData&) const = default;
};

// What the source of a value of the direct-calculation model (a blade or
// horn section, the horn, a diameter) gives, as the project's recompute last
// derived it (kernel/LinkedValues.h). Kept with the project so that the
// forms, the pages and a run read it instead of deriving it again; never
// saved.
struct TY_LinkSource {
    Boolean Gives = 0;    // the source was derived: it is one the value may follow, within its ranges
    Integer Fault = 0;    // why it gives no value a run could take without a word to the user (0 none)
    double Value = 0;     // what it gives (cm4 or N/m), not always a finite number
    Single Diameter = 0;  // for a stock-type beam, the diameter the value comes from (m)
    bool operator==(const TY_LinkSource&) const = default;
};

// What the derivations of the other values a data file keeps give, as the
// project's recompute last derived them (kernel/ProjectRecompute.h). The
// project may keep another value (what a file wrote to fewer digits, or
// what an Undo gave back); a run computes with these. Never saved.
struct TY_KeptDerivations {
    ZArray<Single> TorsionLevers;  // by horizontal horn section (m)
    ZArray<TY_PointUV> BoltPlaces; // by bolt: the form it was not entered by (x, y of a polar bolt, else R, Alpha)
    Integer PintleCount = 0;
    Boolean ConeKey = 0;
    bool operator==(const TY_KeptDerivations&) const = default;
};

// Copying a TY_Rudder copies everything it holds, the materials included.
struct TY_Rudder {
    TY_ShipData ShipData;
    TY_NozzleData NozzleData;
    TY_RudderData RudderData;
    // Indexed by the link kind of the model's row (kernel/DCModelRows.h).
    Fixed<TY_LinkSource, 0, 10> LinkSources;
    TY_KeptDerivations KeptDerivations;
    bool operator==(const TY_Rudder&) const = default;
};
