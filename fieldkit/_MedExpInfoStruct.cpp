#include "_MedExpInfoStruct.h"

#include "CField.h"
#include "MyDataStream.h"

_MedExpInfoStruct::_MedExpInfoStruct() = default;

_MedExpInfoStruct &_MedExpInfoStruct::operator=(const _MedExpInfoStruct &other)
{
    if (&other == this)
        return *this;
    m_registry.copyValuesFrom(other.m_registry);
    m_registry.copyMarksFrom(other.m_registry);
    AllocData(other.GetDepCount());
    for (int i = 0; i < GetDepCount(); ++i)
        *m_deps[size_t(i)] = *other.m_deps[size_t(i)];
    return *this;
}

bool _MedExpInfoStruct::operator==(const _MedExpInfoStruct &other) const
{
    if (GetDepCount() != other.GetDepCount() || m_registry.valuesDiffer(other.m_registry))
        return false;
    for (int i = 0; i < GetDepCount(); ++i) {
        if (!(*m_deps[size_t(i)] == *other.m_deps[size_t(i)]))
            return false;
    }
    return true;
}

void _MedExpInfoStruct::AllocData(int count)
{
    const size_t wanted = size_t(qBound(0, count, MaxDependants));
    while (m_deps.size() < wanted)
        m_deps.push_back(std::make_unique<_OneDepMedExpInfoStruct>());
    m_deps.resize(wanted);
    fld_nDepNum = int(wanted);
}

void _MedExpInfoStruct::ClearData()
{
    for (CField *field : m_registry.fields()) {
        if (field != &fld_nDepNum)
            field->ResetToDefault();
    }
    for (auto &dep : m_deps)
        dep->ClearData();
    clearMarks();
}

void _MedExpInfoStruct::clearMarks()
{
    for (CField *field : m_registry.fields())
        field->setTypedByPerson(false);
    for (auto &dep : m_deps) {
        for (CField *field : dep->registry().fields())
            field->setTypedByPerson(false);
    }
}

int _MedExpInfoStruct::serilize(unsigned version, MyDataStream &ar)
{
    if (!ar.ok())
        return -1;
    if (ar.IsStoring()) {
        fld_nDepNum = GetDepCount();
        m_registry.serialize(version, ar);
        if (fld_nDepNum.IsStoredIn(version)) {
            for (auto &dep : m_deps)
                dep->serilize(version, ar);
        }
        if (version >= kMarksSince)
            ListRowMarks::write(storedFields(version), ar);
        return ar.ok() ? 0 : -1;
    }

    // Read into a copy so that a damaged block leaves this one as it was.
    _MedExpInfoStruct read;
    read = *this;
    read.m_registry.serialize(version, ar);
    if (!ar.ok())
        return -1;
    if (read.fld_nDepNum.IsStoredIn(version)) {
        const int count = read.fld_nDepNum.value;
        if (count < 0 || count > MaxDependants) {
            ar.setStatus(MyDataStream::ReadCorruptData);
            return -1;
        }
        if (count > read.GetDepCount())
            read.AllocData(count);
        for (int i = 0; i < read.GetDepCount(); ++i) {
            if (i < count)
                read.m_deps[size_t(i)]->serilize(version, ar);
            else
                read.m_deps[size_t(i)]->ClearData();
        }
        if (!ar.ok())
            return -1;
    }
    // The marks are those the block stores, none before their version.
    read.clearMarks();
    if (version >= kMarksSince) {
        ListRowMarks::read(read.storedFields(version), ar, ListRowMarks::Empty::Written);
        if (!ar.ok())
            return -1;
    }
    *this = read;
    return 0;
}

ListRowMarks::ForEachField _MedExpInfoStruct::storedFields(unsigned version)
{
    return [this, version](const ListRowMarks::Visit &visit) {
        if (!m_registry.visitStored(version, visit))
            return;
        const int stored = qMin(GetDepCount(), fld_nDepNum.value);
        for (int i = 0; i < stored; ++i) {
            if (!m_deps[size_t(i)]->registry().visitStored(version, visit))
                return;
        }
    };
}

void _MedExpInfoStruct::visitFields(const ListRowMarks::Visit &visit)
{
    if (!m_registry.visitStored(FileVersion::Current, visit))
        return;
    for (const auto &dep : m_deps) {
        if (!dep->registry().visitStored(FileVersion::Current, visit))
            return;
    }
}

_OneDepMedExpInfoStruct *_MedExpInfoStruct::GetDep(int index0)
{
    return index0 >= 0 && index0 < GetDepCount() ? m_deps[size_t(index0)].get() : nullptr;
}

const _OneDepMedExpInfoStruct *_MedExpInfoStruct::GetDep(int index0) const
{
    return index0 >= 0 && index0 < GetDepCount() ? m_deps[size_t(index0)].get() : nullptr;
}
