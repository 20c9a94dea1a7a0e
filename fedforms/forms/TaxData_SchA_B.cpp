#include "TaxData_SchA_B.h"

TaxData_SchA_B::TaxData_SchA_B()
    : CTaxData_Form(167)
{
    registerField(fld_Line236, "fld_Line236");
    registerField(fld_NetInterest, "fld_NetInterest");
    registerField(fld_NetRental, "fld_NetRental");
    registerField(fld_CanOtherIncSpec, "fld_CanOtherIncSpec");
    registerField(fld_CanOtherInc, "fld_CanOtherInc");
    registerField(fld_CanTotalInc, "fld_CanTotalInc");
    registerField(fld_OutNetEmpInc, "fld_OutNetEmpInc");
    registerField(fld_OutNetPension, "fld_OutNetPension");
    registerField(fld_OutNetInterest, "fld_OutNetInterest");
    registerField(fld_OutTaxCapGain, "fld_OutTaxCapGain");
    registerField(fld_OutNetRental, "fld_OutNetRental");
    registerField(fld_OutNetBusiInc, "fld_OutNetBusiInc");
    registerField(fld_OutOtherIncSpec, "fld_OutOtherIncSpec");
    registerField(fld_OutOtherInc, "fld_OutOtherInc");
    registerField(fld_OutTotalInc, "fld_OutTotalInc");
    registerField(fld_NetWorldInc, "fld_NetWorldInc");
    registerField(fld_B4F169, "fld_B4F169");
    registerField(fld_NetWorldAdjustedInc, "fld_NetWorldAdjustedInc");
    registerField(fld_PartALine236, "fld_PartALine236");
    registerField(fld_PartARateA, "fld_PartARateA");
    registerField(fld_PartALine14SchA, "fld_PartALine14SchA");
    registerField(fld_partA_amount4, "fld_partA_amount4");
    registerField(fld_partA_amount6, "fld_partA_amount6");
    registerField(fld_partA_F34900, "fld_partA_F34900");
    registerField(fld_partA_amount8, "fld_partA_amount8");
    registerField(fld_F35000, "fld_F35000");
    registerField(fld_partB_amount10, "fld_partB_amount10");
    registerField(fld_partB_amount12, "fld_partB_amount12");
    registerField(fld_partB_amount13, "fld_partB_amount13");
    registerField(fld_partB_Box133SchC, "fld_partB_Box133SchC");
    registerField(fld_partB_amount16, "fld_partB_amount16");
    registerField(fld_partB_amount17, "fld_partB_amount17");
}

TaxData_SchA_B::~TaxData_SchA_B() = default;

int TaxData_SchA_B::CalculateSchA()
{
    return 0;
}

int TaxData_SchA_B::CalculateSchB()
{
    return 0;
}

bool TaxData_SchA_B::isF350MaybeRate90() const
{
    return fld_PartARateA.value >= 90.0;
}

double TaxData_SchA_B::GetF350CaculatedUnderRate90() const
{
    if (getMainTaxProvince() == Province::Section217)
        return fld_partB_amount17.value;
    return fld_partA_amount8.value;
}
