// The T1135 online filing's view of a person: validation, the XML document and the envelope values.
#include "IndividualTaxData.h"

#include "DateUtils.h"
#include "IndividualTaxDataHelpers.h"
#include "NetfileClient.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1New.h"
#include "TaxYear.h"
#include "TemplateFiller.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QFile>

using IndividualTaxDataHelpers::formOf;

namespace {

// Every resource the document is built from, under the key the T1135 form looks it up by.
const char *const kT1135Templates[] = {"t1135sect1", "t1135sect2", "t1135sect3", "t1135partend"};

QString templatePath(const char *key)
{
    // The key "t1135sect1" becomes ":/net/net/t1135sect1.xmt", a path inside the program's Qt
    // resources.
    return QStringLiteral(":/net/net/%1.xmt").arg(QLatin1String(key));
}

int fillInto(CString &out, const char *key, const std::map<std::string, CString> &values)
{
    // Appended whatever the filler says, so a failure leaves what it made in the document.
    std::string filled;
    const int result = processTemplatePartInString(filled, templatePath(key), values, 64);
    out += CString(filled);
    return result;
}

} // namespace

int IndividualTaxData::ValidateT1135(
    unsigned char purpose, std::list<_STRUCT_FORM_VALIDATE_INFO *> &records)
{
    auto *t1135 = formOf<TaxData_T1135New>(*this, Form::T1135);
    if (!t1135)
        return 0;
    // Ownership passes to the caller's list if the form left messages; an empty record is deleted
    // here. The form's result is returned either way, so an unchanged list alone does not tell how
    // validation went. A person without a T1135 gives 0 and no record.
    auto *record = new _STRUCT_FORM_VALIDATE_INFO;
    const int result = t1135->Validate(purpose, record->messages);
    if (record->messages.empty()) {
        delete record;
    } else {
        record->kind = _STRUCT_FORM_VALIDATE_INFO::KindForm;
        record->id = Form::T1135;
        records.push_back(record);
    }
    return result;
}

int IndividualTaxData::getT1135XMLPart1(CString &out, std::map<std::string, CString> &values)
{
    return fillInto(out, "t1135sect1", values);
}

int IndividualTaxData::getT1135XMLPartEnd(CString &out, std::map<std::string, CString> &values)
{
    return fillInto(out, "t1135partend", values);
}

int IndividualTaxData::getT1135XMLContent(CString &out, const CString &softwareCode)
{
    auto *t1135 = formOf<TaxData_T1135New>(*this, Form::T1135);
    if (!t1135)
        return -100;
    NetfileClient::loadTemplates();
    std::map<std::string, CString> values;
    // The templates share one map with the values that fill them. All are read before anything is
    // appended, so an unreadable one leaves the output as it was.
    for (const char *key : kT1135Templates) {
        QFile file(templatePath(key));
        if (!file.open(QIODevice::ReadOnly))
            return TemplateUnreadable;
        values[key] = CString(QString::fromUtf8(file.readAll()));
    }
    // A software code of "AB1" is sent as "AB1M".
    values["swcode"] = softwareCode + "M";
    values["swrevdate"] = TaxYear::SoftwareDate;
    // Opening, body and end are appended in document order, and the first nonzero result stops the
    // sequence. The body is added even if it failed, so the caller must go by the result and not
    // by whether there is text.
    int result = getT1135XMLPart1(out, values);
    if (result == 0) {
        CString body;
        result = t1135->getT1135XMLContent(body, values);
        out += body;
        if (result == 0)
            result = getT1135XMLPartEnd(out, values);
    }
    return result;
}

void IndividualTaxData::getNetfileDataInfo(
    std::map<std::string, CString> &values, int agreement, int testCase)
{
    auto *t1 = formOf<TaxData_T1New>(*this, Form::T1);
    if (!t1)
        return;
    values["sin"] = t1->fld_SinNum.value;
    values["bod"] = GetDateStr(t1->fld_DOB.value, 2);
    values["agreement"] = CString(QString::number(agreement));
    // A text of blanks counts as empty. Given and second names then become "X", while the family
    // name has no fallback and stays empty.
    const auto trimmedOr = [](const CString &value, const char *fallback) {
        CString text = value;
        text.Trim();
        return text.IsEmpty() && fallback ? CString(fallback) : text;
    };
    // The caller may reuse the map. Clearing these keys keeps names from one person out of a later
    // access-code filing, and the reverse.
    for (const char *key : {"firsttime", "givenname", "secondname", "familyname", "accesscode"})
        values.erase(key);
    // The field and the sent value run opposite ways: 0 in the form is sent as "1", together with
    // the names.
    if (t1->fld_iFirstTimeFiler.value == 0) {
        values["firsttime"] = "1";
        values["givenname"] = trimmedOr(t1->fld_FirstName.value, "X");
        values["secondname"] = trimmedOr(t1->fld_MiddleName.value, "X");
        values["familyname"] = trimmedOr(t1->fld_LastName.value, nullptr);
    } else {
        values["firsttime"] = "0";
        CString code = t1->fld_nac.value;
        code.Replace(" ", "");
        // Spaces are removed only to test for a blank code; the code is sent as it was entered.
        if (!code.IsEmpty())
            values["accesscode"] = t1->fld_nac.value;
    }
    if (testCase > 0)
        values["testcaseID"] = CString(QString::number(testCase));
    else
        values.erase("testcaseID");
}
