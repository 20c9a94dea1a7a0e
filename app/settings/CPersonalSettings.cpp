#include "CPersonalSettings.h"

#include "MyDataStream.h"

CPersonalSettings::CPersonalSettings()
{
    init();
}

CPersonalSettings::~CPersonalSettings() = default;

void CPersonalSettings::init()
{
    m_nCurrentSide = 0;
    m_nFilerForm = 0;
    m_nSpouseForm = 0;
    m_nFilerItem = 0;
    m_nSpouseItem = 0;
}

void CPersonalSettings::Serialize(MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar << qint32(1) << qint32(m_nCurrentSide) << qint32(m_nFilerForm) << qint32(m_nSpouseForm)
           << qint32(m_nFilerItem) << qint32(m_nSpouseItem);
        return;
    }
    qint32 version = 0;
    qint32 values[5] = {};
    ar >> version;
    for (qint32 &v : values)
        ar >> v;
    if (!ar.ok())
        return;
    m_nCurrentSide = values[0];
    m_nFilerForm = values[1];
    m_nSpouseForm = values[2];
    m_nFilerItem = values[3];
    m_nSpouseItem = values[4];
}
