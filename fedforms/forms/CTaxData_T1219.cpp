#include "CTaxData_T1219.h"

CTaxData_T1219::CTaxData_T1219()
    : CTaxData_Form(Form::T1219)
{
    registerField(fld_nl_1, "fld_nl_1");
    registerField(fld_nl_a, "fld_nl_a");
    registerField(fld_pe_1, "fld_pe_1");
    registerField(fld_pe_b, "fld_pe_b");
    registerField(fld_ns_1, "fld_ns_1");
    registerField(fld_ns_c, "fld_ns_c");
    registerField(fld_nb_1, "fld_nb_1");
    registerField(fld_nb_2, "fld_nb_2");
    registerField(fld_nb_3, "fld_nb_3");
    registerField(fld_nb_4, "fld_nb_4");
    registerField(fld_nb_d, "fld_nb_d");
    registerField(fld_on_1, "fld_on_1");
    registerField(fld_on_e, "fld_on_e");
    registerField(fld_mb_1, "fld_mb_1");
    registerField(fld_mb_2, "fld_mb_2");
    registerField(fld_mb_3, "fld_mb_3");
    registerField(fld_mb_4, "fld_mb_4");
    registerField(fld_mb_f, "fld_mb_f");
    registerField(fld_sk_1, "fld_sk_1");
    registerField(fld_sk_2, "fld_sk_2");
    registerField(fld_sk_3, "fld_sk_3");
    registerField(fld_sk_4, "fld_sk_4");
    registerField(fld_sk_g, "fld_sk_g");
    registerField(fld_ab_1, "fld_ab_1");
    registerField(fld_ab_2, "fld_ab_2");
    registerField(fld_ab_3, "fld_ab_3");
    registerField(fld_ab_4, "fld_ab_4");
    registerField(fld_ab_h, "fld_ab_h");
    registerField(fld_bc_1, "fld_bc_1");
    registerField(fld_bc_2, "fld_bc_2");
    registerField(fld_bc_3, "fld_bc_3");
    registerField(fld_bc_4, "fld_bc_4");
    registerField(fld_bc_i, "fld_bc_i");
    registerField(fld_yk_1, "fld_yk_1");
    registerField(fld_yk_j, "fld_yk_j");
    registerField(fld_nt_1, "fld_nt_1");
    registerField(fld_nt_k, "fld_nt_k");
    registerField(fld_nu_1, "fld_nu_1");
    registerField(fld_nu_l, "fld_nu_l");
}

CTaxData_T1219::~CTaxData_T1219() = default;
