#pragma once

#include "CPreparerSettings.h"

// A preparer's settings, each given: the tests clear them again when done.
inline void giveSamplePreparerSettings()
{
    CPreparerSettings &settings = CPreparerSettings::instance();
    settings.setText("BusinessName", "Lee Tax");
    settings.setText("BusinessAddr", "1 Main St");
    settings.setText("BusinessCity", "Ottawa");
    settings.setText("BusinessProv", "ON");
    settings.setText("BusinessPostcode", "K1A 0B1");
    settings.setText("BusinessPhone", "613-555-0100");
    settings.setText("BusinessEFileNum", "E1234");
    settings.setText("DiscounterCode", "D77");
    settings.setNumber("PreAssessment", 1);
    settings.setNumber("PostAssessment", 2);
}
