// Projects larger than the fixtures, made from one: every list the data
// file holds multiplied by a factor, as far as the ranges of the forms allow,
// on the same rudder. The speed benchmarks time each step of the program on
// them, and the tests hold the plating zones rebuilt for them to the
// reference rebuild.
#pragma once

#include "TY_Rudder.h"

#include <QString>

// The project made `factor` times larger (1 leaves it as it is):
// - the contour: every edge cut into `factor` equal edges, the outline kept;
// - the stiffeners: `factor` times as many, the new ones horizontal and
//   spread over the blade's height, so that the plating zones grow about in
//   proportion (new zones take the plate data of the first zone);
// - the sections of the blade and of the horn and the lists inside each
//   (its outline's segments, its webs) share the factor, so that the
//   sections together grow by it: twice as many sections at 2; at 4 twice
//   as many, each with lists twice as long; at 8 four times as many with
//   lists twice as long (the copies at other levels);
// - the materials, the flange's outline and its bolts (more bolts on their
//   circle).
// The pintles, whose number the rudder type fixes, and the direct
// calculation's beams stay. The zones are rebuilt and the section shapes
// derived, as an edit would leave them.
void ScaleProject(TY_Rudder& project, int factor);

// The fixture of tests/data made `factor` times larger and written beside
// the fixture's own header into the folder, as "<fixture>_x<factor>.rud".
// Empty when the fixture cannot be read or the copy written.
QString WriteScaledProject(const QString& fixturePath, int factor, const QString& folder);
// The project, made from the fixture, made `factor` times larger and
// written beside the fixture's header into the folder, as
// "<name>_x<factor>.rud"; empty when the fixture cannot be read or the copy
// written.
QString WriteScaledProject(TY_Rudder project, const QString& fixturePath, const QString& name, int factor,
                           const QString& folder);
