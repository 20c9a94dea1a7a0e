#pragma once

// num / den, or fallback when den counts as zero. A denominator within 1e-7 of zero is the
// rounding residue of amounts that cancel out, not a real divisor.
double div(double num, double den, double fallback);
