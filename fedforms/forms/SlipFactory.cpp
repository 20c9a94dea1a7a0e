#include "SlipFactory.h"

#include "CSlipData_T4.h"
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_T5013.h"

CTaxData_Form *SlipFactory::make(ENUMTYPE_SLIP slipId)
{
    switch (slipId) {
    case Slip::T4:
        return new CSlipData_T4();
    case Slip::T4A:
        return new TaxData_Slip_T4A();
    case Slip::T4AP:
        return new TaxData_Slip_T4AP();
    case Slip::T4RSP:
        return new TaxData_Slip_T4RSP();
    case Slip::T4E:
        return new TaxData_Slip_T4E();
    case Slip::T4AOAS:
        return new CSlipData_T4AOAS();
    case Slip::T4RIF:
        return new TaxData_Slip_T4RIF();
    case Slip::T5:
        return new TaxData_Slip_T5();
    case Slip::T3:
        return new TaxData_Slip_T3();
    case Slip::T5003:
        return new CSlipData_T5003();
    case Slip::T5007:
        return new CSlipData_T5007();
    case Slip::T5013:
        return new TaxData_Slip_T5013();
    case Slip::T4PS:
        return new TaxData_Slip_T4PS();
    case Slip::T4ARCA:
        return new TaxData_Slip_T4ARCA();
    case Slip::T5006:
        return new TaxData_Slip_T5006();
    case Slip::RC62:
        return new TaxData_Slip_RC62();
    case Slip::RC210:
        return new TaxData_Slip_RC210();
    case Slip::MBShelter:
        return new TaxData_Slip_MBShelterAssist();
    case Slip::PRPP:
        return new TaxData_Slip_PRPP();
    case Slip::T1204:
        return new TaxData_Slip_T1204();
    case Slip::NR4:
        return new TaxData_Slip_NR4();
    case Slip::T2202:
        return new TaxData_Slip_T2202();
    case Slip::T4FHSA:
        return new TaxData_Slip_T4FHSA();
    default:
        return nullptr;
    }
}
