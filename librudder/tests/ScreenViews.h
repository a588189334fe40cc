// The drawings a user sees beside each input form, set up as the program's
// drawing windows set them up (graphics/BladeView.cpp and SectionView.cpp)
// and recorded primitive by primitive at the sizes their pictures take in a
// main window of a given size: the Stock and Blade Geometry views, the
// stiffeners and the plates of Stiffening - Scantling, each blade section
// and each horizontal horn section with the section window's small
// picture, and the flange coupling.
#pragma once

#include "FixtureViews.h"

#include <QSize>

#include <vector>

namespace screen_views {

// The pictures' sizes in a main window of one size, as it lays them out
// beside the forms.
struct WindowPictures {
    const char* name;
    QSize stock;
    QSize geometry;
    QSize stiffening;
    QSize sectionMaxi;
    QSize sectionMini;
    QSize coupling;
};

// The default window (maximised on a 1600 x 1000 screen), two thirds of
// it, and 1024 x 768.
extern const WindowPictures kWindows[3];

// Every view of the project the program shows, at the window's sizes. The
// project's current-element indexes are used and put back.
std::vector<fixture_views::RenderedView> RenderScreenViews(
    TY_Rudder& project, const WindowPictures& window,
    fixture_views::Output output = fixture_views::Output::PictureAndRecording);

}  // namespace screen_views
