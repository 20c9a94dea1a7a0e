#pragma once

#include "CString.h"

class QSqlDatabase;

// The downloads' rows in the application database: taxpayers by SIN, their tax data and their
// notices. Every statement binds its values.

// The taxpayer id of the SIN, 0 when there is none; name receives the stored name.
int locateIDForSIN(QSqlDatabase *db, const char *sin, CString &name);
// Creates the taxpayer row with an empty name; its id, 0 on failure.
int saveSINReturnID(QSqlDatabase *db, const char *sin);
// Replaces every tax-data row of the taxpayer with this one, in one transaction: 2 when both the
// delete and the insert ran, else 0 and the old rows stay.
int updateDataForSIN(
    QSqlDatabase *db, int uid, const char *time, const char *xml, const char *html, int taxYear);
// Replaces the taxpayer's notice of that year, in one transaction: 1 when stored, else 0.
int updateNOADataForSIN(QSqlDatabase *db,
    int uid,
    const char *time,
    const char *xml,
    const char *htmlfile,
    int taxYear);
