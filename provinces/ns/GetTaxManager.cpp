#include "NSTaxManager.h"

// The library's only entry: the program resolves it by name after loading libprovns.so and owns
// the manager it returns.
extern "C" CProvincialTaxManager *GetTaxManager()
{
    return new NSTaxManager();
}
