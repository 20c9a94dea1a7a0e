#pragma once

#include <QString>

class IndividualTaxData;

// "First Last" from the person's T1, as the dialogs name a spouse; empty without a person.
QString personFullName(IndividualTaxData *person);
