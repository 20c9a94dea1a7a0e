#include "CFloatFieldNotused.h"

CFloatFieldNotused::CFloatFieldNotused(unsigned first, unsigned last)
    : CFloatField(VersionRange {first, last})
{ }
