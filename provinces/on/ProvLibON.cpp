#include "ProvLibON.h"

ProvLibON::ProvLibON() = default;
