#pragma once
// The geometry is plain numbers, kept in the core so that the runner's class report can crop
// its thumbnails without loading the drawing.
#include "core/field/FieldGeometry.h"
