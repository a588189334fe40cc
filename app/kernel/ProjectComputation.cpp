/*
 * Computes the global Project into the caller's results.
 */
#include "kernel/ProjectComputation.h"

#include "core/Globals.h"
#include "kernel/ComputationDriver.h"
#include "kernel/PlateRebuild.h"

void RunProjectComputation(TY_ResRudder& results)
{
    // Goes first: the run takes Project as this leaves it.
    RebuildProjectPlates();
    RunComputation(Project, results);
}
