// The beam model that crosses into the beam solver (libStavik.so).
//
// The program fills one BeamInput per load case, passes its address to CBeam
// and reads the results back from the spans. Field order and types are the
// binary interface between the program and the solver; both are built from
// this header. The solver reads every array through its descriptor: element i,
// counted from 0, lies at the data pointer + i elements whatever the lower
// bound, and an array without elements counts as empty.
//
// Units are whatever consistent set the caller uses; moments come out in
// force × length, shear forces in force. A positive load acts against the
// positive displacement, and along a span dM/dx = V, dV/dx = -q.
#pragma once

#include "RecordTypes.h"
#include "ZArray.h"

// A point along the beam at which the solver evaluates moment and shear.
struct BeamStation {
    Single X = 0;         // input: position from the beam start (the first node)
    Single Reserved = 0;  // neither read nor written
    Single M = 0;         // result: bending moment at X
    Single V = 0;         // result: shear force at X
    bool operator==(const BeamStation&) const = default;
};

// One span between two nodes: inputs first, results after.
struct BeamSpan {
    Long StationCount = 0;            // stations to evaluate, 0 for none
    ZArray<BeamStation> Stations;     // ascending X, all within this span
    Single Inertia = 0;               // second moment of area I
    Single Length = 0;                // span length L
    Single Young = 0;                 // Young's modulus E
    Single CutStart = 0;              // start cut from the span start, 0 for none
    Single CutEnd = 0;                // end cut from the span end, 0 for none
    Single Load1Start = 0;            // load component 1 at the span start
    Single Load2Start = 0;            // load component 2 at the span start
    Single Load1End = 0;              // load component 1 at the span end
    Single Load2End = 0;              // load component 2 at the span end
    Single Kink1 = 0;                 // kink of component 1, from the span start
    Single Kink2 = 0;                 // kink of component 2, from the span start
    Single MStart = 0;                // result: moment at the start (or start cut)
    Single MEnd = 0;                  // result: moment at the end (or end cut)
    Single MMax = 0;                  // result: signed moment of greatest magnitude
    Single MMaxPos = 0;               // result: position of MMax from the span start
    Single VStart = 0;                // result: shear at the start (or start cut)
    Single VEnd = 0;                  // result: shear at the end (or end cut)
    bool operator==(const BeamSpan&) const = default;
};

// Support types of a node.
enum BeamSupportType : Long {
    kSupportClamped = 0,  // displacement and rotation held
    kSupportPinned = 1,   // displacement held
    kSupportSprung = 2,   // the two springs are added; any other value is free
};

// A node: the support at the start of a span (or at the end of the last).
//
// Node k of the solved model has degree of freedom 2k (displacement) and
// 2k + 1 (rotation). A spring adds its stiffness at the row of the node's
// displacement and the column Dof1 or Dof2: the same column is a spring to
// ground, a higher column couples with that degree of freedom. Only entries
// on and above the diagonal count. Springs are read for sprung nodes only.
struct BeamNode {
    Long SupportType = 0;
    Long Dof1 = 0;
    Single K1 = 0;
    Long Dof2 = 0;
    Single K2 = 0;
    bool operator==(const BeamNode&) const = default;
};

struct BeamInput {
    Long SpanCount = 0;
    ZArray<BeamSpan> Spans;  // at least SpanCount elements; the program uses 1 to n
    ZArray<BeamNode> Nodes;  // at least SpanCount + 1 elements; the program uses 0 to n
    bool operator==(const BeamInput&) const = default;
};

static_assert(sizeof(BeamStation) == 16);
static_assert(sizeof(BeamNode) == 20);
