#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipWithBoxPlaces.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// The NR4 slip: amounts paid to a non-resident and the non-resident tax withheld, in the
// slip's currency.
class TaxData_Slip_NR4 : public CTaxData_Form, public SlipWithBoxPlaces
{
    Q_OBJECT

public:
    TaxData_Slip_NR4();
    ~TaxData_Slip_NR4() override;
    SlipBoxPlaces boxPlaces() const override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    // The slip's nickname box, so that a return's NR4 slips can be told apart.
    void GetDisplayName(CString &name) override;
    void ChangeToNewYearData(bool keepAll) override;
    int Calculate02() override;
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }
    // A foreign currency's exchange rate at or below 0, which would drop or reverse the slip's
    // amounts.
    QString storedValueRefused() const override;
    // Nothing of it goes into the barcode data.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru &) override { }

    CStringField box_name {this, "box_name", FieldOptions().maxLength(80)};
    CStringField box_curcy_name {
        this, "box_curcy_name", FieldOptions().maxLength(3).defaultText("CAD")};
    CFloatField box_curcy_rate {this, "box_curcy_rate", FieldOptions().defaultValue(1.0)};
    CStringField box_14 {this, "box_14", FieldOptions().code(14).maxLength(2)};
    CFloatField box_16 {this, "box_16", FieldOptions().code(16)};
    CFloatField box_17 {this, "box_17", FieldOptions().code(17)};
    CStringField box_18 {this, "box_18", FieldOptions().code(18).maxLength(8)};
    CFloatField box_26 {this, "box_26", FieldOptions().code(26)};
    CFloatField box_27 {this, "box_27", FieldOptions().code(27)};
    // The second line's income code; blank, as in files from before it was kept, means the
    // code of box 14.
    CStringField box_24 {
        this, "box_24", FieldOptions().code(24).storedSince(FileVersion::V66081).maxLength(2)};

    // The income code of the second line (boxes 26 and 27).
    CString secondLineCode() const;
    // Why the return leaves the slip, or a line of it, off: the note its page shows.
    QStringList printedNotes() const override;

    // Whether the return reports the slip's income and tax withheld, on the lines of its income
    // codes and line 43700; set by each calculation, never stored. A non-resident's return
    // without a section 217 election does not: the tax withheld is the final tax on that income.
    bool reportedOnReturn = true;
    // Set when a section 217 return leaves a line of the slip off because its income code is
    // not of section 217 income: its tax withheld stays the final tax.
    bool notSection217Income = false;
    // Set when a non-resident's return leaves a line of rents or timber royalties off beside its
    // rental statements: they belong on a section 216 return, and world income counts the
    // statements' net, not the slip's gross. Set by each calculation, never stored.
    bool rentsOfStatements = false;
    // Set when the slip is on a section 216 return, which reports only its lines of rents and
    // timber royalties; set by each calculation, never stored.
    bool onSection216Return = false;
};
