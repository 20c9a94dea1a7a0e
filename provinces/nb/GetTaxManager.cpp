#include "NBTaxManager.h"

// The library's only entry: the program resolves it by name after loading libprovnb.so and owns
// the manager it returns.
extern "C" CProvincialTaxManager *GetTaxManager()
{
    return new NBTaxManager();
}
