#include "TaxData_T1ANew.h"

TaxData_T1ANew::TaxData_T1ANew()
    : CTaxData_Form(Form::T1A)
{
    registerField(fld_fullname, "fld_fullname");
    registerField(fld_address, "fld_address");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_income_1, "fld_income_1");
    registerField(fld_loss_1, "fld_loss_1");
    registerField(fld_income_2, "fld_income_2");
    registerField(fld_loss_2, "fld_loss_2");
    registerField(fld_income_3, "fld_income_3");
    registerField(fld_loss_3, "fld_loss_3");
    registerField(fld_income_4, "fld_income_4");
    registerField(fld_loss_4, "fld_loss_4");
    registerField(fld_income_5, "fld_income_5");
    registerField(fld_loss_5, "fld_loss_5");
    registerField(fld_income_6, "fld_income_6");
    registerField(fld_loss_6, "fld_loss_6");
    registerField(fld_income_7, "fld_income_7");
    registerField(fld_loss_7, "fld_loss_7");
    registerField(fld_income_8, "fld_income_8");
    registerField(fld_loss_8, "fld_loss_8");
    registerField(fld_income_9, "fld_income_9");
    registerField(fld_loss_9, "fld_loss_9");
    registerField(fld_income_10, "fld_income_10");
    registerField(fld_income_11, "fld_income_11");
    registerField(fld_loss_12, "fld_loss_12");
    registerField(fld_loss_13, "fld_loss_13");
    registerField(fld_loss_14, "fld_loss_14");
    registerField(fld_loss_fromF244, "fld_loss_fromF244");
    registerField(fld_loss_16, "fld_loss_16");
    registerField(fld_loss_17, "fld_loss_17");
    registerField(fld_loss_18, "fld_loss_18");
    registerField(fld_income_19, "fld_income_19");
    registerField(fld_a, "fld_a");
    registerField(fld_b, "fld_b");
    registerField(fld_a1_overwrite, "fld_a1_overwrite");
    registerField(fld_a1, "fld_a1");
    registerField(fld_c, "fld_c");
    registerField(fld_d, "fld_d");
    registerField(fld_h1, "fld_h1");
    registerField(fld_h2, "fld_h2");
    registerField(fld_h, "fld_h");
    registerField(fld_e, "fld_e");
    registerField(fld_f, "fld_f");
    registerField(fld_6625, "fld_6625");
    registerField(fld_6626, "fld_6626");
    registerField(fld_6627, "fld_6627");
    registerField(fld_g, "fld_g");
    registerField(fld_NonCapLossEnd, "fld_NonCapLossEnd");
    registerField(fld_i, "fld_i");
    registerField(fld_6630, "fld_6630");
    registerField(fld_6631, "fld_6631");
    registerField(fld_6632, "fld_6632");
    registerField(fld_j, "fld_j");
    registerField(fld_j1, "fld_j1");
    registerField(fld_area5_1, "fld_area5_1");
    registerField(fld_6648, "fld_6648");
    registerField(fld_6649, "fld_6649");
    registerField(fld_6650, "fld_6650");
    registerField(fld_area5_2, "fld_area5_2");
    registerField(fld_area5_3, "fld_area5_3");
    registerField(fld_k, "fld_k");
    registerField(fld_l, "fld_l");
    registerField(fld_m, "fld_m");
    registerField(fld_n, "fld_n");
    registerField(fld_o, "fld_o");
    registerField(fld_p, "fld_p");
    registerField(fld_area4_1, "fld_area4_1");
    registerField(fld_6642, "fld_6642");
    registerField(fld_6643, "fld_6643");
    registerField(fld_6644, "fld_6644");
    registerField(fld_area4_2, "fld_area4_2");
    registerField(fld_area4_3, "fld_area4_3");
    registerField(fld_FirstName, "fld_FirstName");
    registerField(fld_LastName, "fld_LastName");
    registerField(fld_phone, "fld_phone");
    registerField(fld_6655, "fld_6655");
}

TaxData_T1ANew::~TaxData_T1ANew() = default;

int TaxData_T1ANew::Calculate01()
{
    return 0;
}
