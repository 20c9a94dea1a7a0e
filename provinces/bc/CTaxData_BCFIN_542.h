#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// FIN 542, the logging tax credit form: stored only. The BC428 logging credit comes from the
// T1's logging worksheet, so nothing computes or reads these lines.
class CTaxData_BCFIN_542 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_BCFIN_542();
    ~CTaxData_BCFIN_542() override;

    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_part1_a {this, "fld_part1_a"};
    CFloatField fld_part1_b {this, "fld_part1_b"};
    CFloatField fld_part1_c {this, "fld_part1_c"};
    CFloatField fld_part1_d {this, "fld_part1_d"};
    CFloatField fld_part2_a {this, "fld_part2_a"};
    CFloatField fld_part2_b {this, "fld_part2_b"};
    CFloatField fld_part2_c {this, "fld_part2_c"};
    CFloatField fld_part2_d {this, "fld_part2_d"};
    CFloatField fld_part2_e {this, "fld_part2_e"};
    CFloatField fld_part2_f {this, "fld_part2_f"};
    CFloatField fld_part2_g {this, "fld_part2_g"};
    CFloatField fld_part2_h {this, "fld_part2_h"};
};
