// Every page class, form pages and worksheet pages alike, binds each widget named after a field
// key to that field of its record. A new page gets one row in the table below.

#include "CSlipData_T4.h"
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5007.h"
#include "CTaxData_GST370.h"
#include "CTaxData_Schedule_3.h"
#include "CTaxData_T1129.h"
#include "CTaxData_T1221.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T1272.h"
#include "CTaxData_T1284.h"
#include "CTaxData_T1299.h"
#include "CTaxData_T1DD.h"
#include "CTaxData_T2222.h"
#include "CTaxData_T5013.h"
#include "CWSAgeAmtData.h"
#include "CWSCaregiverAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "DataWS58600.h"
#include "DataWSAdoptionExpense.h"
#include "DataWSF22100.h"
#include "DataWSForeignSource.h"
#include "DataWSOtherInterest.h"
#include "DataWSSch9Fld32900.h"
#include "DataWSSch9Line1.h"
#include "DataWST1032F68020.h"
#include "DataWST1F31400.h"
#include "DataWST1F31600.h"
#include "DataWST1F32400.h"
#include "DataWST1F41300.h"
#include "DataWST1Logging.h"
#include "DataWST1SpouseInc.h"
#include "DataWST2125Busi.h"
#include "DataWST778EarnedIncome.h"
#include "DataWorksheetMedExp.h"
#include "DoubleLineEdit.h"
#include "IdentificationNumberTyping.h"
#include "PageBindingCheck.h"
#include "QtMessageCapture.h"
#include "ShownText.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch12.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch12.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include "TaxData_RC381.h"
#include "TaxData_RC383.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch4.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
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
#include "TaxData_T1005.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1170.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1258New.h"
#include "TaxData_T1285New.h"
#include "TaxData_T1297.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T776New.h"
#include "TaxData_T777New.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include "TaxData_TL2_New.h"
#include "TaxData_TaxNote.h"
#include "TaxData_Wizard_General.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"
#include "TaxForm_AB_Sch11_tab1.h"
#include "TaxForm_AB_Sch2_tab1.h"
#include "TaxForm_AB_Tax_tab1.h"
#include "TaxForm_AB_Tax_tab2.h"
#include "TaxForm_AB_Tax_tab3.h"
#include "TaxForm_CPT20_New_tab1.h"
#include "TaxForm_CPT20_New_tab2.h"
#include "TaxForm_GST370_tab1.h"
#include "TaxForm_GST370_tab2.h"
#include "TaxForm_GST370_tab3.h"
#include "TaxForm_LastYearAmounts_tab1.h"
#include "TaxForm_MB_428A_tab1.h"
#include "TaxForm_MB_Credit_tab1.h"
#include "TaxForm_MB_Credit_tab2.h"
#include "TaxForm_MB_Credit_tab3.h"
#include "TaxForm_MB_Credit_tab4.h"
#include "TaxForm_MB_Credit_tab5.h"
#include "TaxForm_MB_Sch11_tab1.h"
#include "TaxForm_MB_Sch2_tab1.h"
#include "TaxForm_MB_Tax_tab1.h"
#include "TaxForm_MB_Tax_tab2.h"
#include "TaxForm_MB_Tax_tab3.h"
#include "TaxForm_MedExpense_tab1.h"
#include "TaxForm_NB_Sch11_tab1.h"
#include "TaxForm_NB_Sch12_tab1.h"
#include "TaxForm_NB_Sch2_tab1.h"
#include "TaxForm_NB_Tax_tab1.h"
#include "TaxForm_NB_Tax_tab2.h"
#include "TaxForm_NB_Tax_tab3.h"
#include "TaxForm_NB_Tax_tab4.h"
#include "TaxForm_NL_Credit_tab1.h"
#include "TaxForm_NL_Sch11_tab1.h"
#include "TaxForm_NL_Sch2_tab1.h"
#include "TaxForm_NL_Tax_tab1.h"
#include "TaxForm_NL_Tax_tab2.h"
#include "TaxForm_NL_Tax_tab3.h"
#include "TaxForm_NL_Tax_tab4.h"
#include "TaxForm_NS_Credit_tab1.h"
#include "TaxForm_NS_Sch11_tab1.h"
#include "TaxForm_NS_Sch2_tab1.h"
#include "TaxForm_NS_Tax_tab1.h"
#include "TaxForm_NS_Tax_tab2.h"
#include "TaxForm_NS_Tax_tab3.h"
#include "TaxForm_NS_Tax_tab4.h"
#include "TaxForm_NT_Credit_tab1.h"
#include "TaxForm_NT_Sch11_tab1.h"
#include "TaxForm_NT_Sch2_tab1.h"
#include "TaxForm_NT_Tax_tab1.h"
#include "TaxForm_NT_Tax_tab2.h"
#include "TaxForm_NT_Tax_tab3.h"
#include "TaxForm_NU_Credit_tab1.h"
#include "TaxForm_NU_Sch11_tab1.h"
#include "TaxForm_NU_Sch2_tab1.h"
#include "TaxForm_NU_Tax_tab1.h"
#include "TaxForm_NU_Tax_tab2.h"
#include "TaxForm_NU_Tax_tab3.h"
#include "TaxForm_NonResi_T1_Sch1_FedTax.h"
#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"
#include "TaxForm_NonResi_T1_tab1.h"
#include "TaxForm_NonResi_T1_tab3.h"
#include "TaxForm_NonResi_T1_tab4.h"
#include "TaxForm_ON428_A_tab1.h"
#include "TaxForm_ON428_A_tab2.h"
#include "TaxForm_ON479_A_tab1.h"
#include "TaxForm_ON_BEN_tab1.h"
#include "TaxForm_ON_BEN_tab2.h"
#include "TaxForm_ON_Credit_tab1.h"
#include "TaxForm_ON_Credit_tab2.h"
#include "TaxForm_ON_Sch11_tab1.h"
#include "TaxForm_ON_Sch12_tab1.h"
#include "TaxForm_ON_Sch2_tab1.h"
#include "TaxForm_ON_Tax_tab1.h"
#include "TaxForm_ON_Tax_tab2.h"
#include "TaxForm_ON_Tax_tab3.h"
#include "TaxForm_ON_Tax_tab4.h"
#include "TaxForm_PE_Sch11_tab1.h"
#include "TaxForm_PE_Sch2_tab1.h"
#include "TaxForm_PE_Tax_tab1.h"
#include "TaxForm_PE_Tax_tab2.h"
#include "TaxForm_PE_Tax_tab3.h"
#include "TaxForm_PE_Tax_tab4.h"
#include "TaxForm_RC267New_tab1.h"
#include "TaxForm_RC268New_tab1.h"
#include "TaxForm_RC269_tab1.h"
#include "TaxForm_RC269_tab2.h"
#include "TaxForm_RC359_tab1.h"
#include "TaxForm_RC381_tab1.h"
#include "TaxForm_RC381_tab2.h"
#include "TaxForm_RC381_tab3.h"
#include "TaxForm_RC381_tab4.h"
#include "TaxForm_RC381_tab5.h"
#include "TaxForm_RC383_tab1.h"
#include "TaxForm_RRSPContrib_tab1.h"
#include "TaxForm_Sch11_tab1.h"
#include "TaxForm_Sch12_2016_tab1.h"
#include "TaxForm_Sch13_tab1.h"
#include "TaxForm_Sch2_tab1.h"
#include "TaxForm_Sch3_tab1.h"
#include "TaxForm_Sch3_tab2.h"
#include "TaxForm_Sch3_tab3.h"
#include "TaxForm_Sch3_tab4.h"
#include "TaxForm_Sch4_tab1.h"
#include "TaxForm_Sch5_tab1.h"
#include "TaxForm_Sch6_AB_tab2.h"
#include "TaxForm_Sch6_NU_tab2.h"
#include "TaxForm_Sch6_QC_tab2.h"
#include "TaxForm_Sch6_tab1.h"
#include "TaxForm_Sch6_tab2.h"
#include "TaxForm_Sch6_tab3.h"
#include "TaxForm_Sch7_tab1.h"
#include "TaxForm_Sch7_tab2.h"
#include "TaxForm_Sch7_tab3.h"
#include "TaxForm_Sch8_14_tab1.h"
#include "TaxForm_Sch8_14_tab2.h"
#include "TaxForm_Sch8_14_tab3.h"
#include "TaxForm_Sch8_14_tab4.h"
#include "TaxForm_Sch8_14_tab5.h"
#include "TaxForm_Sch9_tab1.h"
#include "TaxForm_SchA_B_tab1.h"
#include "TaxForm_SchA_B_tab2.h"
#include "TaxForm_SchC_tab1.h"
#include "TaxForm_SchC_tab2.h"
#include "TaxForm_Slip_MBShelterAssist_tab1.h"
#include "TaxForm_Slip_NR4_tab1.h"
#include "TaxForm_Slip_PRPP_tab1.h"
#include "TaxForm_Slip_RC210_tab1.h"
#include "TaxForm_Slip_RC62_tab1.h"
#include "TaxForm_Slip_T1204_tab1.h"
#include "TaxForm_Slip_T2202_tab1.h"
#include "TaxForm_Slip_T3_tab1.h"
#include "TaxForm_Slip_T4AOAS_tab1.h"
#include "TaxForm_Slip_T4AP_tab1.h"
#include "TaxForm_Slip_T4ARCA_tab1.h"
#include "TaxForm_Slip_T4A_tab1.h"
#include "TaxForm_Slip_T4A_tab2.h"
#include "TaxForm_Slip_T4E_tab1.h"
#include "TaxForm_Slip_T4FHSA_tab1.h"
#include "TaxForm_Slip_T4PS_tab1.h"
#include "TaxForm_Slip_T4RIF_tab1.h"
#include "TaxForm_Slip_T4RSP_tab1.h"
#include "TaxForm_Slip_T4_tab1.h"
#include "TaxForm_Slip_T5006_tab1.h"
#include "TaxForm_Slip_T5007_tab1.h"
#include "TaxForm_Slip_T5013_tab1.h"
#include "TaxForm_Slip_T5_tab1.h"
#include "TaxForm_T1005_tab1.h"
#include "TaxForm_T1032_New_tab1.h"
#include "TaxForm_T1032_New_tab2.h"
#include "TaxForm_T1129_tab1.h"
#include "TaxForm_T1159_Page1.h"
#include "TaxForm_T1159_Page2.h"
#include "TaxForm_T1163New_CCA01.h"
#include "TaxForm_T1163New_CCA02.h"
#include "TaxForm_T1163New_tab1.h"
#include "TaxForm_T1163New_tab2.h"
#include "TaxForm_T1163New_tab3.h"
#include "TaxForm_T1163New_tab4.h"
#include "TaxForm_T1170_tab1.h"
#include "TaxForm_T1212New_tab1.h"
#include "TaxForm_T1221_tab1.h"
#include "TaxForm_T1223_tab1.h"
#include "TaxForm_T1223_tab2.h"
#include "TaxForm_T1229_tab1.h"
#include "TaxForm_T1229_tab2.h"
#include "TaxForm_T1241New_tab1.h"
#include "TaxForm_T1256New_tab1.h"
#include "TaxForm_T1256_1_tab1.h"
#include "TaxForm_T1256_2_tab1.h"
#include "TaxForm_T1258New_tab1.h"
#include "TaxForm_T1272_tab1.h"
#include "TaxForm_T1284_tab1.h"
#include "TaxForm_T1285New_tab1.h"
#include "TaxForm_T1297_tab1.h"
#include "TaxForm_T1299_tab1.h"
#include "TaxForm_T1ANew_tab1.h"
#include "TaxForm_T1ANew_tab2.h"
#include "TaxForm_T1DD_tab1.h"
#include "TaxForm_T1KSNew_T1KSNewInvoice.h"
#include "TaxForm_T1KSNew_tab1.h"
#include "TaxForm_T1MNew_tab1.h"
#include "TaxForm_T1MNew_tab2.h"
#include "TaxForm_T1New_AB_tab1.h"
#include "TaxForm_T1New_BC_tab1.h"
#include "TaxForm_T1New_NB_tab1.h"
#include "TaxForm_T1New_NL_tab1.h"
#include "TaxForm_T1New_NT_tab1.h"
#include "TaxForm_T1New_NU_tab1.h"
#include "TaxForm_T1New_ON_tab1.h"
#include "TaxForm_T1New_Sch1_FedTax.h"
#include "TaxForm_T1New_Sch1_NonRefCredit.h"
#include "TaxForm_T1New_YT_tab1.h"
#include "TaxForm_T1New_tab1.h"
#include "TaxForm_T1New_tab2.h"
#include "TaxForm_T1New_tab3.h"
#include "TaxForm_T1New_tab4.h"
#include "TaxForm_T2017New_tab1.h"
#include "TaxForm_T2017New_tab2.h"
#include "TaxForm_T2042New_CCA01.h"
#include "TaxForm_T2042New_CCA02.h"
#include "TaxForm_T2042New_tab1.h"
#include "TaxForm_T2042New_tab2.h"
#include "TaxForm_T2042New_tab3.h"
#include "TaxForm_T2091_tab1.h"
#include "TaxForm_T2091_tab2.h"
#include "TaxForm_T2091_tab3.h"
#include "TaxForm_T2091_tab4.h"
#include "TaxForm_T2121New_CCAPage1.h"
#include "TaxForm_T2121New_CCAPage2.h"
#include "TaxForm_T2121New_tab1.h"
#include "TaxForm_T2121New_tab2.h"
#include "TaxForm_T2121New_tab3.h"
#include "TaxForm_T2125_New_T1139Page1.h"
#include "TaxForm_T2125_New_T1139Page2.h"
#include "TaxForm_T2125_New_Vehicle01.h"
#include "TaxForm_T2125_New_Vehicle02.h"
#include "TaxForm_T2125_New_Vehicle03.h"
#include "TaxForm_T2125_New_tab1.h"
#include "TaxForm_T2125_New_tab2.h"
#include "TaxForm_T2125_New_tab3.h"
#include "TaxForm_T2125_New_tab4.h"
#include "TaxForm_T2125_New_tab5.h"
#include "TaxForm_T2203_LastPage.h"
#include "TaxForm_T2203_tab1.h"
#include "TaxForm_T2203_tab2.h"
#include "TaxForm_T2204_New_tab2.h"
#include "TaxForm_T2222New_tab1.h"
#include "TaxForm_T2222New_tab2.h"
#include "TaxForm_T224_tab1.h"
#include "TaxForm_T225_tab1.h"
#include "TaxForm_T5013New_tab1.h"
#include "TaxForm_T776New_tab1.h"
#include "TaxForm_T776New_tab2.h"
#include "TaxForm_T776New_tab3.h"
#include "TaxForm_T777New_tab1.h"
#include "TaxForm_T777New_tab2.h"
#include "TaxForm_T778New_tab1.h"
#include "TaxForm_T778New_tab2.h"
#include "TaxForm_T90_tab1.h"
#include "TaxForm_T929New_tab1.h"
#include "TaxForm_TL2_New_tab1.h"
#include "TaxForm_TL2_New_tab2.h"
#include "TaxForm_TL2_New_tab3.h"
#include "TaxForm_TaxNote_tab1.h"
#include "TaxForm_Wizard_Dependant_tab1.h"
#include "TaxForm_Wizard_General_tab1.h"
#include "TaxForm_YT_Credit_tab1.h"
#include "TaxForm_YT_NewC1_tab1.h"
#include "TaxForm_YT_Sch11_tab1.h"
#include "TaxForm_YT_Sch14_tab1.h"
#include "TaxForm_YT_Sch14_tab2.h"
#include "TaxForm_YT_Sch2_tab1.h"
#include "TaxForm_YT_T1232_tab1.h"
#include "TaxForm_YT_Tax_tab1.h"
#include "TaxForm_YT_Tax_tab2.h"
#include "TaxForm_YT_Tax_tab3.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "WSAdoptionExpense_tab1.h"
#include "WSAgeAmount_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "WSF22100_tab1.h"
#include "WSForeignSource_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "WSInfirmDepAmt_SpouseDep.h"
#include "WSOtherInterest_tab1.h"
#include "WSSch9Fld32900_tab1.h"
#include "WSSch9Line1_tab1.h"
#include "WST1032F68020_tab1.h"
#include "WST1F10400_tab1.h"
#include "WST1F11500_tab1.h"
#include "WST1F11700_tab1.h"
#include "WST1F12200_tab1.h"
#include "WST1F12900_tab1.h"
#include "WST1F13000_tab1.h"
#include "WST1F14400_tab1.h"
#include "WST1F14500_tab1.h"
#include "WST1F15000_tab1.h"
#include "WST1F20700_tab1.h"
#include "WST1F21200_tab1.h"
#include "WST1F21300_tab1.h"
#include "WST1F21700_tab1.h"
#include "WST1F22900_tab1.h"
#include "WST1F23200_tab1.h"
#include "WST1F23500_tab1.h"
#include "WST1F24900_tab1.h"
#include "WST1F25100_tab1.h"
#include "WST1F25200_tab1.h"
#include "WST1F25600_tab1.h"
#include "WST1F31400_tab1.h"
#include "WST1F31600_tab1.h"
#include "WST1F32400_tab1.h"
#include "WST1F41300_tab1.h"
#include "WST1F43700_tab1.h"
#include "WST1F45200_tab1.h"
#include "WST1Logging_tab1.h"
#include "WST1SpouseInc_tab1.h"
#include "WST2125Busi_tab1.h"
#include "WST5013NetInc_tab1.h"
#include "WST778EarnedIncome_tab1.h"
#include "WSTpEmail_tab1.h"
#include "WorksheetMedExp_tab1.h"

#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "CTaxData_T1237.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1279.h"
#include "TaxData_T1356.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "TaxForm_BC_Credit_tab1.h"
#include "TaxForm_BC_Credit_tab2.h"
#include "TaxForm_BC_Credit_tab3.h"
#include "TaxForm_BC_Sch11_tab1.h"
#include "TaxForm_BC_Sch12_tab1.h"
#include "TaxForm_BC_Sch2_tab1.h"
#include "TaxForm_BC_T1014_1_tab1.h"
#include "TaxForm_BC_T1014_tab1.h"
#include "TaxForm_BC_T1014_tab2.h"
#include "TaxForm_BC_Tax_tab1.h"
#include "TaxForm_BC_Tax_tab2.h"
#include "TaxForm_BC_Tax_tab3.h"
#include "TaxForm_SK_Credit_tab1.h"
#include "TaxForm_SK_RC360_tab1.h"
#include "TaxForm_SK_Sch11_tab1.h"
#include "TaxForm_SK_Sch12_tab1.h"
#include "TaxForm_SK_Sch2_tab1.h"
#include "TaxForm_SK_Tax_tab1.h"
#include "TaxForm_SK_Tax_tab2.h"
#include "TaxForm_SK_Tax_tab3.h"
#include "TaxForm_T1014_2_tab1.h"
#include "TaxForm_T1206New_tab1.h"
#include "TaxForm_T1206New_tab2.h"
#include "TaxForm_T1206New_tab3.h"
#include "TaxForm_T1231_tab1.h"
#include "TaxForm_T1237_tab1.h"
#include "TaxForm_T1279_tab1.h"
#include "TaxForm_T1356_tab1.h"
#include "TaxForm_T2209_2036_tab1.h"
#include "TaxForm_T2209_2036_tab2.h"
#include "TaxForm_T691New_tab1.h"
#include "TaxForm_T691New_tab2.h"
#include "TaxForm_T691New_tab3.h"
#include "TaxForm_T691New_tab4.h"
#include "TaxForm_T691New_tab5.h"
#include "TaxForm_T691New_tab6.h"
#include "TaxForm_T691New_tab7.h"
#include "TaxForm_T691New_tab8.h"
#include "WST2209F431_tab1.h"
#include "WST2209F433_tab1.h"
#include "WST2209F434_tab1.h"
#include "WST2209F439_tab1.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Problems = std::vector<std::string>;

// Binds and loads a built page, then lists what the binding check finds.
template <class Page, class Record>
Problems problemsOf(Page &page, Record &record, const std::set<std::string> &unregisteredKeys)
{
    page.syncData();
    return findBindingProblems(
        page,
        page,
        [&record](const std::string &key) { return record.FindField(key); },
        unregisteredKeys);
}

// Keys a page binds to fields of its own, outside its form's list. The disability flag of
// Schedule 1 lives in the T1's line 31600 worksheet, which the T1 does not list under that name;
// T1032 shows line 35 again under the former key of its field; ON428's spouse base amount is
// worked out at each calculation and never stored, and its line 65 shows again under names of
// their own inside lines 66 and 67. T2121 page 1 edits the sharable statement's override flag
// under a name of its own, T2042 page 1 under the flag's own name; SK428's spouse amount base is
// worked out at each calculation and never stored, as are NT428's and PE428's.
const std::set<std::string> kPageOwnKeys {"fld_ws_31600_fld_ws316_claim",
    "fld_6804_1",
    "fld_SpouseBaseAmt",
    "fld_ForSutax_1",
    "fld_ForSutax_2",
    "fld_bOverwritePercentIfShared_1",
    "fld_bOverwritePercentIfShared",
    "fld_spouseamt_a",
    "fld_spouse_baseamt"};

// What use gives on a page of the form, built by title, or by page number when one is given.
template <class Page, int number, class Form, class Use>
auto onFormPage(Form &form, Use use)
{
    if constexpr (number != 0) {
        Page page(number, &form, nullptr);
        return use(page);
    } else {
        Page page("Page", &form, nullptr);
        return use(page);
    }
}

// A form page on a default form.
template <class Page, class Form, int number = 0>
Problems formPage()
{
    Form form;
    return onFormPage<Page, number>(
        form, [&form](Page &page) { return problemsOf(page, form, kPageOwnKeys); });
}

// BC428's spouse base amount and the applicable rate of its tax reduction are worked out at each
// calculation and never stored.
template <class Page, class Form, int number>
Problems britishColumbiaPage()
{
    Form form;
    Page page(number, &form, nullptr);
    return problemsOf(page, form, {"fld_11_a", "fld_app_rate"});
}

// NB428 page 4 shows lines 80 and 82, which the form works out at each calculation and never
// stores.
Problems newBrunswickTaxPage4()
{
    TaxData_NB_Tax form;
    TaxForm_NB_Tax_tab4 page(4, &form, nullptr);
    return problemsOf(page, form, {"fld_lowinc_baseamt", "fld_lowinc_rate"});
}

// A page of an income statement, made by title as the statement makes it.
template <class Page, class Form, ENUMTYPE_FORM... id>
Problems statementPage()
{
    Form form(id...);
    Page page("Page", &form, nullptr);
    return problemsOf(page, form, kPageOwnKeys);
}

// A worksheet page on a worksheet of its own.
template <class Page, class Worksheet>
Problems worksheetPage()
{
    Worksheet worksheet;
    Page page(&worksheet, nullptr, nullptr);
    return problemsOf(page, worksheet, {});
}

// RC381 page 4 shows lines 25 to 27 from the fields that hold what their captions name, not from
// the never-calculated fields stored under their keys.
Problems rc381Page4()
{
    TaxData_RC381 form;
    TaxForm_RC381_tab4 page(4, &form, nullptr);
    return problemsOf(page, form, {"fld_NetPensionInc_1", "fld_part4_25", "fld_part4_27"});
}

// A page of interview data that registers no keys: every widget is bound straight to a member,
// so each key of the page is one of its own.
template <class Page, class Form>
Problems unregisteredPage()
{
    Form form;
    Page page(1, &form, nullptr);
    std::set<std::string> keys;
    for (const QObject *child : page.template findChildren<QObject *>()) {
        if (isFieldKeyName(child->objectName()))
            keys.insert(child->objectName().toStdString());
    }
    return problemsOf(page, form, keys);
}

// The T5 page shows the claimed shares, members the slip computes but does not register.
Problems t5Page()
{
    TaxData_Slip_T5 slip;
    TaxForm_Slip_T5_tab1 page(1, &slip, nullptr);
    std::set<std::string> shares;
    for (const QObject *child : page.findChildren<QObject *>()) {
        if (child->objectName().endsWith("_percent"))
            shares.insert(child->objectName().toStdString());
    }
    return problemsOf(page, slip, shares);
}

// A worksheet page on the worksheet member of its owner form, as the form's page opens it.
template <class Page, class Form, auto worksheet>
Problems ownedWorksheetPage()
{
    Form form;
    Page page(&(form.*worksheet), &form, nullptr);
    return problemsOf(page, form.*worksheet, {});
}

Problems informationPage()
{
    WST1F22900_tab1 page(nullptr);
    page.syncData();
    return findBindingProblems(page, page, [](const std::string &) { return nullptr; }, {});
}

// T777 page 1 shows the labour mobility lines 37 and 39 again, outside, under keys of its own.
Problems t777Page1()
{
    TaxData_T777New form;
    TaxForm_T777New_tab1 page(1, &form, nullptr);
    return problemsOf(page, form, {"fld_labour_5_1", "fld_labour_7_1"});
}

struct PageCase
{
    const char *name;
    Problems (*check)();
};

using T1 = TaxData_T1New;
using Summary = TaxData_T1KSNew;
using Sch4 = TaxData_Sch4;
using Sch9 = TaxData_Sch9;
using T1032 = TaxData_T1032_New;
using T2209 = TaxData_T2209_2036;

const PageCase kPageCases[] = {
    {"TaxForm_T1New_tab1", formPage<TaxForm_T1New_tab1, T1>},
    {"TaxForm_T1New_AB_tab1", formPage<TaxForm_T1New_AB_tab1, T1>},
    {"TaxForm_T1New_BC_tab1", formPage<TaxForm_T1New_BC_tab1, T1>},
    {"TaxForm_T1New_NB_tab1", formPage<TaxForm_T1New_NB_tab1, T1>},
    {"TaxForm_T1New_NL_tab1", formPage<TaxForm_T1New_NL_tab1, T1>},
    {"TaxForm_T1New_NT_tab1", formPage<TaxForm_T1New_NT_tab1, T1>},
    {"TaxForm_T1New_NU_tab1", formPage<TaxForm_T1New_NU_tab1, T1>},
    {"TaxForm_T1New_ON_tab1", formPage<TaxForm_T1New_ON_tab1, T1>},
    {"TaxForm_T1New_YT_tab1", formPage<TaxForm_T1New_YT_tab1, T1>},
    {"TaxForm_T1New_tab2", formPage<TaxForm_T1New_tab2, T1>},
    {"TaxForm_T1New_tab3", formPage<TaxForm_T1New_tab3, T1>},
    {"TaxForm_T1New_tab3 by number", formPage<TaxForm_T1New_tab3, T1, 3>},
    {"TaxForm_T1New_tab4", formPage<TaxForm_T1New_tab4, T1>},
    {"TaxForm_T1New_Sch1_FedTax", formPage<TaxForm_T1New_Sch1_FedTax, T1>},
    {"TaxForm_T1New_Sch1_NonRefCredit", formPage<TaxForm_T1New_Sch1_NonRefCredit, T1>},
    {"TaxForm_NonResi_T1_tab1", formPage<TaxForm_NonResi_T1_tab1, T1>},
    {"TaxForm_NonResi_T1_tab1 by number", formPage<TaxForm_NonResi_T1_tab1, T1, 1>},
    {"TaxForm_NonResi_T1_tab3", formPage<TaxForm_NonResi_T1_tab3, T1>},
    {"TaxForm_NonResi_T1_tab4", formPage<TaxForm_NonResi_T1_tab4, T1>},
    {"TaxForm_NonResi_T1_Sch1_FedTax", formPage<TaxForm_NonResi_T1_Sch1_FedTax, T1>},
    {"TaxForm_NonResi_T1_Sch1_FedTax by number", formPage<TaxForm_NonResi_T1_Sch1_FedTax, T1, 5>},
    {"TaxForm_NonResi_T1_Sch1_NonRefCredit", formPage<TaxForm_NonResi_T1_Sch1_NonRefCredit, T1>},
    {"TaxForm_NonResi_T1_Sch1_NonRefCredit by number",
        formPage<TaxForm_NonResi_T1_Sch1_NonRefCredit, T1, 4>},
    {"TaxForm_T1KSNew_tab1", formPage<TaxForm_T1KSNew_tab1, Summary>},
    {"TaxForm_T1KSNew_T1KSNewInvoice", formPage<TaxForm_T1KSNew_T1KSNewInvoice, Summary>},
    {"TaxForm_T1DD_tab1", formPage<TaxForm_T1DD_tab1, CTaxData_T1DD>},
    {"TaxForm_Sch13_tab1", formPage<TaxForm_Sch13_tab1, TaxData_Sch13, 1>},
    {"TaxForm_Sch6_tab1", formPage<TaxForm_Sch6_tab1, TaxData_Sch6, 1>},
    {"TaxForm_Sch6_tab2", formPage<TaxForm_Sch6_tab2, TaxData_Sch6, 2>},
    {"TaxForm_Sch6_AB_tab2", formPage<TaxForm_Sch6_AB_tab2, TaxData_Sch6, 2>},
    {"TaxForm_Sch6_NU_tab2", formPage<TaxForm_Sch6_NU_tab2, TaxData_Sch6, 2>},
    {"TaxForm_Sch6_QC_tab2", formPage<TaxForm_Sch6_QC_tab2, TaxData_Sch6, 2>},
    {"TaxForm_Sch6_tab3", formPage<TaxForm_Sch6_tab3, TaxData_Sch6, 3>},
    {"TaxForm_T1212New_tab1", formPage<TaxForm_T1212New_tab1, TaxData_T1212New, 1>},
    {"TaxForm_T1ANew_tab1", formPage<TaxForm_T1ANew_tab1, TaxData_T1ANew, 1>},
    {"TaxForm_T1ANew_tab2", formPage<TaxForm_T1ANew_tab2, TaxData_T1ANew, 2>},
    {"TaxForm_T224_tab1", formPage<TaxForm_T224_tab1, TaxData_T224, 1>},
    {"TaxForm_T225_tab1", formPage<TaxForm_T225_tab1, TaxData_T225, 1>},
    {"TaxForm_T2204_New_tab2", formPage<TaxForm_T2204_New_tab2, TaxData_T2204_New, 1>},
    {"TaxForm_Sch8_14_tab1", formPage<TaxForm_Sch8_14_tab1, TaxData_Sch8_14, 1>},
    {"TaxForm_Sch8_14_tab2", formPage<TaxForm_Sch8_14_tab2, TaxData_Sch8_14, 2>},
    {"TaxForm_Sch8_14_tab3", formPage<TaxForm_Sch8_14_tab3, TaxData_Sch8_14, 3>},
    {"TaxForm_Sch8_14_tab4", formPage<TaxForm_Sch8_14_tab4, TaxData_Sch8_14, 4>},
    {"TaxForm_Sch8_14_tab5", formPage<TaxForm_Sch8_14_tab5, TaxData_Sch8_14, 5>},
    {"TaxForm_RC381_tab1", formPage<TaxForm_RC381_tab1, TaxData_RC381, 1>},
    {"TaxForm_RC381_tab2", formPage<TaxForm_RC381_tab2, TaxData_RC381, 2>},
    {"TaxForm_RC381_tab3", formPage<TaxForm_RC381_tab3, TaxData_RC381, 3>},
    {"TaxForm_RC381_tab4", rc381Page4},
    {"TaxForm_RC381_tab5", formPage<TaxForm_RC381_tab5, TaxData_RC381, 5>},
    {"TaxForm_CPT20_New_tab1", formPage<TaxForm_CPT20_New_tab1, TaxData_CPT20_New, 1>},
    {"TaxForm_CPT20_New_tab2", formPage<TaxForm_CPT20_New_tab2, TaxData_CPT20_New, 2>},
    {"TaxForm_ON_Tax_tab1", formPage<TaxForm_ON_Tax_tab1, TaxData_ON_Tax, 1>},
    {"TaxForm_ON_Tax_tab2", formPage<TaxForm_ON_Tax_tab2, TaxData_ON_Tax, 2>},
    {"TaxForm_ON_Tax_tab3", formPage<TaxForm_ON_Tax_tab3, TaxData_ON_Tax, 3>},
    {"TaxForm_ON_Tax_tab4", formPage<TaxForm_ON_Tax_tab4, TaxData_ON_Tax, 4>},
    {"TaxForm_ON_Credit_tab1", formPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit, 1>},
    {"TaxForm_ON_Credit_tab2", formPage<TaxForm_ON_Credit_tab2, TaxData_ON_Credit, 2>},
    {"TaxForm_ON_Sch2_tab1", formPage<TaxForm_ON_Sch2_tab1, TaxData_ON_Sch2, 1>},
    {"TaxForm_ON_Sch11_tab1", formPage<TaxForm_ON_Sch11_tab1, TaxData_ON_Sch11, 1>},
    {"TaxForm_ON428_A_tab1", formPage<TaxForm_ON428_A_tab1, TaxData_ON428_A, 1>},
    {"TaxForm_ON428_A_tab2", formPage<TaxForm_ON428_A_tab2, TaxData_ON428_A, 2>},
    {"TaxForm_ON479_A_tab1", formPage<TaxForm_ON479_A_tab1, TaxData_ON479_A, 1>},
    {"TaxForm_ON_BEN_tab1", formPage<TaxForm_ON_BEN_tab1, TaxData_ON_BEN, 1>},
    {"TaxForm_ON_BEN_tab2", formPage<TaxForm_ON_BEN_tab2, TaxData_ON_BEN, 2>},
    {"TaxForm_ON_Sch12_tab1", formPage<TaxForm_ON_Sch12_tab1, TaxData_ON_Sch12, 1>},
    {"TaxForm_T1221_tab1", formPage<TaxForm_T1221_tab1, CTaxData_T1221, 1>},
    {"TaxForm_MB_Tax_tab1", formPage<TaxForm_MB_Tax_tab1, TaxData_MB_Tax, 1>},
    {"TaxForm_MB_Tax_tab2", formPage<TaxForm_MB_Tax_tab2, TaxData_MB_Tax, 2>},
    {"TaxForm_MB_Tax_tab3", formPage<TaxForm_MB_Tax_tab3, TaxData_MB_Tax, 3>},
    {"TaxForm_MB_Sch2_tab1", formPage<TaxForm_MB_Sch2_tab1, TaxData_MB_Sch2, 1>},
    {"TaxForm_MB_Sch11_tab1", formPage<TaxForm_MB_Sch11_tab1, TaxData_MB_Sch11, 1>},
    {"TaxForm_MB_428A_tab1", formPage<TaxForm_MB_428A_tab1, TaxData_MB_428A, 1>},
    {"TaxForm_T1256_1_tab1", formPage<TaxForm_T1256_1_tab1, TaxData_T1256_1, 1>},
    {"TaxForm_T1256_2_tab1", formPage<TaxForm_T1256_2_tab1, TaxData_T1256_2, 1>},
    {"TaxForm_T1299_tab1", formPage<TaxForm_T1299_tab1, CTaxData_T1299, 1>},
    {"TaxForm_T1256New_tab1", formPage<TaxForm_T1256New_tab1, TaxData_T1256New, 1>},
    {"TaxForm_T1005_tab1", formPage<TaxForm_T1005_tab1, TaxData_T1005, 1>},
    {"TaxForm_MB_Credit_tab1", formPage<TaxForm_MB_Credit_tab1, TaxData_MB_Credit, 1>},
    {"TaxForm_MB_Credit_tab2", formPage<TaxForm_MB_Credit_tab2, TaxData_MB_Credit, 2>},
    {"TaxForm_MB_Credit_tab3", formPage<TaxForm_MB_Credit_tab3, TaxData_MB_Credit, 3>},
    {"TaxForm_MB_Credit_tab4", formPage<TaxForm_MB_Credit_tab4, TaxData_MB_Credit, 4>},
    {"TaxForm_MB_Credit_tab5", formPage<TaxForm_MB_Credit_tab5, TaxData_MB_Credit, 5>},
    {"TaxForm_T1241New_tab1", formPage<TaxForm_T1241New_tab1, TaxData_T1241New, 1>},
    {"TaxForm_SK_Tax_tab1", formPage<TaxForm_SK_Tax_tab1, TaxData_SK_Tax, 1>},
    {"TaxForm_SK_Tax_tab2", formPage<TaxForm_SK_Tax_tab2, TaxData_SK_Tax, 2>},
    {"TaxForm_SK_Tax_tab3", formPage<TaxForm_SK_Tax_tab3, TaxData_SK_Tax, 3>},
    {"TaxForm_SK_Credit_tab1", formPage<TaxForm_SK_Credit_tab1, TaxData_SK_Credit, 1>},
    {"TaxForm_SK_Sch2_tab1", formPage<TaxForm_SK_Sch2_tab1, TaxData_SK_Sch2, 1>},
    {"TaxForm_SK_Sch11_tab1", formPage<TaxForm_SK_Sch11_tab1, TaxData_SK_Sch11, 1>},
    {"TaxForm_SK_RC360_tab1", formPage<TaxForm_SK_RC360_tab1, TaxData_SK_RC360, 1>},
    {"TaxForm_SK_Sch12_tab1", formPage<TaxForm_SK_Sch12_tab1, TaxData_SK_Sch12, 1>},
    {"TaxForm_T1237_tab1", formPage<TaxForm_T1237_tab1, CTaxData_T1237, 1>},
    {"TaxForm_T1279_tab1", formPage<TaxForm_T1279_tab1, TaxData_T1279, 1>},
    {"TaxForm_BC_Tax_tab1", britishColumbiaPage<TaxForm_BC_Tax_tab1, TaxData_BC_Tax, 1>},
    {"TaxForm_BC_Tax_tab2", formPage<TaxForm_BC_Tax_tab2, TaxData_BC_Tax, 2>},
    {"TaxForm_BC_Tax_tab3", britishColumbiaPage<TaxForm_BC_Tax_tab3, TaxData_BC_Tax, 3>},
    {"TaxForm_BC_Credit_tab1", formPage<TaxForm_BC_Credit_tab1, TaxData_BC_Credit, 1>},
    {"TaxForm_BC_Credit_tab2", formPage<TaxForm_BC_Credit_tab2, TaxData_BC_Credit, 2>},
    {"TaxForm_BC_Credit_tab3", formPage<TaxForm_BC_Credit_tab3, TaxData_BC_Credit, 3>},
    {"TaxForm_BC_Sch2_tab1", formPage<TaxForm_BC_Sch2_tab1, TaxData_BC_Sch2, 1>},
    {"TaxForm_BC_Sch11_tab1", formPage<TaxForm_BC_Sch11_tab1, TaxData_BC_Sch11, 1>},
    {"TaxForm_BC_Sch12_tab1", formPage<TaxForm_BC_Sch12_tab1, TaxData_BC_Sch12, 1>},
    {"TaxForm_BC_T1014_tab1", formPage<TaxForm_BC_T1014_tab1, CTaxData_BC_T1014, 1>},
    {"TaxForm_BC_T1014_tab2", formPage<TaxForm_BC_T1014_tab2, CTaxData_BC_T1014, 2>},
    {"TaxForm_BC_T1014_1_tab1", formPage<TaxForm_BC_T1014_1_tab1, CTaxData_BC_T1014_1, 1>},
    {"TaxForm_T1014_2_tab1", formPage<TaxForm_T1014_2_tab1, TaxData_T1014_2, 1>},
    {"TaxForm_T1231_tab1", formPage<TaxForm_T1231_tab1, CTaxData_T1231, 1>},
    {"TaxForm_T1356_tab1", formPage<TaxForm_T1356_tab1, TaxData_T1356, 1>},
    {"TaxForm_NL_Tax_tab1", formPage<TaxForm_NL_Tax_tab1, TaxData_NL_Tax, 1>},
    {"TaxForm_NL_Tax_tab2", formPage<TaxForm_NL_Tax_tab2, TaxData_NL_Tax, 2>},
    {"TaxForm_NL_Tax_tab3", formPage<TaxForm_NL_Tax_tab3, TaxData_NL_Tax, 3>},
    {"TaxForm_NL_Tax_tab4", formPage<TaxForm_NL_Tax_tab4, TaxData_NL_Tax, 4>},
    {"TaxForm_NL_Credit_tab1", formPage<TaxForm_NL_Credit_tab1, TaxData_NL_Credit, 1>},
    {"TaxForm_NL_Sch2_tab1", formPage<TaxForm_NL_Sch2_tab1, TaxData_NL_Sch2, 1>},
    {"TaxForm_NL_Sch11_tab1", formPage<TaxForm_NL_Sch11_tab1, TaxData_NL_Sch11, 1>},
    {"TaxForm_T1129_tab1", formPage<TaxForm_T1129_tab1, CTaxData_T1129, 1>},
    {"TaxForm_T1272_tab1", formPage<TaxForm_T1272_tab1, CTaxData_T1272, 1>},
    {"TaxForm_T1297_tab1", formPage<TaxForm_T1297_tab1, TaxData_T1297, 1>},
    {"TaxForm_AB_Tax_tab1", formPage<TaxForm_AB_Tax_tab1, TaxData_AB_Tax, 1>},
    {"TaxForm_AB_Tax_tab2", formPage<TaxForm_AB_Tax_tab2, TaxData_AB_Tax, 2>},
    {"TaxForm_AB_Tax_tab3", formPage<TaxForm_AB_Tax_tab3, TaxData_AB_Tax, 3>},
    {"TaxForm_AB_Sch2_tab1", formPage<TaxForm_AB_Sch2_tab1, TaxData_AB_Sch2, 1>},
    {"TaxForm_AB_Sch11_tab1", formPage<TaxForm_AB_Sch11_tab1, TaxData_AB_Sch11, 1>},
    {"TaxForm_NT_Tax_tab1", formPage<TaxForm_NT_Tax_tab1, TaxData_NT_Tax, 1>},
    {"TaxForm_NT_Tax_tab2", formPage<TaxForm_NT_Tax_tab2, TaxData_NT_Tax, 2>},
    {"TaxForm_NT_Tax_tab3", formPage<TaxForm_NT_Tax_tab3, TaxData_NT_Tax, 3>},
    {"TaxForm_NT_Credit_tab1", formPage<TaxForm_NT_Credit_tab1, TaxData_NT_Credit, 1>},
    {"TaxForm_NT_Sch2_tab1", formPage<TaxForm_NT_Sch2_tab1, TaxData_NT_Sch2, 1>},
    {"TaxForm_NT_Sch11_tab1", formPage<TaxForm_NT_Sch11_tab1, TaxData_NT_Sch11, 1>},
    {"TaxForm_NS_Tax_tab1", formPage<TaxForm_NS_Tax_tab1, TaxData_NS_Tax, 1>},
    {"TaxForm_NS_Tax_tab2", formPage<TaxForm_NS_Tax_tab2, TaxData_NS_Tax, 2>},
    {"TaxForm_NS_Tax_tab3", formPage<TaxForm_NS_Tax_tab3, TaxData_NS_Tax, 3>},
    {"TaxForm_NS_Tax_tab4", formPage<TaxForm_NS_Tax_tab4, TaxData_NS_Tax, 4>},
    {"TaxForm_NS_Credit_tab1", formPage<TaxForm_NS_Credit_tab1, TaxData_NS_Credit, 1>},
    {"TaxForm_NS_Sch2_tab1", formPage<TaxForm_NS_Sch2_tab1, TaxData_NS_Sch2, 1>},
    {"TaxForm_NS_Sch11_tab1", formPage<TaxForm_NS_Sch11_tab1, TaxData_NS_Sch11, 1>},
    {"TaxForm_T1285New_tab1", formPage<TaxForm_T1285New_tab1, TaxData_T1285New, 1>},
    {"TaxForm_YT_Tax_tab1", formPage<TaxForm_YT_Tax_tab1, TaxData_YT_Tax, 1>},
    {"TaxForm_YT_Tax_tab2", formPage<TaxForm_YT_Tax_tab2, TaxData_YT_Tax, 2>},
    {"TaxForm_YT_Tax_tab3", formPage<TaxForm_YT_Tax_tab3, TaxData_YT_Tax, 3>},
    {"TaxForm_YT_Credit_tab1", formPage<TaxForm_YT_Credit_tab1, TaxData_YT_Credit, 1>},
    {"TaxForm_YT_NewC1_tab1", formPage<TaxForm_YT_NewC1_tab1, TaxData_YT_NewC1, 1>},
    {"TaxForm_YT_Sch2_tab1", formPage<TaxForm_YT_Sch2_tab1, TaxData_YT_Sch2, 1>},
    {"TaxForm_YT_Sch11_tab1", formPage<TaxForm_YT_Sch11_tab1, TaxData_YT_Sch11, 1>},
    {"TaxForm_YT_Sch14_tab1", formPage<TaxForm_YT_Sch14_tab1, TaxData_YT_Sch14, 1>},
    {"TaxForm_YT_Sch14_tab2", formPage<TaxForm_YT_Sch14_tab2, TaxData_YT_Sch14, 2>},
    {"TaxForm_YT_T1232_tab1", formPage<TaxForm_YT_T1232_tab1, TaxData_YT_T1232, 1>},
    {"TaxForm_NU_Tax_tab1", formPage<TaxForm_NU_Tax_tab1, TaxData_NU_Tax, 1>},
    {"TaxForm_NU_Tax_tab2", formPage<TaxForm_NU_Tax_tab2, TaxData_NU_Tax, 2>},
    {"TaxForm_NU_Tax_tab3", formPage<TaxForm_NU_Tax_tab3, TaxData_NU_Tax, 3>},
    {"TaxForm_NU_Credit_tab1", formPage<TaxForm_NU_Credit_tab1, TaxData_NU_Credit, 1>},
    {"TaxForm_NU_Sch2_tab1", formPage<TaxForm_NU_Sch2_tab1, TaxData_NU_Sch2, 1>},
    {"TaxForm_NU_Sch11_tab1", formPage<TaxForm_NU_Sch11_tab1, TaxData_NU_Sch11, 1>},
    {"TaxForm_PE_Tax_tab1", formPage<TaxForm_PE_Tax_tab1, TaxData_PE_Tax, 1>},
    {"TaxForm_PE_Tax_tab2", formPage<TaxForm_PE_Tax_tab2, TaxData_PE_Tax, 2>},
    {"TaxForm_PE_Tax_tab3", formPage<TaxForm_PE_Tax_tab3, TaxData_PE_Tax, 3>},
    {"TaxForm_PE_Tax_tab4", formPage<TaxForm_PE_Tax_tab4, TaxData_PE_Tax, 4>},
    {"TaxForm_PE_Sch2_tab1", formPage<TaxForm_PE_Sch2_tab1, TaxData_PE_Sch2, 1>},
    {"TaxForm_PE_Sch11_tab1", formPage<TaxForm_PE_Sch11_tab1, TaxData_PE_Sch11, 1>},
    {"TaxForm_NB_Tax_tab1", formPage<TaxForm_NB_Tax_tab1, TaxData_NB_Tax, 1>},
    {"TaxForm_NB_Tax_tab2", formPage<TaxForm_NB_Tax_tab2, TaxData_NB_Tax, 2>},
    {"TaxForm_NB_Tax_tab3", formPage<TaxForm_NB_Tax_tab3, TaxData_NB_Tax, 3>},
    {"TaxForm_NB_Tax_tab4", newBrunswickTaxPage4},
    {"TaxForm_NB_Sch2_tab1", formPage<TaxForm_NB_Sch2_tab1, TaxData_NB_Sch2, 1>},
    {"TaxForm_NB_Sch11_tab1", formPage<TaxForm_NB_Sch11_tab1, TaxData_NB_Sch11, 1>},
    {"TaxForm_NB_Sch12_tab1", formPage<TaxForm_NB_Sch12_tab1, TaxData_NB_Sch12, 1>},
    {"TaxForm_T1258New_tab1", formPage<TaxForm_T1258New_tab1, TaxData_T1258New, 1>},
    {"TaxForm_Sch2_tab1", formPage<TaxForm_Sch2_tab1, TaxData_Sch2, 1>},
    {"TaxForm_Sch11_tab1", formPage<TaxForm_Sch11_tab1, TaxData_Sch11, 1>},
    {"TaxForm_SchA_B_tab1", formPage<TaxForm_SchA_B_tab1, TaxData_SchA_B, 1>},
    {"TaxForm_SchA_B_tab2", formPage<TaxForm_SchA_B_tab2, TaxData_SchA_B, 2>},
    {"TaxForm_SchC_tab1", formPage<TaxForm_SchC_tab1, TaxData_SchC, 1>},
    {"TaxForm_SchC_tab2", formPage<TaxForm_SchC_tab2, TaxData_SchC, 2>},
    {"TaxForm_T2203_tab1", formPage<TaxForm_T2203_tab1, TaxData_T2203, 1>},
    {"TaxForm_T2203_tab2", formPage<TaxForm_T2203_tab2, TaxData_T2203, 2>},
    {"TaxForm_T2203_LastPage", formPage<TaxForm_T2203_LastPage, TaxData_T2203, 3>},
    {"TaxForm_T1159_Page1", formPage<TaxForm_T1159_Page1, TaxData_T1159, 1>},
    {"TaxForm_T2121New_tab1", statementPage<TaxForm_T2121New_tab1, TaxData_T2121New>},
    {"TaxForm_T2121New_tab2", statementPage<TaxForm_T2121New_tab2, TaxData_T2121New>},
    {"TaxForm_T2121New_tab3", statementPage<TaxForm_T2121New_tab3, TaxData_T2121New>},
    {"TaxForm_T2121New_CCAPage1", statementPage<TaxForm_T2121New_CCAPage1, TaxData_T2121New>},
    {"TaxForm_T2121New_CCAPage2", statementPage<TaxForm_T2121New_CCAPage2, TaxData_T2121New>},
    {"TaxForm_T2042New_tab1", statementPage<TaxForm_T2042New_tab1, TaxData_T2042New>},
    {"TaxForm_T2042New_tab2", statementPage<TaxForm_T2042New_tab2, TaxData_T2042New>},
    {"TaxForm_T2042New_tab3", statementPage<TaxForm_T2042New_tab3, TaxData_T2042New>},
    {"TaxForm_T2042New_CCA01", statementPage<TaxForm_T2042New_CCA01, TaxData_T2042New>},
    {"TaxForm_T2042New_CCA02", statementPage<TaxForm_T2042New_CCA02, TaxData_T2042New>},
    {"TaxForm_T2091_tab1", statementPage<TaxForm_T2091_tab1, TaxData_T2091, Form::T2091.id>},
    {"TaxForm_T2091_tab2", statementPage<TaxForm_T2091_tab2, TaxData_T2091, Form::T2091.id>},
    {"TaxForm_T2091_tab3", statementPage<TaxForm_T2091_tab3, TaxData_T2091, Form::T1255.id>},
    {"TaxForm_T2091_tab4", statementPage<TaxForm_T2091_tab4, TaxData_T2091, Form::T2091.id>},
    {"TaxForm_T2125_New_tab4",
        statementPage<TaxForm_T2125_New_tab4, TaxData_T2125_New, Form::T2125.id>},
    {"TaxForm_T2125_New_tab5",
        statementPage<TaxForm_T2125_New_tab5, TaxData_T2125_New, Form::T2125.id>},
    {"TaxForm_T2125_New_tab1",
        statementPage<TaxForm_T2125_New_tab1, TaxData_T2125_New, Form::T2125.id>},
    {"TaxForm_T2125_New_tab2",
        statementPage<TaxForm_T2125_New_tab2, TaxData_T2125_New, Form::T2125.id>},
    {"TaxForm_T2125_New_tab3",
        statementPage<TaxForm_T2125_New_tab3, TaxData_T2125_New, Form::T2125_COMMISSION.id>},
    {"TaxForm_T2125_New_Vehicle01",
        statementPage<TaxForm_T2125_New_Vehicle01, TaxData_T2125_New, Form::T2125.id>},
    {"TaxForm_T2125_New_Vehicle02 of T2121",
        statementPage<TaxForm_T2125_New_Vehicle02, TaxData_T2121New>},
    {"TaxForm_T2125_New_Vehicle03 of T2042",
        statementPage<TaxForm_T2125_New_Vehicle03, TaxData_T2042New>},
    {"TaxForm_T2125_New_T1139Page1",
        statementPage<TaxForm_T2125_New_T1139Page1, TaxData_T2125_New, Form::T2125.id>},
    {"TaxForm_T2125_New_T1139Page2",
        statementPage<TaxForm_T2125_New_T1139Page2, TaxData_T2125_New, Form::T2125.id>},
    {"TaxForm_T1163New_tab1", statementPage<TaxForm_T1163New_tab1, TaxData_T1163New>},
    {"TaxForm_T1163New_tab2", statementPage<TaxForm_T1163New_tab2, TaxData_T1163New>},
    {"TaxForm_T1163New_tab3", statementPage<TaxForm_T1163New_tab3, TaxData_T1163New>},
    {"TaxForm_T1163New_tab4", statementPage<TaxForm_T1163New_tab4, TaxData_T1163New>},
    {"TaxForm_T1163New_CCA01", statementPage<TaxForm_T1163New_CCA01, TaxData_T1163New>},
    {"TaxForm_T1163New_CCA02", statementPage<TaxForm_T1163New_CCA02, TaxData_T1163New>},
    {"TaxForm_T1159_Page2", formPage<TaxForm_T1159_Page2, TaxData_T1159, 2>},
    {"TaxForm_Sch12_2016_tab1", formPage<TaxForm_Sch12_2016_tab1, TaxData_Sch12_2016, 1>},
    {"TaxForm_Sch9_tab1", formPage<TaxForm_Sch9_tab1, TaxData_Sch9, 1>},
    {"TaxForm_Sch5_tab1", formPage<TaxForm_Sch5_tab1, TaxData_Sch5, 1>},
    {"TaxForm_Sch3_tab1", formPage<TaxForm_Sch3_tab1, CTaxData_Schedule_3, 1>},
    {"TaxForm_Sch3_tab2", formPage<TaxForm_Sch3_tab2, CTaxData_Schedule_3, 2>},
    {"TaxForm_Sch3_tab3", formPage<TaxForm_Sch3_tab3, CTaxData_Schedule_3, 3>},
    {"TaxForm_Sch3_tab4", formPage<TaxForm_Sch3_tab4, CTaxData_Schedule_3, 4>},
    {"TaxForm_Sch4_tab1", formPage<TaxForm_Sch4_tab1, TaxData_Sch4, 1>},
    {"TaxForm_T1170_tab1", formPage<TaxForm_T1170_tab1, TaxData_T1170, 1>},
    {"TaxForm_T2017New_tab1", formPage<TaxForm_T2017New_tab1, TaxData_T2017New, 1>},
    {"TaxForm_T2017New_tab2", formPage<TaxForm_T2017New_tab2, TaxData_T2017New, 2>},
    {"WSAgeAmount_tab1", worksheetPage<WSAgeAmount_tab1, CWSAgeAmtData>},
    {"WSAdoptionExpense_tab1", worksheetPage<WSAdoptionExpense_tab1, DataWSAdoptionExpense>},
    {"WSInfirmDepAmt_Dep", worksheetPage<WSInfirmDepAmt_Dep, CWSInfirmDepAmtData>},
    {"WSInfirmDepAmt_SpouseDep", worksheetPage<WSInfirmDepAmt_SpouseDep, CWSInfirmDepAmtData>},
    {"WSCaregiverAmt_Dep", worksheetPage<WSCaregiverAmt_Dep, CWSCaregiverAmtData>},
    {"WS58440_DisabilitySelf_tab1",
        worksheetPage<WS58440_DisabilitySelf_tab1, CWSDisabilityAmtData>},
    {"WS58480_DisabilityDepTransfer_tab1",
        worksheetPage<WS58480_DisabilityDepTransfer_tab1, CWSDisabilityTransferAmtData>},
    {"WS58600_tab1", worksheetPage<WS58600_tab1, DataWS58600>},
    {"TaxForm_Sch7_tab1", formPage<TaxForm_Sch7_tab1, TaxData_Sch7, 1>},
    {"TaxForm_Sch7_tab2", formPage<TaxForm_Sch7_tab2, TaxData_Sch7, 2>},
    {"TaxForm_Sch7_tab3", formPage<TaxForm_Sch7_tab3, TaxData_Sch7, 3>},
    {"TaxForm_T1032_New_tab1", formPage<TaxForm_T1032_New_tab1, TaxData_T1032_New, 1>},
    {"TaxForm_T1032_New_tab2", formPage<TaxForm_T1032_New_tab2, TaxData_T1032_New, 2>},
    {"TaxForm_RC267New_tab1", formPage<TaxForm_RC267New_tab1, TaxData_RC267New, 1>},
    {"TaxForm_RC268New_tab1", formPage<TaxForm_RC268New_tab1, TaxData_RC268New, 1>},
    {"TaxForm_RC269_tab1", formPage<TaxForm_RC269_tab1, TaxData_RC269, 1>},
    {"TaxForm_RC269_tab2", formPage<TaxForm_RC269_tab2, TaxData_RC269, 2>},
    {"TaxForm_RC359_tab1", formPage<TaxForm_RC359_tab1, TaxData_RC359, 1>},
    {"TaxForm_TaxNote_tab1", formPage<TaxForm_TaxNote_tab1, TaxData_TaxNote, 1>},
    {"TaxForm_LastYearAmounts_tab1",
        formPage<TaxForm_LastYearAmounts_tab1, TaxData_LastYearAmounts, 1>},
    {"TaxForm_RRSPContrib_tab1", formPage<TaxForm_RRSPContrib_tab1, TaxData_RRSPContrib, 1>},
    {"TaxForm_Wizard_General_tab1",
        formPage<TaxForm_Wizard_General_tab1, TaxData_Wizard_General, 1>},
    {"TaxForm_Wizard_Dependant_tab1",
        unregisteredPage<TaxForm_Wizard_Dependant_tab1, CWizData_Dependant>},
    {"TaxForm_MedExpense_tab1", unregisteredPage<TaxForm_MedExpense_tab1, CWizData_MedExp>},
    {"WorksheetMedExp_tab1", worksheetPage<WorksheetMedExp_tab1, DataWorksheetMedExp>},
    {"TaxForm_Slip_T3_tab1", formPage<TaxForm_Slip_T3_tab1, TaxData_Slip_T3, 1>},
    {"TaxForm_Slip_T4_tab1", formPage<TaxForm_Slip_T4_tab1, CSlipData_T4, 1>},
    {"TaxForm_Slip_T4A_tab1", formPage<TaxForm_Slip_T4A_tab1, TaxData_Slip_T4A, 1>},
    {"TaxForm_Slip_T4RSP_tab1", formPage<TaxForm_Slip_T4RSP_tab1, TaxData_Slip_T4RSP, 1>},
    {"TaxForm_Slip_T4RIF_tab1", formPage<TaxForm_Slip_T4RIF_tab1, TaxData_Slip_T4RIF, 1>},
    {"TaxForm_Slip_NR4_tab1", formPage<TaxForm_Slip_NR4_tab1, TaxData_Slip_NR4, 1>},
    {"TaxForm_Slip_T4A_tab2", formPage<TaxForm_Slip_T4A_tab2, TaxData_Slip_T4A>},
    {"TaxForm_Slip_T5_tab1", t5Page},
    {"TaxForm_Slip_T4AP_tab1", formPage<TaxForm_Slip_T4AP_tab1, TaxData_Slip_T4AP, 1>},
    {"TaxForm_Slip_T4AOAS_tab1", formPage<TaxForm_Slip_T4AOAS_tab1, CSlipData_T4AOAS, 1>},
    {"TaxForm_Slip_T2202_tab1", formPage<TaxForm_Slip_T2202_tab1, TaxData_Slip_T2202, 1>},
    {"TaxForm_Slip_PRPP_tab1", formPage<TaxForm_Slip_PRPP_tab1, TaxData_Slip_PRPP, 1>},
    {"TaxForm_Slip_MBShelterAssist_tab1",
        formPage<TaxForm_Slip_MBShelterAssist_tab1, TaxData_Slip_MBShelterAssist, 1>},
    {"TaxForm_Slip_RC210_tab1", formPage<TaxForm_Slip_RC210_tab1, TaxData_Slip_RC210, 1>},
    {"TaxForm_Slip_RC62_tab1", formPage<TaxForm_Slip_RC62_tab1, TaxData_Slip_RC62, 1>},
    {"TaxForm_Slip_T1204_tab1", formPage<TaxForm_Slip_T1204_tab1, TaxData_Slip_T1204, 1>},
    {"TaxForm_Slip_T4ARCA_tab1", formPage<TaxForm_Slip_T4ARCA_tab1, TaxData_Slip_T4ARCA, 1>},
    {"TaxForm_Slip_T4E_tab1", formPage<TaxForm_Slip_T4E_tab1, TaxData_Slip_T4E, 1>},
    {"TaxForm_Slip_T4PS_tab1", formPage<TaxForm_Slip_T4PS_tab1, TaxData_Slip_T4PS, 1>},
    {"TaxForm_Slip_T4FHSA_tab1", formPage<TaxForm_Slip_T4FHSA_tab1, TaxData_Slip_T4FHSA, 1>},
    {"TaxForm_Slip_T5006_tab1", formPage<TaxForm_Slip_T5006_tab1, TaxData_Slip_T5006, 1>},
    {"TaxForm_Slip_T5007_tab1", formPage<TaxForm_Slip_T5007_tab1, CSlipData_T5007, 1>},
    {"TaxForm_Slip_T5013_tab1", formPage<TaxForm_Slip_T5013_tab1, TaxData_Slip_T5013, 1>},
    {"WSOtherInterest_tab1", ownedWorksheetPage<WSOtherInterest_tab1, Sch4, &Sch4::m_wsInterest2>},
    {"WSForeignSource_tab1",
        ownedWorksheetPage<WSForeignSource_tab1, Sch4, &Sch4::m_wsForeignSource>},
    {"WSF22100_tab1", ownedWorksheetPage<WSF22100_tab1, Sch4, &Sch4::m_wsCharge1>},
    {"WSSch9Line1_tab1", ownedWorksheetPage<WSSch9Line1_tab1, Sch9, &Sch9::fld_ws_1>},
    {"WSSch9Fld32900_tab1", ownedWorksheetPage<WSSch9Fld32900_tab1, Sch9, &Sch9::fld_ws_32900>},
    {"WST1032F68020_tab1", ownedWorksheetPage<WST1032F68020_tab1, T1032, &T1032::m_ws68020>},
    {"WST1F10400_tab1", ownedWorksheetPage<WST1F10400_tab1, T1, &T1::fld_ws_10400>},
    {"WST2125Busi_tab1", worksheetPage<WST2125Busi_tab1, DataWST2125Busi>},
    {"WST1F11500_tab1", ownedWorksheetPage<WST1F11500_tab1, T1, &T1::fld_ws_11500>},
    {"WST1F11700_tab1", ownedWorksheetPage<WST1F11700_tab1, T1, &T1::fld_ws_11700>},
    {"WST1F12200_tab1", ownedWorksheetPage<WST1F12200_tab1, T1, &T1::fld_ws_12200>},
    {"WST1F12900_tab1", ownedWorksheetPage<WST1F12900_tab1, T1, &T1::fld_ws_129>},
    {"WST1F13000_tab1", ownedWorksheetPage<WST1F13000_tab1, T1, &T1::fld_ws_13000>},
    {"WST1F14400_tab1", ownedWorksheetPage<WST1F14400_tab1, T1, &T1::fld_ws_14400>},
    {"WST1F14500_tab1", ownedWorksheetPage<WST1F14500_tab1, T1, &T1::fld_ws_14500>},
    {"WST1F15000_tab1", ownedWorksheetPage<WST1F15000_tab1, T1, &T1::fld_ws_15000>},
    {"WST1F20700_tab1", ownedWorksheetPage<WST1F20700_tab1, T1, &T1::fld_ws_207>},
    {"WST1F21200_tab1", ownedWorksheetPage<WST1F21200_tab1, T1, &T1::fld_ws_212>},
    {"WST1F21300_tab1", ownedWorksheetPage<WST1F21300_tab1, T1, &T1::fld_ws_213>},
    {"WST1F21700_tab1", ownedWorksheetPage<WST1F21700_tab1, T1, &T1::fld_ws_217>},
    {"WST1F23200_tab1", ownedWorksheetPage<WST1F23200_tab1, T1, &T1::fld_ws_23200>},
    {"WST1F22900_tab1", informationPage},
    {"WST1Logging_tab1", worksheetPage<WST1Logging_tab1, DataWST1Logging>},
    {"WST1F31400_tab1", worksheetPage<WST1F31400_tab1, DataWST1F31400>},
    {"WST1F31600_tab1", worksheetPage<WST1F31600_tab1, DataWST1F31600>},
    {"WST1F32400_tab1", worksheetPage<WST1F32400_tab1, DataWST1F32400>},
    {"WST1F41300_tab1", worksheetPage<WST1F41300_tab1, DataWST1F41300>},
    {"WST1F23500_tab1", ownedWorksheetPage<WST1F23500_tab1, T1, &T1::fld_ws_235>},
    {"WST1F24900_tab1", ownedWorksheetPage<WST1F24900_tab1, T1, &T1::fld_ws_24900>},
    {"WST1F25100_tab1", ownedWorksheetPage<WST1F25100_tab1, T1, &T1::fld_ws_25100>},
    {"WST1F25200_tab1", ownedWorksheetPage<WST1F25200_tab1, T1, &T1::fld_ws_25200>},
    {"WST1F25600_tab1", ownedWorksheetPage<WST1F25600_tab1, T1, &T1::fld_ws_25600>},
    {"WST1F43700_tab1", ownedWorksheetPage<WST1F43700_tab1, T1, &T1::fld_ws_43700>},
    {"WST1F45200_tab1", ownedWorksheetPage<WST1F45200_tab1, T1, &T1::fld_ws45200>},
    {"WST1SpouseInc_tab1", ownedWorksheetPage<WST1SpouseInc_tab1, T1, &T1::fld_ws_spouseinc>},
    {"WSTpEmail_tab1", ownedWorksheetPage<WSTpEmail_tab1, T1, &T1::fld_ws_TPEmail>},
    {"WST5013NetInc_tab1",
        ownedWorksheetPage<WST5013NetInc_tab1,
            CTaxData_T5013,
            &CTaxData_T5013::fld_ws_netincome_3>},
    {"TaxForm_T1223_tab1", formPage<TaxForm_T1223_tab1, CTaxData_T1223, 1>},
    {"TaxForm_T1223_tab2", formPage<TaxForm_T1223_tab2, CTaxData_T1223, 2>},
    {"TaxForm_RC383_tab1", formPage<TaxForm_RC383_tab1, TaxData_RC383, 1>},
    {"TaxForm_T90_tab1", formPage<TaxForm_T90_tab1, TaxData_T90, 1>},
    {"TaxForm_T929New_tab1", formPage<TaxForm_T929New_tab1, TaxData_T929New, 1>},
    {"TaxForm_T1MNew_tab1", formPage<TaxForm_T1MNew_tab1, TaxData_T1MNew, 1>},
    {"TaxForm_T1MNew_tab2", formPage<TaxForm_T1MNew_tab2, TaxData_T1MNew, 2>},
    {"TaxForm_T778New_tab1", formPage<TaxForm_T778New_tab1, TaxData_T778New, 1>},
    {"TaxForm_T778New_tab2", formPage<TaxForm_T778New_tab2, TaxData_T778New, 2>},
    {"TaxForm_T1229_tab1", formPage<TaxForm_T1229_tab1, CTaxData_T1229, 1>},
    {"TaxForm_T1229_tab2", formPage<TaxForm_T1229_tab2, CTaxData_T1229, 2>},
    {"WST778EarnedIncome_tab1", worksheetPage<WST778EarnedIncome_tab1, DataWST778EarnedIncome>},
    {"TaxForm_GST370_tab1", formPage<TaxForm_GST370_tab1, CTaxData_GST370, 1>},
    {"TaxForm_GST370_tab2", formPage<TaxForm_GST370_tab2, CTaxData_GST370, 2>},
    {"TaxForm_GST370_tab3", formPage<TaxForm_GST370_tab3, CTaxData_GST370, 3>},
    {"TaxForm_T2222New_tab1", formPage<TaxForm_T2222New_tab1, CTaxData_T2222, 1>},
    {"TaxForm_T2222New_tab2", formPage<TaxForm_T2222New_tab2, CTaxData_T2222, 2>},
    {"TaxForm_T2209_2036_tab1", formPage<TaxForm_T2209_2036_tab1, TaxData_T2209_2036, 1>},
    {"TaxForm_T2209_2036_tab2", formPage<TaxForm_T2209_2036_tab2, TaxData_T2209_2036, 2>},
    {"TaxForm_T1206New_tab1", formPage<TaxForm_T1206New_tab1, TaxData_T1206New, 1>},
    {"TaxForm_T1206New_tab2", formPage<TaxForm_T1206New_tab2, TaxData_T1206New, 2>},
    {"TaxForm_T1206New_tab3", formPage<TaxForm_T1206New_tab3, TaxData_T1206New, 3>},
    {"TaxForm_T691New_tab1", formPage<TaxForm_T691New_tab1, TaxData_T691New, 1>},
    {"TaxForm_T691New_tab2", formPage<TaxForm_T691New_tab2, TaxData_T691New, 2>},
    {"TaxForm_T691New_tab3", formPage<TaxForm_T691New_tab3, TaxData_T691New, 3>},
    {"TaxForm_T691New_tab4", formPage<TaxForm_T691New_tab4, TaxData_T691New, 4>},
    {"TaxForm_T691New_tab5", formPage<TaxForm_T691New_tab5, TaxData_T691New, 5>},
    {"TaxForm_T691New_tab6", formPage<TaxForm_T691New_tab6, TaxData_T691New, 6>},
    {"TaxForm_T691New_tab7", formPage<TaxForm_T691New_tab7, TaxData_T691New, 7>},
    {"TaxForm_T691New_tab8", formPage<TaxForm_T691New_tab8, TaxData_T691New, 8>},
    {"WST2209F431_tab1", ownedWorksheetPage<WST2209F431_tab1, T2209, &T2209::fld_ws431>},
    {"WST2209F433_tab1", ownedWorksheetPage<WST2209F433_tab1, T2209, &T2209::fld_ws433>},
    {"WST2209F434_tab1", ownedWorksheetPage<WST2209F434_tab1, T2209, &T2209::fld_ws_434>},
    {"WST2209F439_tab1", ownedWorksheetPage<WST2209F439_tab1, T2209, &T2209::fld_ws_439>},
    {"TaxForm_T5013New_tab1", formPage<TaxForm_T5013New_tab1, CTaxData_T5013, 1>},
    {"TaxForm_T776New_tab1", formPage<TaxForm_T776New_tab1, TaxData_T776New, 1>},
    {"TaxForm_T776New_tab2", formPage<TaxForm_T776New_tab2, TaxData_T776New, 2>},
    {"TaxForm_T776New_tab3", formPage<TaxForm_T776New_tab3, TaxData_T776New, 3>},
    {"TaxForm_T777New_tab1", t777Page1},
    {"TaxForm_T777New_tab2", formPage<TaxForm_T777New_tab2, TaxData_T777New, 2>},
    {"TaxForm_TL2_New_tab1", formPage<TaxForm_TL2_New_tab1, TaxData_TL2_New, 1>},
    {"TaxForm_TL2_New_tab2", formPage<TaxForm_TL2_New_tab2, TaxData_TL2_New, 2>},
    {"TaxForm_TL2_New_tab3", formPage<TaxForm_TL2_New_tab3, TaxData_TL2_New, 3>},
};

} // namespace

TEST(PageBinding, every_page_binds_each_widget_named_after_a_key_to_that_field)
{
    for (const PageCase &c : kPageCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.check(), Problems {});
    }
}

// Qt's warnings while it lives: a slot named for auto-connection with no widget to match logs one.
using WarningCapture = QtMessageCapture<QtWarningMsg>;

TEST(PageBinding, no_page_leaves_qt_a_slot_it_finds_no_signal_for)
{
    WarningCapture capture;
    WarningCapture::lines().clear();
    for (const PageCase &c : kPageCases)
        c.check();
    // A slip page with its delete button, built and bound as the window does.
    CSlipData_T4 slip;
    std::list<BaseTaxPage *> pages;
    slip.getUIPages(pages, nullptr);
    for (BaseTaxPage *page : pages) {
        page->syncData();
        delete page;
    }
    EXPECT_FALSE(pages.empty());
    EXPECT_EQ(WarningCapture::lines().filter(QStringLiteral("No matching signal")), QStringList {});
}

TEST(PageBinding, a_widget_whose_name_is_no_field_of_the_form_is_reported_unbound)
{
    // A misspelt line 15000 next to the real one.
    TaxData_T1New t1;
    TaxForm_T1New_tab2 page("Total Income", &t1, nullptr);
    auto *misspelt = new DoubleLineEdit(&page);
    misspelt->setObjectName("fld_15O");

    const Problems problems = problemsOf(page, t1, {});

    EXPECT_EQ(problems, Problems {"fld_15O: widget not bound"});
    EXPECT_FALSE(page.isBound(misspelt));
    EXPECT_EQ(page.unboundKeys(), std::vector<QString> {"fld_15O"});
}

namespace {

// What a page's form holds after a person types a SIN in groups into the page's box of that key.
template <class Page, class Form, int number = 0, ENUMTYPE_FORM... id>
std::string typedInGroups(const char *key)
{
    Form form(id...);
    return onFormPage<Page, number>(
        form, [&form, key](Page &page) { return storedAfterTypingInGroups(page, form, key); });
}

// The identification pages' spouse box takes typing once there is a spouse.
template <class Page>
std::string spouseTypedInGroups(const char *key)
{
    TaxData_T1New t1;
    t1.fld_nMaritalStatus = MaritalStatus::Married;
    Page page("Identification", &t1, nullptr);
    return storedAfterTypingInGroups(page, t1, key);
}

} // namespace

TEST(PageBinding, every_sin_box_keeps_the_nine_digits_of_a_number_typed_in_groups)
{
    const struct
    {
        const char *page;
        const char *key;
        std::string (*typed)(const char *key);
    } cases[] = {
        {"T776 page 1", "fld_SIN", typedInGroups<TaxForm_T776New_tab1, TaxData_T776New, 1>},
        {"T1163 page 1", "fld_SIN", typedInGroups<TaxForm_T1163New_tab1, TaxData_T1163New>},
        {"Schedule 5", "fld_eqspouse_sin", typedInGroups<TaxForm_Sch5_tab1, TaxData_Sch5, 1>},
        {"T2125 page 1",
            "fld_SIN",
            typedInGroups<TaxForm_T2125_New_tab1, TaxData_T2125_New, 0, Form::T2125.id>},
        {"T2125's T1139",
            "fld_t1139_sin",
            typedInGroups<TaxForm_T2125_New_T1139Page1, TaxData_T2125_New, 0, Form::T2125.id>},
        {"T2042 page 1", "fld_SIN", typedInGroups<TaxForm_T2042New_tab1, TaxData_T2042New>},
        {"T2121 page 1", "fld_SIN", typedInGroups<TaxForm_T2121New_tab1, TaxData_T2121New>},
        {"T778 page 2",
            "fld_sin_lowincome",
            typedInGroups<TaxForm_T778New_tab2, TaxData_T778New, 2>},
        {"TL2", "fld_SIN", typedInGroups<TaxForm_TL2_New_tab1, TaxData_TL2_New, 1>},
        {"T1032, the pensioner",
            "fld_SIN",
            typedInGroups<TaxForm_T1032_New_tab1, TaxData_T1032_New, 1>},
        {"T1032, the transferee",
            "fld_SIN2",
            typedInGroups<TaxForm_T1032_New_tab1, TaxData_T1032_New, 1>},
        {"T1159", "fld_SinNum", typedInGroups<TaxForm_T1159_Page1, TaxData_T1159, 1>},
        {"T1 identification", "fld_SinNum", typedInGroups<TaxForm_T1New_tab1, TaxData_T1New>},
        {"T1 identification, the spouse",
            "fld_SinNumOfSpouse",
            spouseTypedInGroups<TaxForm_T1New_ON_tab1>},
        {"non-resident identification",
            "fld_SinNum",
            typedInGroups<TaxForm_NonResi_T1_tab1, TaxData_T1New, 1>},
        {"MB428-A", "fld_sin_1", typedInGroups<TaxForm_MB_428A_tab1, TaxData_MB_428A, 1>},
        {"T1299", "fld_SIN", typedInGroups<TaxForm_T1299_tab1, CTaxData_T1299, 1>},
        {"SK428 page 3", "fld_sin_1", typedInGroups<TaxForm_SK_Tax_tab3, TaxData_SK_Tax, 3>},
        {"T1284", "fld_SIN", typedInGroups<TaxForm_T1284_tab1, CTaxData_T1284, 1>},
        {"NU428 page 3", "fld_child_SIN_1", typedInGroups<TaxForm_NU_Tax_tab3, TaxData_NU_Tax, 3>},
        {"YT T1232", "fld_SIN", typedInGroups<TaxForm_YT_T1232_tab1, TaxData_YT_T1232, 1>},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(c.typed(c.key), "130692544");
    }
}

TEST(PageBinding, the_cpp_and_ei_forms_give_their_pages_in_tab_order)
{
    struct Row
    {
        std::function<CTaxData_Form *()> make;
        std::vector<std::string> pages;
    };
    const Row rows[] = {
        {[] { return new TaxData_CPT20_New; },
            {"TaxForm_CPT20_New_tab1", "TaxForm_CPT20_New_tab2"}},
        {[] { return new TaxData_RC381; },
            {"TaxForm_RC381_tab1",
                "TaxForm_RC381_tab2",
                "TaxForm_RC381_tab3",
                "TaxForm_RC381_tab4",
                "TaxForm_RC381_tab5"}},
        {[] { return new TaxData_Sch8_14; },
            {"TaxForm_Sch8_14_tab1",
                "TaxForm_Sch8_14_tab2",
                "TaxForm_Sch8_14_tab3",
                "TaxForm_Sch8_14_tab4",
                "TaxForm_Sch8_14_tab5"}},
        {[] { return new TaxData_Sch13; }, {"TaxForm_Sch13_tab1"}},
        {[] { return new TaxData_Sch6; },
            {"TaxForm_Sch6_tab1", "TaxForm_Sch6_tab2", "TaxForm_Sch6_tab3"}},
        {[] { return new TaxData_T1212New; }, {"TaxForm_T1212New_tab1"}},
        {[] { return new TaxData_T1ANew; }, {"TaxForm_T1ANew_tab1", "TaxForm_T1ANew_tab2"}},
        {[] { return new TaxData_T224; }, {"TaxForm_T224_tab1"}},
        {[] { return new TaxData_T225; }, {"TaxForm_T225_tab1"}},
        {[] { return new TaxData_T2204_New; }, {"TaxForm_T2204_New_tab2"}},
        // The older Schedule 8 is kept for its record only: it shows no page.
        {[] { return new TaxData_Sch8; }, {}},
    };
    for (const Row &row : rows) {
        std::unique_ptr<CTaxData_Form> form(row.make());
        std::list<BaseTaxPage *> pages;
        EXPECT_EQ(form->getUIPages(pages, nullptr), 1);
        std::vector<std::string> names;
        for (BaseTaxPage *page : pages) {
            names.push_back(page->metaObject()->className());
            EXPECT_EQ(page->getPageNumber(), int(names.size())) << names.back();
            delete page;
        }
        EXPECT_EQ(names, row.pages);
    }
}

namespace {

template <class Page, class Worksheet>
QStringList worksheetPageTexts()
{
    Worksheet worksheet;
    Page page(&worksheet, nullptr, nullptr);
    return labelTexts(page);
}

struct WordsCase
{
    const char *page;
    QStringList (*texts)();
    std::vector<const char *> shown;
};

const WordsCase kWordsCases[] = {
    {"T2017 page 1",
        formPageTexts<TaxForm_T2017New_tab1, TaxData_T2017New, 1>,
        {"Part 1 - Dispositions of capital property after November 12, 1981",
            "A. Dispositions of qualified farm or fishing property (QFFP)",
            "Subtotal: line 66815 minus line 66840",
            "Subtotal: line 66843 minus line 66844",
            "Subtotal: Line 3 plus line 6",
            "line 7 plus line 11",
            "B. Dispositions of qualified small business corporation shares (QSBCS)",
            "reserve on a separate sheet of paper and attach it to this form.)"}},
    {"T691 page 7",
        formPageTexts<TaxForm_T691New_tab7, TaxData_T691New, 7>,
        {"Part 7 - Additional taxes paid for minimum tax carryover",
            "Foreign taxes paid for special FTC",
            "Additional taxes paid for minimum tax carryover",
            "Part 8 - Applying a minimum tax carryover from previous years against tax payable",
            "Maximum carryover that can be applied in tax year:",
            "Minimum tax carryover applied in tax year:",
            "Claim an amount that is not more than line 119 or 124, whichever is less,",
            "and enter it on line 40427 of your return"}},
    {"GST370 page 3",
        formPageTexts<TaxForm_GST370_tab3, CTaxData_GST370, 3>,
        {"Chart 2 - GST/HST paid on expenses on which you claimed Capital Cost Allowance (CCA)",
            "(1) Total expenses",
            "(2) Non-eligible portion of expenses",
            "(3) Eligible expenses (col. 1 minus col. 2)",
            "Chart 3 - Rebate for property and services brought into a participating province",
            "A - 1% HST",
            "E - 10% HST",
            "64860",
            "Enter the result on line 13 of Part B",
            "Total (add lines 5, 6, 7, 8 and 9)",
            "Enter the result on line 14 of Part B"}},
    {"RC269 page 2",
        formPageTexts<TaxForm_RC269_tab2, TaxData_RC269, 2>,
        {"Add this amount to the amount on line 20700 of your income tax return",
            "Add this amount to the amount on line 20600 of your return."}},
    {"T2222 page 2",
        formPageTexts<TaxForm_T2222New_tab2, CTaxData_T2222, 2>,
        {"Chart A",
            "Individual 4",
            "A Enter the name of each individual, including yourself, whose",
            "travel you are claiming.",
            "Name 1",
            "Amount 3",
            "C Enter the total of all amounts in row B",
            "Zone A or B",
            "1 Person's name who took trip",
            "3 Taxable Travel benefit",
            "5 Lowest cost return airfare",
            "7 Zone B",
            "Lowest amount column 3, 4 and 5"}},
    // Schedule 11 serves a resident's return (line 73) and the non-resident one alike: the line
    // is cited by its name and its part.
    {"Schedule 11",
        formPageTexts<TaxForm_Sch11_tab1, TaxData_Sch11, 1>,
        {"Federal tax on taxable income from Part A of Step 5 of your return",
            "Enter the total of lines 30000 to 31800 of your return",
            "Add lines 14 and 16. Enter this amount on line 32300 of your return.",
            "This information is used for federal programs such as the Canada workers benefit, "
            "the scholarship exemption and the lifelong learning plan,"}},
    {"Schedule 2",
        formPageTexts<TaxForm_Sch2_tab1, TaxData_Sch2, 1>,
        {"Federal tax on taxable income from Part A of Step 5 of their return"}},
    {"Spouse income worksheet",
        worksheetPageTexts<WST1SpouseInc_tab1, DataWST1SpouseInc>,
        {"Spouse's net income from line 23600 of their return",
            "They add up to your spouse's net income (line 23600)",
            "Spouse's taxable income from line 26000 of their return"}},
    {"Schedule B",
        formPageTexts<TaxForm_SchA_B_tab2, TaxData_SchA_B, 2>,
        {"the amount on line 35000 of your return.",
            "Enter this amount on line 35000 in Part C of your return."}},
    // Part 2 of Schedule C goes on from Part 1's line 18.
    {"Schedule C page 2",
        formPageTexts<TaxForm_SchC_tab2, TaxData_SchC, 2>,
        // Line 35 of the non-resident return takes line 16 of Schedule A on a section 217 return.
        {"Complete this part only if the amount you entered on line 35 of your return",
            "Line 19 minus line 20 (if negative, enter '0')",
            "Multiply line 28 by line 21, divide the result by line 19 and enter it on line "
            "44500 of your return."}},
    {"RC210 slip",
        formPageTexts<TaxForm_Slip_RC210_tab1, TaxData_Slip_RC210, 1>,
        {"RC210 - Canada Workers Benefit Advance Payments Statement"}},
    {"MB428 page 1",
        formPageTexts<TaxForm_MB_Tax_tab1, TaxData_MB_Tax, 1>,
        {"(amount from line 30800 of your return)", "(amount from line 31200 of your return)"}},
    {"MB428 page 2",
        formPageTexts<TaxForm_MB_Tax_tab2, TaxData_MB_Tax, 2>,
        {"Amount from line 33099 of your return"}},
    {"Line 31400 worksheet",
        worksheetPageTexts<WST1F31400_tab1, DataWST1F31400>,
        {"Enter on line 31400 $2,000 or the amount on line A, whichever is less."}},
    {"RC360",
        formPageTexts<TaxForm_SK_RC360_tab1, TaxData_SK_RC360, 1>,
        {"Certificate 1",
            "Eligible tuition",
            "\"Eligibility Maximum\"",
            "Line 4 multiplied by the percentage from line 5",
            "notice of assessment or notice of reassessment."}},
};

} // namespace

// Each page reads as its form: its own headings and captions, and a line or box cited by the
// form's line number, never as a field of the program.
TEST(PageWords, each_page_shows_the_words_of_its_form)
{
    // Fields of the program, and forms, lines and names the 2023 return does not have.
    const QRegularExpression wrong(QStringLiteral("\\bfield [0-9]{5}|\\bSchedule 1\\b(?![0-9])|"
                                                  "working income tax benefit|line 75 of"),
        QRegularExpression::CaseInsensitiveOption);
    for (const WordsCase &c : kWordsCases) {
        SCOPED_TRACE(c.page);
        const QStringList texts = c.texts();
        for (const char *shown : c.shown)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(shown))) << shown;
        for (const QString &text : texts)
            EXPECT_FALSE(text.contains(wrong)) << text.toStdString();
    }
}

// RC360 numbers its lines as the 2023 form: the three certificates are lines 1 to 3, the total
// line 4, the rate line 5, the credit lines 6 to 10 with last year's amount on line 7, and the
// carryforward lines 11 to 13. The fees paid are column 2 and the maximum column 3.
TEST(PageWords, rc360_numbers_its_lines_as_the_form)
{
    const QStringList texts = formPageTexts<TaxForm_SK_RC360_tab1, TaxData_SK_RC360, 1>();
    const QRegularExpression lineNumber(QStringLiteral("^[-+=x]? ?[0-9]{1,2}$"));
    EXPECT_EQ(texts.filter(lineNumber),
        QStringList({"1",
            "+ 2",
            "+ 3",
            "= 4",
            "x 5",
            "= 6",
            "+ 7",
            "= 8",
            "9",
            "= 10",
            "11",
            "- 12",
            "= 13"}));
    // Column 2's fees code stands before column 3's maximum code on each certificate's line.
    for (const auto &[fees, maximum] :
        {std::pair {"59710", "59720"}, {"59740", "59750"}, {"59770", "59780"}})
        EXPECT_LT(texts.indexOf(fees), texts.indexOf(maximum)) << fees;
    EXPECT_LT(texts.indexOf("Column 2"), texts.indexOf("Column 3"));
    EXPECT_LT(texts.indexOf("Eligible tuition"), texts.indexOf("\"Eligibility Maximum\""));

    // Each program type reads whole in its closed list, at the page's own size.
    TaxData_SK_RC360 rc360;
    TaxForm_SK_RC360_tab1 page(1, &rc360, nullptr);
    page.syncData();
    page.resize(page.sizeHint());
    page.show();
    for (const char *key : {"fld_5970", "fld_5973", "fld_5976"}) {
        auto *types = page.findChild<QComboBox *>(QLatin1String(key));
        ASSERT_NE(types, nullptr) << key;
        ASSERT_EQ(types->count(), 5) << key;
        QStyleOptionComboBox option;
        option.initFrom(types);
        const int room = types->style()
                             ->subControlRect(
                                 QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, types)
                             .width();
        for (int i = 0; i < types->count(); ++i)
            EXPECT_LE(types->fontMetrics().horizontalAdvance(types->itemText(i)), room)
                << key << " " << types->itemText(i).toStdString();
    }
}
