/*
 * Defaulted constructor and destructor; the fields' in-class initialisers do the setup.
 */
#include "DataDlgChangeProv.h"

DataDlgChangeProv::DataDlgChangeProv() = default;

DataDlgChangeProv::~DataDlgChangeProv() = default;
