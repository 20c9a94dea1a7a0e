#include "CTaxData_Form.h"

#include "CField.h"
#include "CWSBaseData.h"
#include "MyDataStream.h"

#include <QBuffer>

CTaxData_Form::CTaxData_Form(ENUMTYPE_FORM formId)
    : m_nFormId(formId)
{ }

CTaxData_Form::~CTaxData_Form() = default;

int CTaxData_Form::getUIPages(std::list<BaseTaxPage *> &, QWidget *)
{
    return 1;
}

CTaxData_Form &CTaxData_Form::operator=(CTaxData_Form &other)
{
    if (&other == this)
        return *this;
    m_fields.copyValuesFrom(other.m_fields);
    const size_t n = qMin(m_worksheets.size(), other.m_worksheets.size());
    for (size_t i = 0; i < n; ++i)
        m_worksheets[i]->copyFrom(*other.m_worksheets[i]);
    return *this;
}

bool CTaxData_Form::operator!=(CTaxData_Form &other)
{
    if (m_fields.valuesDiffer(other.m_fields) || m_worksheets.size() != other.m_worksheets.size())
        return true;
    for (size_t i = 0; i < m_worksheets.size(); ++i) {
        if (m_worksheets[i]->differsFrom(*other.m_worksheets[i]))
            return true;
    }
    return false;
}

bool CTaxData_Form::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void CTaxData_Form::ChangeToNewYearData(bool keepAll)
{
    m_fields.changeToNewYear(keepAll);
    for (CWSBaseData *ws : m_worksheets)
        ws->ChangeToNewYearData(keepAll);
}

void CTaxData_Form::SyncSharedData(CTaxData_Form *) { }

bool CTaxData_Form::IsShared()
{
    return false;
}

int CTaxData_Form::Serialize(unsigned version, const CString &passText, MyDataStream &ar)
{
    if (!ar.ok())
        return -1;
    if (ar.IsStoring()) {
        QByteArray body;
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream inner(&buffer, true);
        SerializeBody(version, passText, inner);
        if (!inner.ok()) {
            ar.setStatus(MyDataStream::WriteFailed);
            return -1;
        }
        ar.writeBytes(body);
        return ar.ok() ? 0 : -1;
    }

    // The record's own length keeps a damaged record from being read into the next one.
    QByteArray body;
    if (!ar.readBytes(body))
        return -1;
    QBuffer buffer(&body);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream inner(&buffer, false);
    SerializeBody(version, passText, inner);
    if (!inner.ok() || !inner.atEnd()) {
        ar.setStatus(MyDataStream::ReadCorruptData);
        return -1;
    }
    return 0;
}

void CTaxData_Form::SerializeBody(unsigned version, const CString &, MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar << qint32(m_nFlags & (FlagAutoFill | FlagKeep));
    } else {
        qint32 flags = 0;
        ar >> flags;
        m_nFlags = flags & (FlagAutoFill | FlagKeep);
    }
    m_fields.serialize(version, ar);
    for (CWSBaseData *ws : m_worksheets)
        ws->Serialize(version, ar);
}

void CTaxData_Form::GetDisplayName(CString &name)
{
    name.Empty();
}

void CTaxData_Form::Warning(std::list<CString> &) { }

int CTaxData_Form::Validate(unsigned char, std::list<CString> &)
{
    return 0;
}

void CTaxData_Form::ValidateAndCorrect()
{
    m_fields.validateAndCorrect();
    for (CWSBaseData *ws : m_worksheets)
        ws->ValidateAndCorrect();
}

void CTaxData_Form::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

void CTaxData_Form::SetDepInfo(DependantInfoStruct *info)
{
    m_pDepInfo = info;
    for (CWSBaseData *ws : m_worksheets)
        ws->SetDepInfo(info);
}

int CTaxData_Form::WriteOrvalleFormXmlFile(
    const CString &, const CString &, const CString &, unsigned)
{
    return 0;
}

int CTaxData_Form::WriteJavaFile(const CString &, const CString &, bool)
{
    return 0;
}

int CTaxData_Form::WriteXMLFile(const CString &, const CString &, const CString &, unsigned)
{
    return 0;
}

void CTaxData_Form::GetXtraPrintFields(std::list<std::string> &) { }

void CTaxData_Form::WriteJavaFileDeclaration(FILE *file)
{
    if (!file)
        return;
    for (const CField *field : m_fields.fields())
        std::fprintf(file, "    public Field %s;\n", field->GetKey().c_str());
    for (const CWSBaseData *ws : m_worksheets)
        ws->WriteJavaFileDeclaration(file);
}

void CTaxData_Form::WriteJavaFileContruction(FILE *file)
{
    if (!file)
        return;
    for (const CField *field : m_fields.fields()) {
        std::fprintf(file,
            "        %s = addField(\"%s\", %u, 268435455);\n",
            field->GetKey().c_str(),
            field->GetKey().c_str(),
            field->GetSinceVersion());
    }
    for (const CWSBaseData *ws : m_worksheets)
        ws->WriteJavaFileContruction(file);
}

void CTaxData_Form::WriteJavaFileImplementation(FILE *) { }

void CTaxData_Form::registerWorksheet(CWSBaseData &worksheet, const char *name)
{
    worksheet.SetName(name ? name : "");
    worksheet.SetDepInfo(m_pDepInfo);
    m_worksheets.push_back(&worksheet);
}

CField *CTaxData_Form::FindField(const std::string &key) const
{
    if (CField *field = m_fields.FindField(key))
        return field;
    for (const CWSBaseData *ws : m_worksheets) {
        const std::string &name = ws->GetName();
        if (!name.empty() && key.size() > name.size() + 1 && key.compare(0, name.size(), name) == 0
            && key[name.size()] == '_') {
            if (CField *field = ws->FindField(key.substr(name.size() + 1)))
                return field;
        }
    }
    return nullptr;
}
