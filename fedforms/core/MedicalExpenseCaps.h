#pragma once

// The medical expenses claimed only up to a cap of their own: attendant care, higher in the year
// of death, the adaptation of a van and the moving expenses. A province's worksheet may cap them
// at amounts of its own year.
struct MedicalExpenseCaps
{
    double attendantCare, attendantCareAtDeath, vanAdaptation, moving;
};

// The federal caps, set in law and the same every year: s. 118.2(2)(b.1) (10,000, or 20,000 in
// the year of death), (l.7) and (l.5).
inline constexpr MedicalExpenseCaps FederalMedicalExpenseCaps {
    .attendantCare = 10000.0,
    .attendantCareAtDeath = 20000.0,
    .vanAdaptation = 5000.0,
    .moving = 2000.0,
};
