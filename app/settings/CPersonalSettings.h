#pragma once

class MyDataStream;

// What a return window showed last on each side, kept in the return file.
class CPersonalSettings
{
public:
    CPersonalSettings();
    virtual ~CPersonalSettings();

    void init();
    void Serialize(MyDataStream &ar);

    // 0 the filer, otherwise the spouse.
    int m_nCurrentSide = 0;
    // Form or slip type, and the unique id of its entry, shown last on each side.
    int m_nFilerForm = 0;
    int m_nSpouseForm = 0;
    int m_nFilerItem = 0;
    int m_nSpouseItem = 0;
};
