#include "PETaxManager.h"

// The library's only entry: the program resolves it by name after loading libprovpe.so and owns
// the manager it returns.
extern "C" CProvincialTaxManager *GetTaxManager()
{
    return new PETaxManager();
}
