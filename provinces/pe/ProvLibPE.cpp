#include "ProvLibPE.h"

ProvLibPE::ProvLibPE() = default;
