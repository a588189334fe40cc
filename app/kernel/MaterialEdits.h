// What an edit of the material table does to the project: a material added
// with its type's defaults, retyped, removed, or one of its values changed,
// each as the undo step "Main data changes" recorded before the table
// changes. Removing a material keeps every other material number naming the
// material it named (MaterialIndexes.h).
#pragma once

#include "Materials.h"
#include "RecordTypes.h"
#include "core/MaterialValueFields.h"

#include <QString>

// Why the number cannot be stored as the value of material `position`, of
// the type, empty when it can (MaterialTakesTyped). The message names
// the value and its range.
QString MaterialValueProblem(MaterialValue value, Single number, Long type, Long position);

// Each returns false, with a message and the project untouched, when the
// edit cannot be made; a retype to the type a material already has changes
// nothing and records no undo step. A retype gives the material its new
// type's values, but for a material whose type no list offers (a file
// brought it): it keeps its values, and the user is told which of them the
// new type does not take. A value is stored on its own, the
// material's other values untouched; one that passes its check records the
// undo step even where the material keeps what it held.
bool AddMaterial(Long type);
bool RetypeMaterial(Long position, Long type);
bool RemoveMaterial(Long position);
bool StoreMaterialValue(Long position, MaterialValue value, Single number);
