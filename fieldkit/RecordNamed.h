#pragma once

#include <QString>

class CTaxData_Form;

// A form or slip as a message names it, in the words a person knows it by: "Form T778",
// "Schedule 3", "the T5006 slip", with its own name after it where it has one ("Form T2125
// "Bakery"", "the T5 slip "Bank"").
QString recordNamed(CTaxData_Form &record);
