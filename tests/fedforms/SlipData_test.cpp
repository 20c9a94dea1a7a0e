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
#include "TaxData_TaxNote.h"

#include "CDateField.h"
#include "FormRecord.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

using FormPtr = std::unique_ptr<CTaxData_Form>;

template <class T>
FormPtr make()
{
    return std::make_unique<T>();
}

struct SlipClass
{
    int id;
    const char *name;
    std::function<FormPtr()> create;
    size_t fieldCount; // registered fields, the sharable base's two included
    // Keys the return model reads; ":I", ":B", ":S", ":P" mark an integer, flag, text or
    // percentage, anything else is an amount.
    const char *modelKeys;
};

const SlipClass kSlips[] = {
    {1,
        "T4",
        make<CSlipData_T4>,
        58,
        "box_name:S box_prov:I box_14 box_16 box_17 box_18 box_20 box_22 box_22_allowance box_24 "
        "box_26 box_29:I "
        "box_29_code11_grossincome box_29_code12_grossincome box_29_code13_grossincome box_30 "
        "box_31 box_31_iForZoneAorB:I box_39 box_41 box_42 box_43 box_44 box_45:S box_46 "
        "box_46_government box_52 box_55 box_56 box_57 box_58 box_59 box_60 box_66 box_67 box_71 "
        "box_77 "
        "box_85 box_85_claimed:B box_87 box_88 box_ei_exempted:B box_cpp_exempted:B "
        "box_tax_quebec box_fisher_related:B box_bOverwrite_box_24:B box_bOverwrite_box_26:B"},
    {2,
        "T4A",
        make<TaxData_Slip_T4A>,
        70,
        "box_title:S box_15:S box_16 box_18 box_20 box_22 box_24 box_28 box_28_included:B "
        "box_24_6810:B box_spouseofdeath:B box_isIndian:B box_not_5345:B box_ws_28_6811 "
        "box_ws_28_6810 box_30 box_30_NotIncome:B box_32 box_fn_rpp box_32_CanNotClaimLine207:B "
        "box_34 box_37 box_40 box_42 box_46 box_48 box_104 box_28_code04_researchexp box_105 "
        "box_105_edueligible:I box_106 box_107 box_109 box_117 box_wageloss_premium_9916 box_118 "
        "box_119 box_123 box_124 box_124_iForZoneAorB:I box_125 box_127 box_128 box_129 box_130 "
        "box_131 box_132 box_133 box_134 box_135 box_135_claimed:B box_136 box_150 box_152 "
        "box_154 box_156 box_194 box_196 box_197 box_198 box_199 box_200 box_201 box_202 box_203 "
        "box_204 box_205 box_210 box_211 box_qc_tax"},
    {3,
        "T4A(P)",
        make<TaxData_Slip_T4AP>,
        15,
        "box_IsCPP:I box_IsIndian:B box_14 box_FirstYearRetirement:B box_15 box_16 box_17 box_18 "
        "box_19 box_20 box_21 box_22 box_qc_tax box_23"},
    {4,
        "T4RSP",
        make<TaxData_Slip_T4RSP>,
        17,
        "box_title:S box_bSpouseDeath:B box_bSpouseRRSP:B box_16 box_18 box_20 box_22 box_25 "
        "box_26 box_27 box_28 box_30 box_34 box_37 box_qc_tax"},
    {5,
        "T4E",
        make<TaxData_Slip_T4E>,
        17,
        "box_IsIndian:B box_7:P box_14 box_15 box_17 box_18 box_20 box_21 box_22 box_23 box_24 "
        "box_30 box_30_F23210 box_33 box_36 box_37"},
    {6, "T4A(OAS)", make<CSlipData_T4AOAS>, 7, "box_18 box_19 box_20 box_21 box_22 box_23"},
    {7,
        "T4RIF",
        make<TaxData_Slip_T4RIF>,
        11,
        "box_title:S box_spousedeath:B box_deathRRIF:B box_16 box_18 box_20 box_22 box_24 box_28 "
        "box_qc_tax box_37"},
    {8,
        "T5",
        make<TaxData_Slip_T5>,
        27,
        "box_name:S box_curcy_name:S box_curcy_rate box_percent:P box_10 box_11 box_12 box_13 "
        "box_9909 box_9910 box_9911 box_9912 box_14 box_15 box_16 box_foreign_country:S box_17 "
        "box_17_workorinvention:B box_18 box_19 box_spousedeceased:B box_24 box_25 box_26"},
    {9,
        "T3",
        make<TaxData_Slip_T3>,
        50,
        "box_foreign_country:S box_percent:P box_21_percent box_21_5365:B box_22_percent "
        "box_23_percent box_24_percent "
        "box_24_T2125:B box_25_percent box_26_percent box_26_T2125:B box_26_6810:B "
        "box_26_53650:B box_30_percent box_31_percent box_32_percent box_33_percent "
        "box_34_percent box_35_percent box_37_percent box_38_percent box_39_percent "
        "box_49_percent box_50_percent box_51_percent box_49 box_50"},
    {10, "T5003", make<CSlipData_T5003>, 12, "box_11"},
    {11,
        "T5007",
        make<CSlipData_T5007>,
        6,
        "box_title:S prov:I fld_bIsIndian:B box_10 box_11 box_14"},
    {13,
        "T5013",
        make<TaxData_Slip_T5013>,
        45,
        "box_partnershipID:S box_taxshelterID:S box_name:S box_m_isForeignSlip:B box_percent:P "
        "box_30 box_101 box_103 box_104 box_23 box_109 box_55 box_114 box_108 box_50 box_51 "
        "box_51_1 box_51_2 box_52 box_52_1 box_52_2 box_56 box_57 box_146 box_70 box_168 "
        "box_171 box_119 box_172 box_foreign_country:S box_209 box_210 box_236 "
        "box_placeOfBusiness:I"},
    {14,
        "T4PS",
        make<TaxData_Slip_T4PS>,
        15,
        "box_24 box_25 box_26 box_30 box_31 box_32 box_34 box_35 box_36 box_37 box_38 box_39 "
        "box_foreign_country:S box_41"},
    {15,
        "T4A-RCA",
        make<TaxData_Slip_T4ARCA>,
        9,
        "box_name:S box_12 box_14 box_16 box_17 box_18 box_20 box_22 box_qc_tax"},
    {16, "T5006", make<TaxData_Slip_T5006>, 11, "box_8 box_8_assis box_10 box_10_assis box_11"},
    {17, "RC62", make<TaxData_Slip_RC62>, 3, "box_10 box_Is185:B box_12"},
    {18, "RC210", make<TaxData_Slip_RC210>, 2, "box_10 box_11"},
    {21, "Manitoba shelter", make<TaxData_Slip_MBShelterAssist>, 2, "box_payer:S box_benefit"},
    {22,
        "PRPP",
        make<TaxData_Slip_PRPP>,
        8,
        "box_ContractNumber:S box_Employer:S box_EmployeeAmtCurYear box_EmployeeAmtPriorYear "
        "box_EmployerAmt box_EmployeeAmtExemptIncCurYear box_EmployeeAmtExemptIncPriorYear "
        "box_ReportType:S"},
    {23, "T1204", make<TaxData_Slip_T1204>, 2, "box_82 box_84"},
    {24,
        "NR4",
        make<TaxData_Slip_NR4>,
        10,
        "box_curcy_name:S box_curcy_rate box_14:S box_16 box_17 box_18:S box_26 box_27 "
        "box_24:S"},
    {25,
        "T2202",
        make<TaxData_Slip_T2202>,
        29,
        "box_name:S box_11:S box_12:S box_course:S box_14:S box_15:S box_From_1:S box_To_4:S "
        "box_MonthPT_1 box_MonthPT_2 box_MonthPT_3 box_MonthPT_4 box_MonthFT_1 box_MonthFT_2 "
        "box_MonthFT_3 box_MonthFT_4 box_Fee_1 box_Fee_2 box_Fee_3 box_Fee_4"},
    {26,
        "T4FHSA",
        make<TaxData_Slip_T4FHSA>,
        13,
        "box_name:S box_18 box_20 box_22 box_24 box_26 box_28 box_30 box_32 box_34 box_36 "
        "box_38 box_qc_tax"},
};

int expectedType(const QString &marker)
{
    if (marker == "I")
        return CField::TypeInt;
    if (marker == "B")
        return CField::TypeBool;
    if (marker == "S")
        return CField::TypeString;
    if (marker == "P")
        return CField::TypePercent;
    return CField::TypeAmount;
}

// Gives every registered field a value of its own that no default has.
void fillEveryField(CTaxData_Form &form)
{
    int n = 1;
    for (CField *field : form.fields()) {
        switch (field->GetType()) {
        case CField::TypeAmount:
        case CField::TypePercent:
            static_cast<CFloatField *>(field)->value = n + 0.25;
            break;
        case CField::TypeInt:
            static_cast<CIntField *>(field)->value = n + 1;
            break;
        case CField::TypeBool:
            static_cast<CBoolField *>(field)->value = 1;
            break;
        case CField::TypeString:
            static_cast<CStringField *>(field)->value = CString(QString("v%1").arg(n));
            break;
        case CField::TypeDate:
            static_cast<CDateField *>(field)->value = QDate(2001, 1, 1 + n % 28);
            break;
        default:
            ADD_FAILURE() << "field " << field->GetKey() << " of an unexpected kind";
        }
        ++n;
    }
}

CString displayName(CTaxData_Form &form)
{
    CString name;
    form.GetDisplayName(name);
    return name;
}

int keyIndex(const CTaxData_Form &form, const std::string &key)
{
    const auto &fields = form.fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->GetKey() == key)
            return int(i);
    }
    return -1;
}

} // namespace

TEST(SlipClasses, construct_as_slips_of_their_id_with_unique_keys_and_the_keys_the_model_reads)
{
    for (const SlipClass &slip : kSlips) {
        SCOPED_TRACE(slip.name);
        FormPtr form = slip.create();
        EXPECT_EQ(form->getTypeId(), slip.id);
        EXPECT_EQ(form->getObjectKind(), int(CTaxData_Form::KindSlip));
        EXPECT_FALSE(form->IsShared());
        EXPECT_EQ(form->fields().size(), slip.fieldCount);

        std::set<std::string> keys;
        for (const CField *field : form->fields())
            EXPECT_TRUE(keys.insert(field->GetKey()).second) << "twice: " << field->GetKey();

        for (const QString &entry : QString(slip.modelKeys).split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = entry.split(':');
            const CField *field = form->FindField(parts[0].toStdString());
            ASSERT_NE(field, nullptr) << parts[0].toStdString();
            EXPECT_EQ(field->GetType(), expectedType(parts.value(1))) << parts[0].toStdString();
        }
    }
}

TEST(SlipClasses, records_round_trip_every_registered_field)
{
    for (const SlipClass &slip : kSlips) {
        SCOPED_TRACE(slip.name);
        FormPtr written = slip.create();
        fillEveryField(*written);
        written->setAutoFillMark(true);
        int result = -1;
        const QByteArray bytes = writeFormRecord(*written, FileVersion::Current, &result);
        ASSERT_EQ(result, 0);

        FormPtr read = slip.create();
        ASSERT_EQ(readFormRecord(*read, bytes, FileVersion::Current), 0);
        EXPECT_FALSE(*read != *written);
        EXPECT_TRUE(read->hasAutoFillMark());
        // Writing the read copy again gives the same bytes.
        EXPECT_EQ(writeFormRecord(*read, FileVersion::Current), bytes);
    }
}

// A field newer than the file keeps the value a new slip has; the fields around it are read.
TEST(SlipClasses, older_records_leave_newer_fields_at_their_starting_values)
{
    struct Case
    {
        const char *slip;
        std::function<FormPtr()> create;
        unsigned version;
        const char *absentKey;
        const char *presentKey;
    };
    const Case cases[] = {
        {"T4 employment code", make<CSlipData_T4>, 65600, "box_29", "box_14"},
        {"T4 code 11 income", make<CSlipData_T4>, 65781, "box_29_code11_grossincome", "box_39"},
        {"T4 code 12 income", make<CSlipData_T4>, 65832, "box_29_code12_grossincome", "box_29"},
        {"T5013 tax shelter", make<TaxData_Slip_T5013>, 65924, "box_taxshelterID", "box_name"},
        {"RC62 flag", make<TaxData_Slip_RC62>, 65956, "box_Is185", "box_12"},
        {"T4A-RCA box 17", make<TaxData_Slip_T4ARCA>, 66016, "box_17", "box_18"},
        {"T4A(OAS) title", make<CSlipData_T4AOAS>, 65699, "box_title", "box_18"},
        {"T4A(P) box 19", make<TaxData_Slip_T4AP>, 66022, "box_19", "box_20"},
        {"T5 percentage", make<TaxData_Slip_T5>, 65779, "box_percent", "box_18"},
        {"T5003 box 13", make<CSlipData_T5003>, 65831, "box_13", "box_11"},
        {"T5007 title", make<CSlipData_T5007>, 65699, "box_title", "box_10"},
        {"T4RSP box 24", make<TaxData_Slip_T4RSP>, 65831, "box_24", "box_25"},
        {"NR4 box 24", make<TaxData_Slip_NR4>, 66080, "box_24", "box_27"},
        {"T5 country", make<TaxData_Slip_T5>, 66082, "box_foreign_country", "box_16"},
        {"T3 country", make<TaxData_Slip_T3>, 66082, "box_foreign_country", "box_34"},
        {"T4PS country", make<TaxData_Slip_T4PS>, 66082, "box_foreign_country", "box_39"},
        {"T5013 country", make<TaxData_Slip_T5013>, 66082, "box_foreign_country", "box_172"},
        {"T5013 box 119", make<TaxData_Slip_T5013>, 66085, "box_119", "box_foreign_country"},
        {"T5013 place", make<TaxData_Slip_T5013>, 66088, "box_placeOfBusiness", "box_119"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slip);
        FormPtr written = c.create();
        fillEveryField(*written);
        const QByteArray bytes = writeFormRecord(*written, c.version);
        FormPtr read = c.create();
        ASSERT_EQ(readFormRecord(*read, bytes, c.version), 0);
        const FormPtr fresh = c.create();
        EXPECT_EQ(
            read->FindField(c.absentKey)->toString(), fresh->FindField(c.absentKey)->toString());
        EXPECT_EQ(read->FindField(c.presentKey)->toString(),
            written->FindField(c.presentKey)->toString());
    }

    CSlipData_T4 t4;
    t4.box_29 = 1;
    const QByteArray old = writeFormRecord(t4, 65600);
    CSlipData_T4 read;
    ASSERT_EQ(readFormRecord(read, old, 65600), 0);
    EXPECT_EQ(read.box_29.value, -1);
    EXPECT_EQ(read.box_31_iForZoneAorB.value, -1);
}

TEST(CSlipData_T4, stores_its_boxes_in_registration_order_not_box_order)
{
    CSlipData_T4 slip;
    EXPECT_EQ(keyIndex(slip, "box_name"), 0);
    EXPECT_EQ(keyIndex(slip, "box_55"), 28);
    EXPECT_EQ(keyIndex(slip, "box_17"), 29);
    EXPECT_EQ(keyIndex(slip, "box_26"), 30);
    EXPECT_EQ(keyIndex(slip, "box_40percent_control"), 34);
    EXPECT_EQ(keyIndex(slip, "box_tax_quebec"), 35);
    EXPECT_EQ(keyIndex(slip, "box_prov"), 36);
    EXPECT_EQ(keyIndex(slip, "box_88"), 55);
    EXPECT_EQ(slip.box_40.GetCode(), 41);
    EXPECT_EQ(slip.box_71.GetCode(), 5363);
    EXPECT_EQ(slip.box_tax_quebec.GetCode(), 100);
}

TEST(CSlipData_T4, pre_calculation_follows_province_exemptions_employment_code_and_maximums)
{
    struct Case
    {
        const char *what;
        std::function<void(CSlipData_T4 &)> enter;
        std::function<void(const CSlipData_T4 &)> check;
    };
    const Case cases[] = {
        {"Quebec slip with CPP keeps box 16 and drops QPP",
            [](CSlipData_T4 &s) {
                s.box_prov = 11;
                s.box_14 = 30000.0;
                s.box_16 = 500.0;
                s.box_17 = 400.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_16.value, 500.0);
                EXPECT_DOUBLE_EQ(s.box_17.value, 0.0);
            }},
        {"Quebec slip with QPP only keeps box 17",
            [](CSlipData_T4 &s) {
                s.box_prov = 11;
                s.box_14 = 30000.0;
                s.box_17 = 400.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_17.value, 400.0);
            }},
        {"another province loses the Quebec boxes",
            [](CSlipData_T4 &s) {
                s.box_prov = 9;
                s.box_14 = 30000.0;
                s.box_tax_quebec = 100.0;
                s.box_17 = 50.0;
                s.box_55 = 20.0;
                s.box_56 = 30000.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_tax_quebec.value, 0.0);
                EXPECT_DOUBLE_EQ(s.box_17.value, 0.0);
                EXPECT_DOUBLE_EQ(s.box_55.value, 0.0);
                EXPECT_DOUBLE_EQ(s.box_56.value, 0.0);
            }},
        {"a Quebec slip bounds box 55 by box 14",
            [](CSlipData_T4 &s) {
                s.box_prov = 11;
                s.box_14 = 100.0;
                s.box_55 = 120.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_55.value, 100.0);
            }},
        {"a Quebec slip keeps box 55 typed before box 14",
            [](CSlipData_T4 &s) {
                s.box_prov = 11;
                s.box_55 = 120.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_55.value, 120.0);
            }},
        {"earnings are capped at the 2023 maximums",
            [](CSlipData_T4 &s) { s.box_14 = 100000.0; },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_24.value, 61500.0);
                EXPECT_DOUBLE_EQ(s.box_26.value, 66600.0);
            }},
        {"an overwritten box 24 is still capped",
            [](CSlipData_T4 &s) {
                s.box_14 = 50000.0;
                s.box_bOverwrite_box_24 = 1;
                s.box_24 = 70000.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_24.value, 61500.0);
            }},
        {"an overwritten box 24 left empty takes box 14",
            [](CSlipData_T4 &s) {
                s.box_14 = 50000.0;
                s.box_bOverwrite_box_24 = 1;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_24.value, 50000.0);
            }},
        {"exemptions clear the earnings; the 40% control stays only when EI exempt",
            [](CSlipData_T4 &s) {
                s.box_14 = 50000.0;
                s.box_cpp_exempted = 1;
                s.box_ei_exempted = 1;
                s.box_40percent_control = 1;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_24.value, 0.0);
                EXPECT_DOUBLE_EQ(s.box_26.value, 0.0);
                EXPECT_EQ(s.box_40percent_control.value, 1);
            }},
        {"the 40% control is cleared when not EI exempt",
            [](CSlipData_T4 &s) { s.box_40percent_control = 1; },
            [](const CSlipData_T4 &s) {
                EXPECT_EQ(s.box_40percent_control.value, 0);
            }},
        {"code 12 without box 14 uses its gross income",
            [](CSlipData_T4 &s) {
                s.box_29 = 1;
                s.box_29_code12_grossincome = 20000.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_24.value, 20000.0);
                EXPECT_DOUBLE_EQ(s.box_26.value, 20000.0);
                EXPECT_DOUBLE_EQ(s.box_29_code12_grossincome.value, 20000.0);
            }},
        {"code not applicable clears the gross incomes",
            [](CSlipData_T4 &s) {
                s.box_29 = 3;
                s.box_29_code11_grossincome = 100.0;
                s.box_29_code12_grossincome = 200.0;
                s.box_29_code13_grossincome = 300.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_29_code11_grossincome.value, 0.0);
                EXPECT_DOUBLE_EQ(s.box_29_code12_grossincome.value, 0.0);
                EXPECT_DOUBLE_EQ(s.box_29_code13_grossincome.value, 0.0);
            }},
        {"boxes that cannot exceed box 14 are capped",
            [](CSlipData_T4 &s) {
                s.box_prov = 11;
                s.box_14 = 1000.0;
                s.box_tax_quebec = 1500.0;
                s.box_30 = 1200.0;
                s.box_43 = 800.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_tax_quebec.value, 1000.0);
                EXPECT_DOUBLE_EQ(s.box_30.value, 1000.0);
                EXPECT_DOUBLE_EQ(s.box_43.value, 800.0);
            }},
        {"without box 14 Quebec tax is capped at the retiring allowances",
            [](CSlipData_T4 &s) {
                s.box_prov = 11;
                s.box_66 = 200.0;
                s.box_67 = 100.0;
                s.box_tax_quebec = 500.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_tax_quebec.value, 300.0);
            }},
        {"exempt Indian income skips the box 14 caps but still caps contributions",
            [](CSlipData_T4 &s) {
                s.box_14 = 5000.0;
                s.box_71 = 1000.0;
                s.box_bOverwrite_box_24 = 1;
                s.box_30 = 9000.0;
                s.box_16 = 6000.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_24.value, 0.0);
                EXPECT_DOUBLE_EQ(s.box_30.value, 9000.0);
                EXPECT_DOUBLE_EQ(s.box_16.value, 5000.0);
                EXPECT_TRUE(s.containIndianItem());
            }},
        {"the government part of box 46 follows box 46",
            [](CSlipData_T4 &s) {
                s.box_46 = 300.0;
                s.box_46_government = 500.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_46_government.value, 300.0);
            }},
        {"a negative box 46 becomes 0 and pulls a positive government part down",
            [](CSlipData_T4 &s) {
                s.box_46 = -100.0;
                s.box_46_government = 50.0;
                s.box_22 = -5.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_46.value, 0.0);
                EXPECT_DOUBLE_EQ(s.box_46_government.value, 0.0);
                EXPECT_DOUBLE_EQ(s.box_22.value, 0.0);
            }},
        {"a negative government part stays",
            [](CSlipData_T4 &s) {
                s.box_46 = -100.0;
                s.box_46_government = -20.0;
            },
            [](const CSlipData_T4 &s) {
                EXPECT_DOUBLE_EQ(s.box_46_government.value, -20.0);
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CSlipData_T4 slip;
        c.enter(slip);
        EXPECT_EQ(slip.Calculate02(), 0);
        c.check(slip);
    }
}

TEST(CSlipData_T4, validation_reports_missing_code_income_ppip_and_box_45)
{
    struct Case
    {
        const char *what;
        std::function<void(CSlipData_T4 &)> enter;
        QStringList messages;
    };
    const Case cases[] = {
        {"a new slip", [](CSlipData_T4 &) {}, {}},
        {"code 11 without income",
            [](CSlipData_T4 &s) { s.box_29 = 0; },
            {"You entered code 11 in box 29 of T4 slip, however, you didn't enter the total "
             "related self-employment income in the T4 slip."}},
        {"code 13 without income",
            [](CSlipData_T4 &s) { s.box_29 = 2; },
            {"Code 13 was entered in box 29 of T4 slip, however, the related total "
             "self-employment income wasn't reported in the T4 slip."}},
        {"code 12 with its income",
            [](CSlipData_T4 &s) {
                s.box_29 = 1;
                s.box_29_code12_grossincome = 10.0;
            },
            {}},
        {"PPIP while EI exempt",
            [](CSlipData_T4 &s) {
                s.box_ei_exempted = 1;
                s.box_55 = 0.01;
            },
            {"PPIP amount in box 55 of T4 slip can NOT be claimed if the EI is exempted and the "
             "tax payer doesn't own more than 40% voting share of the company."}},
        {"PPIP below a cent",
            [](CSlipData_T4 &s) {
                s.box_ei_exempted = 1;
                s.box_55 = 0.004; // entered as 0.00
            },
            {}},
        {"PPIP of a Quebec slip without box 14",
            [](CSlipData_T4 &s) {
                s.box_prov = 11;
                s.box_55 = 120.0;
            },
            {"The PPIP premiums in box 55 of this T4 slip are paid on employment income, but box "
             "14 holds none: please enter the employment income in box 14, or empty box 55."}},
        {"PPIP of a Quebec slip with box 14",
            [](CSlipData_T4 &s) {
                s.box_prov = 11;
                s.box_14 = 1000.0;
                s.box_55 = 4.94;
            },
            {}},
        {"box 45 of 6",
            [](CSlipData_T4 &s) { s.box_45 = "6"; },
            {"Box 45 value can only be from '1' to '5'."}},
        {"box 45 of A",
            [](CSlipData_T4 &s) { s.box_45 = "A"; },
            {"Box 45 value can only be from '1' to '5'."}},
        {"box 45 of 3", [](CSlipData_T4 &s) { s.box_45 = "3"; }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CSlipData_T4 slip;
        c.enter(slip);
        std::list<CString> messages;
        EXPECT_EQ(slip.Validate(Purpose::Netfile, messages), c.messages.size());
        QStringList got;
        for (const CString &m : messages)
            got << m.toQString();
        EXPECT_EQ(got, c.messages);
    }
}

TEST(SlipDisplayNames, name_fields_replace_the_base_name_by_each_class_rule)
{
    CSlipData_T4 t4;
    t4.box_name = "   ";
    EXPECT_TRUE(displayName(t4).IsEmpty()); // blanks only: the base name
    t4.box_name = "Acme";
    EXPECT_EQ(displayName(t4), "Acme");

    TaxData_Slip_T4FHSA fhsa;
    fhsa.box_name = "  ";
    EXPECT_TRUE(displayName(fhsa).IsEmpty());

    TaxData_Slip_T4ARCA rca;
    rca.box_name = "  ";
    EXPECT_EQ(displayName(rca), "  "); // blanks count as a name here

    TaxData_Slip_T4A t4a;
    t4a.box_title = " ";
    EXPECT_EQ(displayName(t4a), " ");

    TaxData_Slip_T4E t4e;
    EXPECT_EQ(displayName(t4e), "Employment Insurance Benefit");
    t4e.box_title = "Mother";
    EXPECT_EQ(displayName(t4e), "Mother");

    // The payer tells one NR4 from another in the tree.
    TaxData_Slip_NR4 nr4;
    nr4.box_name = "  ";
    EXPECT_TRUE(displayName(nr4).IsEmpty());
    nr4.box_name = "Maple Rentals Ltd";
    EXPECT_EQ(displayName(nr4), "Maple Rentals Ltd");

    TaxData_Slip_T5013 t5013;
    t5013.box_name = "Partners LP";
    EXPECT_EQ(displayName(t5013), "Partners LP");

    TaxData_Slip_MBShelterAssist shelter;
    shelter.box_payer = "Manitoba";
    EXPECT_TRUE(displayName(shelter).IsEmpty());
    TaxData_Slip_T1204 t1204;
    t1204.box_82 = 10.0;
    EXPECT_TRUE(displayName(t1204).IsEmpty());

    TaxData_Slip_PRPP prpp;
    EXPECT_TRUE(displayName(prpp).IsEmpty());
    prpp.box_ContractNumber = "C-7";
    EXPECT_EQ(displayName(prpp), "Contract C-7");
    prpp.box_Employer = "Acme";
    EXPECT_EQ(displayName(prpp), "Acme Contract C-7");
    prpp.box_Employer = "  ";
    EXPECT_EQ(displayName(prpp), "   Contract C-7");
    prpp.box_ContractNumber = "";
    EXPECT_EQ(displayName(prpp), "  ");

    TaxData_TaxNote note;
    note.box_name = " ";
    EXPECT_EQ(displayName(note), " ");
}

TEST(TaxData_Slip_T4E, starts_at_30_percent_and_keeps_box_14_up_to_its_parts)
{
    TaxData_Slip_T4E slip;
    EXPECT_DOUBLE_EQ(slip.box_7.value, 30.0);
    slip.box_7 = 150.0;
    slip.box_14 = 1000.0;
    slip.box_15 = 800.0;
    slip.box_37 = 500.0;
    slip.box_30 = 600.0;
    slip.box_30_F23210 = 900.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_7.value, 100.0);
    EXPECT_DOUBLE_EQ(slip.box_14.value, 1300.0); // 800 + 500
    EXPECT_DOUBLE_EQ(slip.box_30_F23210.value, 600.0);

    slip.box_18 = 2000.0;
    slip.box_7 = -5.0;
    slip.box_30 = -10.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_14.value, 2000.0);
    // The rate is held in its range, as its box holds what is typed.
    EXPECT_DOUBLE_EQ(slip.box_7.value, 0.0);
    EXPECT_DOUBLE_EQ(slip.box_30_F23210.value, -10.0);
}

TEST(TaxData_Slip_T4E, older_records_derive_box_15_from_box_14)
{
    struct Case
    {
        unsigned version;
        double box14, box17, box21, box33, box36, box37, stored15, expected15;
    };
    // Box 14's parts are boxes 15, 17, 33, 36 and 37; box 21 is part of box 17 or box 33.
    const Case cases[] = {
        {66007, 1000.0, 200.0, 0.0, 0.0, 100.0, 0.0, 55.0, 700.0}, // 1000 - 200 - 100
        {65800, 1000.0, 200.0, 50.0, 0.0, 0.0, 0.0, 55.0, 800.0}, // box 21 within box 17
        {66007, 1000.0, 0.0, 50.0, 150.0, 0.0, 250.0, 55.0, 600.0}, // 1000 - 150 - 250
        {66007, 100.0, 200.0, 0.0, 0.0, 0.0, 0.0, 55.0, 0.0}, // never below 0
        {66008, 1000.0, 200.0, 0.0, 0.0, 100.0, 0.0, 55.0, 55.0},
        {FileVersion::Current, 1000.0, 200.0, 0.0, 0.0, 100.0, 0.0, 55.0, 55.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        TaxData_Slip_T4E written;
        written.box_14 = c.box14;
        written.box_17 = c.box17;
        written.box_21 = c.box21;
        written.box_33 = c.box33;
        written.box_36 = c.box36;
        written.box_37 = c.box37;
        written.box_15 = c.stored15;
        const QByteArray bytes = writeFormRecord(written, c.version);
        TaxData_Slip_T4E read;
        ASSERT_EQ(readFormRecord(read, bytes, c.version), 0);
        EXPECT_DOUBLE_EQ(read.box_15.value, c.expected15);
    }
}

TEST(TaxData_Slip_T4E, warns_when_benefits_have_no_regular_part)
{
    // 0.004 is entered as 0.00
    for (const auto &c : {std::make_pair(5.0, 1u), std::make_pair(0.004, 0u)}) {
        TaxData_Slip_T4E slip;
        slip.box_14 = c.first;
        std::list<CString> messages;
        slip.Warning(messages);
        ASSERT_EQ(messages.size(), c.second);
        if (c.second) {
            EXPECT_EQ(messages.front(),
                "Please confirm box 15 of T4E slip is zero, it affects field 23500 on page 3 of "
                "T1.");
        }
    }
}

// The currency rule shared by the T3, T5 and NR4 slips.
TEST(SlipCurrency, rates_follow_the_currency_of_the_slip)
{
    struct Case
    {
        const char *currency;
        double entered;
        double expected;
    };
    const Case cases[] = {
        {"CAD", 1.45, 1.0},
        {"cad", 1.4, 1.0},
        {"", 1.45, 1.0},
        {"   ", 1.4, 1.0},
        {"usd", 1.0, 1.3497}, // par means not entered
        {"USD", 0.0, 1.3497},
        {"USD", 1.005, 1.3497},
        {"USD", 1.35, 1.35},
        {"USD", -1.0, -1.0},
        {"EUR", 0.0, 1.0},
        {"KRW", 0.001, 0.001}, // a currency worth less than a cent is not par
        {"EUR", 1.45, 1.45},
        // The code is read without the blanks around it, as the roll-over reads it.
        {" USD", 1.0, 1.3497},
        {" usd\t", 1.35, 1.35},
        {"\t\xC2\xA0", 1.45, 1.0}, // a tab and a no-break space are blank too
        {"CAD ", 1.45, 1.0},
        {"US D", 1.0, 1.0}, // a blank inside is another code
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + std::to_string(c.entered));
        TaxData_Slip_T3 t3;
        TaxData_Slip_T5 t5;
        TaxData_Slip_NR4 nr4;
        t3.box_curcy_name = c.currency;
        t5.box_curcy_name = c.currency;
        nr4.box_curcy_name = c.currency;
        t3.box_curcy_rate = c.entered;
        t5.box_curcy_rate = c.entered;
        nr4.box_curcy_rate = c.entered;
        t3.Calculate02();
        t5.Calculate02();
        nr4.Calculate02();
        EXPECT_DOUBLE_EQ(t3.box_curcy_rate.value, c.expected);
        EXPECT_DOUBLE_EQ(t5.box_curcy_rate.value, c.expected);
        EXPECT_DOUBLE_EQ(nr4.box_curcy_rate.value, c.expected);
    }
}

// A foreign currency's rate is more than 0: one at or below it would drop the slip's income, or
// turn an NR4's income and tax withheld negative, so the slip refuses to hold it and names itself
// and the rate. At par the slip sets its own rate, and whatever the record holds stands.
TEST(SlipCurrency, a_foreign_rate_at_or_below_zero_is_refused_naming_the_slip)
{
    const struct
    {
        const char *currency;
        const char *name;
        double rate;
        const char *refused; // after "The exchange rate of the <kind> slip"
    } rows[] = {
        {"USD", "Bank", -1.35, " \"Bank\" is -1.3500, and a rate is more than 0."},
        {" eur", "", 0.0, " is 0.0000, and a rate is more than 0."},
        {"USD", "Bank", 0.0001, nullptr},
        {"GBP", "Bank", 1.7, nullptr},
        {"CAD", "Bank", -1.0, nullptr},
        {"", "Bank", -1.0, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.currency) + " " + std::to_string(row.rate));
        TaxData_Slip_T3 t3;
        TaxData_Slip_T5 t5;
        TaxData_Slip_NR4 nr4;
        const std::pair<CTaxData_Form *, const char *> slips[]
            = {{&t3, "T3"}, {&t5, "T5"}, {&nr4, "NR4"}};
        for (const auto &[slip, kind] : slips) {
            dynamic_cast<CStringField &>(*slip->FindField("box_name")) = row.name;
            dynamic_cast<CStringField &>(*slip->FindField("box_curcy_name")) = row.currency;
            dynamic_cast<CFloatField &>(*slip->FindField("box_curcy_rate")) = row.rate;
            const std::string expected = row.refused
                ? std::string("The exchange rate of the ") + kind + " slip" + row.refused
                : std::string();
            EXPECT_EQ(slip->storedValueRefused().toStdString(), expected) << kind;
        }
    }
}

TEST(SlipCurrency, foreign_rates_keep_four_decimals_through_the_return_file)
{
    TaxData_Slip_NR4 nr4;
    nr4.box_curcy_name = "USD";
    nr4.box_curcy_rate = 1.3497;
    nr4.box_16 = 10000.0;
    TaxData_Slip_NR4 nr4Read;
    ASSERT_EQ(
        readFormRecord(nr4Read, writeFormRecord(nr4, FileVersion::Current), FileVersion::Current),
        0);
    EXPECT_DOUBLE_EQ(nr4Read.box_curcy_rate.value, 1.3497);

    TaxData_Slip_T5 t5;
    t5.box_curcy_rate = 0.7342;
    TaxData_Slip_T5 t5Read;
    ASSERT_EQ(
        readFormRecord(t5Read, writeFormRecord(t5, FileVersion::Current), FileVersion::Current), 0);
    EXPECT_DOUBLE_EQ(t5Read.box_curcy_rate.value, 0.7342);
}

TEST(TaxData_Slip_T5, starts_in_dollars_at_100_percent_and_works_out_the_holders_shares)
{
    TaxData_Slip_T5 slip;
    EXPECT_EQ(slip.box_curcy_name.value, "CAD");
    EXPECT_DOUBLE_EQ(slip.box_curcy_rate.value, 1.0);
    EXPECT_DOUBLE_EQ(slip.box_percent.value, 100.0);
    EXPECT_EQ(slip.FindField("fld_percent"), &slip.box_percent);

    slip.box_9909 = 100.0;
    slip.box_9910 = 200.0;
    slip.box_9911 = -50.0;
    slip.box_10 = 400.0;
    slip.box_19 = -100.0;
    slip.box_25 = 80.0;
    slip.box_curcy_name = "usd";
    slip.box_curcy_rate = 1.0;
    slip.box_percent = 50.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_9911.value, 0.0);
    EXPECT_DOUBLE_EQ(slip.box_13.value, 300.0);
    // Each share in cents: 100 x 1.3497 x 50% = 67.485, entered as 67.49, plus 200 x 1.3497 x
    // 50% = 134.97.
    EXPECT_DOUBLE_EQ(slip.box_13_percent.value, 202.46);
    EXPECT_DOUBLE_EQ(slip.box_10_percent.value, 269.94); // 400 x 1.3497 x 50%
    EXPECT_DOUBLE_EQ(slip.box_25_percent.value, 53.99); // 80 x 1.3497 x 50% = 53.988
    EXPECT_DOUBLE_EQ(slip.box_19.value, -100.0); // annuities may be negative
    EXPECT_DOUBLE_EQ(slip.box_19_percent.value, -67.49); // -67.485, half away from zero

    slip.box_percent = 250.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_percent.value, 100.0);
    slip.box_percent = -10.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_percent.value, 0.0);
    EXPECT_DOUBLE_EQ(slip.box_10_percent.value, 0.0);
    EXPECT_DOUBLE_EQ(slip.box_13_percent.value, 0.0);
}

TEST(TaxData_Slip_T5, validation_pairs_the_actual_and_taxable_dividends)
{
    TaxData_Slip_T5 slip;
    slip.box_10 = 100.0;
    slip.box_24 = 50.0;
    std::list<CString> messages;
    EXPECT_EQ(slip.Validate(Purpose::Netfile, messages), 2);
    EXPECT_EQ(messages.front(), "box 10 and 11 should both have an amount at the same time.");
    EXPECT_EQ(messages.back(), "box 24 and 25 should both have an amount at the same time.");

    slip.box_11 = 138.0;
    slip.box_25 = 69.0;
    messages.clear();
    EXPECT_EQ(slip.Validate(Purpose::Netfile, messages), 0);
}

TEST(TaxData_Slip_T3, claimed_shares_are_box_times_rate_times_percentage)
{
    TaxData_Slip_T3 slip;
    slip.box_21 = 1000.0;
    slip.box_49 = -200.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_21_percent.value, 1000.0); // a new slip claims all, at par

    slip.box_curcy_name = "USD";
    slip.box_curcy_rate = 1.35;
    slip.box_percent = 40.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_21_percent.value, 540.0); // 1000 x 1.35 x 40%
    EXPECT_DOUBLE_EQ(slip.box_49_percent.value, -108.0);
    EXPECT_DOUBLE_EQ(slip.box_22_percent.value, 0.0);
}

TEST(TaxData_Slip_T3, validation_pairs_boxes_49_and_50)
{
    TaxData_Slip_T3 slip;
    std::list<CString> messages;
    EXPECT_EQ(slip.Validate(Purpose::Netfile, messages), 0);
    slip.box_49 = 10.0;
    EXPECT_EQ(slip.Validate(Purpose::Netfile, messages), 1);
    EXPECT_EQ(messages.front(), "box 49 and 50 should both have an amount at the same time.");
}

TEST(SlipCurrency, slips_carried_into_the_new_year_take_the_rate_of_their_currency)
{
    struct Case
    {
        const char *currency;
        double before;
        double expected;
    };
    const Case cases[] = {
        {"usd", 1.3013, 1.3497}, // this year's US average, not last year's
        {" USD ", 1.3013, 1.3497},
        {" cad", 1.4, 1.0},
        {"EUR", 1.45, 1.45}, // neither the US rate nor par
        {"CAD", 1.4, 1.0},
        {"", 1.4, 1.0},
        {"   ", 1.4, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + std::to_string(c.before));
        TaxData_Slip_T3 t3;
        TaxData_Slip_T5 t5;
        TaxData_Slip_NR4 nr4;
        t3.box_curcy_name = c.currency;
        t5.box_curcy_name = c.currency;
        nr4.box_curcy_name = c.currency;
        t3.box_curcy_rate = c.before;
        t5.box_curcy_rate = c.before;
        nr4.box_curcy_rate = c.before;
        t3.ChangeToNewYearData(false);
        t5.ChangeToNewYearData(false);
        nr4.ChangeToNewYearData(false);
        EXPECT_DOUBLE_EQ(t3.box_curcy_rate.value, c.expected);
        EXPECT_DOUBLE_EQ(t5.box_curcy_rate.value, c.expected);
        EXPECT_DOUBLE_EQ(nr4.box_curcy_rate.value, c.expected);
    }

    TaxData_Slip_T3 slip;
    slip.box_name = "Fund";
    slip.box_curcy_name = "USD";
    slip.box_percent = 60.0;
    slip.box_21 = 500.0;
    slip.ChangeToNewYearData(false);
    slip.Calculate02();
    EXPECT_EQ(slip.box_name.value, "Fund");
    EXPECT_DOUBLE_EQ(slip.box_percent.value, 60.0);
    EXPECT_DOUBLE_EQ(slip.box_21.value, 0.0);
}

TEST(SharedSlips, the_spouses_copy_takes_the_edited_copy_and_the_rest_of_the_percentage)
{
    TaxData_Slip_T5 edited;
    edited.box_name = "Bank";
    edited.box_curcy_name = "USD";
    edited.box_curcy_rate = 1.3;
    edited.box_10 = 1000.0;
    edited.box_percent = 70.0;
    edited.Calculate02();
    TaxData_Slip_T5 spouse;
    spouse.box_percent = 40.0;
    spouse.SyncSharedData(&edited);
    EXPECT_DOUBLE_EQ(spouse.box_percent.value, 30.0);
    EXPECT_EQ(spouse.box_name.value, "Bank");
    EXPECT_DOUBLE_EQ(spouse.box_curcy_rate.value, 1.3);
    EXPECT_DOUBLE_EQ(spouse.box_10.value, 1000.0);
    EXPECT_DOUBLE_EQ(
        spouse.box_10_percent.value, 910.0); // the edited copy's share until recalculated
    spouse.Calculate02();
    EXPECT_DOUBLE_EQ(spouse.box_10_percent.value, 390.0); // 1000 x 1.3 x 30%

    TaxData_Slip_T3 whole;
    whole.box_21 = 100.0;
    TaxData_Slip_T3 other;
    other.SyncSharedData(&whole);
    EXPECT_DOUBLE_EQ(other.box_percent.value, 0.0);
    EXPECT_DOUBLE_EQ(other.box_21.value, 100.0);

    // A copy of another class is no copy of this slip.
    TaxData_Slip_T3 untouched;
    untouched.SyncSharedData(&edited);
    EXPECT_DOUBLE_EQ(untouched.box_percent.value, 100.0);
}

TEST(SharedSlips, the_overwrite_box_keeps_the_copys_own_percentage)
{
    TaxData_Slip_T3 edited;
    edited.box_percent = 70.0;
    edited.box_bOverwritePercentIfShared = 1;
    TaxData_Slip_T3 spouse;
    spouse.box_percent = 45.0;
    spouse.SyncSharedData(&edited);
    EXPECT_DOUBLE_EQ(spouse.box_percent.value, 45.0);
}

TEST(SharedSlips, shared_means_a_percentage_measurably_below_100)
{
    for (const auto &c : {std::make_pair(99.995, false),
             std::make_pair(99.99, true),
             std::make_pair(100.0, false),
             std::make_pair(0.0, true)}) {
        TaxData_Slip_T5 t5;
        TaxData_Slip_T3 t3;
        t5.box_percent = c.first;
        t3.box_percent = c.first;
        EXPECT_EQ(t5.IsShared(), c.second) << c.first;
        EXPECT_EQ(t3.IsShared(), c.second) << c.first;
    }
}

TEST(TaxData_Slip_T5013, copies_claim_the_rest_and_a_zero_claim_is_reported)
{
    TaxData_Slip_T5013 edited;
    EXPECT_DOUBLE_EQ(edited.box_percent.value, 100.0);
    edited.box_30 = 1000.0;
    edited.box_percent = 70.0;
    TaxData_Slip_T5013 spouse;
    spouse.box_percent = 10.0;
    spouse.SyncSharedData(&edited);
    EXPECT_DOUBLE_EQ(spouse.box_30.value, 1000.0);
    EXPECT_DOUBLE_EQ(spouse.box_percent.value, 30.0);
    EXPECT_FALSE(spouse.IsShared());

    for (const auto &c :
        {std::make_pair(0.0, 1), std::make_pair(0.005, 1), std::make_pair(0.01, 0)}) {
        TaxData_Slip_T5013 slip;
        slip.box_percent = c.first;
        std::list<CString> messages;
        EXPECT_EQ(slip.Validate(Purpose::Netfile, messages), c.second) << c.first;
        if (c.second) {
            EXPECT_EQ(messages.front(), "One tax slip has a shared percentage of zero.");
        }
    }

    // A share stays within 0..100, on the slip and on the copy that takes the rest.
    for (const auto &c :
        {std::make_pair(130.0, 100.0), std::make_pair(-5.0, 0.0), std::make_pair(70.0, 70.0)}) {
        TaxData_Slip_T5013 slip;
        slip.box_percent = c.first;
        slip.Calculate02();
        EXPECT_DOUBLE_EQ(slip.box_percent.value, c.second) << c.first;
    }
    TaxData_Slip_T5013 claimsTooMuch;
    claimsTooMuch.box_percent = 130.0;
    TaxData_Slip_T5013 rest;
    rest.SyncSharedData(&claimsTooMuch);
    EXPECT_DOUBLE_EQ(rest.box_percent.value, 0.0);
    TaxData_Slip_T5013 claimsNegative;
    claimsNegative.box_percent = -20.0;
    rest.SyncSharedData(&claimsNegative);
    EXPECT_DOUBLE_EQ(rest.box_percent.value, 100.0);

    TaxData_Slip_T5013 loss;
    loss.box_108 = -500.0;
    loss.Calculate02();
    EXPECT_DOUBLE_EQ(loss.box_108.value, 0.0);
}

TEST(TaxData_Slip_T4A, pre_calculation_clears_the_worksheet_parts_and_a_negative_box_124)
{
    TaxData_Slip_T4A slip;
    EXPECT_EQ(slip.box_105_edueligible.value, -1);
    EXPECT_EQ(slip.box_124_iForZoneAorB.value, -1);
    slip.box_ws_28_6811 = 10.0;
    slip.box_ws_28_6810 = 20.0;
    slip.box_124 = -250.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_ws_28_6811.value, 0.0);
    EXPECT_DOUBLE_EQ(slip.box_ws_28_6810.value, 0.0);
    EXPECT_DOUBLE_EQ(slip.box_124.value, 0.0);
    slip.box_124 = 125.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_124.value, 125.0);
}

TEST(TaxData_Slip_T4A, box_15_takes_only_the_dental_codes_1_to_5)
{
    for (const auto &c : {std::make_pair("", 0),
             std::make_pair(" ", 0),
             std::make_pair("3", 0),
             std::make_pair("0", 1),
             std::make_pair("6", 1),
             std::make_pair("x", 1)}) {
        TaxData_Slip_T4A slip;
        slip.box_15 = c.first;
        std::list<CString> messages;
        EXPECT_EQ(slip.Validate(Purpose::Netfile, messages), c.second) << c.first;
        if (c.second) {
            EXPECT_EQ(messages.front(), "Box 15 value can only be from '1' to '5'.");
        }
    }
}

TEST(TaxData_Slip_T4AP, pre_calculation_totals_box_20_and_bounds_the_months)
{
    TaxData_Slip_T4AP slip;
    slip.box_14 = 1000.0;
    slip.box_15 = 200.0;
    slip.box_16 = -50.0;
    slip.box_19 = 30.0;
    slip.box_20 = 99999.0;
    slip.box_21 = 15.0;
    slip.box_23 = -2.0;
    slip.box_22 = -1.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_16.value, 0.0);
    EXPECT_DOUBLE_EQ(slip.box_20.value, 1230.0); // 1000 + 200 + 0 + 0 + 0 + 30
    EXPECT_DOUBLE_EQ(slip.box_21.value, 12.0);
    EXPECT_DOUBLE_EQ(slip.box_23.value, 0.0); // months of the year, none below 0
    EXPECT_DOUBLE_EQ(slip.box_22.value, 0.0);

    slip.box_21 = -3.0;
    slip.box_23 = 15.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_21.value, 0.0);
    EXPECT_DOUBLE_EQ(slip.box_23.value, 12.0);
}

TEST(TaxData_Slip_T4AP, warnings_ask_about_missing_months_unless_the_year_is_covered)
{
    const CString disability("Please confirm the number of months for disability benefits in box "
                             "21 of T4A(P) tax slip is zero.");
    const CString retirement("Please confirm the number of months for retirement benefits in box "
                             "23 of T4A(P) tax slip is zero.");
    struct Case
    {
        double box14, box16, box21, box23;
        std::list<CString> expected;
    };
    const Case cases[] = {
        {0.0, 500.0, 0.0, 12.0, {}},
        {0.0, 500.0, 0.0, 11.9, {disability}}, // 11.95 truncates to 11
        {0.0, 500.0, 0.0, 11.96, {}}, // 12.01 truncates to 12
        {800.0, 0.0, 0.0, 0.0, {retirement}},
        {800.0, 0.0, 12.0, 0.0, {}},
    };
    for (const Case &c : cases) {
        TaxData_Slip_T4AP slip;
        slip.box_14 = c.box14;
        slip.box_16 = c.box16;
        slip.box_21 = c.box21;
        slip.box_23 = c.box23;
        std::list<CString> messages;
        slip.Warning(messages);
        EXPECT_EQ(messages, c.expected) << c.box23;
    }
}

TEST(TaxData_Slip_T4AP, validation_asks_for_the_plan_and_unneeded_months)
{
    TaxData_Slip_T4AP slip;
    std::list<CString> messages;
    EXPECT_EQ(slip.Validate(Purpose::Netfile, messages), 1);
    EXPECT_EQ(messages.front(), "Please specify the T4A(P) slip is from CPP or QPP benefit.");

    slip.box_IsCPP = 0;
    slip.box_16 = 0.004; // entered as 0.00
    slip.box_21 = 4.0;
    slip.box_23 = 2.0;
    messages.clear();
    EXPECT_EQ(slip.Validate(Purpose::Netfile, messages), 2);
    EXPECT_EQ(messages.front(),
        "The number of months in box 21 on T4A(P) slip is not needed since no disability benefit "
        "is entered.");
    EXPECT_EQ(messages.back(),
        "The number of months in box 23 on T4A(P) slip is not needed since no retirement benefit "
        "is entered.");
}

TEST(SmallSlips, pre_calculation_bounds_their_own_boxes)
{
    CSlipData_T4AOAS oas;
    oas.box_18 = 5000.0;
    oas.box_20 = -100.0;
    oas.Calculate02();
    EXPECT_DOUBLE_EQ(oas.box_18.value, 5000.0);
    EXPECT_DOUBLE_EQ(oas.box_20.value, 0.0);

    TaxData_Slip_T5006 t5006;
    t5006.box_8 = 1000.0;
    t5006.box_8_assis = 1500.0;
    t5006.box_10 = -20.0;
    t5006.box_10_assis = 5.0;
    t5006.Calculate02();
    EXPECT_DOUBLE_EQ(t5006.box_8_assis.value, 1000.0);
    EXPECT_DOUBLE_EQ(t5006.box_10_assis.value, -20.0);

    for (const auto &c :
        {std::make_pair(1.5, 1.0), std::make_pair(-0.2, 0.0), std::make_pair(0.5, 0.5)}) {
        CSlipData_T5007 t5007;
        t5007.box_14 = c.first;
        t5007.Calculate02();
        EXPECT_DOUBLE_EQ(t5007.box_14.value, c.second);
    }

    TaxData_Slip_T4RSP rsp;
    rsp.box_28 = -300.0;
    TaxData_Slip_T4RIF rif;
    rif.box_22 = -40.0;
    rsp.Calculate02();
    rif.Calculate02();
    EXPECT_DOUBLE_EQ(rsp.box_28.value, -300.0);
    EXPECT_DOUBLE_EQ(rif.box_22.value, -40.0);
}

TEST(CSlipData_T5007, asks_for_the_issuing_province)
{
    CSlipData_T5007 slip;
    std::list<CString> messages;
    EXPECT_EQ(slip.Validate(Purpose::Netfile, messages), 1);
    EXPECT_EQ(
        messages.front(), "please select the province where this T5007 slip was issued from.");
    slip.prov = 3;
    messages.clear();
    EXPECT_EQ(slip.Validate(Purpose::Netfile, messages), 0);
    EXPECT_TRUE(messages.empty());
}

TEST(TaxData_Slip_T2202, totals_every_period_as_entered)
{
    TaxData_Slip_T2202 slip;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_TotalFee.value, 0.0);

    slip.box_session_rows.row(1).partTimeMonths = 8.0;
    slip.box_session_rows.row(3).partTimeMonths = 8.0;
    slip.box_session_rows.row(1).fullTimeMonths = 2.0;
    slip.box_session_rows.row(1).fees = 1200.0;
    slip.box_session_rows.row(3).fees = -200.0;
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_TotalMonthPT.value, 16.0); // no cap at 12
    EXPECT_DOUBLE_EQ(slip.box_TotalMonthFT.value, 2.0);
    EXPECT_DOUBLE_EQ(slip.box_TotalFee.value, 1000.0);
    slip.Calculate02();
    EXPECT_DOUBLE_EQ(slip.box_TotalFee.value, 1000.0); // replaced, not added to
}

TEST(TaxData_TaxNote, is_a_form_of_id_0_whose_total_adds_every_row)
{
    TaxData_TaxNote note;
    EXPECT_EQ(note.getTypeId(), 0);
    EXPECT_EQ(note.getObjectKind(), int(CTaxData_Form::KindForm));
    EXPECT_EQ(note.fields().size(), 33u);
    EXPECT_EQ(keyIndex(note, "box_spec_1"), 2);
    EXPECT_EQ(keyIndex(note, "box_1"), 3);
    EXPECT_EQ(keyIndex(note, "box_15"), 31);
    EXPECT_EQ(keyIndex(note, "box_16"), 32);

    note.box_rows.row(1).amount = 10.50;
    note.box_rows.row(15).amount = -3.25;
    note.Calculate02();
    EXPECT_DOUBLE_EQ(note.box_16.value, 7.25);

    fillEveryField(note);
    TaxData_TaxNote read;
    ASSERT_EQ(
        readFormRecord(read, writeFormRecord(note, FileVersion::Current), FileVersion::Current), 0);
    EXPECT_FALSE(read != note);
}
