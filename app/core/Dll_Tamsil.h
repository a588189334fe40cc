// The functions the program calls in the utility library Tamsil. Their types
// come from the library's own header, so the two cannot disagree; see there
// for what each function does. Texts the library returns as a new string are
// released with free().
#pragma once

#include "LibraryBinding.h"

#include "../../utility/Tamsil.h"

namespace dll {

// Arrays (the address of the caller's array variable).
inline BoundFunction<decltype(tamsil::ZarnUBound)> ZarnUBound{kTamsilLibrary, "ZarnUBound"};
inline BoundFunction<decltype(tamsil::NotDim)> NotDim{kTamsilLibrary, "NotDim"};
inline BoundFunction<decltype(tamsil::IsDimArray)> IsDimArray{kTamsilLibrary, "IsDimArray"};
inline BoundFunction<decltype(tamsil::InBounds)> InBounds{kTamsilLibrary, "InBounds"};
inline BoundFunction<decltype(tamsil::InsertElement)> InsertElement{kTamsilLibrary, "InsertElement"};
inline BoundFunction<decltype(tamsil::RemoveElement)> RemoveElement{kTamsilLibrary, "RemoveElement"};

// Plane geometry.
inline BoundFunction<decltype(tamsil::IsSamePoint)> IsSamePoint{kTamsilLibrary, "IsSamePoint"};
inline BoundFunction<decltype(tamsil::IsPointInSegment)> IsPointInSegment{kTamsilLibrary, "IsPointInSegment"};
inline BoundFunction<decltype(tamsil::SegmentCut)> SegmentCut{kTamsilLibrary, "SegmentCut"};
inline BoundFunction<decltype(tamsil::SegmentIntersection)> SegmentIntersection{kTamsilLibrary,
                                                                                "SegmentIntersection"};
inline BoundFunction<decltype(tamsil::Distance)> Distance{kTamsilLibrary, "Distance"};
inline BoundFunction<decltype(tamsil::GeneralLine)> GeneralLine{kTamsilLibrary, "GeneralLine"};
inline BoundFunction<decltype(tamsil::OrthoPoint)> OrthoPoint{kTamsilLibrary, "OrthoPoint"};

// System services.
inline BoundFunction<decltype(tamsil::GetDeviceNumColors)> GetDeviceNumColors{kTamsilLibrary,
                                                                              "GetDeviceNumColors"};
inline BoundFunction<decltype(tamsil::AffectSysColor)> AffectSysColor{kTamsilLibrary, "AffectSysColor"};
inline BoundFunction<decltype(tamsil::LoginName)> LoginName{kTamsilLibrary, "LoginName"};
inline BoundFunction<decltype(tamsil::IsRegionalOK)> IsRegionalOK{kTamsilLibrary, "IsRegionalOK"};
inline BoundFunction<decltype(tamsil::SetRegionalOK)> SetRegionalOK{kTamsilLibrary, "SetRegionalOK"};
inline BoundFunction<decltype(tamsil::TamsilPromptForName)> TamsilPromptForName{kTamsilLibrary,
                                                                                "TamsilPromptForName"};
inline BoundFunction<decltype(tamsil::GetValsC)> GetValsC{kTamsilLibrary, "GetValsC"};

}  // namespace dll
