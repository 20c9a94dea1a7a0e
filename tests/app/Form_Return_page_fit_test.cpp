// Every page fits the form area of the return window at its default size on a 1366x768 screen:
// no horizontal scrolling and no label cut short.
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CSlipData_T4.h"
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "CT1AppConfig.h"
#include "CTaxData_Form.h"
#include "CTaxData_GST370.h"
#include "CTaxData_RC71.h"
#include "CTaxData_Schedule_3.h"
#include "CTaxData_T1129.h"
#include "CTaxData_T1221.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T1272.h"
#include "CTaxData_T1299.h"
#include "CTaxData_T1DD.h"
#include "CTaxData_T2205.h"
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
#include "DoubleLineEdit.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "OwnWorksheet.h"
#include "RecordingMessageHandler.h"
#include "SampleReturns.h"
#include "ScrollTaxForm.h"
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
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch4.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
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
#include "TaxData_T1135New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1170.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1248SchD.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1258New.h"
#include "TaxData_T1285New.h"
#include "TaxData_T1297.h"
#include "TaxData_T183New.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2043.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T5004.h"
#include "TaxData_T657New.h"
#include "TaxData_T746New.h"
#include "TaxData_T776New.h"
#include "TaxData_T777New.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include "TaxData_T936New.h"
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
#include "TaxForm_Slip_T5003_tab1.h"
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

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "CTaxData_T1237.h"
#include "CTaxData_T1284.h"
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
#include "TaxForm_RC71_tab1.h"
#include "TaxForm_SK_Credit_tab1.h"
#include "TaxForm_SK_RC360_tab1.h"
#include "TaxForm_SK_Sch11_tab1.h"
#include "TaxForm_SK_Sch12_tab1.h"
#include "TaxForm_SK_Sch2_tab1.h"
#include "TaxForm_SK_Tax_tab1.h"
#include "TaxForm_SK_Tax_tab2.h"
#include "TaxForm_SK_Tax_tab3.h"
#include "TaxForm_Sch12_MultigHomeReno_tab1.h"
#include "TaxForm_Sch15_tab1.h"
#include "TaxForm_T1014_2_tab1.h"
#include "TaxForm_T1135New_tab1.h"
#include "TaxForm_T1135New_tab2.h"
#include "TaxForm_T1172New_tab1.h"
#include "TaxForm_T1206New_tab1.h"
#include "TaxForm_T1206New_tab2.h"
#include "TaxForm_T1206New_tab3.h"
#include "TaxForm_T1231_tab1.h"
#include "TaxForm_T1237_tab1.h"
#include "TaxForm_T1248SchD_tab1.h"
#include "TaxForm_T1279_tab1.h"
#include "TaxForm_T1284_tab1.h"
#include "TaxForm_T1356_tab1.h"
#include "TaxForm_T183New_tab1.h"
#include "TaxForm_T2038New_tab1.h"
#include "TaxForm_T2043_tab1.h"
#include "TaxForm_T2205_tab1.h"
#include "TaxForm_T2209_2036_tab1.h"
#include "TaxForm_T2209_2036_tab2.h"
#include "TaxForm_T5004_tab1.h"
#include "TaxForm_T657New_tab1.h"
#include "TaxForm_T691New_tab1.h"
#include "TaxForm_T691New_tab2.h"
#include "TaxForm_T691New_tab3.h"
#include "TaxForm_T691New_tab4.h"
#include "TaxForm_T691New_tab5.h"
#include "TaxForm_T691New_tab6.h"
#include "TaxForm_T691New_tab7.h"
#include "TaxForm_T691New_tab8.h"
#include "TaxForm_T746New_tab1.h"
#include "TaxForm_T936New_tab1.h"
#include "WST2209F431_tab1.h"
#include "WST2209F433_tab1.h"
#include "WST2209F434_tab1.h"
#include "WST2209F439_tab1.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

// The smallest screen the program is laid out for.
const QSize kScreen(1366, 768);

// The forms the pages show: the T1, the tax result, direct deposit and a form holding one
// worksheet of each framework kind.
struct Forms
{
    // Only `worksheets` needs a constructor argument; the other members are default-constructed or
    // take the initialisers written beside them. The fit test makes one Forms for each page, so
    // all the members are built anew for each entry of everyPage, even when the page uses one of
    // them or none.
    Forms()
        : worksheets(24)
    { }

    // Shared by the factories made with t1Page and by the T1 worksheet pages, which take both this
    // form and one of its worksheet members. A page made by one factory never meets data left by
    // another, because the test makes a fresh Forms before each call.
    TaxData_T1New t1;
    // Serves as the owner of the three worksheets m_wsInterest2, m_wsForeignSource and
    // m_wsCharge1. The schedule's own page, TaxForm_Sch4_tab1, is built on `investment` instead,
    // which is a separate object of the same type.
    TaxData_Sch4 sch4;
    // Needed just for its worksheet members fld_ws_1 and fld_ws_32900. TaxForm_Sch9_tab1 does not
    // use it: schedulePage gives that page a TaxData_Sch9 of its own.
    TaxData_Sch9 sch9;
    // Backs the two numbered pages of the form as well as the page of its m_ws68020 worksheet.
    TaxData_T1032_New t1032;
    // Backs both the result page and the invoice page, which are told apart by the string they are
    // built with and not by a number.
    TaxData_T1KSNew result;
    CTaxData_T1DD deposit;
    TaxData_CPT20_New cpt20;
    TaxData_RC381 rc381;
    TaxData_Sch8_14 sch8;
    TaxData_T2204_New t2204;
    TaxData_Sch13 sch13;
    // Backs six page classes. Four of them, the general second page and its AB, NU and QC forms,
    // are all built as page 2 of this one form, since they are alternatives for the same place.
    TaxData_Sch6 workersBenefit;
    TaxData_T1212New deferredOptions;
    TaxData_T1ANew lossCarryback;
    TaxData_T224 ventureCapital;
    TaxData_T225 innovationEquity;
    TaxData_T2017New reserves;
    // Backs the four TaxForm_Sch3 pages, built with the numbers 1 to 4.
    CTaxData_Schedule_3 gains;
    // Used by TaxForm_Sch4_tab1 alone; the worksheet pages of the same form type take `sch4`.
    TaxData_Sch4 investment;
    TaxData_T1170 gifts;
    // Owner of the eight OwnWorksheet members below, whose initialisers take its address. Members
    // are built in the order they are declared and destroyed in reverse, so it has to stay above
    // them: then it exists before the first worksheet points to it and outlives the last.
    CTaxData_Form worksheets;
    // The factory of this worksheet's page hands over `&f.age` together with `&f.worksheets`. The
    // owner named here and the one given to the page must be the same form, and that holds for the
    // seven worksheets that follow too. The string differs for each of the eight.
    OwnWorksheet<CWSAgeAmtData> age {&worksheets, "fld_5808"};
    OwnWorksheet<DataWSAdoptionExpense> adoption {&worksheets, "fld_ws58330"};
    OwnWorksheet<CWSInfirmDepAmtData> infirm {&worksheets, "fld_5820_dep1"};
    // Has the same data type as `infirm` but goes to another page class: this one to
    // WSInfirmDepAmt_SpouseDep, `infirm` to WSInfirmDepAmt_Dep. The two are kept under different
    // strings, one ending in dep0 and the other in dep1.
    OwnWorksheet<CWSInfirmDepAmtData> caregiverFirst {&worksheets, "fld_5819_dep0"};
    OwnWorksheet<CWSCaregiverAmtData> caregiver {&worksheets, "fld_5840_dep1"};
    OwnWorksheet<CWSDisabilityAmtData> disability {&worksheets, "fld_5844"};
    OwnWorksheet<CWSDisabilityTransferAmtData> transfer {&worksheets, "fld_5848_dep1"};
    OwnWorksheet<DataWS58600> tuition {&worksheets, "fld_ws_58600"};
    TaxData_Sch7 sch7;
    TaxData_RC267New rc267;
    TaxData_RC268New rc268;
    TaxData_RC269 rc269;
    TaxData_RC359 rc359;
    TaxData_TaxNote note;
    TaxData_LastYearAmounts lastYear;
    TaxData_RRSPContrib rrsp;
    TaxData_Wizard_General general;
    CWizData_Dependant dependants;
    // Used twice: by TaxForm_MedExpense_tab1 as its data, and by WorksheetMedExp_tab1 as the owner
    // of the worksheet member m_wsMedExpMe.
    CWizData_MedExp medical;
    // Like `rebate` and `northern`, this form has its first page built by dataPage and its later
    // pages by lambdas of their own, because dataPage passes the number 1 and nothing else.
    CTaxData_T1223 clergy;
    CTaxData_GST370 rebate;
    CTaxData_T2222 northern;
    // Needed as the owner of four worksheet pages. The two numbered pages of the same form type
    // are made by ontarioPage on forms kept there, not on this member.
    TaxData_T2209_2036 foreign;
};

// One entry of the page list: a name and a function that builds the page. The function gets the
// Forms of the current round and returns a page without a parent, so the caller must give it one
// or delete it. Pages built on a member of Forms keep pointing into it, so that Forms has to
// outlive them.
struct PageFactory
{
    // More than a label. It marks each failure of the page, is matched against the pattern that
    // picks the pages with whole amounts, and becomes the file name of a saved picture. It must
    // therefore equal the class name for the pattern to find the page. The pointer is not copied;
    // string literals, as used in the list, live long enough.
    const char *name;
    std::function<QWidget *(Forms &)> make;
};

// A page of one of the note and interview objects, built as its object builds it.
template <class Page, class Data, Data Forms::*data>
PageFactory dataPage(const char *name)
{
    // The member to show is a template argument, so the lambda captures nothing and finds the
    // object through the Forms it is called with. For example dataPage<TaxForm_TaxNote_tab1,
    // TaxData_TaxNote, &Forms::note> runs `new TaxForm_TaxNote_tab1(1, &f.note, nullptr)`. The
    // page number is fixed at 1, so a second or third page needs a lambda of its own.
    return {name, [](Forms &f) {
                return new Page(1, &(f.*data), nullptr);
            }};
}

// A slip page on a new slip of its own, which the page owns.
template <class Page, class Slip>
PageFactory slipPage(const char *name)
{
    // Leaves the Forms argument unnamed because the slip is made here. Each call makes a new slip,
    // so nothing entered in one page can show up in another.
    return {name, [](Forms &) {
                auto *slip = new Slip;
                auto *page = new Page(1, slip, nullptr);
                // The page needs the slip's address in its constructor, so the slip comes first
                // and can be given its parent only now. From here on deleting the page deletes the
                // slip as well. Qt deletes children in the base class destructor, after the page's
                // own destructor has run, so the page can still use its slip while it is being
                // destroyed.
                slip->setParent(page);
                return page;
            }};
}

// A page that works on the shared T1 of the Forms. These classes take a string as their first
// argument where the numbered pages take an int, which is why dataPage cannot build them. The same
// "T1" is passed for every class, so the string does not tell one page from another.
template <class Page>
PageFactory t1Page(const char *name)
{
    return {name, [](Forms &f) {
                return new Page("T1", &f.t1, nullptr);
            }};
}

// A numbered page on a form of its own, kept for the whole run (the Ontario pages and others).
template <class Page, class Form>
PageFactory ontarioPage(const char *name, int number)
{
    // The number is a run-time value and has to be captured, while the page and form classes are
    // fixed by the template. It is passed on unchanged, so ontarioPage<TaxForm_ON_Tax_tab3,
    // TaxData_ON_Tax>("TaxForm_ON_Tax_tab3", 3) builds page 3.
    return {name, [number](Forms &) {
                // There is one such form for each pair of page and form class, not one for each
                // form class: TaxForm_ON_Tax_tab1 and TaxForm_ON_Tax_tab2 get two different
                // TaxData_ON_Tax objects. It is built the first time the factory is called, not
                // when the list is made, and is never a child of the page, so deleting the page
                // leaves it alone.
                static Form form;
                return new Page(number, &form, nullptr);
            }};
}

// A worksheet page on the worksheet member of its owner form.
template <class Page, auto form, auto worksheet>
PageFactory ownedWorksheet(const char *name)
{
    // Takes two member pointers, one from Forms to the form and one from the form to its
    // worksheet. With WSSch9Line1_tab1, &Forms::sch9 and &TaxData_Sch9::fld_ws_1 it runs `new
    // WSSch9Line1_tab1(&f.sch9.fld_ws_1, &f.sch9, nullptr)`. The second pointer must belong to the
    // class of the first, or the code does not compile.
    return {name, [](Forms &f) {
                // A reference, so that the page gets the addresses of the form inside Forms and of
                // that same form's worksheet. Both pointers then stay good for as long as the
                // Forms does.
                auto &owner = f.*form;
                return new Page(&(owner.*worksheet), &owner, nullptr);
            }};
}

// A page of a form of its own kind; the page owns its default form.
template <class Page, class Form>
PageFactory schedulePage(const char *name)
{
    // Differs from ontarioPage in the life of the form: here each call makes a new one that goes
    // away with the page. It also takes no number and passes 1 for every class, also for second
    // and third pages such as TaxForm_TL2_New_tab3.
    return {name, [](Forms &) {
                auto *form = new Form;
                auto *page = new Page(1, form, nullptr);
                // Has to wait until the page exists, as the page is built from the form's address.
                // Without this line nothing would delete the form, since no other code keeps the
                // pointer.
                form->setParent(page);
                return page;
            }};
}

// A page of a new income statement, which the page owns.
template <class Page, class Statement = TaxData_T2125_New>
PageFactory businessStatementPage(const char *name)
{
    // Covers the statement types whose pages take a string first. The default Statement lets the
    // T2125 pages be listed with just their page class; the T2121, T2042 and T1163 pages name
    // their own data class.
    return {name, [](Forms &) {
                Statement *form = nullptr;
                // TaxData_T2125_New is built with a form argument, the other statements without
                // one. The choice is made while compiling: the branch not taken is dropped for
                // that type, so a statement class need not offer both constructors. A plain `if`
                // would demand that both lines compile for every statement.
                if constexpr (std::is_same_v<Statement, TaxData_T2125_New>)
                    form = new Statement(Form::T2125);
                else
                    form = new Statement;
                auto *page = new Page("Page", form, nullptr);
                // Makes the statement go with the page, so the test has just the page to dispose
                // of.
                form->setParent(page);
                return page;
            }};
}

// A page of a principal residence designation of the given form id, which the page owns.
template <class Page>
PageFactory designationPage(const char *name, ENUMTYPE_FORM id)
{
    // The id is captured because the same page class is listed under two ids: TaxForm_T2091_tab1
    // appears once with Form::T2091.id and once with Form::T1255.id. The second entry has a longer
    // name so that a failure tells which of the two it came from.
    return {name, [id](Forms &) {
                // The data class is the same for both ids and learns which designation it is from
                // this argument.
                auto *form = new TaxData_T2091(id);
                auto *page = new Page("Page", form, nullptr);
                form->setParent(page);
                return page;
            }};
}

// Every page class; a new page adds its line here.
std::vector<PageFactory> everyPage()
{
    // Building the list makes no page and no form: each entry holds a name and a function, and the
    // work is done when the test calls `make`. The order therefore has no effect on the pages,
    // just on the order in which failures are reported. An entry whose constructor fits one of the
    // templates above needs one line; the others carry a lambda.
    return {
        t1Page<TaxForm_T1New_tab1>("TaxForm_T1New_tab1"),
        t1Page<TaxForm_T1New_AB_tab1>("TaxForm_T1New_AB_tab1"),
        t1Page<TaxForm_T1New_BC_tab1>("TaxForm_T1New_BC_tab1"),
        t1Page<TaxForm_T1New_NB_tab1>("TaxForm_T1New_NB_tab1"),
        t1Page<TaxForm_T1New_NL_tab1>("TaxForm_T1New_NL_tab1"),
        t1Page<TaxForm_T1New_NT_tab1>("TaxForm_T1New_NT_tab1"),
        t1Page<TaxForm_T1New_NU_tab1>("TaxForm_T1New_NU_tab1"),
        t1Page<TaxForm_T1New_ON_tab1>("TaxForm_T1New_ON_tab1"),
        t1Page<TaxForm_T1New_YT_tab1>("TaxForm_T1New_YT_tab1"),
        t1Page<TaxForm_T1New_tab2>("TaxForm_T1New_tab2"),
        t1Page<TaxForm_T1New_tab3>("TaxForm_T1New_tab3"),
        t1Page<TaxForm_T1New_Sch1_NonRefCredit>("TaxForm_T1New_Sch1_NonRefCredit"),
        t1Page<TaxForm_T1New_Sch1_FedTax>("TaxForm_T1New_Sch1_FedTax"),
        t1Page<TaxForm_T1New_tab4>("TaxForm_T1New_tab4"),
        t1Page<TaxForm_NonResi_T1_tab1>("TaxForm_NonResi_T1_tab1"),
        t1Page<TaxForm_NonResi_T1_tab3>("TaxForm_NonResi_T1_tab3"),
        t1Page<TaxForm_NonResi_T1_Sch1_NonRefCredit>("TaxForm_NonResi_T1_Sch1_NonRefCredit"),
        t1Page<TaxForm_NonResi_T1_Sch1_FedTax>("TaxForm_NonResi_T1_Sch1_FedTax"),
        t1Page<TaxForm_NonResi_T1_tab4>("TaxForm_NonResi_T1_tab4"),
        {"TaxForm_T1KSNew_tab1",
            [](Forms &f) {
                // The string stands where other pages have a number, and differs from that of the
                // invoice page on the same data, so neither t1Page nor dataPage fits.
                return new TaxForm_T1KSNew_tab1("Result", &f.result, nullptr);
            }},
        {"TaxForm_T1KSNew_T1KSNewInvoice",
            [](Forms &f) {
                return new TaxForm_T1KSNew_T1KSNewInvoice("Invoice", &f.result, nullptr);
            }},
        ontarioPage<TaxForm_ON_Tax_tab1, TaxData_ON_Tax>("TaxForm_ON_Tax_tab1", 1),
        ontarioPage<TaxForm_ON_Tax_tab2, TaxData_ON_Tax>("TaxForm_ON_Tax_tab2", 2),
        ontarioPage<TaxForm_ON_Tax_tab3, TaxData_ON_Tax>("TaxForm_ON_Tax_tab3", 3),
        ontarioPage<TaxForm_ON_Tax_tab4, TaxData_ON_Tax>("TaxForm_ON_Tax_tab4", 4),
        ontarioPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit>("TaxForm_ON_Credit_tab1", 1),
        ontarioPage<TaxForm_ON_Credit_tab2, TaxData_ON_Credit>("TaxForm_ON_Credit_tab2", 2),
        ontarioPage<TaxForm_ON_Sch2_tab1, TaxData_ON_Sch2>("TaxForm_ON_Sch2_tab1", 1),
        ontarioPage<TaxForm_ON_Sch11_tab1, TaxData_ON_Sch11>("TaxForm_ON_Sch11_tab1", 1),
        ontarioPage<TaxForm_ON428_A_tab1, TaxData_ON428_A>("TaxForm_ON428_A_tab1", 1),
        ontarioPage<TaxForm_ON428_A_tab2, TaxData_ON428_A>("TaxForm_ON428_A_tab2", 2),
        ontarioPage<TaxForm_ON479_A_tab1, TaxData_ON479_A>("TaxForm_ON479_A_tab1", 1),
        ontarioPage<TaxForm_ON_BEN_tab1, TaxData_ON_BEN>("TaxForm_ON_BEN_tab1", 1),
        ontarioPage<TaxForm_ON_BEN_tab2, TaxData_ON_BEN>("TaxForm_ON_BEN_tab2", 2),
        ontarioPage<TaxForm_ON_Sch12_tab1, TaxData_ON_Sch12>("TaxForm_ON_Sch12_tab1", 1),
        ontarioPage<TaxForm_T1221_tab1, CTaxData_T1221>("TaxForm_T1221_tab1", 1),
        ontarioPage<TaxForm_MB_Tax_tab1, TaxData_MB_Tax>("TaxForm_MB_Tax_tab1", 1),
        ontarioPage<TaxForm_MB_Tax_tab2, TaxData_MB_Tax>("TaxForm_MB_Tax_tab2", 2),
        ontarioPage<TaxForm_MB_Tax_tab3, TaxData_MB_Tax>("TaxForm_MB_Tax_tab3", 3),
        ontarioPage<TaxForm_MB_Sch2_tab1, TaxData_MB_Sch2>("TaxForm_MB_Sch2_tab1", 1),
        ontarioPage<TaxForm_MB_Sch11_tab1, TaxData_MB_Sch11>("TaxForm_MB_Sch11_tab1", 1),
        ontarioPage<TaxForm_MB_428A_tab1, TaxData_MB_428A>("TaxForm_MB_428A_tab1", 1),
        ontarioPage<TaxForm_MB_Credit_tab1, TaxData_MB_Credit>("TaxForm_MB_Credit_tab1", 1),
        ontarioPage<TaxForm_MB_Credit_tab2, TaxData_MB_Credit>("TaxForm_MB_Credit_tab2", 2),
        ontarioPage<TaxForm_MB_Credit_tab3, TaxData_MB_Credit>("TaxForm_MB_Credit_tab3", 3),
        ontarioPage<TaxForm_MB_Credit_tab4, TaxData_MB_Credit>("TaxForm_MB_Credit_tab4", 4),
        ontarioPage<TaxForm_MB_Credit_tab5, TaxData_MB_Credit>("TaxForm_MB_Credit_tab5", 5),
        ontarioPage<TaxForm_AB_Tax_tab1, TaxData_AB_Tax>("TaxForm_AB_Tax_tab1", 1),
        ontarioPage<TaxForm_AB_Tax_tab2, TaxData_AB_Tax>("TaxForm_AB_Tax_tab2", 2),
        ontarioPage<TaxForm_AB_Tax_tab3, TaxData_AB_Tax>("TaxForm_AB_Tax_tab3", 3),
        ontarioPage<TaxForm_AB_Sch2_tab1, TaxData_AB_Sch2>("TaxForm_AB_Sch2_tab1", 1),
        ontarioPage<TaxForm_AB_Sch11_tab1, TaxData_AB_Sch11>("TaxForm_AB_Sch11_tab1", 1),
        ontarioPage<TaxForm_NT_Tax_tab1, TaxData_NT_Tax>("TaxForm_NT_Tax_tab1", 1),
        ontarioPage<TaxForm_NT_Tax_tab2, TaxData_NT_Tax>("TaxForm_NT_Tax_tab2", 2),
        ontarioPage<TaxForm_NT_Tax_tab3, TaxData_NT_Tax>("TaxForm_NT_Tax_tab3", 3),
        ontarioPage<TaxForm_NT_Credit_tab1, TaxData_NT_Credit>("TaxForm_NT_Credit_tab1", 1),
        ontarioPage<TaxForm_NT_Sch2_tab1, TaxData_NT_Sch2>("TaxForm_NT_Sch2_tab1", 1),
        ontarioPage<TaxForm_NT_Sch11_tab1, TaxData_NT_Sch11>("TaxForm_NT_Sch11_tab1", 1),
        ontarioPage<TaxForm_YT_Tax_tab1, TaxData_YT_Tax>("TaxForm_YT_Tax_tab1", 1),
        ontarioPage<TaxForm_YT_Tax_tab2, TaxData_YT_Tax>("TaxForm_YT_Tax_tab2", 2),
        ontarioPage<TaxForm_YT_Tax_tab3, TaxData_YT_Tax>("TaxForm_YT_Tax_tab3", 3),
        ontarioPage<TaxForm_YT_Credit_tab1, TaxData_YT_Credit>("TaxForm_YT_Credit_tab1", 1),
        ontarioPage<TaxForm_YT_NewC1_tab1, TaxData_YT_NewC1>("TaxForm_YT_NewC1_tab1", 1),
        ontarioPage<TaxForm_YT_Sch2_tab1, TaxData_YT_Sch2>("TaxForm_YT_Sch2_tab1", 1),
        ontarioPage<TaxForm_YT_Sch11_tab1, TaxData_YT_Sch11>("TaxForm_YT_Sch11_tab1", 1),
        ontarioPage<TaxForm_YT_Sch14_tab1, TaxData_YT_Sch14>("TaxForm_YT_Sch14_tab1", 1),
        ontarioPage<TaxForm_YT_Sch14_tab2, TaxData_YT_Sch14>("TaxForm_YT_Sch14_tab2", 2),
        ontarioPage<TaxForm_YT_T1232_tab1, TaxData_YT_T1232>("TaxForm_YT_T1232_tab1", 1),
        ontarioPage<TaxForm_NU_Tax_tab1, TaxData_NU_Tax>("TaxForm_NU_Tax_tab1", 1),
        ontarioPage<TaxForm_NU_Tax_tab2, TaxData_NU_Tax>("TaxForm_NU_Tax_tab2", 2),
        ontarioPage<TaxForm_NU_Tax_tab3, TaxData_NU_Tax>("TaxForm_NU_Tax_tab3", 3),
        ontarioPage<TaxForm_NU_Credit_tab1, TaxData_NU_Credit>("TaxForm_NU_Credit_tab1", 1),
        ontarioPage<TaxForm_NU_Sch2_tab1, TaxData_NU_Sch2>("TaxForm_NU_Sch2_tab1", 1),
        ontarioPage<TaxForm_NU_Sch11_tab1, TaxData_NU_Sch11>("TaxForm_NU_Sch11_tab1", 1),
        ontarioPage<TaxForm_PE_Tax_tab1, TaxData_PE_Tax>("TaxForm_PE_Tax_tab1", 1),
        ontarioPage<TaxForm_PE_Tax_tab2, TaxData_PE_Tax>("TaxForm_PE_Tax_tab2", 2),
        ontarioPage<TaxForm_PE_Tax_tab3, TaxData_PE_Tax>("TaxForm_PE_Tax_tab3", 3),
        ontarioPage<TaxForm_PE_Tax_tab4, TaxData_PE_Tax>("TaxForm_PE_Tax_tab4", 4),
        ontarioPage<TaxForm_PE_Sch2_tab1, TaxData_PE_Sch2>("TaxForm_PE_Sch2_tab1", 1),
        ontarioPage<TaxForm_PE_Sch11_tab1, TaxData_PE_Sch11>("TaxForm_PE_Sch11_tab1", 1),
        ontarioPage<TaxForm_T1256_1_tab1, TaxData_T1256_1>("TaxForm_T1256_1_tab1", 1),
        ontarioPage<TaxForm_T1256_2_tab1, TaxData_T1256_2>("TaxForm_T1256_2_tab1", 1),
        ontarioPage<TaxForm_T1299_tab1, CTaxData_T1299>("TaxForm_T1299_tab1", 1),
        ontarioPage<TaxForm_T1256New_tab1, TaxData_T1256New>("TaxForm_T1256New_tab1", 1),
        ontarioPage<TaxForm_T1005_tab1, TaxData_T1005>("TaxForm_T1005_tab1", 1),
        ontarioPage<TaxForm_T1241New_tab1, TaxData_T1241New>("TaxForm_T1241New_tab1", 1),
        ontarioPage<TaxForm_SK_Tax_tab1, TaxData_SK_Tax>("TaxForm_SK_Tax_tab1", 1),
        ontarioPage<TaxForm_SK_Tax_tab2, TaxData_SK_Tax>("TaxForm_SK_Tax_tab2", 2),
        ontarioPage<TaxForm_SK_Tax_tab3, TaxData_SK_Tax>("TaxForm_SK_Tax_tab3", 3),
        ontarioPage<TaxForm_SK_Credit_tab1, TaxData_SK_Credit>("TaxForm_SK_Credit_tab1", 1),
        ontarioPage<TaxForm_SK_Sch2_tab1, TaxData_SK_Sch2>("TaxForm_SK_Sch2_tab1", 1),
        ontarioPage<TaxForm_SK_Sch11_tab1, TaxData_SK_Sch11>("TaxForm_SK_Sch11_tab1", 1),
        ontarioPage<TaxForm_SK_RC360_tab1, TaxData_SK_RC360>("TaxForm_SK_RC360_tab1", 1),
        ontarioPage<TaxForm_SK_Sch12_tab1, TaxData_SK_Sch12>("TaxForm_SK_Sch12_tab1", 1),
        ontarioPage<TaxForm_T1237_tab1, CTaxData_T1237>("TaxForm_T1237_tab1", 1),
        ontarioPage<TaxForm_T1279_tab1, TaxData_T1279>("TaxForm_T1279_tab1", 1),
        ontarioPage<TaxForm_T1284_tab1, CTaxData_T1284>("TaxForm_T1284_tab1", 1),
        ontarioPage<TaxForm_BC_Tax_tab1, TaxData_BC_Tax>("TaxForm_BC_Tax_tab1", 1),
        ontarioPage<TaxForm_BC_Tax_tab2, TaxData_BC_Tax>("TaxForm_BC_Tax_tab2", 2),
        ontarioPage<TaxForm_BC_Tax_tab3, TaxData_BC_Tax>("TaxForm_BC_Tax_tab3", 3),
        ontarioPage<TaxForm_BC_Credit_tab1, TaxData_BC_Credit>("TaxForm_BC_Credit_tab1", 1),
        ontarioPage<TaxForm_BC_Credit_tab2, TaxData_BC_Credit>("TaxForm_BC_Credit_tab2", 2),
        ontarioPage<TaxForm_BC_Credit_tab3, TaxData_BC_Credit>("TaxForm_BC_Credit_tab3", 3),
        ontarioPage<TaxForm_BC_Sch2_tab1, TaxData_BC_Sch2>("TaxForm_BC_Sch2_tab1", 1),
        ontarioPage<TaxForm_BC_Sch11_tab1, TaxData_BC_Sch11>("TaxForm_BC_Sch11_tab1", 1),
        ontarioPage<TaxForm_BC_Sch12_tab1, TaxData_BC_Sch12>("TaxForm_BC_Sch12_tab1", 1),
        ontarioPage<TaxForm_BC_T1014_tab1, CTaxData_BC_T1014>("TaxForm_BC_T1014_tab1", 1),
        ontarioPage<TaxForm_BC_T1014_tab2, CTaxData_BC_T1014>("TaxForm_BC_T1014_tab2", 2),
        ontarioPage<TaxForm_BC_T1014_1_tab1, CTaxData_BC_T1014_1>("TaxForm_BC_T1014_1_tab1", 1),
        ontarioPage<TaxForm_T1014_2_tab1, TaxData_T1014_2>("TaxForm_T1014_2_tab1", 1),
        ontarioPage<TaxForm_T1231_tab1, CTaxData_T1231>("TaxForm_T1231_tab1", 1),
        ontarioPage<TaxForm_T1356_tab1, TaxData_T1356>("TaxForm_T1356_tab1", 1),
        ontarioPage<TaxForm_NL_Tax_tab1, TaxData_NL_Tax>("TaxForm_NL_Tax_tab1", 1),
        ontarioPage<TaxForm_NL_Tax_tab2, TaxData_NL_Tax>("TaxForm_NL_Tax_tab2", 2),
        ontarioPage<TaxForm_NL_Tax_tab3, TaxData_NL_Tax>("TaxForm_NL_Tax_tab3", 3),
        ontarioPage<TaxForm_NL_Tax_tab4, TaxData_NL_Tax>("TaxForm_NL_Tax_tab4", 4),
        ontarioPage<TaxForm_NL_Credit_tab1, TaxData_NL_Credit>("TaxForm_NL_Credit_tab1", 1),
        ontarioPage<TaxForm_NL_Sch2_tab1, TaxData_NL_Sch2>("TaxForm_NL_Sch2_tab1", 1),
        ontarioPage<TaxForm_NL_Sch11_tab1, TaxData_NL_Sch11>("TaxForm_NL_Sch11_tab1", 1),
        ontarioPage<TaxForm_T1129_tab1, CTaxData_T1129>("TaxForm_T1129_tab1", 1),
        ontarioPage<TaxForm_T1272_tab1, CTaxData_T1272>("TaxForm_T1272_tab1", 1),
        ontarioPage<TaxForm_T1297_tab1, TaxData_T1297>("TaxForm_T1297_tab1", 1),
        ontarioPage<TaxForm_NS_Tax_tab1, TaxData_NS_Tax>("TaxForm_NS_Tax_tab1", 1),
        ontarioPage<TaxForm_NS_Tax_tab2, TaxData_NS_Tax>("TaxForm_NS_Tax_tab2", 2),
        ontarioPage<TaxForm_NS_Tax_tab3, TaxData_NS_Tax>("TaxForm_NS_Tax_tab3", 3),
        ontarioPage<TaxForm_NS_Tax_tab4, TaxData_NS_Tax>("TaxForm_NS_Tax_tab4", 4),
        ontarioPage<TaxForm_NS_Credit_tab1, TaxData_NS_Credit>("TaxForm_NS_Credit_tab1", 1),
        ontarioPage<TaxForm_NS_Sch2_tab1, TaxData_NS_Sch2>("TaxForm_NS_Sch2_tab1", 1),
        ontarioPage<TaxForm_NS_Sch11_tab1, TaxData_NS_Sch11>("TaxForm_NS_Sch11_tab1", 1),
        ontarioPage<TaxForm_T1285New_tab1, TaxData_T1285New>("TaxForm_T1285New_tab1", 1),
        ontarioPage<TaxForm_NB_Tax_tab1, TaxData_NB_Tax>("TaxForm_NB_Tax_tab1", 1),
        ontarioPage<TaxForm_NB_Tax_tab2, TaxData_NB_Tax>("TaxForm_NB_Tax_tab2", 2),
        ontarioPage<TaxForm_NB_Tax_tab3, TaxData_NB_Tax>("TaxForm_NB_Tax_tab3", 3),
        ontarioPage<TaxForm_NB_Tax_tab4, TaxData_NB_Tax>("TaxForm_NB_Tax_tab4", 4),
        ontarioPage<TaxForm_NB_Sch2_tab1, TaxData_NB_Sch2>("TaxForm_NB_Sch2_tab1", 1),
        ontarioPage<TaxForm_NB_Sch11_tab1, TaxData_NB_Sch11>("TaxForm_NB_Sch11_tab1", 1),
        ontarioPage<TaxForm_NB_Sch12_tab1, TaxData_NB_Sch12>("TaxForm_NB_Sch12_tab1", 1),
        ontarioPage<TaxForm_T1258New_tab1, TaxData_T1258New>("TaxForm_T1258New_tab1", 1),
        {"TaxForm_T1DD_tab1",
            [](Forms &f) {
                return new TaxForm_T1DD_tab1(1, &f.deposit, nullptr);
            }},
        {"TaxForm_Sch13_tab1",
            [](Forms &f) {
                return new TaxForm_Sch13_tab1(1, &f.sch13, nullptr);
            }},
        {"TaxForm_Sch6_tab1",
            [](Forms &f) {
                return new TaxForm_Sch6_tab1(1, &f.workersBenefit, nullptr);
            }},
        {"TaxForm_Sch6_tab2",
            [](Forms &f) {
                // The pages of this form written as lambdas pass the number of the tab they stand
                // for. That is why this one and the three variants after it all pass 2, and
                // TaxForm_Sch6_tab3 passes 3.
                return new TaxForm_Sch6_tab2(2, &f.workersBenefit, nullptr);
            }},
        {"TaxForm_Sch6_AB_tab2",
            [](Forms &f) {
                return new TaxForm_Sch6_AB_tab2(2, &f.workersBenefit, nullptr);
            }},
        {"TaxForm_Sch6_NU_tab2",
            [](Forms &f) {
                return new TaxForm_Sch6_NU_tab2(2, &f.workersBenefit, nullptr);
            }},
        {"TaxForm_Sch6_QC_tab2",
            [](Forms &f) {
                return new TaxForm_Sch6_QC_tab2(2, &f.workersBenefit, nullptr);
            }},
        {"TaxForm_Sch6_tab3",
            [](Forms &f) {
                return new TaxForm_Sch6_tab3(3, &f.workersBenefit, nullptr);
            }},
        {"TaxForm_T1212New_tab1",
            [](Forms &f) {
                return new TaxForm_T1212New_tab1(1, &f.deferredOptions, nullptr);
            }},
        {"TaxForm_T1ANew_tab1",
            [](Forms &f) {
                return new TaxForm_T1ANew_tab1(1, &f.lossCarryback, nullptr);
            }},
        {"TaxForm_T1ANew_tab2",
            [](Forms &f) {
                return new TaxForm_T1ANew_tab2(2, &f.lossCarryback, nullptr);
            }},
        {"TaxForm_T224_tab1",
            [](Forms &f) {
                return new TaxForm_T224_tab1(1, &f.ventureCapital, nullptr);
            }},
        {"TaxForm_T225_tab1",
            [](Forms &f) {
                return new TaxForm_T225_tab1(1, &f.innovationEquity, nullptr);
            }},
        {"TaxForm_T2204_New_tab2",
            [](Forms &f) {
                // The one page class listed for this form, built with the number 1.
                return new TaxForm_T2204_New_tab2(1, &f.t2204, nullptr);
            }},
        {"TaxForm_Sch8_14_tab1",
            [](Forms &f) {
                return new TaxForm_Sch8_14_tab1(1, &f.sch8, nullptr);
            }},
        {"TaxForm_Sch8_14_tab2",
            [](Forms &f) {
                return new TaxForm_Sch8_14_tab2(2, &f.sch8, nullptr);
            }},
        {"TaxForm_Sch8_14_tab3",
            [](Forms &f) {
                return new TaxForm_Sch8_14_tab3(3, &f.sch8, nullptr);
            }},
        {"TaxForm_Sch8_14_tab4",
            [](Forms &f) {
                return new TaxForm_Sch8_14_tab4(4, &f.sch8, nullptr);
            }},
        {"TaxForm_Sch8_14_tab5",
            [](Forms &f) {
                return new TaxForm_Sch8_14_tab5(5, &f.sch8, nullptr);
            }},
        {"TaxForm_RC381_tab1",
            [](Forms &f) {
                return new TaxForm_RC381_tab1(1, &f.rc381, nullptr);
            }},
        {"TaxForm_RC381_tab2",
            [](Forms &f) {
                return new TaxForm_RC381_tab2(2, &f.rc381, nullptr);
            }},
        {"TaxForm_RC381_tab3",
            [](Forms &f) {
                return new TaxForm_RC381_tab3(3, &f.rc381, nullptr);
            }},
        {"TaxForm_RC381_tab4",
            [](Forms &f) {
                return new TaxForm_RC381_tab4(4, &f.rc381, nullptr);
            }},
        {"TaxForm_RC381_tab5",
            [](Forms &f) {
                return new TaxForm_RC381_tab5(5, &f.rc381, nullptr);
            }},
        {"TaxForm_CPT20_New_tab1",
            [](Forms &f) {
                return new TaxForm_CPT20_New_tab1(1, &f.cpt20, nullptr);
            }},
        {"TaxForm_CPT20_New_tab2",
            [](Forms &f) {
                return new TaxForm_CPT20_New_tab2(2, &f.cpt20, nullptr);
            }},
        schedulePage<TaxForm_Sch2_tab1, TaxData_Sch2>("TaxForm_Sch2_tab1"),
        schedulePage<TaxForm_Sch11_tab1, TaxData_Sch11>("TaxForm_Sch11_tab1"),
        schedulePage<TaxForm_SchA_B_tab1, TaxData_SchA_B>("TaxForm_SchA_B_tab1"),
        schedulePage<TaxForm_SchA_B_tab2, TaxData_SchA_B>("TaxForm_SchA_B_tab2"),
        schedulePage<TaxForm_SchC_tab1, TaxData_SchC>("TaxForm_SchC_tab1"),
        schedulePage<TaxForm_SchC_tab2, TaxData_SchC>("TaxForm_SchC_tab2"),
        schedulePage<TaxForm_T2203_tab1, TaxData_T2203>("TaxForm_T2203_tab1"),
        schedulePage<TaxForm_T2203_tab2, TaxData_T2203>("TaxForm_T2203_tab2"),
        schedulePage<TaxForm_T2203_LastPage, TaxData_T2203>("TaxForm_T2203_LastPage"),
        schedulePage<TaxForm_T1159_Page1, TaxData_T1159>("TaxForm_T1159_Page1"),
        schedulePage<TaxForm_T1159_Page2, TaxData_T1159>("TaxForm_T1159_Page2"),
        businessStatementPage<TaxForm_T2121New_tab1, TaxData_T2121New>("TaxForm_T2121New_tab1"),
        businessStatementPage<TaxForm_T2121New_tab2, TaxData_T2121New>("TaxForm_T2121New_tab2"),
        businessStatementPage<TaxForm_T2121New_tab3, TaxData_T2121New>("TaxForm_T2121New_tab3"),
        businessStatementPage<TaxForm_T2121New_CCAPage1, TaxData_T2121New>(
            "TaxForm_T2121New_CCAPage1"),
        businessStatementPage<TaxForm_T2121New_CCAPage2, TaxData_T2121New>(
            "TaxForm_T2121New_CCAPage2"),
        businessStatementPage<TaxForm_T2042New_tab1, TaxData_T2042New>("TaxForm_T2042New_tab1"),
        businessStatementPage<TaxForm_T2042New_tab2, TaxData_T2042New>("TaxForm_T2042New_tab2"),
        businessStatementPage<TaxForm_T2042New_tab3, TaxData_T2042New>("TaxForm_T2042New_tab3"),
        businessStatementPage<TaxForm_T2042New_CCA01, TaxData_T2042New>("TaxForm_T2042New_CCA01"),
        businessStatementPage<TaxForm_T2042New_CCA02, TaxData_T2042New>("TaxForm_T2042New_CCA02"),
        designationPage<TaxForm_T2091_tab1>("TaxForm_T2091_tab1", Form::T2091.id),
        designationPage<TaxForm_T2091_tab1>(
            "TaxForm_T2091_tab1 of the legal representative", Form::T1255.id),
        designationPage<TaxForm_T2091_tab2>("TaxForm_T2091_tab2", Form::T2091.id),
        designationPage<TaxForm_T2091_tab3>("TaxForm_T2091_tab3", Form::T2091.id),
        designationPage<TaxForm_T2091_tab4>("TaxForm_T2091_tab4", Form::T2091.id),
        businessStatementPage<TaxForm_T1163New_tab1, TaxData_T1163New>("TaxForm_T1163New_tab1"),
        businessStatementPage<TaxForm_T1163New_tab2, TaxData_T1163New>("TaxForm_T1163New_tab2"),
        businessStatementPage<TaxForm_T1163New_tab3, TaxData_T1163New>("TaxForm_T1163New_tab3"),
        businessStatementPage<TaxForm_T1163New_tab4, TaxData_T1163New>("TaxForm_T1163New_tab4"),
        businessStatementPage<TaxForm_T1163New_CCA01, TaxData_T1163New>("TaxForm_T1163New_CCA01"),
        businessStatementPage<TaxForm_T1163New_CCA02, TaxData_T1163New>("TaxForm_T1163New_CCA02"),
        schedulePage<TaxForm_T5013New_tab1, CTaxData_T5013>("TaxForm_T5013New_tab1"),
        schedulePage<TaxForm_T776New_tab1, TaxData_T776New>("TaxForm_T776New_tab1"),
        schedulePage<TaxForm_T776New_tab2, TaxData_T776New>("TaxForm_T776New_tab2"),
        schedulePage<TaxForm_T776New_tab3, TaxData_T776New>("TaxForm_T776New_tab3"),
        schedulePage<TaxForm_T777New_tab1, TaxData_T777New>("TaxForm_T777New_tab1"),
        schedulePage<TaxForm_T777New_tab2, TaxData_T777New>("TaxForm_T777New_tab2"),
        schedulePage<TaxForm_TL2_New_tab1, TaxData_TL2_New>("TaxForm_TL2_New_tab1"),
        schedulePage<TaxForm_TL2_New_tab2, TaxData_TL2_New>("TaxForm_TL2_New_tab2"),
        schedulePage<TaxForm_TL2_New_tab3, TaxData_TL2_New>("TaxForm_TL2_New_tab3"),
        businessStatementPage<TaxForm_T2125_New_tab4>("TaxForm_T2125_New_tab4"),
        businessStatementPage<TaxForm_T2125_New_tab5>("TaxForm_T2125_New_tab5"),
        businessStatementPage<TaxForm_T2125_New_tab1>("TaxForm_T2125_New_tab1"),
        businessStatementPage<TaxForm_T2125_New_tab2>("TaxForm_T2125_New_tab2"),
        businessStatementPage<TaxForm_T2125_New_tab3>("TaxForm_T2125_New_tab3"),
        businessStatementPage<TaxForm_T2125_New_Vehicle01>("TaxForm_T2125_New_Vehicle01"),
        businessStatementPage<TaxForm_T2125_New_Vehicle02>("TaxForm_T2125_New_Vehicle02"),
        businessStatementPage<TaxForm_T2125_New_Vehicle03>("TaxForm_T2125_New_Vehicle03"),
        businessStatementPage<TaxForm_T2125_New_T1139Page1>("TaxForm_T2125_New_T1139Page1"),
        businessStatementPage<TaxForm_T2125_New_T1139Page2>("TaxForm_T2125_New_T1139Page2"),
        {"WST2125Busi_tab1",
            [](Forms &) {
                // Written out because it joins two patterns: the page shows a worksheet, as with
                // ownedWorksheet, but the owner is a new statement that the page takes over, as
                // with businessStatementPage. Forms has no T2125 member to point to.
                auto *form = new TaxData_T2125_New(Form::T2125);
                // The worksheet is a member of the form, so its address stays good exactly as long
                // as the form does. Making the form a child of the page keeps both alive until the
                // page is gone.
                auto *page = new WST2125Busi_tab1(&form->m_wsProfFee, form, nullptr);
                form->setParent(page);
                return page;
            }},
        schedulePage<TaxForm_Sch12_2016_tab1, TaxData_Sch12_2016>("TaxForm_Sch12_2016_tab1"),
        schedulePage<TaxForm_Sch9_tab1, TaxData_Sch9>("TaxForm_Sch9_tab1"),
        schedulePage<TaxForm_RC383_tab1, TaxData_RC383>("TaxForm_RC383_tab1"),
        schedulePage<TaxForm_T90_tab1, TaxData_T90>("TaxForm_T90_tab1"),
        schedulePage<TaxForm_T929New_tab1, TaxData_T929New>("TaxForm_T929New_tab1"),
        schedulePage<TaxForm_T1MNew_tab1, TaxData_T1MNew>("TaxForm_T1MNew_tab1"),
        schedulePage<TaxForm_T1MNew_tab2, TaxData_T1MNew>("TaxForm_T1MNew_tab2"),
        schedulePage<TaxForm_T778New_tab1, TaxData_T778New>("TaxForm_T778New_tab1"),
        schedulePage<TaxForm_T778New_tab2, TaxData_T778New>("TaxForm_T778New_tab2"),
        schedulePage<TaxForm_T1229_tab1, CTaxData_T1229>("TaxForm_T1229_tab1"),
        schedulePage<TaxForm_T1229_tab2, CTaxData_T1229>("TaxForm_T1229_tab2"),
        {"WST778EarnedIncome_tab1",
            [](Forms &) {
                // Same pattern as the T2125 worksheet page: a new owner form, the address of the
                // worksheet inside it, then the form is handed to the page. No member of Forms is
                // used, so the argument has no name.
                auto *t778 = new TaxData_T778New;
                auto *page = new WST778EarnedIncome_tab1(&t778->fld_ws_6_a, t778, nullptr);
                t778->setParent(page);
                return page;
            }},
        {"WST1Logging_tab1",
            [](Forms &f) {
                // Passes the worksheet and the T1 that holds it, the same pair ownedWorksheet
                // would build. The two must come from the same T1, as they do here through `f.t1`.
                return new WST1Logging_tab1(&f.t1.fld_ws_logging, &f.t1, nullptr);
            }},
        {"WST1F31400_tab1",
            [](Forms &f) {
                return new WST1F31400_tab1(&f.t1.fld_ws_31400, &f.t1, nullptr);
            }},
        {"WST1F31600_tab1",
            [](Forms &f) {
                return new WST1F31600_tab1(&f.t1.fld_ws_31600, &f.t1, nullptr);
            }},
        {"WST1F32400_tab1",
            [](Forms &f) {
                return new WST1F32400_tab1(&f.t1.fld_ws_32400, &f.t1, nullptr);
            }},
        {"WST1F41300_tab1",
            [](Forms &f) {
                return new WST1F41300_tab1(&f.t1.fld_ws_41300, &f.t1, nullptr);
            }},
        schedulePage<TaxForm_Sch5_tab1, TaxData_Sch5>("TaxForm_Sch5_tab1"),
        schedulePage<TaxForm_T1135New_tab1, TaxData_T1135New>("TaxForm_T1135New_tab1"),
        schedulePage<TaxForm_T1135New_tab2, TaxData_T1135New>("TaxForm_T1135New_tab2"),
        schedulePage<TaxForm_T183New_tab1, TaxData_T183New>("TaxForm_T183New_tab1"),
        schedulePage<TaxForm_RC71_tab1, CTaxData_RC71>("TaxForm_RC71_tab1"),
        schedulePage<TaxForm_T1248SchD_tab1, TaxData_T1248SchD>("TaxForm_T1248SchD_tab1"),
        schedulePage<TaxForm_T657New_tab1, TaxData_T657New>("TaxForm_T657New_tab1"),
        schedulePage<TaxForm_T936New_tab1, TaxData_T936New>("TaxForm_T936New_tab1"),
        schedulePage<TaxForm_T2038New_tab1, TaxData_T2038New>("TaxForm_T2038New_tab1"),
        schedulePage<TaxForm_Sch15_tab1, TaxData_Sch15>("TaxForm_Sch15_tab1"),
        schedulePage<TaxForm_T746New_tab1, TaxData_T746New>("TaxForm_T746New_tab1"),
        schedulePage<TaxForm_Sch12_MultigHomeReno_tab1, TaxData_Sch12_MultigHomeReno>(
            "TaxForm_Sch12_MultigHomeReno_tab1"),
        schedulePage<TaxForm_T2043_tab1, TaxData_T2043>("TaxForm_T2043_tab1"),
        schedulePage<TaxForm_T1172New_tab1, TaxData_T1172New>("TaxForm_T1172New_tab1"),
        schedulePage<TaxForm_T2205_tab1, CTaxData_T2205>("TaxForm_T2205_tab1"),
        schedulePage<TaxForm_T5004_tab1, TaxData_T5004>("TaxForm_T5004_tab1"),
        {"TaxForm_Sch3_tab1",
            [](Forms &f) {
                return new TaxForm_Sch3_tab1(1, &f.gains, nullptr);
            }},
        {"TaxForm_Sch3_tab2",
            [](Forms &f) {
                return new TaxForm_Sch3_tab2(2, &f.gains, nullptr);
            }},
        {"TaxForm_Sch3_tab3",
            [](Forms &f) {
                return new TaxForm_Sch3_tab3(3, &f.gains, nullptr);
            }},
        {"TaxForm_Sch3_tab4",
            [](Forms &f) {
                return new TaxForm_Sch3_tab4(4, &f.gains, nullptr);
            }},
        {"TaxForm_Sch4_tab1",
            [](Forms &f) {
                // Uses `investment`, not `sch4`, so this page and the worksheet pages of the same
                // form type are built on separate objects.
                return new TaxForm_Sch4_tab1(1, &f.investment, nullptr);
            }},
        {"TaxForm_T1170_tab1",
            [](Forms &f) {
                return new TaxForm_T1170_tab1(1, &f.gifts, nullptr);
            }},
        {"TaxForm_T2017New_tab1",
            [](Forms &f) {
                return new TaxForm_T2017New_tab1(1, &f.reserves, nullptr);
            }},
        {"TaxForm_T2017New_tab2",
            [](Forms &f) {
                return new TaxForm_T2017New_tab2(2, &f.reserves, nullptr);
            }},
        {"WSAgeAmount_tab1",
            [](Forms &f) {
                // `age` is a member of Forms beside `worksheets`, not a member of the form, so
                // ownedWorksheet cannot reach it with a pointer into the form. Hence the plain
                // lambda here and for the other seven worksheets of this kind.
                return new WSAgeAmount_tab1(&f.age, &f.worksheets, nullptr);
            }},
        {"WSAdoptionExpense_tab1",
            [](Forms &f) {
                return new WSAdoptionExpense_tab1(&f.adoption, &f.worksheets, nullptr);
            }},
        {"WSInfirmDepAmt_Dep",
            [](Forms &f) {
                return new WSInfirmDepAmt_Dep(&f.infirm, &f.worksheets, nullptr);
            }},
        {"WSInfirmDepAmt_SpouseDep",
            [](Forms &f) {
                return new WSInfirmDepAmt_SpouseDep(&f.caregiverFirst, &f.worksheets, nullptr);
            }},
        {"WSCaregiverAmt_Dep",
            [](Forms &f) {
                return new WSCaregiverAmt_Dep(&f.caregiver, &f.worksheets, nullptr);
            }},
        {"WS58440_DisabilitySelf_tab1",
            [](Forms &f) {
                return new WS58440_DisabilitySelf_tab1(&f.disability, &f.worksheets, nullptr);
            }},
        {"WS58480_DisabilityDepTransfer_tab1",
            [](Forms &f) {
                return new WS58480_DisabilityDepTransfer_tab1(&f.transfer, &f.worksheets, nullptr);
            }},
        {"WS58600_tab1",
            [](Forms &f) {
                return new WS58600_tab1(&f.tuition, &f.worksheets, nullptr);
            }},
        {"TaxForm_Sch7_tab1",
            [](Forms &f) {
                return new TaxForm_Sch7_tab1(1, &f.sch7, nullptr);
            }},
        {"TaxForm_Sch7_tab2",
            [](Forms &f) {
                return new TaxForm_Sch7_tab2(2, &f.sch7, nullptr);
            }},
        {"TaxForm_Sch7_tab3",
            [](Forms &f) {
                return new TaxForm_Sch7_tab3(3, &f.sch7, nullptr);
            }},
        {"TaxForm_T1032_New_tab1",
            [](Forms &f) {
                return new TaxForm_T1032_New_tab1(1, &f.t1032, nullptr);
            }},
        {"TaxForm_T1032_New_tab2",
            [](Forms &f) {
                return new TaxForm_T1032_New_tab2(2, &f.t1032, nullptr);
            }},
        {"TaxForm_RC267New_tab1",
            [](Forms &f) {
                return new TaxForm_RC267New_tab1(1, &f.rc267, nullptr);
            }},
        {"TaxForm_RC268New_tab1",
            [](Forms &f) {
                return new TaxForm_RC268New_tab1(1, &f.rc268, nullptr);
            }},
        {"TaxForm_RC269_tab1",
            [](Forms &f) {
                return new TaxForm_RC269_tab1(1, &f.rc269, nullptr);
            }},
        {"TaxForm_RC269_tab2",
            [](Forms &f) {
                return new TaxForm_RC269_tab2(2, &f.rc269, nullptr);
            }},
        {"TaxForm_RC359_tab1",
            [](Forms &f) {
                return new TaxForm_RC359_tab1(1, &f.rc359, nullptr);
            }},
        dataPage<TaxForm_TaxNote_tab1, TaxData_TaxNote, &Forms::note>("TaxForm_TaxNote_tab1"),
        dataPage<TaxForm_LastYearAmounts_tab1, TaxData_LastYearAmounts, &Forms::lastYear>(
            "TaxForm_LastYearAmounts_tab1"),
        dataPage<TaxForm_RRSPContrib_tab1, TaxData_RRSPContrib, &Forms::rrsp>(
            "TaxForm_RRSPContrib_tab1"),
        dataPage<TaxForm_Wizard_General_tab1, TaxData_Wizard_General, &Forms::general>(
            "TaxForm_Wizard_General_tab1"),
        dataPage<TaxForm_Wizard_Dependant_tab1, CWizData_Dependant, &Forms::dependants>(
            "TaxForm_Wizard_Dependant_tab1"),
        dataPage<TaxForm_MedExpense_tab1, CWizData_MedExp, &Forms::medical>(
            "TaxForm_MedExpense_tab1"),
        {"WorksheetMedExp_tab1",
            [](Forms &f) {
                // The worksheet lies inside the medical expense data, so that object is passed as
                // the owner as well. It is the same member TaxForm_MedExpense_tab1 uses, though
                // never the same object, since each page gets a fresh Forms.
                return new WorksheetMedExp_tab1(&f.medical.m_wsMedExpMe, &f.medical, nullptr);
            }},
        slipPage<TaxForm_Slip_T3_tab1, TaxData_Slip_T3>("TaxForm_Slip_T3_tab1"),
        slipPage<TaxForm_Slip_T4_tab1, CSlipData_T4>("TaxForm_Slip_T4_tab1"),
        slipPage<TaxForm_Slip_T4A_tab1, TaxData_Slip_T4A>("TaxForm_Slip_T4A_tab1"),
        slipPage<TaxForm_Slip_T4RSP_tab1, TaxData_Slip_T4RSP>("TaxForm_Slip_T4RSP_tab1"),
        slipPage<TaxForm_Slip_T4RIF_tab1, TaxData_Slip_T4RIF>("TaxForm_Slip_T4RIF_tab1"),
        slipPage<TaxForm_Slip_NR4_tab1, TaxData_Slip_NR4>("TaxForm_Slip_NR4_tab1"),
        slipPage<TaxForm_Slip_T5_tab1, TaxData_Slip_T5>("TaxForm_Slip_T5_tab1"),
        slipPage<TaxForm_Slip_T4AP_tab1, TaxData_Slip_T4AP>("TaxForm_Slip_T4AP_tab1"),
        slipPage<TaxForm_Slip_T4AOAS_tab1, CSlipData_T4AOAS>("TaxForm_Slip_T4AOAS_tab1"),
        slipPage<TaxForm_Slip_T2202_tab1, TaxData_Slip_T2202>("TaxForm_Slip_T2202_tab1"),
        slipPage<TaxForm_Slip_PRPP_tab1, TaxData_Slip_PRPP>("TaxForm_Slip_PRPP_tab1"),
        slipPage<TaxForm_Slip_MBShelterAssist_tab1, TaxData_Slip_MBShelterAssist>(
            "TaxForm_Slip_MBShelterAssist_tab1"),
        slipPage<TaxForm_Slip_RC210_tab1, TaxData_Slip_RC210>("TaxForm_Slip_RC210_tab1"),
        slipPage<TaxForm_Slip_RC62_tab1, TaxData_Slip_RC62>("TaxForm_Slip_RC62_tab1"),
        slipPage<TaxForm_Slip_T1204_tab1, TaxData_Slip_T1204>("TaxForm_Slip_T1204_tab1"),
        slipPage<TaxForm_Slip_T4ARCA_tab1, TaxData_Slip_T4ARCA>("TaxForm_Slip_T4ARCA_tab1"),
        slipPage<TaxForm_Slip_T4E_tab1, TaxData_Slip_T4E>("TaxForm_Slip_T4E_tab1"),
        slipPage<TaxForm_Slip_T4PS_tab1, TaxData_Slip_T4PS>("TaxForm_Slip_T4PS_tab1"),
        slipPage<TaxForm_Slip_T4FHSA_tab1, TaxData_Slip_T4FHSA>("TaxForm_Slip_T4FHSA_tab1"),
        slipPage<TaxForm_Slip_T5006_tab1, TaxData_Slip_T5006>("TaxForm_Slip_T5006_tab1"),
        slipPage<TaxForm_Slip_T5003_tab1, CSlipData_T5003>("TaxForm_Slip_T5003_tab1"),
        slipPage<TaxForm_Slip_T5007_tab1, CSlipData_T5007>("TaxForm_Slip_T5007_tab1"),
        slipPage<TaxForm_Slip_T5013_tab1, TaxData_Slip_T5013>("TaxForm_Slip_T5013_tab1"),
        {"TaxForm_Slip_T4A_tab2",
            [](Forms &) {
                // The second page of this slip takes a title string and not a number, so slipPage,
                // which passes 1, cannot build it. The steps are otherwise the same: new slip,
                // page on it, slip handed to the page.
                auto *slip = new TaxData_Slip_T4A;
                auto *page = new TaxForm_Slip_T4A_tab2("Box 152 and Up", slip, nullptr);
                slip->setParent(page);
                return page;
            }},
        ownedWorksheet<WSOtherInterest_tab1, &Forms::sch4, &TaxData_Sch4::m_wsInterest2>(
            "WSOtherInterest_tab1"),
        ownedWorksheet<WSForeignSource_tab1, &Forms::sch4, &TaxData_Sch4::m_wsForeignSource>(
            "WSForeignSource_tab1"),
        ownedWorksheet<WSF22100_tab1, &Forms::sch4, &TaxData_Sch4::m_wsCharge1>("WSF22100_tab1"),
        ownedWorksheet<WSSch9Line1_tab1, &Forms::sch9, &TaxData_Sch9::fld_ws_1>("WSSch9Line1_tab1"),
        ownedWorksheet<WSSch9Fld32900_tab1, &Forms::sch9, &TaxData_Sch9::fld_ws_32900>(
            "WSSch9Fld32900_tab1"),
        ownedWorksheet<WST1032F68020_tab1, &Forms::t1032, &TaxData_T1032_New::m_ws68020>(
            "WST1032F68020_tab1"),
        ownedWorksheet<WST1F10400_tab1, &Forms::t1, &TaxData_T1New::fld_ws_10400>(
            "WST1F10400_tab1"),
        ownedWorksheet<WST1F11500_tab1, &Forms::t1, &TaxData_T1New::fld_ws_11500>(
            "WST1F11500_tab1"),
        ownedWorksheet<WST1F11700_tab1, &Forms::t1, &TaxData_T1New::fld_ws_11700>(
            "WST1F11700_tab1"),
        ownedWorksheet<WST1F12200_tab1, &Forms::t1, &TaxData_T1New::fld_ws_12200>(
            "WST1F12200_tab1"),
        ontarioPage<TaxForm_T2209_2036_tab1, TaxData_T2209_2036>("TaxForm_T2209_2036_tab1", 1),
        ontarioPage<TaxForm_T2209_2036_tab2, TaxData_T2209_2036>("TaxForm_T2209_2036_tab2", 2),
        ontarioPage<TaxForm_T1206New_tab1, TaxData_T1206New>("TaxForm_T1206New_tab1", 1),
        ontarioPage<TaxForm_T1206New_tab2, TaxData_T1206New>("TaxForm_T1206New_tab2", 2),
        ontarioPage<TaxForm_T1206New_tab3, TaxData_T1206New>("TaxForm_T1206New_tab3", 3),
        ontarioPage<TaxForm_T691New_tab1, TaxData_T691New>("TaxForm_T691New_tab1", 1),
        ontarioPage<TaxForm_T691New_tab2, TaxData_T691New>("TaxForm_T691New_tab2", 2),
        ontarioPage<TaxForm_T691New_tab3, TaxData_T691New>("TaxForm_T691New_tab3", 3),
        ontarioPage<TaxForm_T691New_tab4, TaxData_T691New>("TaxForm_T691New_tab4", 4),
        ontarioPage<TaxForm_T691New_tab5, TaxData_T691New>("TaxForm_T691New_tab5", 5),
        ontarioPage<TaxForm_T691New_tab6, TaxData_T691New>("TaxForm_T691New_tab6", 6),
        ontarioPage<TaxForm_T691New_tab7, TaxData_T691New>("TaxForm_T691New_tab7", 7),
        ontarioPage<TaxForm_T691New_tab8, TaxData_T691New>("TaxForm_T691New_tab8", 8),
        ownedWorksheet<WST2209F431_tab1, &Forms::foreign, &TaxData_T2209_2036::fld_ws431>(
            "WST2209F431_tab1"),
        ownedWorksheet<WST2209F433_tab1, &Forms::foreign, &TaxData_T2209_2036::fld_ws433>(
            "WST2209F433_tab1"),
        ownedWorksheet<WST2209F434_tab1, &Forms::foreign, &TaxData_T2209_2036::fld_ws_434>(
            "WST2209F434_tab1"),
        ownedWorksheet<WST2209F439_tab1, &Forms::foreign, &TaxData_T2209_2036::fld_ws_439>(
            "WST2209F439_tab1"),
        ownedWorksheet<WST1F12900_tab1, &Forms::t1, &TaxData_T1New::fld_ws_129>("WST1F12900_tab1"),
        ownedWorksheet<WST1F13000_tab1, &Forms::t1, &TaxData_T1New::fld_ws_13000>(
            "WST1F13000_tab1"),
        ownedWorksheet<WST1F14400_tab1, &Forms::t1, &TaxData_T1New::fld_ws_14400>(
            "WST1F14400_tab1"),
        ownedWorksheet<WST1F14500_tab1, &Forms::t1, &TaxData_T1New::fld_ws_14500>(
            "WST1F14500_tab1"),
        ownedWorksheet<WST1F15000_tab1, &Forms::t1, &TaxData_T1New::fld_ws_15000>(
            "WST1F15000_tab1"),
        ownedWorksheet<WST1F20700_tab1, &Forms::t1, &TaxData_T1New::fld_ws_207>("WST1F20700_tab1"),
        ownedWorksheet<WST1F21200_tab1, &Forms::t1, &TaxData_T1New::fld_ws_212>("WST1F21200_tab1"),
        ownedWorksheet<WST1F21300_tab1, &Forms::t1, &TaxData_T1New::fld_ws_213>("WST1F21300_tab1"),
        ownedWorksheet<WST1F21700_tab1, &Forms::t1, &TaxData_T1New::fld_ws_217>("WST1F21700_tab1"),
        ownedWorksheet<WST1F23200_tab1, &Forms::t1, &TaxData_T1New::fld_ws_23200>(
            "WST1F23200_tab1"),
        {"WST1F22900_tab1",
            [](Forms &) {
                // This page takes neither a worksheet nor a form, so there is nothing to look up
                // in Forms and nothing to hand over.
                return new WST1F22900_tab1(nullptr);
            }},
        ownedWorksheet<WST1F23500_tab1, &Forms::t1, &TaxData_T1New::fld_ws_235>("WST1F23500_tab1"),
        ownedWorksheet<WST1F24900_tab1, &Forms::t1, &TaxData_T1New::fld_ws_24900>(
            "WST1F24900_tab1"),
        ownedWorksheet<WST1F25100_tab1, &Forms::t1, &TaxData_T1New::fld_ws_25100>(
            "WST1F25100_tab1"),
        ownedWorksheet<WST1F25200_tab1, &Forms::t1, &TaxData_T1New::fld_ws_25200>(
            "WST1F25200_tab1"),
        ownedWorksheet<WST1F25600_tab1, &Forms::t1, &TaxData_T1New::fld_ws_25600>(
            "WST1F25600_tab1"),
        ownedWorksheet<WST1F43700_tab1, &Forms::t1, &TaxData_T1New::fld_ws_43700>(
            "WST1F43700_tab1"),
        ownedWorksheet<WST1F45200_tab1, &Forms::t1, &TaxData_T1New::fld_ws45200>("WST1F45200_tab1"),
        ownedWorksheet<WST1SpouseInc_tab1, &Forms::t1, &TaxData_T1New::fld_ws_spouseinc>(
            "WST1SpouseInc_tab1"),
        ownedWorksheet<WSTpEmail_tab1, &Forms::t1, &TaxData_T1New::fld_ws_TPEmail>(
            "WSTpEmail_tab1"),
        {"WST5013NetInc_tab1",
            [](Forms &) {
                // As with the other worksheets on a form of their own, the owner is made first,
                // the page gets the address of a member of it, and the page then becomes the
                // owner's parent. Forms holds no T5013 data for ownedWorksheet to use.
                auto *partnerships = new CTaxData_T5013;
                auto *page = new WST5013NetInc_tab1(
                    &partnerships->fld_ws_netincome_1, partnerships, nullptr);
                partnerships->setParent(page);
                return page;
            }},
        dataPage<TaxForm_T1223_tab1, CTaxData_T1223, &Forms::clergy>("TaxForm_T1223_tab1"),
        {"TaxForm_T1223_tab2",
            [](Forms &f) {
                // Passes 2, which dataPage cannot do, and works on the same member of Forms as the
                // first page's entry.
                return new TaxForm_T1223_tab2(2, &f.clergy, nullptr);
            }},
        dataPage<TaxForm_GST370_tab1, CTaxData_GST370, &Forms::rebate>("TaxForm_GST370_tab1"),
        {"TaxForm_GST370_tab2",
            [](Forms &f) {
                return new TaxForm_GST370_tab2(2, &f.rebate, nullptr);
            }},
        {"TaxForm_GST370_tab3",
            [](Forms &f) {
                return new TaxForm_GST370_tab3(3, &f.rebate, nullptr);
            }},
        dataPage<TaxForm_T2222New_tab1, CTaxData_T2222, &Forms::northern>("TaxForm_T2222New_tab1"),
        {"TaxForm_T2222New_tab2",
            [](Forms &f) {
                return new TaxForm_T2222New_tab2(2, &f.northern, nullptr);
            }},
    };
}

// The form area of a real return window at its default size, with the default settings: the
// size of the scroll area a page is shown in, and the style sheet of the tabs the pages are shown
// in, which styles the pages.
struct FormArea
{
    // The outer size of the scroll area, frame and scroll bars included, and not the size of its
    // viewport. The test gives its own scroll area this size and then reads the viewport from
    // that, so the room lost to a vertical scroll bar is counted for each page separately.
    QSize size;
    // Style sheets can change fonts, padding and so the width a text needs. A page measured
    // without this style could pass here and still be cut short in the window.
    QString tabStyle;
};

// Opens a real return window once, reads the two values from it and closes it again when the
// function returns. The result is used for all the pages, so only one window is needed. On failure
// it returns an empty FormArea, which the caller must check before using the size.
FormArea measureFormArea()
{
    // Declared before the window, so it is destroyed after it: the folder still exists while the
    // window closes, and is then removed with whatever was written in it. The file itself is not
    // created here; just its path is made.
    QTemporaryDir dir;
    QFileInfo file(dir.filePath("fit.r23"));
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    // The return is set up before the window is built on the family, so the window has a filer's
    // return to show when it opens.
    startSingleReturn(*family->_getIndvTaxData(CFamilyTaxData::FilerIndex), 9);
    // Text width follows the font size, so the window is opened at the size the configuration
    // gives and not at one chosen by the test.
    const int points = MainWindow::fontSizeFromSetting(CT1AppConfig().FontSize);
    Form_Return window(&file, family, nullptr, nullptr, 1, 0, points);
    // An EXPECT, so a window that is too wide is reported and the measuring still goes on. The
    // limit is the 1366 pixels of kScreen. The check comes before the window is shown and so looks
    // at the size it was built with.
    EXPECT_LE(window.width(), kScreen.width()) << "the return window is wider than the screen";
    // Sizes of the widgets inside a window are settled when it is shown and its events have run.
    // Reading the scroll area's size before the next line could give a value from before the
    // layout.
    window.show();
    QApplication::processEvents();

    // Found by its object name, so renaming the tab widget in the window makes this null. The cast
    // on the next line is then skipped, and the failure is reported below instead of a null
    // pointer being followed.
    auto *tabs = window.findChild<QTabWidget *>("tabWidget");
    auto *scroll = tabs ? qobject_cast<ScrollTaxForm *>(tabs->currentWidget()) : nullptr;
    // Covers three cases with one report: no tab widget, a current tab that is not a
    // ScrollTaxForm, and a window without pages.
    if (!scroll || window.getPages().empty()) {
        // ADD_FAILURE and an explicit return take the place of an ASSERT here, because the fatal
        // GoogleTest macros work only in functions that return void.
        ADD_FAILURE() << "the return window shows no page";
        // Gives a default QSize, which is -1 by -1. isEmpty is true for it, and that is what stops
        // the test before any page is made.
        return {};
    }
    // Copies both values out, because the window they come from is a local and is destroyed on
    // return.
    return {scroll->size(), tabs->styleSheet()};
}

// The texts a label or button cannot show in full at its laid-out size.
QStringList cutTexts(const QWidget &page)
{
    // Collects all cut texts instead of stopping at the first, so one run shows all that has to be
    // mended on a page. Each entry holds the object name and the text, as in "label_5: Net
    // income"; the name leads to the widget in the page's layout.
    QStringList cut;
    // findChildren searches the whole tree below the page, so labels inside frames and group boxes
    // are included. The sizes compared are those of the last layout, so the page must have been
    // shown and its events run before this function is called.
    for (const QLabel *label : page.findChildren<QLabel *>()) {
        // isVisibleTo asks whether the label would be seen if the page were shown, so labels the
        // page hides on purpose are left out. Labels with no text, such as spacers or those
        // holding a picture, or with blanks alone have nothing to cut.
        if (!label->isVisibleTo(&page) || label->text().trimmed().isEmpty())
            continue;
        // A one-line label can be cut at its end or lose the top of its letters.
        const bool fits = label->wordWrap()
            ? label->height() >= label->heightForWidth(label->width())
            : label->width() >= label->sizeHint().width()
                && label->height() >= label->minimumSizeHint().height();
        // A wrapped label is judged by height alone, because its width is what the wrapping adapts
        // to: 32 pixels high where its width calls for 48 means a lost line. A one-line label must
        // have both measures: with a size hint of 92 and a width of 80 it is cut, however high it
        // is.
        if (!fits)
            cut << label->objectName() + ": " + label->text();
    }
    // QAbstractButton is the base of push buttons, check boxes, radio buttons and tool buttons, so
    // this one search covers them all.
    for (const QAbstractButton *button : page.findChildren<QAbstractButton *>()) {
        // Buttons are compared by width only. The size hint holds the text and also the room the
        // style adds around it, such as the frame of a push button or the box of a check box.
        if (button->isVisibleTo(&page) && !button->text().isEmpty()
            && button->width() < button->sizeHint().width())
            cut << button->objectName() + ": " + button->text();
    }
    // An empty list means that every text is shown in full.
    return cut;
}

// Builds each page in turn, places it in a scroll area of the size and style measured from the
// real window, and then looks at three things: the width the page needs, the room for amounts on
// the main pages, and the texts that are cut. The checks on a page are EXPECTs, so a page that
// does not fit is reported and the next one is still tried.
TEST(FormReturnPageFit, every_page_fits_the_form_area_without_scrolling_sideways_or_cut_texts)
{
    const FormArea area = measureFormArea();
    // Without a size no page could be judged, and every one would fail for the same reason.
    // Stopping here leaves just the failure that measureFormArea has already reported.
    ASSERT_FALSE(area.size.isEmpty());

    for (const PageFactory &factory : everyPage()) {
        // Adds the page's name to each failure raised until the end of this round. The messages
        // below can therefore leave it out.
        SCOPED_TRACE(factory.name);
        // Made inside the loop and before the page and the scroll area. Locals are destroyed in
        // reverse order, so the scroll area goes first and takes the page with it, and the data
        // the page points to goes last. Moving this line below `scroll` would leave the page with
        // dead pointers while it is being destroyed.
        Forms forms;
        // Comes back without a parent. It gets one when it is put in the scroll area, directly or
        // inside the wrapper, and is deleted with it, so there is no delete in this loop.
        QWidget *page = factory.make(forms);
        // A worksheet page is shown below the page of its form, whose style it takes.
        QWidget *shown = page;
        // The cast tells the two kinds of page apart: it gives null for a worksheet page, which is
        // not a BaseTaxPage. Such a page is put inside a plain BaseTaxPage, so that style rules
        // meant for that class or for what lies within it apply as they do in the window.
        if (!qobject_cast<BaseTaxPage *>(page)) {
            shown = new BaseTaxPage(1, nullptr, nullptr);
            auto *layout = new QVBoxLayout(shown);
            // Layouts have margins by default. They would take width from the worksheet that the
            // wrapper is not meant to cost, so they are set to zero.
            layout->setContentsMargins(0, 0, 0, 0);
            // Makes the wrapper the page's parent. The wrapper itself is handed to the scroll area
            // below, so both are deleted together. `page` still points to the worksheet, and the
            // checks below measure that and not the wrapper.
            layout->addWidget(page);
        }
        // As in the window: the style is there before the page is placed.
        ScrollTaxForm scroll(QStringLiteral("white"), nullptr, nullptr);
        scroll.setStyleSheet(area.tabStyle);
        // The scroll area takes ownership of the widget here. From this line on neither `shown`
        // nor `page` may be deleted by hand.
        scroll.setWidget(shown);
        scroll.resize(area.size);
        // The scroll area has to be shown, and not just given a size: the bars' isVisible is true
        // only inside a shown window, so without this the check on the horizontal bar would pass
        // whatever the page needs.
        scroll.show();
        // Runs the pending layout and style events, so that the widths read from here on are the
        // final ones.
        QApplication::processEvents();

        // Read after the layout, when a vertical bar has already taken its share. If the area is
        // 900 wide and the frame and bar use 20 of it, a page has 880 to fit in.
        const int width = scroll.viewport()->width();
        // minimumSizeHint is the narrowest the page's layout can be squeezed to. When it is above
        // the viewport's width, the page can only be seen whole by scrolling sideways. The numbers
        // in this failure tell how many pixels are too many.
        EXPECT_LE(page->minimumSizeHint().width(), width);
        // Checks the outcome itself, next to the cause checked above: a bar can also appear for
        // reasons the page's size hint does not show, such as a wrapper that needs more width than
        // the worksheet in it.
        EXPECT_FALSE(scroll.horizontalScrollBar()->isVisible());
        // The return's main pages show six-digit amounts whole: no "0.00" squashed to ".00", no
        // "150,000.00" cut to "50,000.00".
        static const QRegularExpression wholeAmountPages(
            QStringLiteral("^TaxForm_(NonResi_T1_tab[34]|T1New_tab2|(NonResi_)?T1(New)?_Sch1_("
                           "NonRefCredit|FedTax)|Sch2_tab1"
                           "|[A-Z]{2}_Tax_tab[12])$"));
        // The pattern is anchored at both ends, so it takes whole names. TaxForm_ON_Tax_tab2
        // matches through the two capitals followed by _Tax_tab2, while TaxForm_ON_Tax_tab3 does
        // not. TaxForm_Sch2_tab1 matches, but TaxForm_ON_Sch2_tab1 does not, because nothing
        // allows a province before Sch2. A new main page needs a name that fits, or a change to
        // the pattern.
        if (wholeAmountPages.match(QLatin1String(factory.name)).hasMatch()) {
            // Searching for DoubleLineEdit limits the check to the amount fields; plain text
            // fields may be narrower.
            for (const QLineEdit *edit : page->findChildren<DoubleLineEdit *>()) {
                // Measured in the field's own font after styling, so the limit follows the font.
                // The field must be 8 pixels wider than the text: if "999,999.99" takes 62 pixels,
                // 70 passes and 69 fails. The sample has six digits before the point, a separator
                // and two decimals.
                EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance("999,999.99") + 8)
                    << edit->objectName().toStdString();
            }
        }
        // QUILLORA_PAGE_SHOTS=<folder> saves each page as the window shows it, to look at.
        const QString shots = qEnvironmentVariable("QUILLORA_PAGE_SHOTS");
        // Does nothing unless the variable is set and not empty, so a normal run writes no files.
        // The .png ending decides the format. The folder has to exist already: save does not
        // create it and reports a failure just through its result, which is not looked at here.
        // For a worksheet the picture shows the worksheet alone, without the wrapper.
        if (!shots.isEmpty())
            page->grab().save(shots + '/' + factory.name + ".png");
        // Called last, on the page as laid out in the scroll area, since the function compares
        // sizes that exist only after the layout.
        const QStringList cut = cutTexts(*page);
        // Prints one cut text to a line, so a single failure lists them all for this page.
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
    }
}

// The program's main window at the size it opens with on a 1366x768 screen (the screen less 40
// by 120, as CT1AppConfig gives it), showing an Ontario return.
class ProgramWindow : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture for each TEST_F, so each test starts with its own main window
    // and its own return, and a font change or an added slip in one does not reach the other. The
    // window is sized and shown before the return is presented, so the return window is laid out
    // in the room it will really have.
    void SetUp() override
    {
        // With kScreen at 1366 by 768 this gives 1326 by 648. It is set outright, so the size does
        // not depend on the screen the test happens to run on.
        window.resize(kScreen - QSize(40, 120));
        window.show();
        auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        // The return is filled in before it is presented, for the window builds its pages from
        // what it finds in the family.
        startSingleReturn(*family->_getIndvTaxData(CFamilyTaxData::FilerIndex), Province::ON);
        window._presentAReturn(-1, nullptr, family);
        shown = window.currentReturnWindow();
        // A fatal failure in SetUp keeps GoogleTest from running the test body. The tests and
        // forEachTab can therefore use `shown` without checking it again.
        ASSERT_NE(shown, nullptr);
    }

    // Each tab of the shown form, brought to the front, with its scroll area.
    void forEachTab(const std::function<void(int, QScrollArea &)> &check)
    {
        // Looked up on each call and not kept, so it also finds the right widget after the window
        // has moved on to another form. The function returns void because it uses ASSERT; a
        // failure there ends this call but not the test that made it.
        auto *tabs = shown->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        ASSERT_NE(tabs, nullptr);
        // The index counts from 0 and is handed on as it is. Messages meant for people add 1.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // A tab widget shows just its current page; the others are hidden and may not have
            // been laid out at the present size. Without this step their scroll bars would count
            // as invisible and the checks would prove nothing. The events are run next so that the
            // layout is done before the callback looks.
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            auto *scroll = qobject_cast<QScrollArea *>(tabs->widget(tab));
            // The cast gives null for a tab that is not a scroll area, and a scroll area can be
            // empty. Both are ruled out here, so a callback may use `scroll.widget()` without a
            // check.
            ASSERT_TRUE(scroll && scroll->widget());
            // An ASSERT that fails inside the callback returns from the callback alone; the loop
            // then goes on with the next tab.
            check(tab, *scroll);
        }
    }

    // Declared before the main window, so it is in place while the window is being built and is
    // still there when the window has been destroyed.
    RecordingMessageHandler user;
    MainWindow window {nullptr};
    // Belongs to the main window's side and is not deleted by the fixture. It is null until SetUp
    // has presented the return.
    Form_Return *shown = nullptr;
};

// One View -> Make Font Larger: the T1 and every slip page still need no sideways scrolling.
TEST_F(ProgramWindow, the_t1_and_every_slip_fit_the_window_after_make_font_larger)
{
    // Goes through the menu's own action, so the test takes the path a user takes. It comes before
    // any measuring, so the T1 and all the slips are checked at the larger size.
    window.findChild<QAction *>(QStringLiteral("actionLarge"))->trigger();
    // Captures `this` to reach forEachTab. `what` is held by reference in the inner lambda, which
    // is fine because forEachTab calls it at once and does not keep it. It names the form in the
    // messages, as there is no SCOPED_TRACE here.
    const auto expectEveryTabFits = [this](const QString &what) {
        forEachTab([&what](int tab, QScrollArea &scroll) {
            // The same two checks as for the single pages, but here in the real main window, with
            // its frame, its menus and whatever else stands beside the form taking their share of
            // the width.
            EXPECT_LE(scroll.widget()->minimumSizeHint().width(), scroll.viewport()->width())
                << qPrintable(what) << " page " << tab + 1;
            EXPECT_FALSE(scroll.horizontalScrollBar()->isVisible())
                << qPrintable(what) << " page " << tab + 1;
        });
    };
    // Asks for the T1 explicitly, so the check does not rest on which form a newly presented
    // return happens to open with.
    shown->forwardTaxFormThere(Form::T1);
    expectEveryTabFits(QStringLiteral("T1"));
    // The slip actions: "Add T4 slip" and the others; "Add a tax note" and "Add a Tax Form" are
    // not.
    QStringList slipActions;
    // findChildren returns a finished list, so actions that are added while slips are being made
    // do not disturb the loop or get triggered by it.
    for (QAction *action : window.findChildren<QAction *>()) {
        const QString name = action->objectName();
        // Keeps names such as actionAdd_T4_slip and drops those that go on with "a_". The test on
        // slipActions makes sure that a name found twice is triggered once. A new slip action is
        // picked up without a change here, as long as its name follows this form.
        if (name.startsWith(QLatin1String("actionAdd_"))
            && !name.startsWith(QLatin1String("actionAdd_a_")) && !slipActions.contains(name)) {
            // All slips go into the one return opened by SetUp, so it grows with every round. The
            // events are run before measuring, so that the new slip's page is shown and laid out.
            action->trigger();
            QApplication::processEvents();
            // The action's name is passed on, so a failure says which slip is too wide and on
            // which page.
            expectEveryTabFits(name);
            slipActions << name;
        }
    }
    // Guards the loop itself. If the actions were renamed, nothing would match and the loop would
    // pass without checking a single slip; a well-known slip missing from the list makes that
    // visible.
    EXPECT_TRUE(slipActions.contains(QStringLiteral("actionAdd_T4_slip")));
}

// The nine amount columns of GST370's Chart 1 show five-digit amounts whole.
TEST_F(ProgramWindow, the_gst370_chart_shows_five_digit_amounts_whole)
{
    // Brings up the form in the window from SetUp at its opening font size; Make Font Larger is
    // not used in this test.
    shown->forwardTaxFormThere(Form::GST370);
    forEachTab([](int tab, QScrollArea &scroll) {
        // Index 1 is the form's second page. The other tabs are still brought to the front by
        // forEachTab, but nothing is measured on them.
        if (tab != 1)
            return;
        const QList<DoubleLineEdit *> amounts = scroll.widget()->findChildren<DoubleLineEdit *>();
        // A loop over an empty list would pass without checking anything, so at least one amount
        // field has to be found first.
        ASSERT_FALSE(amounts.isEmpty());
        for (const DoubleLineEdit *edit : amounts) {
            // The same rule as on the main pages, with one digit less: the text's width in the
            // field's font plus 8 pixels. If "99,999.99" takes 56 pixels, the field needs 64. It
            // holds for every amount field on the page, and each one too narrow is reported by its
            // object name.
            EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance("99,999.99") + 8)
                << edit->objectName().toStdString();
        }
    });
}

} // namespace
