/*
 * Defines the program-wide print settings, which start zeroed and empty.
 */
#include "PrintSettings.h"

TY_PrintSettings PrintSettings;
