#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// T1219: provincial and territorial minimum tax, kept as a stored record only.
class CTaxData_T1219 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T1219();
    ~CTaxData_T1219() override;

    CFloatField fld_nl_1 {this, "fld_nl_1"};
    CFloatField fld_nl_a {this, "fld_nl_a"};
    CFloatField fld_pe_1 {this, "fld_pe_1"};
    CFloatField fld_pe_b {this, "fld_pe_b"};
    CFloatField fld_ns_1 {this, "fld_ns_1"};
    CFloatField fld_ns_c {this, "fld_ns_c"};
    CFloatField fld_nb_1 {this, "fld_nb_1"};
    CFloatField fld_nb_2 {this, "fld_nb_2"};
    CFloatField fld_nb_3 {this, "fld_nb_3"};
    CFloatField fld_nb_4 {this, "fld_nb_4"};
    CFloatField fld_nb_d {this, "fld_nb_d"};
    CFloatField fld_on_1 {this, "fld_on_1"};
    CFloatField fld_on_e {this, "fld_on_e"};
    CFloatField fld_mb_1 {this, "fld_mb_1"};
    CFloatField fld_mb_2 {this, "fld_mb_2"};
    CFloatField fld_mb_3 {this, "fld_mb_3"};
    CFloatField fld_mb_4 {this, "fld_mb_4"};
    CFloatField fld_mb_f {this, "fld_mb_f"};
    CFloatField fld_sk_1 {this, "fld_sk_1"};
    CFloatField fld_sk_2 {this, "fld_sk_2"};
    CFloatField fld_sk_3 {this, "fld_sk_3"};
    CFloatField fld_sk_4 {this, "fld_sk_4"};
    CFloatField fld_sk_g {this, "fld_sk_g"};
    CFloatField fld_ab_1 {this, "fld_ab_1"};
    CFloatField fld_ab_2 {this, "fld_ab_2"};
    CFloatField fld_ab_3 {this, "fld_ab_3"};
    CFloatField fld_ab_4 {this, "fld_ab_4"};
    CFloatField fld_ab_h {this, "fld_ab_h"};
    CFloatField fld_bc_1 {this, "fld_bc_1"};
    CFloatField fld_bc_2 {this, "fld_bc_2"};
    CFloatField fld_bc_3 {this, "fld_bc_3"};
    CFloatField fld_bc_4 {this, "fld_bc_4"};
    CFloatField fld_bc_i {this, "fld_bc_i"};
    CFloatField fld_yk_1 {this, "fld_yk_1"};
    CFloatField fld_yk_j {this, "fld_yk_j"};
    CFloatField fld_nt_1 {this, "fld_nt_1"};
    CFloatField fld_nt_k {this, "fld_nt_k"};
    CFloatField fld_nu_1 {this, "fld_nu_1"};
    CFloatField fld_nu_l {this, "fld_nu_l"};
};
